/*
 * Takes a snapshot of the battle's signals on each run, so that tests can look at them once the
 * frame is over. Fields shows the signal readers to the framework, Run copies their contents into
 * _last, and Last hands that out. Each run overwrites the one before, so whoever needs totals has
 * to add them up frame by frame.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Events/BattleEndEv.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Path/Events/PathRemoveEv.h"
#include "game/Features/Towers/Commands/TowerEffectPoofCmd.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerPathCountChangeEv.h"
#include "game/Features/Units/Events/UnitToTowerResolveEv.h"
#include "game/Features/Units/Events/UnitToUnitResolveEv.h"

#include <vector>

namespace Game::Testing {

// Runs after every battle system and keeps copies of the signals tests look at, per frame.
class SignalRecorder final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    // An empty list or a zero count means that no such signal was read in the latest run; before
    // the first run everything is empty.
    struct Frame {
        std::vector<Features::Towers::Events::TowerOwnerChangedEv> OwnerChanged;
        std::vector<Features::Towers::Events::TowerLevelChangeEv> LevelChanged;
        std::vector<Features::Towers::Events::TowerPathCountChangeEv> PathCountChanged;
        std::vector<Features::Towers::Commands::TowerEffectPoofCmd> Poofs;
        std::vector<Features::Path::Events::PathCreateEv> PathCreated;
        std::vector<Features::Path::Events::PathRemoveEv> PathRemoved;
        std::vector<Features::Path::Commands::PathFromTowerRemoveCmd> PathFromTowerRemove;
        std::vector<Features::Units::Events::UnitToUnitResolveEv> Duels;
        std::vector<Features::Units::Events::UnitToTowerResolveEv> TowerFights;
        std::vector<Features::Human::Events::HumanEndGameEv> EndGame; // seen the frame after it was written
        int BattleStarts = 0;
        int BattleEnds = 0;
        int LocSpawns = 0;
    };

    // A reader added to the class has to be listed here too, as this is where the framework gets
    // to see it.
    void Fields(Quib::FieldVisitor& f) override {
        f(_ownerChanged, _levelChanged, _pathCountChanged, _poofs, _pathCreated, _pathRemoved,
          _pathFromTowerRemove, _duels, _towerFights, _endGame, _battleStart, _battleEnd, _locSpawn);
    }
    void Run() override;

    // The reference stays the same but its contents change with the next run, so copy what must
    // outlast the frame.
    const Frame& Last() const { return _last; }

private:
    // clear keeps the vector's capacity: after a frame with five events, one with three refills
    // the same room. This matters because the recorder runs inside the frames whose allocations
    // Scenario counts.
    template <class T, class R> static void Copy(R& read, std::vector<T>& out) {
        out.clear();
        for (auto& e : read)
            out.push_back(e);
    }

    Frame _last;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _ownerChanged;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerLevelChangeEv> _levelChanged;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerPathCountChangeEv> _pathCountChanged;
    Quib::IQuibSignalRead<Features::Towers::Commands::TowerEffectPoofCmd> _poofs;
    Quib::IQuibSignalRead<Features::Path::Events::PathCreateEv> _pathCreated;
    Quib::IQuibSignalRead<Features::Path::Events::PathRemoveEv> _pathRemoved;
    Quib::IQuibSignalRead<Features::Path::Commands::PathFromTowerRemoveCmd> _pathFromTowerRemove;
    Quib::IQuibSignalRead<Features::Units::Events::UnitToUnitResolveEv> _duels;
    Quib::IQuibSignalRead<Features::Units::Events::UnitToTowerResolveEv> _towerFights;
    // Its reader type differs from the others; Copy takes the reader as a template parameter, so
    // the same loop serves both.
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _endGame;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStart;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleEndEv> _battleEnd;
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawn;
};

} // namespace Game::Testing
