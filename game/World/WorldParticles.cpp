#include "game/World/WorldParticles.h"

#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "game/Configs/TemplateEffect.h"
#include "game/World/WorldArt.h"

#include <array>
#include <fmt/format.h>
#include <string_view>

namespace Game::World {

WorldParticles& WorldParticles::Spawn(Engine::Scene& scene, const TemplateEffect& tpl,
                                      Engine::Vec3 position) {
    // The name is built on the stack: once the scene knows it, a new copy asks the heap for its blocks only.
    std::array<char, 64> name{};
    const auto written = fmt::format_to_n(name.data(), name.size(), "Effect_{}", tpl.Id);
    const Engine::ObjectHandle root = written.size <= name.size()
                                          ? scene.Create(std::string_view(name.data(), written.size))
                                          : scene.Create("Effect_" + tpl.Id);
    scene.Get(root)->SetPosition(position);
    std::vector<Engine::ObjectHandle> particles;
    particles.reserve(tpl.Particles.size());
    for (const auto& burst : tpl.Particles) {
        const Engine::ObjectHandle h = scene.Create("Particles", root);
        auto& ps = scene.Get(h)->AddComponent<Engine::ParticleSystem>();
        auto& s = ps.Settings();
        s.burst = burst.Count;
        s.lifetime = burst.Lifetime;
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

void WorldParticles::PlayEffects() {
    for (const auto h : _particles)
        if (auto* o = GetScene().Get(h))
            if (auto* ps = o->GetComponent<Engine::ParticleSystem>()) ps->Play();
    _isPlayed = true;
}

void WorldParticles::Update() {
    if (!_isPlayed) return;
    for (const auto h : _particles)
        if (auto* o = GetScene().Get(h))
            if (auto* ps = o->GetComponent<Engine::ParticleSystem>(); ps && ps->IsPlaying()) return;
    if (GetScene().Exists(_playedParent)) {
        _isPlayed = false;
        Object().SetParent(_playedParent, false);
        return;
    }
    GetScene().Destroy(Handle());
}

void WorldParticles::Remap(const Engine::ObjectRemap& remap) {
    for (auto& h : _particles)
        h = remap(h);
}

} // namespace Game::World
