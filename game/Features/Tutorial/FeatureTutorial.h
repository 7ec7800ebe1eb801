/*
 * Declares the feature whose constructor adds the tutorial's system.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Tutorial {

class FeatureTutorial final : public Quib::QuibFeatureBase {
public:
    FeatureTutorial();
};

} // namespace Game::Features::Tutorial
