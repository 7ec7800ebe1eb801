/*
 * Creates a trail object inside a container of its own, then shows, hides or moves it through the
 * stored handle, so that object has to exist for as long as these calls are made.
 */
#include "game/World/WorldTrailContainer.h"

#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Scene.h"

namespace Game::World {

WorldTrailContainer::WorldTrailContainer(Engine::Scene& scene, Engine::ObjectHandle parent)
    : _scene(scene), _trail(scene.Create("Trail", scene.Create("TrailContainer", parent))) {
    scene.Get(_trail)->AddComponent<Engine::TrailRenderer>();
}

void WorldTrailContainer::ShowTrail() {
    _scene.Get(_trail)->SetActive(true);
}

void WorldTrailContainer::HideTrail() {
    _scene.Get(_trail)->SetActive(false);
}

void WorldTrailContainer::UpdateTrail(Engine::Vec2 position) {
    _scene.Get(_trail)->SetPosition({position, 0.f});
}

} // namespace Game::World
