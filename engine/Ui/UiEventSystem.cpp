/*
 * Tracks one pointer gesture from press to release. The press picks the objects for down, click
 * and drag and stores their handles; later frames look the handlers up again, so an object that is
 * gone or no longer live gets no more events. Process must see each frame in order, since the drag
 * delta is measured from the previous position.
 */
#include "engine/Ui/UiEventSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/PointerHandlers.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {
namespace {

// The first live handler of kind T on the object or above it.
template <class T> T* HandlerOn(const Scene& scene, ObjectHandle h) {
    // Looks at this one object only; FindHandler below does the climbing.
    const SceneObject* o = scene.Get(h);
    if (!o) return nullptr;
    for (const auto& c : o->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsLive()) return t;
    return nullptr;
}

template <class T> ObjectHandle FindHandler(const Scene& scene, ObjectHandle from) {
    for (const SceneObject* o = scene.Get(from); o; o = scene.Get(o->Parent()))
        if (HandlerOn<T>(scene, o->Handle())) return o->Handle();
    return {};
}

} // namespace

ObjectHandle UiEventSystem::Raycast(const Scene& scene, Vec2 screen) {
    // Rebuilt for each raycast, so the hit matches the current layout at the cost of a walk over
    // the canvases.
    _list.Build(scene);
    const auto& entries = _list.Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->raycastable || it->canvas->Mode() != ECanvasMode::ScreenOverlay) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        const SceneObject& o = it->graphic->Object();
        const RectTransform* rt = o.GetComponent<RectTransform>();
        if (rt && rt->ContainsScreenPoint(screen)) return o.Handle();
    }
    return {};
}

void UiEventSystem::Reset() {
    _press = _click = _drag = {};
    _pressing = _eligibleForClick = _dragging = false;
}

void UiEventSystem::Process(Scene& scene, const PointerState& p) {
    PointerEventData e;
    e.position = p.position;
    if (p.pressed) {
        // Drops a gesture still in progress without sending its up or end-drag event.
        Reset();
        const ObjectHandle hit = Raycast(scene, p.position);
        const ObjectHandle down = FindHandler<IPointerDownHandler>(scene, hit);
        _click = FindHandler<IPointerClickHandler>(scene, hit);
        _drag = FindHandler<IDragHandler>(scene, hit);
        // With no down handler, the click handler's object counts as pressed and gets the up
        // event.
        _press = down ? down : _click;
        _pressing = true;
        _eligibleForClick = true;
        _pressPosition = _lastPosition = p.position;
        e.hit = hit;
        e.press = _press;
        e.pressPosition = p.position;
        if (auto* h = HandlerOn<IPointerDownHandler>(scene, down)) h->OnPointerDown(e);
    }
    // There is no return after the press, so a press and release in the same frame still make a
    // click.
    if (!_pressing) return;
    e.pressPosition = _pressPosition;
    e.press = _press;
    e.delta = p.position - _lastPosition;
    // Measured from the press point: at a threshold of 10, a move of (6, 8) is exactly 10 and
    // starts the drag. An object that takes both press and drag keeps its click.
    if (_drag && !_dragging && Vec2::Distance(p.position, _pressPosition) >= DragThreshold) {
        _dragging = true;
        // Someone else drags: the pressed control lets go and won't click.
        if (_press && _press != _drag) {
            if (auto* h = HandlerOn<IPointerUpHandler>(scene, _press)) h->OnPointerUp(e);
            _press = {};
            _eligibleForClick = false;
        }
        if (auto* h = HandlerOn<IDragHandler>(scene, _drag)) h->OnBeginDrag(e);
    }
    if (_dragging && e.delta.LengthSquared() > 0)
        if (auto* h = HandlerOn<IDragHandler>(scene, _drag)) h->OnDrag(e);
    _lastPosition = p.position;
    if (!p.released) return;

    const ObjectHandle hit = Raycast(scene, p.position);
    e.hit = hit;
    if (auto* h = HandlerOn<IPointerUpHandler>(scene, _press)) h->OnPointerUp(e);
    // Compares handler objects, not the graphics hit, so releasing over another child of the same
    // button still clicks.
    if (_eligibleForClick && _click && FindHandler<IPointerClickHandler>(scene, hit) == _click)
        if (auto* h = HandlerOn<IPointerClickHandler>(scene, _click)) h->OnPointerClick(e);
    if (_dragging)
        if (auto* h = HandlerOn<IDragHandler>(scene, _drag)) h->OnEndDrag(e);
    Reset();
}

} // namespace Engine
