#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Tutorial::Events {

// Declared by the tutorial; nothing writes or reads it.
struct TutorDestroyObstacleCmd : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::Tutorial::Events
