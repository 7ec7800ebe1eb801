#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Human::Events {

// The player is dragging a path (every frame of the drag).
struct HumanPathStartCreateEv : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Human::Events
