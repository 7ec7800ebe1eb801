#pragma once

#include "framework/Ecs/QuibEnt.h"

#include <vector>

namespace Game::Testing {

struct RunningGame;

// Plays the player's side of a running battle with the pointer, as a plain player would: every few
// frames one drag from a producing tower of the player with a free path slot to the nearest tower it
// does not own and has no path to; a drag that laid nothing is not tried again for a while. It reads
// only what the screen shows, so the same battle gives the same gestures.
class GamePointerPlayer {
public:
    static constexpr int ThinkEvery = 20;
    static constexpr int RetryAfter = 600;

    explicit GamePointerPlayer(RunningGame& game) : _game(game) {}

    // One drag when there is one to make; true when it dragged.
    bool Move();
    // Plays until the battle is decided or `maxFrames` have run; true when it was decided.
    bool PlayToEnd(int maxFrames);

private:
    struct Attempt {
        Quib::QuibEnt From;
        Quib::QuibEnt To;
        int Frame = 0;
    };

    bool HasPath(Quib::QuibEnt from, Quib::QuibEnt to);
    bool RecentlyTried(Quib::QuibEnt from, Quib::QuibEnt to) const;

    RunningGame& _game;
    int _frame = 0;
    std::vector<Attempt> _attempts;
};

} // namespace Game::Testing
