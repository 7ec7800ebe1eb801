#pragma once

#include "engine/Math/Vec3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace Engine {
class ParticleSystem;
class Scene;
} // namespace Engine
namespace Game {
struct TemplateEffect;
}

namespace Game::World {

// A copy of a particle effect template placed in the world: one particle system per burst of the
// template, started together. Once every burst has died out the copy removes itself, so effects
// played over a long session do not pile up in the scene.
class WorldParticles : public Engine::ComponentOf<WorldParticles> {
public:
    WorldParticles() = default;
    explicit WorldParticles(std::pmr::vector<Engine::ObjectHandle> particles)
        : _particles(std::move(particles)) {}
    // A copy finds its own systems and is no owner's.
    WorldParticles(const WorldParticles& other)
        : ComponentOf(other), _particles(other._particles), _isPlayed(other._isPlayed),
          _playedParent(other._playedParent) {}
    WorldParticles& operator=(const WorldParticles&) = delete;

    // A copy of `tpl` at `position` (no rotation) at the scene's root, not yet playing.
    static WorldParticles& Spawn(Engine::Scene& scene, const TemplateEffect& tpl, Engine::Vec3 position);

    // Starts every particle system of the list, in order.
    void PlayEffects();
    // Goes under the played parent, to be played again, as a copy does once it has played.
    void Park();

    const std::pmr::vector<Engine::ObjectHandle>& Particles() const { return _particles; }
    bool IsPlayed() const { return _isPlayed; }
    // Once played, the copy goes under `parent` instead of away (to be played again), unless unset.
    void SetPlayedParent(Engine::ObjectHandle parent) { _playedParent = parent; }
    // For an owner of many copies that finds them by their place in its list without looking at each:
    // as it goes under the played parent the copy adds `place` to `ready` (a heap, least first), as it
    // goes away to `gone` (a heap, greatest first).
    void SetPlaceLists(std::weak_ptr<std::vector<std::uint32_t>> ready,
                       std::weak_ptr<std::vector<std::uint32_t>> gone, std::uint32_t place) {
        _ready = std::move(ready);
        _gone = std::move(gone);
        _place = place;
    }

protected:
    void Update() override;
    void OnDestroy() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void NoteGone();
    // The system of the i-th object of the list while the object lives (its first, as GetComponent finds).
    Engine::ParticleSystem* SystemAt(Engine::Scene& scene, std::size_t i);
    Engine::Scene& SceneOf();

    std::pmr::vector<Engine::ObjectHandle> _particles; // in the scene's pooled memory when spawned there
    bool _isPlayed = false;
    Engine::ObjectHandle _playedParent;
    std::weak_ptr<std::vector<std::uint32_t>> _ready;
    std::weak_ptr<std::vector<std::uint32_t>> _gone;
    std::uint32_t _place = 0;
    // What the check of a playing copy reads every frame, kept here rather than looked up through the
    // objects: the scene, and the first object of the list with its system (a component stays on its
    // object while the object lives).
    Engine::Scene* _scene = nullptr;
    Engine::ObjectHandle _first;
    Engine::ParticleSystem* _firstSystem = nullptr;
};

} // namespace Game::World
