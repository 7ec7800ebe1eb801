#pragma once

#include "uikit/Screens/UiScreenBase.h"

#include <functional>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace KestroUiKit::Screens {

// Hands out the screens of the scene by their class.
class UiCtxBase {
public:
    using ScreenCallback = std::function<void(UiScreenBase&)>;

    virtual ~UiCtxBase() = default;
    UiCtxBase(const UiCtxBase&) = delete;
    UiCtxBase& operator=(const UiCtxBase&) = delete;

    // Throws "screen <name> does not exist" for a class without a screen.
    UiScreenBase& Get(std::type_index type) const;
    template <class T> T& Get() const { return static_cast<T&>(Get(typeid(T))); }

protected:
    UiCtxBase() = default;

    // Once at start-up: initialises each screen, hands it to the callback, maps its exact class to it.
    // A second screen of one class throws after its own Init and callback.
    void InitScreens(std::span<UiScreenBase* const> screens, const ScreenCallback& callback = {});

private:
    std::unordered_map<std::type_index, UiScreenBase*> _typeToScreen;
};

} // namespace KestroUiKit::Screens
