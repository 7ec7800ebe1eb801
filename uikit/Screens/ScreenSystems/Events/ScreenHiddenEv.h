/*
 * Tells listeners which screen class was hidden, by type index alone, without a reference to the
 * screen.
 */
#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

#include <typeindex>
#include <typeinfo>

namespace KestroUiKit::Screens::ScreenSystems::Events {

// A screen was hidden this frame.
class ScreenHiddenEv : public Quib::Signal {
public:
    std::type_index Type() const { return _type; }

    // Matches the exact class only; asking for a base class gives false.
    template <class T> bool Is() const { return _type == std::type_index(typeid(T)); }

    void Set(std::type_index type) { _type = type; }

private:
    std::type_index _type{typeid(void)};
};

} // namespace KestroUiKit::Screens::ScreenSystems::Events
