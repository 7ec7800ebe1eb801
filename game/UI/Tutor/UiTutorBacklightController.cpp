/*
 * Gives a UI object a sorting canvas and raycaster of its own, and later switches both off.
 * Components are added only when missing, so an object can be lifted and put back repeatedly
 * without piling them up.
 */
#include "game/UI/Tutor/UiTutorBacklightController.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"

namespace Game::UI::Tutor {

void UiTutorBacklightController::AddBacklight(Engine::SceneObject& object) const {
    auto* canvas = object.GetComponent<Engine::Canvas>();
    if (!canvas) canvas = &object.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(_sortLayer);
    auto* raycaster = object.GetComponent<Engine::GraphicRaycaster>();
    if (!raycaster) raycaster = &object.AddComponent<Engine::GraphicRaycaster>();
    // Needed when the object is lifted again, since RemoveBacklight leaves the raycaster in place
    // but disabled.
    raycaster->SetEnabled(true);
}

void UiTutorBacklightController::RemoveBacklight(Engine::SceneObject& object) const {
    if (auto* raycaster = object.GetComponent<Engine::GraphicRaycaster>()) raycaster->SetEnabled(false);
    if (auto* canvas = object.GetComponent<Engine::Canvas>()) canvas->SetOverrideSorting(false);
}

} // namespace Game::UI::Tutor
