/*
 * Declares the feature that installs the game's ScreensSystem.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Screens {

class FeatureScreens final : public Quib::QuibFeatureBase {
public:
    FeatureScreens();
};

} // namespace Game::Features::Screens
