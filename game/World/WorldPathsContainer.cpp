#include "game/World/WorldPathsContainer.h"

#include "engine/Physics/Collider2D.h"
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
    WorldPath* parked = TakeParked();
    WorldPath& path = parked ? *parked : Build();
    if (auto* src = Preview().Line(Preview().GetParts().OneLine))
        if (auto* dst = path.Line(path.GetParts().OneLine))
            dst->SetColors(src->StartColor(), src->EndColor());
    path.Object().SetActive(true);
    path.SetLinePositions(from, to, color);
    path.SetupCollider();
    return path;
}

void WorldPathsContainer::RemovePath(WorldPath& path) {
    Engine::SceneObject& o = path.Object();
    // The preview stays; a hidden path is parked already.
    if (o.Handle() == _preview || !o.ActiveSelf() || o.Parent() != _root) return;
    o.SetActive(false);
    _parked.push_back(o.Handle());
}

void WorldPathsContainer::ReserveViews(std::size_t count) {
    while (_built < count) {
        WorldPath& path = Build();
        path.SetupCollider();
        path.Object().SetActive(false);
        _parked.push_back(path.Handle());
    }
}

WorldPath& WorldPathsContainer::Build() {
    // Room to park every view there is, and under the container for each to move last (a view moved
    // leaves a gap until the gaps are closed), made in a frame that asks the heap anyway.
    if (_parked.capacity() < ++_built) _parked.reserve(2 * _built);
    if ((_built & (_built - 1)) == 0) _scene.ReserveChildren(_root, _built);
    return WorldPath::Build(_scene, _root);
}

WorldPath* WorldPathsContainer::TakeParked() {
    while (!_parked.empty()) {
        Engine::SceneObject* o = _scene.Get(_parked.back());
        _parked.pop_back();
        auto* path = o ? o->GetComponent<WorldPath>() : nullptr;
        if (!path) continue;
        // Last under the container, where a new one would be drawn.
        o->SetParent(_root, false);
        path->Reset();
        // Ties in queries go to the older collider: this one sorts as a new one would.
        if (auto* collider = o->GetComponent<Engine::Collider2D>()) _scene.Resequence(*collider);
        return path;
    }
    return nullptr;
}

} // namespace Game::World
