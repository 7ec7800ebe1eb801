/*
 * Assembles the main canvas with the game's screens beneath it, plus an invisible touch blocker
 * that starts inactive. Create only builds the objects; Init comes later and hands the game
 * context to each screen. The blocker is kept by handle and looked up again whenever it is asked
 * for.
 */
#include "game/UI/UiCtx.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/RectTransform.h"
#include "game/UI/Common/Screens/UiScreen.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/Shop/UiShopScreen.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"
#include "uikit/Screens/UiScreenLocker.h"

#include <typeinfo>

namespace Game::UI {

UiCtx& UiCtx::Create(Engine::Scene& scene) {
    Engine::SceneObject& root = *scene.Get(scene.Create("UiCtx"));
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    // 1080 x 1920 always fits: taller phones get more height, tablets and windows more width.
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    // The smaller of the two window-to-reference ratios sets the scale. A 1080 x 2400 window has
    // scale 1 and a canvas of 1080 x 2400; a 1536 x 2048 window has a scale of about 1.067 and a
    // canvas of 1440 x 1920.
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetExpand(true);
    root.AddComponent<Engine::GraphicRaycaster>();
    auto& ctx = root.AddComponent<UiCtx>();

    // In drawing order within a sorting order; each screen sorts on its own canvas.
    Main::UiFightScreen::Create(scene, root.Handle());
    GamePlay::UiGameplayScreen::Create(scene, root.Handle());
    Upgrade::UiUpgradeScreen::Create(scene, root.Handle());
    Shop::UiShopScreen::Create(scene, root.Handle());
    HeaderPanel::UiHeaderPanel::Create(scene, root.Handle());
    FooterPanel::UiFooterPanel::Create(scene, root.Handle());
    EndGame::UiEndGameScreen::Create(scene, root.Handle());

    // A touch blocker over everything while someone holds the lock.
    auto& locker = Common::UiFactory::Shape(scene, root.Handle(), "UiScreenLocker", Common::UiPlace::Fill(),
                                            Common::EUiShape::RoundRect, Engine::Color::Clear());
    // The shape's colour is clear, so the blocker can't be seen, yet it still catches touches.
    locker.SetRaycastTarget(true);
    auto& lockerCanvas = locker.Object().AddComponent<Engine::Canvas>();
    // Without the override the blocker would sort with the main canvas. Its order of 100 is above
    // the tutorial screen's 40 but far below the splashes, which start at 20000 and stay usable.
    lockerCanvas.SetOverrideSorting(true);
    lockerCanvas.SetSortingOrder(100);
    // The blocker draws on a canvas of its own, so it needs its own raycaster to receive touches
    // there.
    locker.Object().AddComponent<Engine::GraphicRaycaster>();
    locker.Object().AddComponent<KestroUiKit::Screens::UiScreenLocker>();
    // Left active, it would swallow the touches meant for the screens from the start.
    locker.Object().SetActive(false);
    ctx._screenLocker = locker.Handle();
    return ctx;
}

void UiCtx::Init(ICtxForUi& ctx) {
    InitScreens([&ctx](KestroUiKit::Screens::UiScreenBase& screen) {
        // Casting to a reference throws instead of giving null, so a foreign screen ends the
        // initialisation at that point.
        dynamic_cast<Common::Screens::UiScreen&>(screen).Init(ctx);
    });
}

Engine::Canvas* UiCtx::Canvas() const {
    return Object().GetComponent<Engine::Canvas>();
}

// Null when the blocker's object no longer exists.
KestroUiKit::Screens::UiScreenLocker* UiCtx::ScreenLocker() const {
    const Engine::SceneObject* o = GetScene().Get(_screenLocker);
    return o ? o->GetComponent<KestroUiKit::Screens::UiScreenLocker>() : nullptr;
}

} // namespace Game::UI
