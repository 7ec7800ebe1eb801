/*
 * Keeps a row of pip objects in step with a list of their handles and swaps sprites to show how
 * many are active. Adding, removing or enabling only records a request with the current frame
 * number; Update serves it in a later frame through the aligner on the same object.
 */
#include "game/UI/Tower/PathCountContainerView.h"

#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Layouts/UiHorizontalAligner.h"

#include <algorithm>

namespace Game::UI::Tower {

void PathCountContainerView::AddItem() {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle pip = scene.Create("Pip", Handle());
    Engine::SceneObject& o = *scene.Get(pip);
    o.AddComponent<Engine::RectTransform>().SetSizeDelta(_pipSize);
    auto& image = o.AddComponent<Engine::Image>();
    // A new pip is unlit and the active count stays as it was; SetActivePathCount has to be called
    // to light it.
    image.SetSprite(_spriteInactive);
    image.SetRaycastTarget(false);
    _items.push_back(pip);
    AlignNextFrame();
}

int PathCountContainerView::Reserve(int count) {
    // With 3 pips present, a count of 5 returns 2; a count of 3 or less returns 0 and reserves
    // nothing.
    const int more = count - ItemsCount();
    if (more <= 0) return 0;
    _items.reserve(static_cast<std::size_t>(count));
    GetScene().ReserveChildren(Handle(), static_cast<std::size_t>(more));
    return more;
}

void PathCountContainerView::RemoveItem() {
    if (_items.empty()) return;
    GetScene().Destroy(_items.back());
    _items.pop_back();
    // Keeps the active count within the row: dropping one of 3 lit pips leaves 2 pips and a count
    // of 2.
    _activeCount = std::min(_activeCount, ItemsCount());
    AlignNextFrame();
}

void PathCountContainerView::SetActivePathCount(int pathCount) {
    Engine::Scene& scene = GetScene();
    _activeCount = std::clamp(pathCount, 0, ItemsCount());
    for (int i = 0; i < ItemsCount(); ++i) {
        auto* o = scene.Get(_items[static_cast<std::size_t>(i)]);
        if (auto* image = o ? o->GetComponent<Engine::Image>() : nullptr)
            image->SetSprite(i < _activeCount ? _spriteActive : _spriteInactive);
    }
}

void PathCountContainerView::AlignNextFrame() {
    const std::uint64_t now = Engine::Time::FrameCount();
    // Later requests don't move the oldest frame, so a request in every frame can't put the
    // alignment off forever.
    if (!_alignPending) _alignOldest = now;
    _alignNewest = now;
    _alignPending = true;
}

void PathCountContainerView::Update() {
    const std::uint64_t now = Engine::Time::FrameCount();
    // With requests in frames 10 and 11, Update in frame 11 aligns for the first. The second stays
    // pending with 11 as its oldest frame, and frame 12 aligns again.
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

void PathCountContainerView::Align() {
    if (auto* aligner = Object().GetComponent<KestroUiKit::Layouts::UiHorizontalAligner>()) aligner->Align();
}

} // namespace Game::UI::Tower
