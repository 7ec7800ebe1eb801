/*
 * Draws the listed graphics in order, setting the view, clip and text scale for each, then clears
 * the clip and restores the world view for whatever draws next.
 */
#include "engine/Ui/UiRenderer.h"

#include "engine/Render/SceneRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void UiRenderer::Render(Scene& scene, SceneRenderer& renderer) {
    Painter& painter = renderer.GetPainter();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(painter.Renderer(), &w, &h);
    // Must come before Build: mask bounds can depend on the camera's screen size.
    scene.MainCamera().SetScreenSize(w, h);
    const Affine2 world = painter.View();
    // Flips y from a bottom-left to a top-left origin: at height 1080, y 100 becomes 980.
    const Affine2 screen{1, 0, 0, -1, 0, static_cast<float>(h)};

    _list.Build(scene);
    TextCache* text = renderer.Text().Available() ? &renderer.Text() : nullptr;
    for (const UiDrawList::Entry& e : _list.Entries()) {
        const bool onScreen = e.canvas->Mode() == ECanvasMode::ScreenOverlay;
        const Affine2& view = onScreen ? screen : world;
        painter.SetView(view);
        if (e.clip) {
            // The clip in SDL pixels: the bounds of its mapped corners.
            const Vec2 a = view.Apply(e.clip->Min());
            const Vec2 b = view.Apply(e.clip->Max());
            // The flip swaps the low and high y, hence min and fabs.
            const Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            painter.SetClip(&px);
        } else {
            painter.SetClip(nullptr);
        }
        const float ppu = onScreen ? e.canvas->ScaleFactor()
                                   : std::fabs(world.d) * std::fabs(e.canvas->Object().LossyScale().y);
        // A canvas scaled to zero would give 0 here, so 1 is used instead.
        UiDrawContext ctx{painter, text, scene.Fonts(), ppu > 0 ? ppu : 1};
        e.graphic->DrawGraphic(ctx);
    }
    painter.SetClip(nullptr);
    painter.SetView(world);
}

} // namespace Engine
