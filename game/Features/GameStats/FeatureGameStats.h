/*
 * Declares the feature whose constructor adds the three game statistics systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::GameStats {

class FeatureGameStats final : public Quib::QuibFeatureBase {
public:
    FeatureGameStats();
};

} // namespace Game::Features::GameStats
