/*
 * Keeps a scene reference and the trail's handle, so the scene has to outlive it. Init hides the
 * trail until ShowTrail, and UpdateTrail moves it whether or not it is shown.
 */
#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"

namespace Engine {
class Scene;
}

namespace Game::World {

// The trail that follows a swipe cutting paths.
class WorldTrailContainer {
public:
    WorldTrailContainer(Engine::Scene& scene, Engine::ObjectHandle parent);
    WorldTrailContainer(const WorldTrailContainer&) = delete;
    WorldTrailContainer& operator=(const WorldTrailContainer&) = delete;

    void Init() { HideTrail(); }
    void ShowTrail();
    void HideTrail();
    void UpdateTrail(Engine::Vec2 position);

    Engine::ObjectHandle Trail() const { return _trail; }

private:
    Engine::Scene& _scene;
    Engine::ObjectHandle _trail;
};

} // namespace Game::World
