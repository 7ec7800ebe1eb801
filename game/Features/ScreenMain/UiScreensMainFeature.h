/*
 * Declares the feature whose constructor adds the main-screen, end-game, upgrade, gameplay and
 * header systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::ScreenMain {

class UiScreensMainFeature final : public Quib::QuibFeatureBase {
public:
    UiScreensMainFeature();
};

} // namespace Game::Features::ScreenMain
