/*
 * Gives a screen's object a canvas and a raycaster of its own and registers both with the screen's
 * shower.
 */
#include "game/UI/Common/Screens/UiScreen.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/RectTransform.h"

namespace Game::UI::Common::Screens {

void UiScreen::SetupCanvas(int sortingOrder) {
    Engine::SceneObject& o = Object();
    auto* rt = o.GetComponent<Engine::RectTransform>();
    if (!rt) rt = &o.AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the rectangle follow its parent's
    // size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto& canvas = o.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    auto& raycaster = o.AddComponent<Engine::GraphicRaycaster>();
    Shower().AddCanvas(canvas);
    Shower().AddRaycaster(raycaster);
}

} // namespace Game::UI::Common::Screens
