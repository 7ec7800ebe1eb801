#pragma once

#include "framework/Context/QuibContextBase.h"

namespace Game {

// The game's ECS context: one features group, Main (0), with the game's 14 features.
class QuibCtx final : public Quib::QuibContextBase {
public:
    QuibCtx();

    // Filled in the constructor; read by the base's Init.
    FeaturesGroupList& FeaturesGroups() override { return _featuresGroups; }

private:
    FeaturesGroupList _featuresGroups;
};

} // namespace Game
