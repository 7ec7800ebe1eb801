#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "uikit/Screens/ScreenSystems/ScreenData.h"
#include "uikit/Screens/UiScreenBase.h"

#include <concepts>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace KestroUiKit::Screens::ScreenSystems::Commands {

// Asks the screens system to show a screen; carried out in the run after the one it becomes visible in.
class ScreenShowCmd : public Quib::NfSignal {
public:
    std::type_index Type() const { return _type; }
    const ScreenData& DataA() const { return _dataA; }
    const ScreenData& DataB() const { return _dataB; }
    // A stacked screen may close the screens above its would-be parent to open.
    bool CanHideCurrent() const { return _canHideCurrent; }

    template <std::derived_from<UiScreenBase> T> void Set(bool canHideCurrent) {
        Set(typeid(T), canHideCurrent);
    }
    template <std::derived_from<UiScreenBase> T>
    void Set(bool canHideCurrent, ScreenData dataA, ScreenData dataB) {
        Set(typeid(T), canHideCurrent, std::move(dataA), std::move(dataB));
    }
    // Data keep what the record holds: a fresh record from the pool is empty.
    void Set(std::type_index type, bool canHideCurrent) {
        _type = type;
        _canHideCurrent = canHideCurrent;
    }
    void Set(std::type_index type, bool canHideCurrent, ScreenData dataA, ScreenData dataB) {
        _type = type;
        _canHideCurrent = canHideCurrent;
        _dataA = std::move(dataA);
        _dataB = std::move(dataB);
    }

private:
    std::type_index _type{typeid(void)};
    ScreenData _dataA;
    ScreenData _dataB;
    bool _canHideCurrent = false;
};

} // namespace KestroUiKit::Screens::ScreenSystems::Commands
