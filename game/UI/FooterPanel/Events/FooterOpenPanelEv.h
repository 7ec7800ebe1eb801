#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::UI::FooterPanel::Events {

// The footer opened one of its panels (the tutorial declares a reader and does not use it).
struct FooterOpenPanelEv : Quib::Signal {
    void Set() {}
};

} // namespace Game::UI::FooterPanel::Events
