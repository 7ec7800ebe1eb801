/*
 * Feeds the pointer and the content's anchored position into a ScrollEngine and writes the
 * position it returns back to the content rectangle. Setup stores the references and Init creates
 * the engine; until then the calls that move content do nothing. Frame updates, direct positioning
 * and size changes all end in UpdatePos, which moves the rectangle and notifies the peripherals.
 * Scene objects are looked up again at each use, so a missing rectangle reads as zero size or
 * position.
 */
#include "uikit/Scroll/UiScrollView.h"

#include "engine/Input.h"
#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "uikit/Display/DisplayHandler.h"
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

#include <algorithm>
#include <stdexcept>

namespace KestroUiKit::Scroll {

UiScrollView::UiScrollView(const UiScrollView& other)
    : ComponentOf(other), _config(other._config), _viewportRT(other._viewportRT),
      _contentRT(other._contentRT), _peripherals(other._peripherals) {}

void UiScrollView::Setup(const ScrollEngine::Config& config, const Engine::RectTransform& viewport,
                         const Engine::RectTransform& content,
                         std::vector<Engine::ObjectHandle> peripherals) {
    _config = config;
    _viewportRT = Engine::ComponentRef<Engine::RectTransform>(viewport);
    _contentRT = Engine::ComponentRef<Engine::RectTransform>(content);
    _peripherals = std::move(peripherals);
}

template <class F> void UiScrollView::ForEachPeripheral(F&& f) const {
    for (Engine::ObjectHandle h : _peripherals) {
        const Engine::SceneObject* o = GetScene().Get(h);
        // A handle that no longer resolves, or whose object lacks a peripheral component, is
        // skipped.
        if (auto* p = o ? o->GetComponent<UiScrollViewPeripheralBase>() : nullptr) f(*p);
    }
}

void UiScrollView::Init(const Display::DisplayHandler* displayHandler, bool withUpdateSizes) {
    _displayHandler = displayHandler;
    // Replaces any earlier engine, dropping its motion. It comes before the peripherals' Init so
    // that they can already query the view's state and bounds.
    _engine.emplace(_config);
    ForEachPeripheral([this](UiScrollViewPeripheralBase& p) { p.Init(*this); });
    if (withUpdateSizes) UpdateSizes();
}

void UiScrollView::UpdateSizes() {
    if (!_engine) return;
    const Engine::Vec2 content = ContentSize();
    const Engine::Vec2 viewport = ViewportSize();
    // The range is the content's overhang on each axis: content 500 high in a viewport of 200
    // gives 300, and content that fits gives 0.
    _engine->UpdateBounds(
        {0, 0, std::max(content.x - viewport.x, 0.0f), std::max(content.y - viewport.y, 0.0f)});
    // Peripherals refresh their size-based values before UpdatePos can send them a position change
    // that relies on those values.
    ForEachPeripheral([](UiScrollViewPeripheralBase& p) { p.OnUpdateSizes(); });
    _engine->SetToIdle();
    UpdatePos(_engine->SetPos(ContentPos()));
}

void UiScrollView::SetPos(Engine::Vec2 pos) {
    if (_engine) UpdatePos(_engine->SetPos(pos));
}

void UiScrollView::ScrollToPos(Engine::Vec2 pos) {
    // Only starts the motion; later Update calls carry it out.
    if (_engine) _engine->StartManualScrollToPos(ContentPos(), pos);
}

Engine::Vec2 UiScrollView::ContentSize() const {
    const auto* rt = _contentRT.Get(GetScene());
    return rt ? rt->Size() : Engine::Vec2{};
}

Engine::Vec2 UiScrollView::ViewportSize() const {
    const auto* rt = _viewportRT.Get(GetScene());
    return rt ? rt->Size() : Engine::Vec2{};
}

Engine::Vec2 UiScrollView::ContentPos() const {
    const auto* rt = _contentRT.Get(GetScene());
    return rt ? rt->AnchoredPosition() : Engine::Vec2{};
}

Engine::Vec2 UiScrollView::CursorToCanvasPos() const {
    return _displayHandler ? _displayHandler->CursorToCanvasPos() : Engine::Input::PointerPosition();
}

void UiScrollView::OnBeginDrag(const Engine::PointerEventData&) {
    if (_engine) _engine->StartDrag(CursorToCanvasPos(), ContentPos());
}

void UiScrollView::Update() {
    if (!_engine) return;
    // OnEndDrag is empty, so the held flag polled here is how the engine learns of a release.
    UpdatePos(
        _engine->UpdateAndGetContentPos(Engine::Input::PointerHeld(), CursorToCanvasPos(), ContentPos()));
}

void UiScrollView::UpdatePos(Engine::Vec2 newPos) {
    auto* rt = _contentRT.Get(GetScene());
    // The limit is on squared distance, so moves shorter than about 0.00001 units are dropped and
    // peripherals are not notified.
    if (!rt || (rt->AnchoredPosition() - newPos).LengthSquared() < 1e-10f) return;
    rt->SetAnchoredPosition(newPos);
    ForEachPeripheral([](UiScrollViewPeripheralBase& p) { p.OnContentPosChanged(); });
}

void UiScrollView::Remap(const Engine::ObjectRemap& remap) {
    _viewportRT.Remap(remap);
    _contentRT.Remap(remap);
    for (Engine::ObjectHandle& h : _peripherals)
        h = remap(h);
}

} // namespace KestroUiKit::Scroll
