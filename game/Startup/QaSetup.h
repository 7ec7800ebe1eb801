#pragma once

namespace Engine {
class Scene;
}

namespace Game {

// Test builds' debug console: made and shown only when the QA setting is on, so a player's build
// has none at all.
class QaSetup {
public:
    static void Setup(Engine::Scene& scene);
};

} // namespace Game
