#pragma once
#include "engine/Render/Color.h"

namespace Engine {

class Painter;
class TextCache;
class FontMetrics;

// What a UI graphic gets for drawing: the painter (its view maps screen coordinates, or
// world units for a world canvas, to SDL pixels) and the text caches.
struct UiDrawContext {
    Painter& painter;
    TextCache* text = nullptr;
    FontMetrics& metrics;
    // SDL pixels per canvas unit, for crisp text.
    float pixelsPerUnit = 1;
};

} // namespace Engine
