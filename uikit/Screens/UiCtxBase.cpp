/*
 * Maps each screen's class to its object handle at start-up, then answers lookups by going back to
 * the live scene.
 */
#include "uikit/Screens/UiCtxBase.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

#include <vector>

namespace KestroUiKit::Screens {

UiScreenBase& UiCtxBase::Get(std::type_index type) const {
    auto it = _typeToScreen.find(type);
    if (it != _typeToScreen.end()) {
        if (const Engine::SceneObject* object = GetScene().Get(it->second)) {
            // The handle names only the object, so its components are searched. An exact class
            // match makes the cast valid, because the keys come from UiScreenBase objects.
            for (const auto& component : object->Components()) {
                const Engine::Component& c = *component; // typeid of a plain reference: clang-clean
                if (std::type_index(typeid(c)) == type) return static_cast<UiScreenBase&>(*component);
            }
        }
    }
    throw Quib::Error("screen " + Quib::ShortNameOf(type) + " does not exist");
}

void UiCtxBase::InitScreens(const ScreenCallback& callback) {
    std::vector<UiScreenBase*> screens;
    GetScene().FindAll(screens, true);
    for (UiScreenBase* screen : screens) {
        screen->Init();
        if (callback) callback(*screen);
        const std::type_index type(typeid(*screen));
        // On a duplicate, emplace keeps the first screen, and the throw ends the loop: the screens
        // after it are neither initialised nor mapped.
        if (!_typeToScreen.emplace(type, screen->Handle()).second)
            throw Quib::Error("An item with the same key has already been added. Key: " +
                              Quib::FullNameOf(type));
    }
}

} // namespace KestroUiKit::Screens
