#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Ui/PointerHandlers.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Scroll/ScrollEngine.h"

#include <optional>
#include <vector>

namespace KestroUiKit::Display {
class DisplayHandler;
}

namespace KestroUiKit::Scroll {

class UiScrollViewPeripheralBase;

// Moves a content rectangle inside a viewport with ScrollEngine's physics. It takes the drag's start
// from the UI and polls the pointer every frame after that; the content's position is its anchored
// position inside the viewport. Inert until Init.
class UiScrollView : public Engine::ComponentOf<UiScrollView>, public Engine::IDragHandler {
public:
    UiScrollView() = default;
    // A copy takes the scene-set values; it is inert until its own Init.
    UiScrollView(const UiScrollView& other);

    // Scene-set.
    void Setup(const ScrollEngine::Config& config, const Engine::RectTransform& viewport,
               const Engine::RectTransform& content, std::vector<Engine::ObjectHandle> peripherals = {});

    // The display handler converts the pointer to canvas units; without one, pointer units are used.
    void Init(const Display::DisplayHandler* displayHandler, bool withUpdateSizes);
    void UpdateSizes();
    // Stops all motion; the content to `pos` clamped into the bounds.
    void SetPos(Engine::Vec2 pos);
    // `pos` is a scroll offset, negated when content positions run negative.
    void ScrollToPos(Engine::Vec2 pos);

    Engine::Vec2 ContentSize() const;
    Engine::Vec2 ViewportSize() const;
    Engine::Vec2 ContentPos() const;
    Engine::Vec2 SnapSize() const { return _config.SnapSize; }
    bool IsPosNegative() const { return _config.IsPosNegative; }
    ScrollEngine::EState StateX() const { return _engine ? _engine->StateX() : ScrollEngine::EState::Idle; }
    ScrollEngine::EState StateY() const { return _engine ? _engine->StateY() : ScrollEngine::EState::Idle; }
    Engine::Rect ContentPosBounds() const { return _engine ? _engine->ContentPosBounds() : Engine::Rect{}; }

    void OnBeginDrag(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData&) override {}
    void OnEndDrag(const Engine::PointerEventData&) override {}

protected:
    void Update() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::Vec2 CursorToCanvasPos() const;
    void UpdatePos(Engine::Vec2 newPos);
    template <class F> void ForEachPeripheral(F&& f) const;

    ScrollEngine::Config _config;
    Engine::ComponentRef<Engine::RectTransform> _viewportRT;
    Engine::ComponentRef<Engine::RectTransform> _contentRT;
    std::vector<Engine::ObjectHandle> _peripherals;
    const Display::DisplayHandler* _displayHandler = nullptr;
    std::optional<ScrollEngine> _engine;
};

} // namespace KestroUiKit::Scroll
