/*
 * Declares the feature whose constructor registers the three path systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Path {

class FeaturePath final : public Quib::QuibFeatureBase {
public:
    FeaturePath();
};

} // namespace Game::Features::Path
