#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Game::UI::Tower {

// The row of pips under a tower: one per path the tower may have, the active ones lit.
class PathCountContainerView : public Engine::ComponentOf<PathCountContainerView> {
public:
    PathCountContainerView() = default;
    PathCountContainerView(Engine::Sprite active, Engine::Sprite inactive, float spacing)
        : _spriteActive(std::move(active)), _spriteInactive(std::move(inactive)), _spacing(spacing) {}

    void AddItem();
    void RemoveItem();
    // Every pip inactive, then the oldest pathCount of them active.
    void SetActivePathCount(int pathCount);

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    int ActiveCount() const { return _activeCount; }

protected:
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    void Align();

    Engine::Sprite _spriteActive;
    Engine::Sprite _spriteInactive;
    float _spacing = 0.3f;
    std::vector<Engine::ObjectHandle> _items; // oldest first; the newest is the top of the stack
    int _activeCount = 0;
};

} // namespace Game::UI::Tower
