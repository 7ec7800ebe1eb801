#pragma once

#include "engine/Scene/Component.h"

#include <vector>

namespace Game::World {

// Root of a spawned location: fits its background and the camera to the screen and owns the
// tutorial's path blockers.
class WorldLoc : public Engine::ComponentOf<WorldLoc> {
public:
    static constexpr float REFERENCE_HEIGHT = 2440.f;

    WorldLoc() = default;
    WorldLoc(Engine::ObjectHandle bg, std::vector<Engine::ObjectHandle> tutorObs)
        : _bg(bg), _tutorObs(std::move(tutorObs)) {}

    // Fits the background's width to what the camera shows, then sets the camera's height
    // from the background's pixels per unit. Runs when the location is made and again from
    // the world's SpawnLoc: the second run fits the width to the height the first one set.
    void UpdateScreen();
    // The list keeps its dead entries; a second call finds nothing left to destroy.
    void DestroyTutorObstacles();

    Engine::ObjectHandle Background() const { return _bg; }
    const std::vector<Engine::ObjectHandle>& TutorObstacles() const { return _tutorObs; }

protected:
    void Awake() override { UpdateScreen(); }
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Engine::ObjectHandle _bg;
    std::vector<Engine::ObjectHandle> _tutorObs;
};

} // namespace Game::World
