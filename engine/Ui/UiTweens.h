#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Tween/Tween.h"

namespace Engine {

class Graphic;
class RectTransform;
class Slider;

// Tweens of canvas UI properties, linked to their object: they die with it.
class UiTweens {
public:
    static Tween AnchoredPosition(RectTransform& rt, Vec2 end, float duration);
    static Tween AnchoredPositionY(RectTransform& rt, float endY, float duration);
    static Tween SizeDelta(RectTransform& rt, Vec2 end, float duration);
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Value(Slider& slider, float end, float duration);
};

} // namespace Engine
