#pragma once

#include "engine/Scene/ObjectHandle.h"

#include <string>

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Game::UI::Splashes {

class UiLoadingSplash;
class UiPrivacyPolicySplash;

// The splashes' scene objects: full-screen canvases above the game's screens (the privacy splash
// above the loading splash it is shown over, the error panel above both). Both start hidden.
class UiSplashesLayout {
public:
    static constexpr int LOADING_SORTING_ORDER = 20000;
    static constexpr int PRIVACY_SORTING_ORDER = 21000;
    static constexpr int ERROR_PANEL_SORTING_ORDER = 25000;

    static UiLoadingSplash& BuildLoading(Engine::Scene& scene);
    static UiPrivacyPolicySplash& BuildPrivacy(Engine::Scene& scene);

    // Shared by the splashes and the error panel: a hidden full-screen canvas with a background.
    static Engine::SceneObject& FullScreenCanvas(Engine::Scene& scene, const std::string& name,
                                                 int sortingOrder);
    // A label stretched over its parent, inset by `margin`, at `y` from the centre, `height` high.
    static Engine::ObjectHandle AddText(Engine::Scene& scene, Engine::ObjectHandle parent,
                                        const std::string& text, float fontSize, float y, float height,
                                        float margin = 60);
    static Engine::ObjectHandle AddButton(Engine::Scene& scene, Engine::ObjectHandle parent,
                                          const std::string& name, const std::string& text, float y,
                                          float width, float height, bool isLink);
};

} // namespace Game::UI::Splashes
