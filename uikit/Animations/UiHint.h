#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRef.h"
#include "engine/Tween/Sequence.h"
#include "engine/Ui/Label.h"

#include <string>

namespace KestroUiKit::Animations {

// A text that fades in, stays `duration` seconds and fades out.
class UiHint : public Engine::ComponentOf<UiHint> {
public:
    static constexpr float FadeDuration = 5.0f / 12.0f;

    UiHint() = default;
    // A copy builds its own fade.
    UiHint(const UiHint& other) : ComponentOf(other), _duration(other._duration), _text(other._text) {}
    ~UiHint() override;

    void SetDuration(float seconds) { _duration = seconds; }
    void SetText(const Engine::Label& label) { _text = Engine::ComponentRef<Engine::Label>(label); }

    // Hides the hint's own object.
    void Init();
    void Launch(std::string newText);
    // Cuts the fade short without its completion step and hides the label.
    void Hide();

protected:
    void OnDestroy() override;
    void Remap(const Engine::ObjectRemap& remap) override { _text.Remap(remap); }

private:
    Engine::Label* Label() const;
    void SetLabelShown(bool shown) const;

    float _duration = 0;
    Engine::ComponentRef<Engine::Label> _text;
    Engine::Sequence _fadeTween;
};

} // namespace KestroUiKit::Animations
