/*
 * Draws one frame of a scene's world. RenderWorld sizes the camera, clears the target, sets the
 * view and clip, and then has Collect gather and sort the renderers to draw. The collected items
 * are raw pointers into the scene, rebuilt on each call and not to be used after it.
 */
#include "engine/Render/SceneRenderer.h"

#include "engine/Render/Renderer2D.h"
#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _painter(renderer), _text(renderer) {
    // Untextured geometry uses this blend mode; under SDL's default, alpha would have no effect.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::Collect(const Scene& scene) {
    _items.clear();
    std::vector<ObjectHandle>& stack = _stack;
    // Pushed in reverse so the first root is popped first; with children pushed the same way, each
    // object's subtree is walked before its next sibling.
    stack.assign(scene.Roots().rbegin(), scene.Roots().rend());
    while (!stack.empty()) {
        const SceneObject* o = scene.Get(stack.back());
        stack.pop_back();
        // Skipping an object skips its whole subtree, as its children are never pushed.
        if (!o || o->IsTemplate() || !o->ActiveSelf()) continue;
        for (const auto& c : o->Components()) {
            const auto* r = dynamic_cast<const Renderer2D*>(c.get());
            if (r && r->IsLive()) _items.push_back({r, r->SortingOrder(), o->Position().z, _items.size()});
        }
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
            stack.push_back(*it);
    }
    // std::sort with a full key: stable_sort would take a buffer every frame.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
}

void SceneRenderer::RenderWorld(Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    Camera& cam = scene.MainCamera();
    cam.SetScreenSize(w, h);

    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, _clear.R8(), _clear.G8(), _clear.B8(), 255);
    SDL_RenderClear(_renderer);

    const Rect px = cam.PixelRect();
    const Rect world = cam.WorldRect();
    // An empty rect would divide by zero below; the target is already cleared.
    if (px.width <= 0 || px.height <= 0 || world.width <= 0 || world.height <= 0) return;
    // With h = 600, a full 800 by 600 viewport and a world rect of 8 by 6 from (-4,-3), both
    // scales are 100, and world y = -3 lands on pixel 600, y = 3 on 0.
    const float kx = px.width / world.width;
    const float ky = px.height / world.height;
    // World -> SDL pixels, whose y runs down from the top.
    _painter.SetView({kx, 0, 0, -ky, px.x - world.x * kx, static_cast<float>(h) - px.y + world.y * ky});
    // The camera's rect counts y from the bottom, SDL's from the top: y = 0 with height 500 in a
    // 600 target starts at 100.
    const Rect clip{px.x, static_cast<float>(h) - px.y - px.height, px.width, px.height};
    _painter.SetClip(&clip);

    Collect(scene);
    RenderContext ctx{_painter, _text.Available() ? &_text : nullptr, cam, ky};
    for (const Item& it : _items)
        it.renderer->Draw(ctx);
    // Lifts the clip so that later drawing isn't confined to the viewport.
    _painter.SetClip(nullptr);
}

} // namespace Engine
