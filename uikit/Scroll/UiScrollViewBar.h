#pragma once

#include "engine/Scene/ComponentRef.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

namespace KestroUiKit::Scroll {

// A vertical bar whose thumb shows how much of the content is in view and where.
class UiScrollViewBar final : public Engine::ComponentOf<UiScrollViewBar, UiScrollViewPeripheralBase> {
public:
    void Setup(const Engine::RectTransform& bar, const Engine::RectTransform& pointer);
    float LimitPosY() const { return _limitPosY; }

    void InitImpl() override;
    void OnUpdateSizes() override;
    void OnContentPosChanged() override;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::ComponentRef<Engine::RectTransform> _barRt;
    Engine::ComponentRef<Engine::RectTransform> _pointerRt;
    float _limitPosY = 0;
};

} // namespace KestroUiKit::Scroll
