/*
 * Builds the scene objects of the loading and privacy splashes in code. Each builder makes a
 * hidden full-screen canvas, hangs labels and buttons on it through the two helpers, then adds the
 * splash component to the canvas's own object. Handles of the parts that the splash works with
 * later are stored in that component; fixed texts are left without one. Nothing here shows a
 * splash: the root is returned inactive, and callers go on adding children to it in that state.
 */
#include "game/UI/Splashes/UiSplashesLayout.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectTransform.h"
#include "game/UI/Splashes/UiLoadingSplash.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "uikit/Buttons/UiButton.h"

namespace Game::UI::Splashes {
namespace {

const Engine::Color BACKGROUND = Engine::Color::Rgba8(24, 28, 38);
const Engine::Color ACCENT = Engine::Color::Rgba8(70, 130, 220);
const Engine::Color LINK = Engine::Color::Rgba8(130, 180, 255);

} // namespace

// The background is the root's first child, so whatever callers add afterwards comes later among
// the siblings and is drawn over it.
Engine::SceneObject& UiSplashesLayout::FullScreenCanvas(Engine::Scene& scene, const std::string& name,
                                                        int sortingOrder) {
    Engine::SceneObject& root = *scene.Get(scene.Create(name));
    root.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject& bg = *scene.Get(scene.Create("background", root.Handle()));
    auto& rt = bg.AddComponent<Engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta make the rect as large as its parent at
    // any resolution.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    // Takes every touch, so nothing under the splash reacts.
    bg.AddComponent<Engine::Image>().SetColor(BACKGROUND);
    // Hiding the root hides the background and everything added under it later, so one call on the
    // root shows or hides the whole splash.
    root.SetActive(false);
    return root;
}

Engine::ObjectHandle UiSplashesLayout::AddText(Engine::Scene& scene, Engine::ObjectHandle parent,
                                               const std::string& text, float fontSize, float y, float height,
                                               float margin) {
    Engine::SceneObject& o = *scene.Get(scene.Create("text", parent));
    auto& rt = o.AddComponent<Engine::RectTransform>();
    // The anchors stretch across the parent's width at half its height, so the width below is
    // relative to the parent and the height is absolute. With the default margin of 60 the label
    // is 120 units narrower than its parent.
    rt.SetAnchors({0, 0.5f}, {1, 0.5f});
    rt.SetAnchoredPosition({0, y});
    rt.SetSizeDelta({-2 * margin, height});
    auto& label = o.AddComponent<Engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // Labels are also used inside buttons, where a touch has to reach the button's image and not
    // stop at the text.
    label.SetRaycastTarget(false);
    return o.Handle();
}

// A link and a normal button are built alike and behave alike; `isLink` only changes the image's
// colour and the label's size and colour.
Engine::ObjectHandle UiSplashesLayout::AddButton(Engine::Scene& scene, Engine::ObjectHandle parent,
                                                 const std::string& name, const std::string& text, float y,
                                                 float width, float height, bool isLink) {
    Engine::SceneObject& o = *scene.Get(scene.Create(name, parent));
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.SetAnchoredPosition({0, y});
    rt.SetSizeDelta({width, height});
    // A link keeps its image, fully transparent, because the image gives the button its touch area
    // of `width` by `height`.
    o.AddComponent<Engine::Image>().SetColor(isLink ? Engine::Color::Clear() : ACCENT);
    o.AddComponent<KestroUiKit::Buttons::UiButton>();
    // No offset, no margin and the button's own height make the label cover the whole button,
    // which keeps the text centred.
    const Engine::ObjectHandle label = AddText(scene, o.Handle(), text, isLink ? 44 : 56, 0, height, 0);
    if (isLink) scene.Get(label)->GetComponent<Engine::Label>()->SetColor(LINK);
    return o.Handle();
}

UiLoadingSplash& UiSplashesLayout::BuildLoading(Engine::Scene& scene) {
    Engine::SceneObject& root = FullScreenCanvas(scene, "loading_splash", LOADING_SORTING_ORDER);
    AddText(scene, root.Handle(), "Towers", 120, 160, 160);
    auto& splash = root.AddComponent<UiLoadingSplash>();
    // Starts with the text for zero progress, so the label is already filled when the splash is
    // first shown.
    splash._infoText = AddText(scene, root.Handle(), UiLoadingSplash::ProgressText(0), 64, -60, 90);
    return splash;
}

UiPrivacyPolicySplash& UiSplashesLayout::BuildPrivacy(Engine::Scene& scene) {
    Engine::SceneObject& root = FullScreenCanvas(scene, "privacy_splash", PRIVACY_SORTING_ORDER);
    const Engine::ObjectHandle r = root.Handle();
    AddText(scene, r, "Welcome!", 90, 420, 130);
    AddText(
        scene, r,
        "Before you play, please read our Terms of Use and our Privacy Policy. By tapping Accept you agree "
        "to both.",
        46, 200, 300);
    auto& splash = root.AddComponent<UiPrivacyPolicySplash>();
    // Both links are 90 high and placed 110 apart, at -10 and -120, which leaves 20 units between
    // their touch areas.
    splash._termsButton = AddButton(scene, r, "terms_button", "Terms of Use", -10, 600, 90, true);
    splash._policyButton = AddButton(scene, r, "policy_button", "Privacy Policy", -120, 600, 90, true);
    splash._confirmButton = AddButton(scene, r, "confirm_button", "Accept", -330, 520, 130, false);
    return splash;
}

} // namespace Game::UI::Splashes
