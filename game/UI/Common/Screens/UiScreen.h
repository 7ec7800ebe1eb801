#pragma once

#include "uikit/Screens/UiScreenBase.h"

namespace Game {
class ICtxForUi;
}

namespace Game::UI::Common::Screens {

// A screen of the game. Each takes its signal writers and wires its buttons in Init, once at start-up;
// what it writes there is discarded with every signal of the first features-group switch.
class UiScreen : public KestroUiKit::Screens::UiScreenBase {
public:
    virtual void Init(ICtxForUi& ctx) = 0;

protected:
    UiScreen() = default;
    UiScreen(const UiScreen&) = default;

    // The screen's own full-window canvas at `sortingOrder`, drawn and touchable only while shown.
    void SetupCanvas(int sortingOrder);
};

// A screen outside the stack: it stands beside the others and never covers them.
class UiPlainScreen : public UiScreen {
public:
    const HierarchyDesc* Hierarchy() const override { return nullptr; }

protected:
    UiPlainScreen() = default;
    UiPlainScreen(const UiPlainScreen&) = default;
};

} // namespace Game::UI::Common::Screens
