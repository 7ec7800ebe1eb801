#include "game/UI/Tower/PathCountContainerView.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"

#include <algorithm>

namespace Game::UI::Tower {

void PathCountContainerView::AddItem() {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle pip = scene.Create("Pip", Handle());
    scene.Get(pip)->AddComponent<Engine::SpriteRenderer>().SetSprite(_spriteInactive);
    _items.push_back(pip);
    AlignNextFrame();
}

void PathCountContainerView::RemoveItem() {
    if (_items.empty()) return;
    GetScene().Destroy(_items.back());
    _items.pop_back();
    _activeCount = std::min(_activeCount, ItemsCount());
    AlignNextFrame();
}

void PathCountContainerView::SetActivePathCount(int pathCount) {
    Engine::Scene& scene = GetScene();
    _activeCount = std::clamp(pathCount, 0, ItemsCount());
    for (int i = 0; i < ItemsCount(); ++i) {
        auto* o = scene.Get(_items[static_cast<std::size_t>(i)]);
        if (auto* r = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr)
            r->SetSprite(i < _activeCount ? _spriteActive : _spriteInactive);
    }
}

void PathCountContainerView::AlignNextFrame() {
    const std::uint64_t now = Engine::Time::FrameCount();
    if (!_alignPending) _alignOldest = now;
    _alignNewest = now;
    _alignPending = true;
}

void PathCountContainerView::Update() {
    const std::uint64_t now = Engine::Time::FrameCount();
    if (!_alignPending || _alignOldest >= now) return;
    Align();
    // Requests made earlier in this frame are due in the next one.
    _alignPending = _alignNewest >= now;
    _alignOldest = _alignNewest;
}

void PathCountContainerView::Remap(const Engine::ObjectRemap& remap) {
    for (auto& h : _items)
        h = remap(h);
}

// Pips centred in one row.
void PathCountContainerView::Align() {
    Engine::Scene& scene = GetScene();
    const float start = -0.5f * _spacing * static_cast<float>(ItemsCount() - 1);
    for (int i = 0; i < ItemsCount(); ++i)
        if (auto* o = scene.Get(_items[static_cast<std::size_t>(i)]))
            o->SetLocalPosition({start + _spacing * static_cast<float>(i), 0.f, 0.f});
}

} // namespace Game::UI::Tower
