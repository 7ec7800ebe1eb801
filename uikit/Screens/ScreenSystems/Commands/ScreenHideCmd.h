#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "uikit/Screens/UiScreenBase.h"

#include <concepts>
#include <typeindex>
#include <typeinfo>

namespace KestroUiKit::Screens::ScreenSystems::Commands {

// Asks the screens system to hide a screen; hiding one that is not shown does nothing.
class ScreenHideCmd : public Quib::NfSignal {
public:
    std::type_index Type() const { return _type; }

    template <std::derived_from<UiScreenBase> T> void Set() { _type = typeid(T); }
    void Set(std::type_index type) { _type = type; }
    // The screen's exact class, not the static type of the reference.
    void Set(const UiScreenBase& screen) { _type = typeid(screen); }

private:
    std::type_index _type{typeid(void)};
};

} // namespace KestroUiKit::Screens::ScreenSystems::Commands
