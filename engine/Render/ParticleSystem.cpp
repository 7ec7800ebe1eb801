/*
 * Simulates one burst of particles per Play. Play resets the state and reseeds the generator;
 * Update then waits out the delay, emits once, moves and ages the particles, and ends the play
 * when none are left. Particles start at the object's position but live in world space, so they
 * don't follow it afterwards.
 */
#include "engine/Render/ParticleSystem.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void ParticleSystem::Play() {
    _particles.clear();
    // Room for the whole burst, so Emit needn't grow the vector; a negative burst counts as 0.
    _particles.reserve(static_cast<std::size_t>(std::max(0, _settings.burst)));
    _playing = true;
    _emitted = false;
    _clock = 0;
    // Its own stream, seeded by creation order and the plays before: effects never shift the game's
    // draws, and a system played again flies another way.
    _rng = static_cast<std::uint32_t>((Sequence() + _plays++ * 0x632BE5ABu) * 2654435761u) | 1u;
}

float ParticleSystem::NextRandom() {
    // An xorshift step: a zero state would stay zero, which is why Play sets the seed's lowest
    // bit.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // 24 bits fit a float exactly; the result runs from 0 to 1, both included.
    return static_cast<float>(_rng & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::Emit() {
    const Vec2 origin = Object().Position().XY();
    for (int i = 0; i < _settings.burst; ++i) {
        const float angle = NextRandom() * 2 * std::numbers::pi_v<float>;
        const float speed = _settings.speedMin + (_settings.speedMax - _settings.speedMin) * NextRandom();
        _particles.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
    _emitted = true;
}

void ParticleSystem::Update() {
    if (!_playing) return;
    if (_scene == nullptr) _scene = &GetScene();
    const float dt = _scene->DeltaTime();
    _clock += dt;
    if (!_emitted) {
        if (_clock < _settings.delay) return;
        Emit();
    }
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts in a particle's first step.
        p.velocity.y -= _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing expired particles here keeps the age fraction in Draw below 1, so size and colour
    // don't overshoot their end values.
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= _settings.lifetime; });
    // An empty burst also ends here, on the update that emitted it.
    if (!_particles.empty()) return;
    _playing = false;
    if (_stopAction == EParticleStopAction::Destroy) GetScene().Destroy(Handle());
}

void ParticleSystem::Draw(RenderContext& ctx) const {
    for (const Particle& p : _particles) {
        const float t = _settings.lifetime > 0 ? p.age / _settings.lifetime : 1;
        const float size = _settings.sizeStart + (_settings.sizeEnd - _settings.sizeStart) * t;
        const Color c = _settings.startColor + (_settings.endColor - _settings.startColor) * t;
        ctx.painter.Circle({}, p.position, size * 0.5f, c, 12);
    }
}

} // namespace Engine
