#pragma once

#include "engine/Math/Vec2.h"
#include "framework/Ecs/QuibEnt.h"

#include <vector>

namespace Game::Testing {

class SystemsRig;

// Plays the human side with the pointer alone, as a plain player would: now and then it cuts, with
// a swipe across it, a path of its own that ends at a tower it already holds, or else drags a path
// from one of its producing towers with a free slot to the nearest tower it does not own and has no
// path to, one frame per gesture step. It reads only what the screen shows, so the same battle gives
// the same gestures.
class PointerPlayer {
public:
    explicit PointerPlayer(SystemsRig& rig, int thinkEvery = 20) : _rig(rig), _thinkEvery(thinkEvery) {}

    // Queues this frame's pointer changes; call before every frame.
    void Step();
    int Drags() const { return _drags; }
    int Swipes() const { return _swipes; }

private:
    enum class EState { Idle, Pressed, Moving, Releasing, Swiping };
    struct Attempt {
        Quib::QuibEnt From;
        Quib::QuibEnt To;
        int Frame = 0;
    };

    bool Choose();
    bool ChooseCut();
    bool RecentlyTried(Quib::QuibEnt from, Quib::QuibEnt to) const;
    bool HasPath(Quib::QuibEnt from, Quib::QuibEnt to);

    SystemsRig& _rig;
    int _thinkEvery;
    int _frame = 0;
    int _drags = 0;
    int _swipes = 0;
    int _swipeStep = 0;
    EState _state = EState::Idle;
    Engine::Vec2 _from;
    Engine::Vec2 _to;
    std::vector<Attempt> _attempts;
};

} // namespace Game::Testing
