#include "game/Features/Currency/FeatureCurrency.h"

#include "game/Features/Currency/Systems/CurrencyRewardTowerSystem.h"

namespace Game::Features::Currency {

FeatureCurrency::FeatureCurrency() {
    AddSystem<Game::Features::Currency::Systems::CurrencyRewardTowerSystem>();
}

} // namespace Game::Features::Currency
