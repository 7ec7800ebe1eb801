/*
 * Declares a feature that adds nothing to its base but a constructor.
 */
#pragma once

#include "framework/Systems/QuibFeatureBase.h"

namespace Game::Features::Loc {

class FeatureLoc final : public Quib::QuibFeatureBase {
public:
    FeatureLoc();
};

} // namespace Game::Features::Loc
