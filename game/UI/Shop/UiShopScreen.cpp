/*
 * Creates the shop screen and adds no widgets or click actions to it.
 */
#include "game/UI/Shop/UiShopScreen.h"

#include "engine/Scene/Scene.h"

namespace Game::UI::Shop {

UiShopScreen& UiShopScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    return CreateOn<UiShopScreen>(scene, parent, "UiShopScreen", 15);
}

} // namespace Game::UI::Shop
