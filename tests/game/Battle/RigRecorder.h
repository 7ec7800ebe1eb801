/*
 * Copies the signals of one frame out of their readers into plain vectors and counts, so that a
 * test can look at them once the frame has run. Each Run overwrites the record of the one before,
 * and signals written after Run in a frame are not in that frame's record.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/GameStats/Commands/ChangeLocRewardCmd.h"
#include "game/Features/Human/Events/HumanPathEndCreateEv.h"
#include "game/Features/Human/Events/HumanPathStartCreateEv.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Units/Commands/UnitKillCmd.h"

#include <vector>

namespace Game::Testing {

// Runs after the systems under test (it reads what they write) and keeps the frame's records.
class RigRecorder final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    struct Frame {
        std::vector<Features::Path::Commands::PathCreateCmd> PathCreate;
        std::vector<Features::Path::Commands::PathRemoveCmd> PathRemove;
        std::vector<Features::Units::Commands::UnitKillCmd> Kills;
        std::vector<Features::Towers::Events::TowerUnitsCountChangedEv> CountChanged;
        std::vector<Features::GameStats::Commands::ChangeLocRewardCmd> Rewards;
        // Drags are kept as counts alone; the contents of their events are dropped.
        int DragStarts = 0;
        int DragEnds = 0;
    };

    // Run reads through these members, so a new reader has to be listed here as well as declared
    // below and copied in Run.
    void Fields(Quib::FieldVisitor& f) override {
        f(_pathCreate, _pathRemove, _kills, _countChanged, _rewards, _dragStart, _dragEnd);
    }
    void Run() override {
        Copy(_pathCreate, _last.PathCreate);
        Copy(_pathRemove, _last.PathRemove);
        Copy(_kills, _last.Kills);
        Copy(_countChanged, _last.CountChanged);
        Copy(_rewards, _last.Rewards);
        _last.DragStarts = _dragStart.Count();
        _last.DragEnds = _dragEnd.Count();
    }

    // The reference stays bound to the one record that Run refills, so copy whatever must be
    // compared across frames.
    const Frame& Last() const { return _last; }

private:
    // Clearing first keeps earlier frames out: two kills in one frame and none in the next give
    // sizes 2 and then 0. The vector keeps its capacity, so later frames of similar size need no
    // new storage for it.
    template <class R, class T> static void Copy(R& read, std::vector<T>& out) {
        out.clear();
        for (auto& e : read)
            out.push_back(e);
    }

    Frame _last;
    Quib::IQuibSignalRead<Features::Path::Commands::PathCreateCmd> _pathCreate;
    Quib::IQuibSignalRead<Features::Path::Commands::PathRemoveCmd> _pathRemove;
    Quib::IQuibSignalRead<Features::Units::Commands::UnitKillCmd> _kills;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerUnitsCountChangedEv> _countChanged;
    Quib::IQuibSignalRead<Features::GameStats::Commands::ChangeLocRewardCmd> _rewards;
    Quib::IQuibSignalRead<Features::Human::Events::HumanPathStartCreateEv> _dragStart;
    Quib::IQuibSignalRead<Features::Human::Events::HumanPathEndCreateEv> _dragEnd;
};

} // namespace Game::Testing
