#include "game/UI/Shop/UiShopScreen.h"

#include "engine/Scene/Scene.h"

namespace Game::UI::Shop {

UiShopScreen& UiShopScreen::Create(Engine::Scene& scene, Engine::ObjectHandle parent) {
    auto& screen = scene.Get(scene.Create("UiShopScreen", parent))->AddComponent<UiShopScreen>();
    screen.SetupCanvas(15);
    return screen;
}

} // namespace Game::UI::Shop
