/*
 * Declares the feature whose constructor adds the battle system.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Battle {

class FeatureBattle final : public Quib::QuibFeatureBase {
public:
    FeatureBattle();
};

} // namespace Game::Features::Battle
