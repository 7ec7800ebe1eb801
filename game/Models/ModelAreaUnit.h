#pragma once

namespace Game {

// One unit type's persisted state (UnitsService).
class ModelAreaUnit {
public:
    bool IsUnlocked = false;
    int Lvl = 0;

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game
