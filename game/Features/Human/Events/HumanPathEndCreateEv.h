#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Human::Events {

// The player released a path drag.
struct HumanPathEndCreateEv : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Human::Events
