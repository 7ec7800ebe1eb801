#pragma once
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

class TweenRunner;
class Scene;

// Handle to a tween or a sequence of its runner. Every call on a handle whose tween was
// killed (or never made) does nothing and reads as inactive.
class Tween {
public:
    Tween() = default;

    // Still exists: not killed yet (a kept tween exists after completing).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or all loops (infinite loops count as one).
    float Duration(bool includeLoops = true) const;

    Tween& SetEase(EEase ease, float overshoot = Ease::DefaultOvershoot);
    Tween& SetDelay(float seconds);
    float Delay() const;
    // -1 loops without end; each loop restarts from the beginning.
    Tween& SetLoops(int loops);
    // Off: the tween is kept after completing, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // Killed (with its OnKill) once the object no longer exists.
    Tween& SetLink(const Scene& scene, ObjectHandle object);
    Tween& OnStart(std::function<void()> cb);
    Tween& OnComplete(std::function<void()> cb);
    Tween& OnKill(std::function<void()> cb);
    Tween& OnStepComplete(std::function<void()> cb);
    // Destroys the object as the tween completes or is killed (after OnComplete or OnKill): what a
    // callback that destroys it would do, with no callback to keep.
    Tween& DestroyAtEnd(Scene& scene, ObjectHandle object);

    void Pause();
    void Play();
    void Restart();
    // Stops it for good; with complete, jumps to the end (callbacks included) first.
    void Kill(bool complete = false);
    // Jumps to the end; OnComplete and the callbacks of a sequence only when asked.
    void Complete(bool withCallbacks = true);

    bool operator==(const Tween&) const = default;

    // The handle without its runner, for holders that all share one (a crowd's views keep it in
    // half the room); Of(runner) gives the handle back.
    class Id {
    public:
        Id() = default;
        Id(const Tween& t) : _index(t._index), _generation(t._runner ? t._generation : 0) {}
        // An id of no tween gives the empty handle.
        Tween Of(TweenRunner& runner) const {
            return _generation ? Tween(&runner, _index, _generation) : Tween();
        }

    private:
        std::uint32_t _index = 0;
        std::uint32_t _generation = 0;
    };

protected:
    friend class TweenRunner;
    Tween(TweenRunner* runner, std::uint32_t index, std::uint32_t generation)
        : _runner(runner), _index(index), _generation(generation) {}
    TweenRunner* _runner = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
