#pragma once

namespace Game {

// Player ids: 0 neutral, 1 the human player, above 1 the enemies.
class PlayerHelper {
public:
    static constexpr bool IsNeutral(int playerId) { return playerId == 0; }
    static constexpr bool IsPlayer(int playerId) { return playerId == 1; }
    static constexpr bool IsEnemy(int playerId) { return playerId > 1; }
};

} // namespace Game
