/*
 * Declares the feature, whose constructor adds its systems.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Human {

class FeatureHuman final : public Quib::QuibFeatureBase {
public:
    FeatureHuman();
};

} // namespace Game::Features::Human
