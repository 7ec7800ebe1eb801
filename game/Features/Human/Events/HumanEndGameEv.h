/*
 * Carries the outcome of a battle with the location, tries, time and tower figures taken when it
 * was decided, so readers a frame later need not ask the services again.
 */
#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Human::Events {

// The battle is decided (handled the frame after it is written).
struct HumanEndGameEv : Quib::NfSignal {
    int AreaId = 0;
    int LocId = 0;
    int TriesOnLoc = 0;
    bool IsPlayerWin = false;
    float SecsInGameFromLocStart = 0.f;
    int CapturedTowersCount = 0;

    // Writes every field, so no value from earlier use of the entry can remain.
    void Set(int areaId, int locId, int triesOnLoc, bool isPlayerWin, float secsInGameFromLocStart,
             int capturedTowersCount) {
        AreaId = areaId;
        LocId = locId;
        TriesOnLoc = triesOnLoc;
        IsPlayerWin = isPlayerWin;
        SecsInGameFromLocStart = secsInGameFromLocStart;
        CapturedTowersCount = capturedTowersCount;
    }
};

} // namespace Game::Features::Human::Events
