#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::Path::Components {

// A retired path: no view, no production, not counted; destroyed once both unit lists are empty.
struct PathToBeRemovedTag : Quib::Comp {};

} // namespace Game::Features::Path::Components
