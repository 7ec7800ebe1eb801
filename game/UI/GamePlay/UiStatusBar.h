#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <map>

namespace Game::UI::GamePlay {

// The strength bar of a battle: one slider per player stacked over each other, each filled to the
// running share of its player and those before it; an earlier player's slider draws above the later
// ones, so each colour shows over its own segment only.
class UiStatusBar : public Engine::ComponentOf<UiStatusBar> {
public:
    // The bar and its slider template under `parent`; sliders sort from `baseSortingOrder` up.
    static UiStatusBar& Create(Engine::Scene& scene, Engine::ObjectHandle parent, int baseSortingOrder);

    void AddPlayer(int playerId, Engine::Color color);
    void ClearPlayer(int playerId);
    void Clear();
    void DOValue(int playerId, float value, float duration);
    void SetValue(int playerId, float value);
    void SetLayer(int playerId, int order, bool isRerender = false);

    bool HasPlayer(int playerId) const { return _sliderPerPlayerId.contains(playerId); }
    int PlayersCount() const { return static_cast<int>(_sliderPerPlayerId.size()); }
    // The player's slider value and sorting order; 0 without a slider.
    float Value(int playerId) const;
    int Layer(int playerId) const;

protected:
    void Awake() override;
    // Moves the animated sliders; kept here rather than in tweens so a busy battle allocates nothing.
    void Update() override;

private:
    struct SliderAnim {
        Engine::ObjectHandle Slider;
        float From = 0;
        float To = 0;
        float Elapsed = 0;
        float Duration = 0;
    };
    Engine::SceneObject* SliderOf(int playerId) const;

    Engine::ObjectHandle _sliderMain;
    Engine::ObjectHandle _sliderPrefab;
    int _baseSortingOrder = 0;
    std::map<int, SliderAnim> _sliderPerPlayerId;
};

} // namespace Game::UI::GamePlay
