#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Scene;
}

namespace Game::World {
class WorldPath;
}

namespace Game::World::Tutor {

class WorldFinger;
class WorldGuidePanel;

// The tutorial's views in the battle world: a finger that demonstrates a drag and a swipe, the
// path that follows it, the swipe's trail and the hint bubble. At most one demonstration runs.
class WorldTutor : public Engine::ComponentOf<WorldTutor> {
public:
    static constexpr float MoveSeconds = 1.5f;
    static constexpr float PauseSeconds = 1.f;
    static constexpr float SwipeWaitSeconds = 0.1f;

    struct Parts {
        Engine::ObjectHandle Finger;
        Engine::ObjectHandle Path;
        Engine::ObjectHandle GuidePanel;
        Engine::ObjectHandle Trail;
    };

    WorldTutor() = default;
    explicit WorldTutor(Parts parts) : _parts(parts) {}

    // The tutorial object and its views under `parent`.
    static WorldTutor& Build(Engine::Scene& scene, Engine::ObjectHandle parent);

    Tutor::WorldFinger& WorldFinger() const;
    World::WorldPath& WorldPath() const;
    WorldGuidePanel& GuidePanel() const;
    Engine::ObjectHandle Trail() const { return _parts.Trail; }

    void SetFingerPos(Engine::Vec2 position);
    // Endless swipe from `from` to `to`, the trail following the finger.
    void FingerDownAndMoveWithTrail(Engine::Vec2 from, Engine::Vec2 to);
    // Endless drag from `from` to `to`, the demonstration path's end following the finger.
    void FingerDownAndMoveWithPath(Engine::Vec2 from, Engine::Vec2 to);
    // Stops the running demonstration where it stands; the views keep their state.
    void StopAnim();

    Engine::Tween CurrentTween() const { return _currentTween; }
    bool IsHandlePathPrev() const { return _isHandlePathPrev; }

protected:
    void Awake() override;
    void Update() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::SceneObject& FingerObject() const;
    Engine::SceneObject* TrailObject() const;
    void ClearTrail() const;
    // The finger's move to `to` over the demonstration's time, from `from` at every loop.
    Engine::Tween MoveFinger(Engine::Vec2 from, Engine::Vec2 to);

    Parts _parts;
    Engine::Tween _currentTween;
    bool _isHandlePathPrev = false;
};

} // namespace Game::World::Tutor
