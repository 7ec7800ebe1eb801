#include "game/World/WorldPathsContainer.h"

#include "engine/Render/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/World/WorldPath.h"

namespace Game::World {

WorldPathsContainer::WorldPathsContainer(Engine::Scene& scene, Engine::ObjectHandle parent,
                                         Game::Color defaultPreviewColor)
    : _scene(scene), _root(scene.Create("PathsContainer", parent)),
      _defaultPreviewColor(defaultPreviewColor) {
    _preview = WorldPath::Build(scene, _root).Handle();
    Preview().SetColorOneLine(_defaultPreviewColor);
}

WorldPath& WorldPathsContainer::Preview() const {
    return *_scene.Get(_preview)->GetComponent<WorldPath>();
}

void WorldPathsContainer::HidePreview() {
    _scene.Get(_preview)->SetActive(false);
}

void WorldPathsContainer::ShowPreview(Engine::Vec2 start) {
    _scene.Get(_preview)->SetActive(true);
    Preview().SetStartPosition(start);
}

void WorldPathsContainer::SetPreviewEnd(Engine::Vec2 end) {
    Preview().SetEndPosition(end);
}

void WorldPathsContainer::SetPreviewBlocked(const Game::Color& blockColor, bool isBlocked) {
    Preview().SetColorOneLine(isBlocked ? blockColor : _defaultPreviewColor);
}

WorldPath& WorldPathsContainer::AddPath(Engine::Vec2 from, Engine::Vec2 to, const Game::Color& color) {
    WorldPath& path = WorldPath::Build(_scene, _root);
    if (auto* src = Preview().Line(Preview().GetParts().OneLine))
        if (auto* dst = path.Line(path.GetParts().OneLine))
            dst->SetColors(src->StartColor(), src->EndColor());
    path.Object().SetActive(true);
    path.SetLinePositions(from, to, color);
    path.SetupCollider();
    return path;
}

} // namespace Game::World
