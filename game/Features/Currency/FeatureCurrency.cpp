/*
 * Assembles the currency feature from its one system, the tower reward, and names the feature to
 * the framework's reflection.
 */
#include "game/Features/Currency/FeatureCurrency.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/Currency/Systems/CurrencyRewardTowerSystem.h"

namespace Game::Features::Currency {

FeatureCurrency::FeatureCurrency() {
    AddSystem<Game::Features::Currency::Systems::CurrencyRewardTowerSystem>();
}

} // namespace Game::Features::Currency

QUIB_GAME_TYPE(Game::Features::Currency::FeatureCurrency, Quib::QuibFeatureBase)
