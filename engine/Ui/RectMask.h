#pragma once
#include "engine/Scene/Component.h"

namespace Engine {

// While live, clips what its object's descendants draw (and where they take pointer
// events) to its rect's screen bounds.
class RectMask : public ComponentOf<RectMask> {};

} // namespace Engine
