#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"
#include "game/Configs/ConfigValues.h"

#include <cstddef>
#include <vector>

namespace Engine {
class Scene;
}

namespace Game::World {

class WorldPath;

// Parent of every path view, and the drag preview that real paths are copied from.
class WorldPathsContainer {
public:
    WorldPathsContainer(Engine::Scene& scene, Engine::ObjectHandle parent, Game::Color defaultPreviewColor);
    WorldPathsContainer(const WorldPathsContainer&) = delete;
    WorldPathsContainer& operator=(const WorldPathsContainer&) = delete;

    void Init() { HidePreview(); }
    void HidePreview();
    void ShowPreview(Engine::Vec2 start);
    void SetPreviewEnd(Engine::Vec2 end);
    void SetPreviewBlocked(const Game::Color& blockColor, bool isBlocked);
    // A new path view from `from` to `to`; `color` goes to its side lines, the main line keeps
    // the preview's colour until the caller sets it. A parked view is taken first, rebuilt in place.
    WorldPath& AddPath(Engine::Vec2 from, Engine::Vec2 to, const Game::Color& color);
    // Takes a path's view out of the world: hidden, it keeps its objects, components and their
    // room for the next AddPath, so that paths made and retired in a battle cost the heap nothing.
    void RemovePath(WorldPath& path);
    std::size_t ParkedCount() const { return _parked.size(); }
    // Views made ahead and parked, so that `count` paths at once (with the views there are) cost the
    // heap nothing.
    void ReserveViews(std::size_t count);

    WorldPath& Preview() const;
    Engine::ObjectHandle Handle() const { return _root; }

private:
    WorldPath& Build();
    WorldPath* TakeParked();

    Engine::Scene& _scene;
    Engine::ObjectHandle _root;
    Engine::ObjectHandle _preview;
    Game::Color _defaultPreviewColor;
    std::vector<Engine::ObjectHandle> _parked;
    std::size_t _built = 0; // path views, parked or not
};

} // namespace Game::World
