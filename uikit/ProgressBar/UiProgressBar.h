#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/RectTransform.h"

namespace KestroUiKit::ProgressBar {

// A bar whose filler grows with the progress (0 to 1) inside its frame, at once or animated at a
// fixed progress speed.
class UiProgressBar : public Engine::ComponentOf<UiProgressBar> {
public:
    struct Settings {
        float WidthMin = 0;
        float OffsetRight = 0;
        // Progress per second; 0 or less shows every change at once.
        float AnimSpeed = 1;
        // Changes up to this are shown at once.
        float AnimThreshold = 0;
    };

    UiProgressBar() = default;
    // A copy starts anew: its own set-up, no animation.
    UiProgressBar(const UiProgressBar& other)
        : ComponentOf(other), _settings(other._settings), _mainRT(other._mainRT), _fillerRT(other._fillerRT) {
    }
    ~UiProgressBar() override;

    void Setup(const Settings& settings, const Engine::RectTransform& mainRt,
               const Engine::RectTransform& fillerRt);

    void SetWithAnim(float progress);
    void SetWithoutAnim(float progress);

    Engine::RectTransform* MainRt() const { return _mainRT.Get(GetScene()); }
    Engine::RectTransform* FillerRt() const { return _fillerRT.Get(GetScene()); }
    // The whole animation's length while it plays, else 0.
    float AnimDuration() const;
    float Progress() const { return _progress; }

protected:
    void OnDestroy() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void SetupOnce();
    Engine::Vec2 FillerSize(float progress) const;

    Settings _settings;
    Engine::ComponentRef<Engine::RectTransform> _mainRT;
    Engine::ComponentRef<Engine::RectTransform> _fillerRT;
    bool _isSetup = false;
    float _maxWidth = 0;
    float _progress = 0;
    Engine::Tween _tween;
};

} // namespace KestroUiKit::ProgressBar
