/*
 * Declares the feature that installs the tower systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Towers {

class FeatureTowers final : public Quib::QuibFeatureBase {
public:
    FeatureTowers();
};

} // namespace Game::Features::Towers
