#pragma once
#include "engine/Render/Color.h"
#include "engine/Render/Painter.h"
#include "engine/Render/TextCache.h"
#include "engine/Scene/ObjectHandle.h"

#include <SDL.h>
#include <vector>

namespace Engine {

class Scene;
class Renderer2D;

// Draws a scene's world through its main camera onto an SDL renderer: clears the whole
// target (what shows around a letterboxed viewport), clips to the camera's pixel rect and
// draws every live Renderer2D in order.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    void SetClearColor(Color c) { _clear = c; }
    Color ClearColor() const { return _clear; }
    Painter& GetPainter() { return _painter; }
    TextCache& Text() { return _text; }

    // Also tells the camera the target's size.
    void RenderWorld(Scene& scene);
    // Drops text not drawn this frame; call once after everything of the frame is drawn.
    void EndFrame() { _text.EndFrame(); }

private:
    struct Item {
        const Renderer2D* renderer;
        int order;
        float z;
        std::size_t index; // hierarchy order, the last tie-break
    };
    void Collect(const Scene& scene);

    SDL_Renderer* _renderer;
    Painter _painter;
    TextCache _text;
    Color _clear{0.08f, 0.09f, 0.12f, 1};
    std::vector<Item> _items;
    std::vector<ObjectHandle> _stack;
};

} // namespace Engine
