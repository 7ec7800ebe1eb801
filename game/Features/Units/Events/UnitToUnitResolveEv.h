/*
 * Reports who fought and who lived.
 */
#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Units::Events {

// A duel was decided by draws.
struct UnitToUnitResolveEv : Quib::Signal {
    int PlayerIdA = 0;
    int PlayerIdB = 0;
    // At most one flag is true: when both draws agree, ResolveCombatChance clears both and both
    // units die.
    bool IsSurvivedA = false;
    bool IsSurvivedB = false;

    void Set(int playerIdA, int playerIdB, bool isSurvivedA, bool isSurvivedB) {
        PlayerIdA = playerIdA;
        PlayerIdB = playerIdB;
        IsSurvivedA = isSurvivedA;
        IsSurvivedB = isSurvivedB;
    }
};

} // namespace Game::Features::Units::Events
