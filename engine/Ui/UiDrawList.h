#pragma once
#include "engine/Math/Rect.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class Canvas;
class Graphic;
class SceneObject;

// The live graphics of every canvas in draw order: canvases by sorting order (world
// canvases before screen ones), each tree depth first, parents under children. A nested
// canvas draws inline unless it overrides sorting; a disabled one hides its tree. Masks
// give each graphic its clip (screen pixels, or world units on a world canvas).
class UiDrawList {
public:
    struct Entry {
        const Graphic* graphic;
        const Canvas* canvas; // the root of its batch
        std::optional<Rect> clip;
        bool raycastable;
    };

    void Build(const Scene& scene);
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Visit(const Scene& scene, const Canvas& batch, const SceneObject& o, std::optional<Rect> clip,
               bool raycaster, bool isBatchRoot);

    std::vector<Canvas*> _canvases;
    std::vector<std::pair<const Canvas*, std::size_t>> _batches;
    std::vector<Entry> _entries;
};

} // namespace Engine
