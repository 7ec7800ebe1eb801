/*
 * Builds effect copies, starts their bursts and takes them out of play when the last burst ends.
 * Spawn makes a root with one child per burst, PlayEffects starts them, and Update polls until
 * none is playing. A finished copy is then parked for reuse if its played parent exists, otherwise
 * destroyed, and its place goes to the matching shared heap.
 */
#include "game/World/WorldParticles.h"

#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "game/Configs/TemplateEffect.h"
#include "game/World/WorldArt.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <functional>
#include <string_view>

namespace Game::World {

WorldParticles& WorldParticles::Spawn(Engine::Scene& scene, const TemplateEffect& tpl,
                                      Engine::Vec3 position) {
    // The name is built on the stack: once the scene knows it, a new copy asks the heap for its blocks only.
    std::array<char, 64> name{};
    // The returned size is the full length the name needs, even when the buffer cuts it off, so a
    // size above 64 means the name has to be built as a string instead.
    const auto written = fmt::format_to_n(name.data(), name.size(), "Effect_{}", tpl.Id);
    const Engine::ObjectHandle root = written.size <= name.size()
                                          ? scene.Create(std::string_view(name.data(), written.size))
                                          : scene.Create("Effect_" + tpl.Id);
    scene.Get(root)->SetPosition(position);
    std::pmr::vector<Engine::ObjectHandle> particles(&scene.Memory());
    particles.reserve(tpl.Particles.size());
    for (const auto& burst : tpl.Particles) {
        const Engine::ObjectHandle h = scene.Create("Particles", root);
        auto& ps = scene.Get(h)->AddComponent<Engine::ParticleSystem>();
        auto& s = ps.Settings();
        s.burst = burst.Count;
        s.lifetime = burst.Lifetime;
        // A burst speed of 4 gives particles between 2 and 4.
        s.speedMin = burst.Speed * 0.5f;
        s.speedMax = burst.Speed;
        s.sizeStart = burst.Size;
        s.sizeEnd = burst.Size * 0.1f;
        s.startColor = WorldArt::ToColor(burst.Tint);
        s.endColor = s.startColor.WithAlpha(0);
        particles.push_back(h);
    }
    return scene.Get(root)->AddComponent<WorldParticles>(std::move(particles));
}

Engine::Scene& WorldParticles::SceneOf() {
    if (_scene == nullptr) _scene = &GetScene();
    return *_scene;
}

Engine::ParticleSystem* WorldParticles::SystemAt(Engine::Scene& scene, std::size_t i) {
    // The cached pointer may be used only while its object exists, so the handle is checked on
    // each call.
    if (i == 0 && _firstSystem != nullptr) return scene.Exists(_first) ? _firstSystem : nullptr;
    Engine::SceneObject* o = scene.Get(_particles[i]);
    Engine::ParticleSystem* ps = o ? o->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (i == 0 && ps != nullptr) {
        _first = _particles[0];
        _firstSystem = ps;
    }
    return ps;
}

void WorldParticles::PlayEffects() {
    Engine::Scene& scene = SceneOf();
    for (std::size_t i = 0; i < _particles.size(); ++i)
        if (auto* ps = SystemAt(scene, i)) ps->Play();
    _isPlayed = true;
}

void WorldParticles::Update() {
    if (!_isPlayed) return;
    Engine::Scene& scene = SceneOf();
    // One system still playing is enough to stop here, so the later ones are looked at only when
    // the earlier ones have ended.
    for (std::size_t i = 0; i < _particles.size(); ++i)
        if (auto* ps = SystemAt(scene, i); ps && ps->IsPlaying()) return;
    if (GetScene().Exists(_playedParent)) {
        Park();
        return;
    }
    GetScene().Destroy(Handle());
    NoteGone(); // gone from now on, not only once freed
}

void WorldParticles::Park() {
    // Update ignores the copy from here until PlayEffects sets the flag again.
    _isPlayed = false;
    Object().SetParent(_playedParent, false);
    if (const auto ready = _ready.lock()) {
        ready->push_back(_place);
        // With std::greater the smallest place is at the front: pushing 2 onto a heap holding 5
        // leaves 2 first.
        std::push_heap(ready->begin(), ready->end(), std::greater<>{});
    }
}

void WorldParticles::OnDestroy() {
    NoteGone();
}

void WorldParticles::NoteGone() {
    // The lock fails when no list was set or its owner has dropped it, and then nothing is
    // recorded.
    if (const auto gone = _gone.lock()) {
        gone->push_back(_place);
        std::push_heap(gone->begin(), gone->end());
    }
}

void WorldParticles::Remap(const Engine::ObjectRemap& remap) {
    for (auto& h : _particles)
        h = remap(h);
    // The handles now name other objects, so the next SystemAt call has to look the first system
    // up again.
    _firstSystem = nullptr;
}

} // namespace Game::World
