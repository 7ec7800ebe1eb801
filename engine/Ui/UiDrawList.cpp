/*
 * Flattens the canvas trees into one list in draw order. Build picks the canvases that start a
 * batch, sorts them and works out the clip each inherits; Visit then walks a batch's tree, handing
 * clip and raycaster state down by value so that siblings don't affect each other. The vectors are
 * cleared and refilled on each Build, and the entries hold raw pointers, so they must not be used
 * after their components are gone.
 */
#include "engine/Ui/UiDrawList.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// No clip so far means b alone. Rects that don't meet give an empty clip, not a negative one: x
// ranges 0..10 and 20..30 give x 20, width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The tag is a null pointer used only for its type.
bool HasLive(const SceneObject& o, auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    const T* c = o.GetComponent<T>();
    return c && c->IsLive();
}

std::optional<Rect> MaskOf(const SceneObject& o) {
    if (!HasLive(o, static_cast<RectMask*>(nullptr))) return std::nullopt;
    if (const RectTransform* rt = o.GetComponent<RectTransform>()) return rt->ScreenBounds();
    return std::nullopt;
}

// A disabled canvas hides its whole tree, nested canvases that sort on their own included.
bool IsHiddenAbove(const Scene& scene, const Canvas& c) {
    for (const SceneObject* p = scene.Get(c.Object().Parent()); p; p = scene.Get(p->Parent()))
        if (const Canvas* above = p->GetComponent<Canvas>(); above && !above->Enabled()) return true;
    return false;
}

} // namespace

void UiDrawList::Build(const Scene& scene) {
    _entries.clear();
    _canvases.clear();
    _batches.clear();
    scene.FindAll(_canvases, false);
    for (const Canvas* c : _canvases)
        if (c->IsLive() && (c->OverrideSorting() || c->IsRoot()) && !IsHiddenAbove(scene, *c))
            _batches.emplace_back(c, _batches.size());
    // A full key instead of stable_sort, which would take a buffer every frame.
    std::sort(_batches.begin(), _batches.end(), [](const auto& a, const auto& b) {
        const bool aw = a.first->Mode() == ECanvasMode::WorldSpace;
        const bool bw = b.first->Mode() == ECanvasMode::WorldSpace;
        if (aw != bw) return aw;
        if (a.first->SortingOrder() != b.first->SortingOrder())
            return a.first->SortingOrder() < b.first->SortingOrder();
        return a.second < b.second;
    });
    for (const auto& [batch, index] : _batches) {
        // A nested batch is still clipped by the masks above it.
        std::optional<Rect> clip;
        for (const SceneObject* p = scene.Get(batch->Object().Parent()); p; p = scene.Get(p->Parent()))
            if (auto m = MaskOf(*p)) clip = Intersect(clip, *m);
        Visit(scene, *batch, batch->Object(), clip,
              HasLive(batch->Object(), static_cast<GraphicRaycaster*>(nullptr)), true);
    }
}

void UiDrawList::Visit(const Scene& scene, const Canvas& batch, const SceneObject& o,
                       std::optional<Rect> clip, bool raycaster, bool isBatchRoot) {
    if (!o.ActiveSelf()) return;
    if (!isBatchRoot) {
        if (const Canvas* nested = o.GetComponent<Canvas>()) {
            // A nested canvas that overrides sorting has its own batch from Build, so walking it
            // here too would draw it twice. One that isn't live ends the walk for its whole
            // subtree.
            if (!nested->IsLive() || nested->OverrideSorting()) return;
            // A nested canvas needs a raycaster of its own; the one above it doesn't count for
            // this subtree.
            raycaster = HasLive(o, static_cast<GraphicRaycaster*>(nullptr));
        }
    }
    for (const auto& c : o.Components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->IsLive()) _entries.push_back({g, &batch, clip, raycaster && g->RaycastTarget()});
    }
    // Applied after the object's own graphics were added, so a mask clips its descendants but not
    // its own object.
    if (auto m = MaskOf(o)) clip = Intersect(clip, *m);
    for (ObjectHandle h : o.Children())
        if (const SceneObject* child = scene.Get(h)) Visit(scene, batch, *child, clip, raycaster, false);
}

} // namespace Engine
