/*
 * Turns the state of a battle into pointer gestures, one step per call of Step. When idle, on
 * frames whose number divides by _thinkEvery, it looks for a path to cut and, failing that, for a
 * tower to drag to. The chooser that succeeds leaves the gesture's ends in _from and _to and logs
 * the attempt; later calls replay that line through the rig until the release. The log holds back
 * repeats, since nothing here checks whether a gesture worked.
 */
#include "tests/game/Battle/PointerPlayer.h"

#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldTower.h"
#include "tests/game/Battle/SystemsRig.h"

#include <limits>

namespace Game::Testing {

using Features::Path::Components::PathToBeRemovedTag;
using Features::Towers::Components::TowerComp;
using Features::Towers::Components::TowerFabComp;

namespace {
// A refused or blocked pair is left alone for this many frames.
constexpr int RetryAfterFrames = 300;
// A cut crosses its path in this many frames, long enough to count as a swipe.
constexpr int SwipeFrames = 10;
} // namespace

// A drag takes four calls: press, halfway, end, release. With _thinkEvery at 20, one begun at
// frame 20 is released at frame 23 and the next choice comes at frame 40. Thinking frames that
// fall inside a gesture are passed over.
void PointerPlayer::Step() {
    ++_frame;
    switch (_state) {
    case EState::Pressed:
        _rig.Move(_from + (_to - _from) * 0.5f);
        _state = EState::Moving;
        return;
    case EState::Moving:
        _rig.Move(_to);
        _state = EState::Releasing;
        return;
    case EState::Releasing:
        _rig.Release(_to);
        _state = EState::Idle;
        return;
    case EState::Swiping:
        ++_swipeStep;
        if (_swipeStep < SwipeFrames) {
            // Steps 1 to 9 move to 0.1 up to 0.9 of the line, and step 10 releases at its end.
            // Without the cast the integer division would give 0 each time.
            _rig.Move(_from + (_to - _from) * (static_cast<float>(_swipeStep) / SwipeFrames));
        } else {
            _rig.Release(_to);
            _state = EState::Idle;
        }
        return;
    case EState::Idle:
        if (_frame % _thinkEvery != 0) return;
        if (ChooseCut()) {
            _rig.Press(_from);
            _state = EState::Swiping;
            _swipeStep = 0;
            ++_swipes;
        } else if (Choose()) {
            _rig.Press(_from);
            _state = EState::Pressed;
            ++_drags;
        }
        return;
    }
}

bool PointerPlayer::Choose() {
    auto towers = _rig.Comps<TowerComp>();
    auto fabs = _rig.Comps<TowerFabComp>();
    const auto all = _rig.Towers();
    for (const Quib::QuibEnt source : all) {
        const auto& s = towers.Get(source);
        // At level 1 a tower may have two paths, so it is passed over once PathsCount is 2.
        if (!PlayerHelper::IsPlayer(s.PlayerId) || !fabs.Has(source) || s.PathsCount >= s.Level + 1) continue;
        const auto* sourceView = s.View.Get(_rig.Scene());
        if (sourceView == nullptr) continue;
        Quib::QuibEnt best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Quib::QuibEnt target : all) {
            const auto& t = towers.Get(target);
            const auto* targetView = t.View.Get(_rig.Scene());
            if (target == source || PlayerHelper::IsPlayer(t.PlayerId) || targetView == nullptr) continue;
            if (HasPath(source, target) || RecentlyTried(source, target)) continue;
            const float d = Engine::Vec2::Distance(sourceView->Position(), targetView->Position());
            if (d < bestDistance) {
                bestDistance = d;
                best = target;
            }
        }
        if (best == Quib::QuibEnt{}) continue;
        _from = sourceView->Position();
        _to = towers.Get(best).View.Get(_rig.Scene())->Position();
        _attempts.push_back({source, best, _frame});
        return true;
    }
    return false;
}

bool PointerPlayer::ChooseCut() {
    auto towers = _rig.Comps<TowerComp>();
    auto retired = _rig.Comps<PathToBeRemovedTag>();
    for (const Quib::QuibEnt p : _rig.Paths()) {
        const auto& path = _rig.PathOf(p);
        if (retired.Has(p) || !PlayerHelper::IsPlayer(path.PlayerId) || !towers.Has(path.TowerB)) continue;
        if (!PlayerHelper::IsPlayer(towers.Get(path.TowerB).PlayerId) || RecentlyTried(p, p)) continue;
        const auto* a = towers.Get(path.TowerA).View.Get(_rig.Scene());
        const auto* b = towers.Get(path.TowerB).View.Get(_rig.Scene());
        if (a == nullptr || b == nullptr) continue;
        // Across the middle of the path, square to it.
        const Engine::Vec2 mid = (a->StartEndPointPosition() + b->StartEndPointPosition()) * 0.5f;
        // For start points (0, 0) and (10, 0), side is (0, 1) and the swipe runs from (5, -1.2) to
        // (5, 1.2).
        const Engine::Vec2 d = (b->StartEndPointPosition() - a->StartEndPointPosition()).Normalized();
        const Engine::Vec2 side{-d.y, d.x};
        _from = mid - side * 1.2f;
        _to = mid + side * 1.2f;
        // Naming the path twice keeps cuts apart from drags, whose two ends always differ.
        _attempts.push_back({p, p, _frame});
        return true;
    }
    return false;
}

// A pair tried at frame 20 is held back up to frame 319 and free again at 320.
bool PointerPlayer::RecentlyTried(Quib::QuibEnt from, Quib::QuibEnt to) const {
    for (const auto& a : _attempts)
        if (a.From == from && a.To == to && _frame - a.Frame < RetryAfterFrames) return true;
    return false;
}

// Direction counts: an enemy's path towards the source is no match, so the player can still answer
// it. An answered path keeps the enemy as TowerA, so afterwards only the retry delay holds that
// pair back.
bool PointerPlayer::HasPath(Quib::QuibEnt from, Quib::QuibEnt to) {
    auto retired = _rig.Comps<PathToBeRemovedTag>();
    for (const Quib::QuibEnt p : _rig.Paths()) {
        const auto& path = _rig.PathOf(p);
        if (!retired.Has(p) && path.TowerA == from && path.TowerB == to) return true;
    }
    return false;
}

} // namespace Game::Testing
