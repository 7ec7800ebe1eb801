#pragma once
#include "engine/Math/Affine2.h"
#include "engine/Math/Rect.h"
#include "engine/Scene/Component.h"

namespace Engine {

enum class ECanvasMode { ScreenOverlay, WorldSpace };

// The root of a UI tree. A root canvas (no canvas above it) on the screen covers the
// window, in canvas units of its CanvasScaler's scale factor; in world space its own
// RectTransform's rect is laid out under its object's transform. A nested canvas lays out
// like any UI object; with OverrideSorting it draws at its own sorting order. Disabling
// the component hides its tree (the object stays active).
class Canvas : public ComponentOf<Canvas> {
public:
    ECanvasMode Mode() const { return _mode; }
    void SetMode(ECanvasMode m) { _mode = m; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on) { _overrideSorting = on; }

    bool IsRoot() const;
    // Screen pixels per canvas unit (1 without a scaler; a world canvas: 1).
    float ScaleFactor() const;
    // A root canvas's rect in its own space (centred on the window for the screen).
    Rect RootRect() const;
    // Its own space -> screen pixels (or world units).
    Affine2 RootMatrix() const;

private:
    ECanvasMode _mode = ECanvasMode::ScreenOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

} // namespace Engine
