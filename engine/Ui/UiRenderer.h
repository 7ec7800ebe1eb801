#pragma once
#include "engine/Ui/UiDrawList.h"

namespace Engine {

class Scene;
class SceneRenderer;

// Draws the canvases after the world: world canvases through the world camera, then the
// screen canvases over everything.
class UiRenderer {
public:
    void Render(Scene& scene, SceneRenderer& renderer);

private:
    UiDrawList _list;
};

} // namespace Engine
