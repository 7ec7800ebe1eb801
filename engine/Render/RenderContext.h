#pragma once

namespace Engine {

class Painter;
class TextCache;
class Camera;

// What a drawable gets for drawing one frame of the world.
struct RenderContext {
    Painter& painter;
    TextCache* text = nullptr;
    const Camera& camera;
    // SDL pixels per world unit, for sizing text crisply.
    float pixelsPerUnit = 1;
};

} // namespace Engine
