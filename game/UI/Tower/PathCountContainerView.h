#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Game::UI::Tower {

// The row of pips under a tower: one canvas image per path the tower may have, the active
// ones lit, laid out by the kit's horizontal aligner on the same object.
class PathCountContainerView : public Engine::ComponentOf<PathCountContainerView> {
public:
    PathCountContainerView() = default;
    PathCountContainerView(Engine::Sprite active, Engine::Sprite inactive, Engine::Vec2 pipSize)
        : _spriteActive(std::move(active)), _spriteInactive(std::move(inactive)), _pipSize(pipSize) {}

    // A new pip on top of the stack; the row is aligned again a frame later.
    void AddItem();
    // Drops the newest pip; the row is aligned again a frame later.
    void RemoveItem();
    // Room in the row for `count` pips in all (its lists; the scene's blocks for the pips are the
    // caller's to reserve, for all rows at once), so that adding up to that many asks the heap for
    // nothing. Returns how many pips that is beyond those there are.
    int Reserve(int count);
    // Every pip inactive, then the oldest pathCount of them active.
    void SetActivePathCount(int pathCount);

    // Oldest first; the newest is the top of the stack.
    std::span<const Engine::ObjectHandle> Items() const { return _items; }
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    int ActiveCount() const { return _activeCount; }
    const Engine::Sprite& SpriteActive() const { return _spriteActive; }
    const Engine::Sprite& SpriteInactive() const { return _spriteInactive; }

protected:
    void OnEnable() override { AlignNextFrame(); }
    void Update() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    // The aligner reads the pips' rects, which settle once the frame's layout is done.
    void AlignNextFrame();
    void Align();

    Engine::Sprite _spriteActive;
    Engine::Sprite _spriteInactive;
    Engine::Vec2 _pipSize{0.18f, 0.18f};
    std::vector<Engine::ObjectHandle> _items;
    int _activeCount = 0;
    // Frames of the oldest and newest re-align requests not yet served.
    bool _alignPending = false;
    std::uint64_t _alignOldest = 0;
    std::uint64_t _alignNewest = 0;
};

} // namespace Game::UI::Tower
