#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"

#include <string>

namespace Engine {
class Scene;
class SpriteRenderer;
class Label;
} // namespace Engine

namespace Game::World::Tutor {

// The guide's text bubble: pops up next to a tower with a hint.
class WorldGuidePanel : public Engine::ComponentOf<WorldGuidePanel> {
public:
    static constexpr float ShownScale = 2.1f;

    WorldGuidePanel() = default;
    WorldGuidePanel(Engine::ObjectHandle text, Engine::ObjectHandle art) : _text(text), _art(art) {}

    // A hidden bubble under `parent`, its body the sprite of the panel's own object.
    static WorldGuidePanel& Build(Engine::Scene& scene, Engine::ObjectHandle parent);

    void SetText(std::string text);
    const std::string& Text() const;
    // Pops the bubble in from transparent and small, one unit above `target`, to `target`. A pop-in
    // still running is killed first, so two in a row never leave the bubble half grown.
    void ShowPanel(Engine::Vec2 target);

    bool IsShowing() const { return _sequence.IsActive(); }
    float Alpha() const;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::SpriteRenderer* Body() const;
    Engine::Label* Label() const;
    // The body's alpha, passed on to the outline, the tail and the text.
    void SetAlpha(float alpha);

    Engine::ObjectHandle _text;
    // Parent of the outline and the tail.
    Engine::ObjectHandle _art;
    Engine::Tween _sequence;
    float _appearDuration = 0.8f;
    float _overshoot = 2.f;
    Engine::EEase _scaleEase = Engine::EEase::OutBack;
    Engine::EEase _moveEase = Engine::EEase::OutQuad;
};

} // namespace Game::World::Tutor
