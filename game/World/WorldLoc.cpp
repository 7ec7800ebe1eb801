/*
 * Scales a location's background to the camera's width, centres it there, and sizes the camera
 * from the sprite. Objects are reached by handle, and a missing background or sprite leaves
 * everything as it was.
 */
#include "game/World/WorldLoc.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace Game::World {

void WorldLoc::UpdateScreen() {
    Engine::Scene& scene = GetScene();
    Engine::Camera& camera = scene.MainCamera();
    auto* bg = scene.Get(_bg);
    auto* renderer = bg ? bg->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetSprite()) return;
    const float h = camera.OrthographicSize();
    const float a = camera.Aspect();
    const float e = renderer->LocalBoundsHalfWidth();
    if (e > 0.f) {
        // With h 10, a 0.5 and e 2.5 the view is 10 wide, the sprite 5, so s is 2.
        const float s = (2.f * h * a) / (2.f * e);
        bg->SetLocalScale({s, s, 1.f});
    }
    const Engine::Vec3 cam = camera.Position();
    bg->SetPosition({cam.x, cam.y, bg->Position().z});
    const float ppu = renderer->GetSprite()->pixelsPerUnit;
    // Comes last, because the scale above needs the old size.
    if (ppu > 0.f) camera.SetOrthographicSize(REFERENCE_HEIGHT / (2.f * ppu));
}

void WorldLoc::DestroyTutorObstacles() {
    for (Engine::ObjectHandle h : _tutorObs)
        GetScene().Destroy(h);
}

void WorldLoc::Remap(const Engine::ObjectRemap& remap) {
    _bg = remap(_bg);
    for (auto& h : _tutorObs)
        h = remap(h);
}

} // namespace Game::World
