/*
 * Declares the feature whose constructor adds the tower reward system.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Currency {

class FeatureCurrency final : public Quib::QuibFeatureBase {
public:
    FeatureCurrency();
};

} // namespace Game::Features::Currency
