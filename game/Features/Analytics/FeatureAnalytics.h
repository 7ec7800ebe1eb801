/*
 * Declares the feature whose constructor adds the two analytics systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Analytics {

class FeatureAnalytics final : public Quib::QuibFeatureBase {
public:
    FeatureAnalytics();
};

} // namespace Game::Features::Analytics
