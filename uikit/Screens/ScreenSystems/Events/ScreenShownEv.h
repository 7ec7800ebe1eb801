#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "uikit/Screens/ScreenSystems/ScreenData.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

namespace KestroUiKit::Screens::ScreenSystems::Events {

// A screen was shown this frame, with the data of the command that showed it.
class ScreenShownEv : public Quib::Signal {
public:
    std::type_index Type() const { return _type; }
    const ScreenData& DataA() const { return _dataA; }
    const ScreenData& DataB() const { return _dataB; }

    template <class T> bool Is() const { return _type == std::type_index(typeid(T)); }

    void Set(std::type_index type, ScreenData dataA, ScreenData dataB) {
        _type = type;
        _dataA = std::move(dataA);
        _dataB = std::move(dataB);
    }

private:
    std::type_index _type{typeid(void)};
    ScreenData _dataA;
    ScreenData _dataB;
};

} // namespace KestroUiKit::Screens::ScreenSystems::Events
