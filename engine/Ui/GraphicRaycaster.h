#pragma once
#include "engine/Scene/Component.h"

namespace Engine {

// On a canvas's object: while live, the canvas's graphics take pointer events.
class GraphicRaycaster : public ComponentOf<GraphicRaycaster> {};

} // namespace Engine
