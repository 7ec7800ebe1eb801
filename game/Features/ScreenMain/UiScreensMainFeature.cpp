/*
 * Assembles the main-screen feature: the constructor adds the systems for opening the main
 * screens, the end of a game, upgrades, gameplay and the header, and the macro at the end
 * registers the type.
 */
#include "game/Features/ScreenMain/UiScreensMainFeature.h"

#include "framework/Reflection/QuibGameTypes.h"
#include "game/Features/EndGameScreen/Systems/EndGameSystem.h"
#include "game/Features/GameplayScreen/Systems/UiGameplaySystem.h"
#include "game/Features/HeaderPanel/Systems/UiHeaderSystem.h"
#include "game/Features/ScreenMain/Systems/UiScreensMainSystem.h"
#include "game/Features/Upgrades/Systems/UpgradeScreenSystem.h"

namespace Game::Features::ScreenMain {

UiScreensMainFeature::UiScreensMainFeature() {
    AddSystem<Game::Features::ScreenMain::System::UiScreensMainSystem>();
    AddSystem<Game::Features::EndGameScreen::Systems::EndGameSystem>();
    AddSystem<Game::Features::Upgrades::Systems::UpgradeScreenSystem>();
    AddSystem<Game::Features::GameplayScreen::UiGameplaySystem>();
    AddSystem<Game::Features::HeaderPanel::UiHeaderSystem>();
}

} // namespace Game::Features::ScreenMain

// This stands at global scope, so both names are written out in full.
QUIB_GAME_TYPE(Game::Features::ScreenMain::UiScreensMainFeature, Quib::QuibFeatureBase)
