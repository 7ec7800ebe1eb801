#pragma once

#include "framework/Ecs/QuibEntryKinds.h"

namespace Game::Features::EndGameScreen::Events {

// The last location of the last area has been won.
struct AreaCompletedEv : Quib::Signal {
    void Set() {}
};

} // namespace Game::Features::EndGameScreen::Events
