#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/Label.h"
#include "game/UI/Common/UiShape.h"

#include <functional>
#include <span>
#include <string>

namespace Engine {
class Scene;
class SceneObject;
class RectTransform;
} // namespace Engine
namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::Common {

// The colours of the screens' placeholder art.
struct UiPalette {
    static constexpr Engine::Color Panel{0.10f, 0.12f, 0.18f, 0.88f};
    static constexpr Engine::Color PanelLight{0.20f, 0.24f, 0.33f, 1.f};
    static constexpr Engine::Color Outline{0.95f, 0.80f, 0.35f, 1.f};
    static constexpr Engine::Color Gold{1.f, 0.78f, 0.22f, 1.f};
    static constexpr Engine::Color GoldDark{0.70f, 0.48f, 0.08f, 1.f};
    static constexpr Engine::Color Green{0.22f, 0.68f, 0.33f, 1.f};
    static constexpr Engine::Color Red{0.80f, 0.25f, 0.22f, 1.f};
    static constexpr Engine::Color Steel{0.86f, 0.89f, 0.94f, 1.f};
    static constexpr Engine::Color Wood{0.45f, 0.30f, 0.16f, 1.f};
    static constexpr Engine::Color Text{1.f, 1.f, 1.f, 1.f};
    static constexpr Engine::Color TextDim{0.72f, 0.76f, 0.84f, 1.f};
    static constexpr Engine::Color Dim{0.f, 0.f, 0.f, 0.55f};
};

// Where a UI rectangle sits in its parent: anchors, pivot, anchored position and size delta.
struct UiPlace {
    Engine::Vec2 AnchorMin{0.5f, 0.5f};
    Engine::Vec2 AnchorMax{0.5f, 0.5f};
    Engine::Vec2 Position;
    Engine::Vec2 Size{100, 100};
    Engine::Vec2 Pivot{0.5f, 0.5f};

    // A fixed size at one anchor point of the parent, the pivot at that same point.
    static UiPlace At(Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size) {
        return {anchor, anchor, position, size, anchor};
    }
    // The parent's whole rect, less `inset` on every side.
    static UiPlace Fill(float inset = 0) {
        return {{0, 0}, {1, 1}, {}, {-2 * inset, -2 * inset}, {0.5f, 0.5f}};
    }
};

// Builds the pieces the screens are made of: what an editor would author, here in code.
class UiFactory {
public:
    static Engine::RectTransform& Rect(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                                       const UiPlace& place);
    static UiShape& Shape(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                          const UiPlace& place, EUiShape shape, Engine::Color color);
    static Engine::Label& Text(Engine::Scene& scene, Engine::ObjectHandle parent, std::string name,
                               const UiPlace& place, float fontSize,
                               Engine::ETextAnchor alignment = Engine::ETextAnchor::MiddleCenter);
    // A rounded button: its own picture takes the touches.
    static KestroUiKit::Buttons::UiButton& Button(Engine::Scene& scene, Engine::ObjectHandle parent,
                                                  std::string name, const UiPlace& place,
                                                  Engine::Color color);

    // The button on the object at `index` of `buttons`; null out of range or once gone.
    static KestroUiKit::Buttons::UiButton* ButtonAt(const Engine::Scene& scene,
                                                    std::span<const Engine::ObjectHandle> buttons, int index);
    // The text of the label on `label`'s object; empty once it is gone.
    static std::string TextOf(const Engine::Scene& scene, Engine::ObjectHandle label);
    static void SetText(const Engine::Scene& scene, Engine::ObjectHandle label, std::string text);

    // A tween of one float of an object, linked to it: it stops touching the object once it is gone.
    static Engine::Tween TweenFloat(Engine::Scene& scene, Engine::ObjectHandle object,
                                    float (*get)(const Engine::SceneObject&),
                                    void (*set)(Engine::SceneObject&, float), float end, float duration);
    static float ScaleX(const Engine::SceneObject& o);
    static void SetScaleX(Engine::SceneObject& o, float x);
    static float ScaleY(const Engine::SceneObject& o);
    static void SetScaleY(Engine::SceneObject& o, float y);
};

} // namespace Game::UI::Common
