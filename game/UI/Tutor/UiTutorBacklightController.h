#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class SceneObject;
}

namespace Game::UI::Tutor {

// Lifts single UI objects (a button to press) above a dimming layer: the object draws on a canvas of
// its own at `_sortLayer` and takes touches there. This game's tutorial lifts nothing.
class UiTutorBacklightController : public Engine::ComponentOf<UiTutorBacklightController> {
public:
    void AddBacklight(Engine::SceneObject& object) const;
    // Back into its parent's canvas. The engine keeps components for the object's life, so the
    // canvas and raycaster stay, switched to draw and touch with the parent's.
    void RemoveBacklight(Engine::SceneObject& object) const;

    int SortLayer() const { return _sortLayer; }

private:
    int _sortLayer = 1;
};

} // namespace Game::UI::Tutor
