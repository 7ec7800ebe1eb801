/*
 * Declares the unit feature, whose constructor adds its systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Units {

class FeatureUnit final : public Quib::QuibFeatureBase {
public:
    FeatureUnit();
};

} // namespace Game::Features::Units
