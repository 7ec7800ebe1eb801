/*
 * Works out the far edge from the present rectangle, places the near one from the blended size and
 * inset, then rebuilds centre and height from both, so repeating the same fit changes nothing.
 */
#include "uikit/Display/DisplayItemRelativeSize.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"

#include <cmath>

namespace KestroUiKit::Display {

void DisplayItemRelativeSize::Align(float ratio, float top, float bot) {
    auto* rt = Object().GetComponent<Engine::RectTransform>();
    if (!rt) return;
    const float value = SizeFor(ratio);
    const float y = rt->AnchoredPosition().y;
    const float h = rt->GetRect().height;
    // The rectangle is taken as centred on its anchored position.
    const float kept = _isFromTop ? y - h / 2 : y + h / 2;
    // From the top with y -300 and height 200, the kept edge is -400; value 50 and inset 100 put
    // the moved one at -150, giving centre -275 and height 250.
    const float moved = _isFromTop ? -(value + top) : value + bot;
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, (kept + moved) / 2});
    rt->SetSizeWithCurrentAnchors(1, std::abs(moved - kept));
}

} // namespace KestroUiKit::Display
