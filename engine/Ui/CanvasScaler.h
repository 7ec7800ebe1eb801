#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"

namespace Engine {

// Scales a screen canvas with the window: the reference resolution's width (1080) or
// height, blended by MatchWidthOrHeight (0 = width) in log space. With Expand, the canvas
// instead grows in whichever direction the window is relatively larger, so the whole
// reference area always fits.
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 r) { _reference = r; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }
    bool Expand() const { return _expand; }
    void SetExpand(bool on) { _expand = on; }

    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    Vec2 _reference{1080, 1920};
    float _match = 0;
    bool _expand = false;
};

} // namespace Engine
