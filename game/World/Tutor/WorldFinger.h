#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Scene;
}

namespace Game::World::Tutor {

// The demonstrating finger: a raised and a pressed picture, at most one of them shown.
class WorldFinger : public Engine::ComponentOf<WorldFinger> {
public:
    WorldFinger() = default;
    WorldFinger(Engine::ObjectHandle up, Engine::ObjectHandle down)
        : _worldFingerUp(up), _worldFingerDown(down) {}

    // A finger object with its two pictures under `parent`; its tip is at the object's position.
    static WorldFinger& Build(Engine::Scene& scene, Engine::ObjectHandle parent);

    void DisableFingers();
    void IsActiveFingerDown(bool isDown);

    Engine::ObjectHandle FingerUp() const { return _worldFingerUp; }
    Engine::ObjectHandle FingerDown() const { return _worldFingerDown; }

protected:
    void Awake() override { DisableFingers(); }
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void SetActive(Engine::ObjectHandle h, bool active) const;

    Engine::ObjectHandle _worldFingerUp;
    Engine::ObjectHandle _worldFingerDown;
};

} // namespace Game::World::Tutor
