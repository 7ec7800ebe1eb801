#pragma once
#include "engine/Render/RenderContext.h"
#include "engine/Scene/Component.h"

namespace Engine {

// A component the world pass draws: lower sorting orders first, then farther (larger z)
// first, then in hierarchy order.
class Renderer2D : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual void Draw(RenderContext& ctx) const = 0;

private:
    int _sortingOrder = 0;
};

} // namespace Engine
