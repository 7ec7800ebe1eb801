/*
 * Works out how a root canvas maps to its output: RootRect gives the area in canvas units and
 * RootMatrix takes it to pixels. Both divide or multiply by the same ScaleFactor, so on screen the
 * rect fills the window exactly. World space uses neither camera nor scaler.
 */
#include "engine/Ui/Canvas.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

bool Canvas::IsRoot() const {
    const Scene& scene = GetScene();
    // Starts at the parent, so the canvas does not find itself.
    for (const SceneObject* p = scene.Get(Object().Parent()); p; p = scene.Get(p->Parent()))
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (_mode == ECanvasMode::WorldSpace) return 1;
    const CanvasScaler* scaler = Object().GetComponent<CanvasScaler>();
    if (!scaler) return 1;
    const Camera& cam = GetScene().MainCamera();
    return scaler->ScaleFactorFor(static_cast<float>(cam.ScreenWidth()),
                                  static_cast<float>(cam.ScreenHeight()));
}

Rect Canvas::RootRect() const {
    if (_mode == ECanvasMode::WorldSpace) {
        const RectTransform* rt = Object().GetComponent<RectTransform>();
        const Vec2 size = rt ? rt->SizeDelta() : Vec2{100, 100};
        const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
        // Puts the pivot at the origin: a size of 100 with a pivot of 0.5 runs from -50 to 50.
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    const Camera& cam = GetScene().MainCamera();
    const float k = ScaleFactor();
    // A window 1080 pixels wide at a scale of 0.5 is 2160 units wide.
    const float w = static_cast<float>(cam.ScreenWidth()) / k;
    const float h = static_cast<float>(cam.ScreenHeight()) / k;
    return {-w / 2, -h / 2, w, h};
}

Affine2 Canvas::RootMatrix() const {
    if (_mode == ECanvasMode::WorldSpace) return Object().LocalToWorld();
    const Camera& cam = GetScene().MainCamera();
    const float k = ScaleFactor();
    return Affine2::Trs(
        {static_cast<float>(cam.ScreenWidth()) / 2, static_cast<float>(cam.ScreenHeight()) / 2}, 0, {k, k});
}

} // namespace Engine
