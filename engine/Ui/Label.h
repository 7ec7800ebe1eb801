#pragma once
#include "engine/Ui/Graphic.h"
#include "engine/Ui/RichText.h"

#include <string>
#include <vector>

namespace Engine {

enum class ETextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A rich-text label (<color=#RRGGBB> runs) in its rect, with word wrapping; sizes are in
// canvas units. The colour tints plain runs; a tagged run keeps its colour but takes the
// label's alpha, so fades reach the whole text.
class Label : public ComponentOf<Label, Graphic> {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    ETextAnchor Alignment() const { return _alignment; }
    void SetAlignment(ETextAnchor a) { _alignment = a; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

    // Unwrapped size of the text.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Height when wrapped to `width`.
    float PreferredHeightFor(float width) const;

    void DrawGraphic(UiDrawContext& ctx) const override;

    struct Run {
        std::string text;
        Color color;
        bool tagged = false;
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };
    // The laid-out lines for a wrap width (<= 0: no wrapping); cached.
    const std::vector<Line>& Layout(float wrapWidth) const;

private:
    int PixelSize() const;
    float LineHeight() const;

    std::string _text;
    float _fontSize = 36;
    ETextAnchor _alignment = ETextAnchor::MiddleCenter;
    bool _wrap = true;

    struct Cache {
        std::vector<Line> lines;
        std::string text;
        float size = -1;
        float width = -2;
    };
    // One for the unwrapped layout, one for the last wrap width: drawing and preferred
    // sizes don't throw each other out every frame.
    mutable Cache _cache[2];
};

} // namespace Engine
