#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer2D.h"

#include <cstdint>
#include <vector>

namespace Engine {

// What to do once a played burst has no particles left.
enum class EParticleStopAction { None, Destroy };

// The authored emitter: one burst of round particles flying out from the object.
struct ParticleSettings {
    int burst = 16;
    float lifetime = 0.6f;
    float speedMin = 1;
    float speedMax = 3;
    float sizeStart = 0.2f;
    float sizeEnd = 0.02f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float gravity = 0;
    float delay = 0;
};

// A small particle system, simulated in scaled time. With the Destroy stop action its
// object is destroyed when a played burst has ended, so effect copies don't pile up.
class ParticleSystem final : public ComponentOf<ParticleSystem, Renderer2D> {
public:
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    EParticleStopAction StopAction() const { return _stopAction; }
    void SetStopAction(EParticleStopAction a) { _stopAction = a; }

    void Play();
    void Stop() { _playing = false, _particles.clear(); }
    // Playing: waiting to emit or with particles alive.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(RenderContext& ctx) const override;

protected:
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    float NextRandom();
    void Emit();

    ParticleSettings _settings;
    EParticleStopAction _stopAction = EParticleStopAction::None;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitted = false;
    float _clock = 0;
    std::uint32_t _rng = 0;
    std::uint64_t _plays = 0;
    // Found on the first update: the frame's delta is read every frame, the object need not be.
    Scene* _scene = nullptr;
};

} // namespace Engine
