#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "game/Configs/ConfigValues.h"

namespace Engine {
class LineRenderer;
class Scene;
} // namespace Engine

namespace Game::World {

// The view of one path: a main line with two side lines, or, when two owners contest it, two
// half lines in their colours. The edge collider lets a swipe find it.
class WorldPath : public Engine::ComponentOf<WorldPath> {
public:
    struct Parts {
        Engine::ObjectHandle OneLine;
        Engine::ObjectHandle DoubleLineContainer;
        Engine::ObjectHandle FromDoubleStartLine;
        Engine::ObjectHandle FromDoubleEndLine;
    };

    WorldPath() = default;
    explicit WorldPath(Parts parts) : _parts(parts) {}

    // A path object with its lines, under `parent`.
    static WorldPath& Build(Engine::Scene& scene, Engine::ObjectHandle parent);
    // The lines as Build leaves them: the one line shown, every point at the origin, every line white.
    void Reset();

    // Alpha is always 0.9.
    void SetColorOneLine(const Game::Color& color);
    void SetLinePositions(Engine::Vec2 start, Engine::Vec2 end, const Game::Color& sideColor);
    void SetSideLines(Engine::ObjectHandle line, Engine::Color sideColor);
    void SetActiveOneLine();
    void SetDoubleLine(const Game::Color& secondColor);
    void SetStartPosition(Engine::Vec2 p);
    void SetEndPosition(Engine::Vec2 p);
    void SetupCollider();
    void SetActiveCollider(bool isActive);

    float SideOffset() const { return _sideOffset; }
    Engine::LineRenderer* Line(Engine::ObjectHandle h) const;
    const Parts& GetParts() const { return _parts; }
    bool IsDouble() const;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    Parts _parts;
    float _sideOffset = 0.4f;
};

} // namespace Game::World
