#pragma once

#include "game/UI/Common/Screens/UiScreen.h"

namespace Game::UI::Shop {

// A place kept for the shop; nothing shows it yet.
class UiShopScreen : public Engine::ComponentOf<UiShopScreen, Common::Screens::UiScreen> {
public:
    static UiShopScreen& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi&) override {}
};

} // namespace Game::UI::Shop
