/*
 * Answers a component's state through its object and has the scene refresh liveness when the
 * enabled flag really changes; unattached, only the flag is stored.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/Scene.h"

namespace Engine {

bool Component::IsLive() const {
    return _live && _object && _object->IsAlive();
}

ObjectHandle Component::Handle() const {
    return _object->Handle();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_object) GetScene().RefreshLive(*this);
}

} // namespace Engine
