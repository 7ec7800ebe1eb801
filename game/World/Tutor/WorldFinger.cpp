/*
 * Draws the demonstrating finger from plain sprite shapes and swaps between its two pictures.
 * Build makes a root with the raised and the pressed picture as children and passes their handles
 * to the component, which from then on just toggles their active flags. Both pictures are drawn
 * relative to the root, so whoever moves the root moves the finger whichever picture is on.
 */
#include "game/World/Tutor/WorldFinger.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace Game::World::Tutor {

namespace {

constexpr int FingerSortingOrder = 60;

// `at` is where the shape's pivot lands in the parent's space, and `order` counts up from
// FingerSortingOrder, so the layers of a picture keep their order if the base changes.
void AddShape(Engine::Scene& scene, Engine::ObjectHandle parent, Engine::ESpriteShape shape, Engine::Vec2 at,
              Engine::Vec2 sizePx, Engine::Color color, int order, Engine::Vec2 pivot = {0.5f, 0.5f}) {
    const Engine::ObjectHandle h = scene.Create("Shape", parent);
    scene.Get(h)->SetLocalPosition({at, 0.f});
    Engine::Sprite s;
    s.name = "finger";
    s.shape = shape;
    s.width = sizePx.x;
    s.height = sizePx.y;
    s.pivot = pivot;
    s.color = color;
    auto& r = scene.Get(h)->AddComponent<Engine::SpriteRenderer>();
    r.SetSprite(s);
    r.SetSortingOrder(FingerSortingOrder + order);
}

// A finger pointing up, its tip at the origin: an outlined shaft ending in a round tip. Pressed, it
// is a little smaller and a ring marks the touch.
Engine::ObjectHandle MakePicture(Engine::Scene& scene, Engine::ObjectHandle parent, const char* name,
                                 bool pressed) {
    const Engine::ObjectHandle h = scene.Create(name, parent);
    constexpr Engine::Color Outline{0.22f, 0.22f, 0.26f, 1.f};
    constexpr Engine::Color Skin{1.f, 0.93f, 0.84f, 1.f};
    // Sizes and offsets of the finger scale with k: the outline circle is 75 px wide raised and 66
    // px pressed. The touch ring keeps its own size.
    const float k = pressed ? 1.1f : 1.25f;
    if (pressed) {
        Engine::Sprite ring;
        ring.name = "touch";
        ring.shape = Engine::ESpriteShape::Ring;
        ring.width = ring.height = 130.f;
        ring.thickness = 0.18f;
        ring.color = Engine::Color{1.f, 1.f, 1.f, 0.85f};
        const Engine::ObjectHandle r = scene.Create("Touch", h);
        auto& rr = scene.Get(r)->AddComponent<Engine::SpriteRenderer>();
        rr.SetSprite(ring);
        // The ring takes the base order, below the outline at 1, the skin at 2 and the nail at 3.
        rr.SetSortingOrder(FingerSortingOrder);
    }
    const float tipR = 0.26f * k;
    const Engine::Vec2 tip{0.f, -tipR};
    AddShape(scene, h, Engine::ESpriteShape::Circle, tip, {60.f * k, 60.f * k}, Outline, 1);
    // The pivot on the top edge hangs the shaft from the centre of the tip circle. The skin shaft
    // below is 12k narrower and 6k shorter, which leaves a rim of 6k at both sides and at the
    // bottom.
    AddShape(scene, h, Engine::ESpriteShape::Quad, {0.f, -tipR}, {60.f * k, 95.f * k}, Outline, 1,
             {0.5f, 1.f});
    AddShape(scene, h, Engine::ESpriteShape::Circle, tip, {48.f * k, 48.f * k}, Skin, 2);
    AddShape(scene, h, Engine::ESpriteShape::Quad, {0.f, -tipR}, {48.f * k, 89.f * k}, Skin, 2, {0.5f, 1.f});
    // The nail.
    AddShape(scene, h, Engine::ESpriteShape::Circle, {0.f, -tipR * 0.9f}, {26.f * k, 26.f * k},
             Engine::Color{0.96f, 0.78f, 0.74f, 1.f}, 3);
    return h;
}

} // namespace

WorldFinger& WorldFinger::Build(Engine::Scene& scene, Engine::ObjectHandle parent) {
    const Engine::ObjectHandle root = scene.Create("Finger", parent);
    const Engine::ObjectHandle up = MakePicture(scene, root, "FingerUp", false);
    const Engine::ObjectHandle down = MakePicture(scene, root, "FingerDown", true);
    return scene.Get(root)->AddComponent<WorldFinger>(up, down);
}

// A handle that no longer resolves is skipped.
void WorldFinger::SetActive(Engine::ObjectHandle h, bool active) const {
    if (auto* o = GetScene().Get(h)) o->SetActive(active);
}

void WorldFinger::DisableFingers() {
    SetActive(_worldFingerUp, false);
    SetActive(_worldFingerDown, false);
}

void WorldFinger::IsActiveFingerDown(bool isDown) {
    SetActive(_worldFingerUp, !isDown);
    SetActive(_worldFingerDown, isDown);
}

// Both handles must be mapped here, or the component would go on pointing at the objects they
// named before.
void WorldFinger::Remap(const Engine::ObjectRemap& remap) {
    _worldFingerUp = remap(_worldFingerUp);
    _worldFingerDown = remap(_worldFingerDown);
}

} // namespace Game::World::Tutor
