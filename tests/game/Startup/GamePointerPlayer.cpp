/*
 * Plays a battle by choosing one drag at a time from the tower and path components and sending it
 * as a pointer gesture. Move picks the drag and notes it as an attempt, and PlayToEnd repeats
 * Move, waiting when there is nothing to drag. Both advance _frame, the player's own clock, which
 * times the retries and the frame limit.
 */
#include "tests/game/Startup/GamePointerPlayer.h"

#include "framework/Ecs/QuibFilter.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "tests/game/Startup/RunningGame.h"

#include <algorithm>
#include <limits>

namespace Game::Testing {

using Features::Path::Components::PathComp;
using Features::Path::Components::PathToBeRemovedTag;
using Features::Towers::Components::TowerComp;
using Features::Towers::Components::TowerFabComp;

bool GamePointerPlayer::HasPath(Quib::QuibEnt from, Quib::QuibEnt to) {
    auto& ecs = _game.Quib().Ecs();
    auto paths = ecs.GetCompFull<PathComp>();
    auto retired = ecs.GetCompFull<PathToBeRemovedTag>();
    for (Quib::QuibEnt p : ecs.GetFilter<Quib::QuibFilter<PathComp>>()) {
        if (retired.Has(p)) continue;
        const PathComp& path = paths.Get(p);
        // A path in either direction joins the two towers, so one that comes from the target also
        // rules it out.
        if ((path.TowerA == from && path.TowerB == to) || (path.TowerA == to && path.TowerB == from))
            return true;
    }
    return false;
}

bool GamePointerPlayer::RecentlyTried(Quib::QuibEnt from, Quib::QuibEnt to) const {
    return std::any_of(_attempts.begin(), _attempts.end(), [&](const Attempt& a) {
        // A drag made at frame 100 blocks the same pair up to frame 699 and is allowed again at
        // 700; the opposite direction is a pair of its own.
        return a.From == from && a.To == to && _frame - a.Frame < RetryAfter;
    });
}

bool GamePointerPlayer::Move() {
    auto& ecs = _game.Quib().Ecs();
    auto towers = ecs.GetCompFull<TowerComp>();
    auto fabs = ecs.GetCompFull<TowerFabComp>();
    auto all = ecs.GetFilter<Quib::QuibFilter<TowerComp>>();
    for (Quib::QuibEnt from : all) {
        const TowerComp& source = towers.Get(from);
        if (source.PlayerId != 1 || !fabs.Has(from) || source.PathsCount >= source.Level + 1) continue;
        Quib::QuibEnt best{};
        float bestDistance = std::numeric_limits<float>::max();
        for (Quib::QuibEnt to : all) {
            if (to == from || towers.Get(to).PlayerId == 1 || HasPath(from, to) || RecentlyTried(from, to))
                continue;
            const float d = Engine::Vec2::Distance(_game.ScreenOf(from), _game.ScreenOf(to));
            if (d < bestDistance) {
                bestDistance = d;
                best = to;
            }
        }
        if (best == Quib::QuibEnt{}) continue;
        // Noted whether or not the drag lays a path, so a failing target gives way to the next
        // nearest one.
        _attempts.push_back({from, best, _frame});
        const Engine::Vec2 a = _game.ScreenOf(from), b = _game.ScreenOf(best);
        _game.Gesture(a, b, 6);
        // Without this step attempts would not expire during a run of drags, and PlayToEnd would
        // come no nearer to its limit.
        _frame += 12;
        return true;
    }
    return false;
}

bool GamePointerPlayer::PlayToEnd(int maxFrames) {
    // The limit counts from the current frame and is checked between steps, so it can be overrun:
    // with 30 frames, two waits of 20 end at 40.
    const int end = _frame + maxFrames;
    while (_frame < end) {
        if (!_game.IsPlayMode()) return true;
        if (!Move()) {
            _game.Frames(ThinkEvery);
            _frame += ThinkEvery;
        }
    }
    // The last step may have decided the battle after the check at the top of the loop.
    return !_game.IsPlayMode();
}

} // namespace Game::Testing
