#pragma once

#include "framework/Ecs/QuibEnt.h"

#include <memory>
#include <vector>

namespace Game::Features::Path::Components {

// The units walking one direction of a path, head (nearest the target) first. The list is made with
// the path and shared with the commands of the frame that name it, so a command never outlives it.
using UnitList = std::vector<Quib::QuibEnt>;
using UnitListRef = std::shared_ptr<UnitList>;

} // namespace Game::Features::Path::Components
