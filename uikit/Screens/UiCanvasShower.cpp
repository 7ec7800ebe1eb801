/*
 * Switches whole groups of components by finding each one afresh in the scene through its object
 * handle and exact class. SetShown remembers the last value and passes one group after another to
 * Switch.
 */
#include "uikit/Screens/UiCanvasShower.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace KestroUiKit::Screens {

void UiCanvasShower::SetShown(Engine::Scene& scene, bool isOn) {
    // The optional is empty until the first call, so a first false still switches everything off.
    if (_isShown && *_isShown == isOn) return;
    _isShown = isOn;
    Switch(scene, _canvases, isOn);
    Switch(scene, _raycasters, isOn);
    Switch(scene, _masks, isOn);
    Switch(scene, _scrolls, isOn);
}

void UiCanvasShower::Switch(Engine::Scene& scene, const std::vector<Ref>& list, bool isOn) {
    for (const Ref& ref : list) {
        const Engine::SceneObject* object = scene.Get(ref.Object);
        if (!object) continue;
        for (const auto& component : object->Components()) {
            const Engine::Component& c = *component; // typeid of a plain reference: clang-clean
            if (std::type_index(typeid(c)) != ref.Type) continue;
            component->SetEnabled(isOn);
            break;
        }
    }
}

// Only the handles change; the class in each ref and _isShown carry over as they are.
void UiCanvasShower::Remap(const Engine::ObjectRemap& remap) {
    for (auto* list : {&_canvases, &_raycasters, &_scrolls, &_masks})
        for (Ref& ref : *list)
            ref.Object = remap(ref.Object);
}

} // namespace KestroUiKit::Screens
