#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/Scene.h"
#include "uikit/Screens/UiScreenBase.h"

#include <string>
#include <utility>

namespace Game {
class ICtxForUi;
}

namespace Game::UI::Common::Screens {

// A screen of the game. Each takes its signal writers and wires its buttons in Init, once at start-up;
// what it writes there is discarded with every signal of the first features-group switch.
class UiScreen : public KestroUiKit::Screens::UiScreenBase {
public:
    virtual void Init(ICtxForUi& ctx) = 0;

    // A new object under `parent` with a screen of class T on its own canvas at `sortingOrder`.
    template <class T>
    static T& CreateOn(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                       int sortingOrder) {
        T& screen = scene.Get(scene.Create(std::move(name), parent))->template AddComponent<T>();
        static_cast<UiScreen&>(screen).SetupCanvas(sortingOrder);
        return screen;
    }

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
