#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "uikit/Screens/UiScreenBase.h"

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace KestroUiKit::Screens {

// Hands out the screens of the scene by their class; a component of the UI's root object.
class UiCtxBase : public Engine::Component {
public:
    using ScreenCallback = std::function<void(UiScreenBase&)>;

    // Throws "screen <name> does not exist" for a class without a screen (or whose screen is gone).
    UiScreenBase& Get(std::type_index type) const;
    template <class T> T& Get() const { return static_cast<T&>(Get(typeid(T))); }

protected:
    UiCtxBase() = default;
    UiCtxBase(const UiCtxBase&) = default;

    // Once at start-up, before the ECS: every screen of the scene, inactive ones included, in hierarchy
    // order, is initialised, handed to the callback and mapped by its exact class. A second screen of one
    // class throws after its own Init and callback.
    void InitScreens(const ScreenCallback& callback = {});

private:
    // Handles, not pointers: a screen destroyed later is reported, never touched.
    std::unordered_map<std::type_index, Engine::ObjectHandle> _typeToScreen;
};

} // namespace KestroUiKit::Screens
