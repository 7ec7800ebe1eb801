#pragma once

#include "engine/Scene/Component.h"

namespace KestroUiKit::Scroll {

class UiScrollView;

// Something that follows a scroll view's content: snap buttons, a progress row, a bar.
class UiScrollViewPeripheralBase : public Engine::Component {
public:
    UiScrollView* Scroll() const { return _scroll; }
    void Init(UiScrollView& scroll) {
        _scroll = &scroll;
        InitImpl();
    }

    virtual void InitImpl() {}
    virtual void OnUpdateSizes() {}
    virtual void OnContentPosChanged() {}

protected:
    UiScrollViewPeripheralBase() = default;
    // A copy belongs to no view until its own Init.
    UiScrollViewPeripheralBase(const UiScrollViewPeripheralBase& other) : Engine::Component(other) {}

private:
    UiScrollView* _scroll = nullptr;
};

} // namespace KestroUiKit::Scroll
