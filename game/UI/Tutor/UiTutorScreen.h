#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Tween.h"
#include "game/UI/Common/Screens/UiScreen.h"

#include <string>

namespace Game::UI::Tutor {

// An on-screen hint panel and a pulsing finger over the UI, for lessons about buttons. This game's
// tutorial teaches in the world and never shows it.
class UiTutorScreen : public Engine::ComponentOf<UiTutorScreen, Common::Screens::UiPlainScreen> {
public:
    static constexpr float PulseLow = 0.9f;
    static constexpr float PulseHigh = 1.1f;
    static constexpr float PulseHalfSeconds = 0.5f;

    static UiTutorScreen& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    // Hides the hint panel and the finger.
    void Init(ICtxForUi& ctx) override;

    void SetTextGuidePanel(std::string text);
    // Positions are window pixels, origin bottom-left.
    void SetPosGuidePanel(Engine::Vec2 position);
    // The finger at `position`, pulsing between 0.9 and 1.1 of its size for as long as it is shown.
    void SetPosFingerAndPulseAnim(Engine::Vec2 position);
    void ResetAll();

    Engine::ObjectHandle GuidePanel() const { return _guidePanelRect; }
    Engine::ObjectHandle Finger() const { return _finger; }
    std::string TextGuidePanel() const;
    bool IsPulsing() const { return _animationSequence.IsActive(); }

private:
    void Place(Engine::ObjectHandle h, Engine::Vec2 position);
    void SetActive(Engine::ObjectHandle h, bool active);

    Engine::ObjectHandle _guidePanelRect;
    Engine::ObjectHandle _finger;
    Engine::ObjectHandle _textGuidePanel;
    Engine::Tween _scaleSequence;
    Engine::Tween _animationSequence;
};

} // namespace Game::UI::Tutor
