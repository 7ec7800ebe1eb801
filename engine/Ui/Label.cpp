/*
 * Breaks rich text into lines of coloured runs and draws them. Layout measures at the whole pixel
 * size from PixelSize and scales the result to the exact font size; the preferred sizes and
 * DrawGraphic all read its cached lines. Drawing fetches textures at the size they have on screen
 * but places them at the layout's widths, so the canvas scale never moves a line break.
 */
#include "engine/Ui/Label.h"

#include "engine/Render/FontMetrics.h"
#include "engine/Render/Painter.h"
#include "engine/Render/TextCache.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int Label::PixelSize() const {
    // A font size that is not finite cannot be clamped and rounded usefully, so it becomes 1.
    return std::isfinite(_fontSize) ? static_cast<int>(std::lround(std::clamp(_fontSize, 1.0f, 256.0f))) : 1;
}

float Label::LineHeight() const {
    const int px = PixelSize();
    return static_cast<float>(GetScene().Fonts().LineHeight(px)) * _fontSize / static_cast<float>(px);
}

const std::vector<Label::Line>& Label::Layout(float wrapWidth) const {
    // Wrapped and unwrapped layouts are cached apart, so asking for the preferred width does not
    // discard the wrapped lines. The returned reference holds its content until the next layout of
    // the same kind.
    Cache& cache = _cache[wrapWidth > 0 ? 1 : 0];
    if (cache.text == _text && cache.size == _fontSize && cache.width == wrapWidth) return cache.lines;
    cache.text = _text;
    cache.size = _fontSize;
    cache.width = wrapWidth;
    // There is at least one line from the start, which the back() calls below rely on.
    cache.lines.assign(1, Line{});

    FontMetrics& metrics = GetScene().Fonts();
    const int px = PixelSize();
    const float unit = _fontSize / static_cast<float>(px);
    const auto measure = [&](std::string_view s) {
        return static_cast<float>(metrics.Measure(s, px).first) * unit;
    };

    float trailingSpace = 0;
    for (const TextSpan& span : RichText::Parse(_text, Color::White())) {
        std::string_view rest = span.text;
        while (!rest.empty()) {
            Line* line = &cache.lines.back();
            if (rest.front() == '\n') {
                // Spaces at the end of a line do not count in its width, so they do not shift
                // centred or right-aligned text.
                line->width -= trailingSpace;
                trailingSpace = 0;
                cache.lines.emplace_back();
                rest.remove_prefix(1);
                continue;
            }
            const bool space = rest.front() == ' ';
            std::size_t n = 0;
            // A token is a stretch of only spaces or only other characters, and ends at a newline
            // or at the end of its span.
            while (n < rest.size() && rest[n] != '\n' && (rest[n] == ' ') == space)
                ++n;
            const std::string_view token = rest.substr(0, n);
            rest.remove_prefix(n);
            const float w = measure(token);
            // With a wrap width of 100, a line of 70 that ends in a space of 5 breaks before a
            // word of 40, since 65 + 40 is 105. A word too long for an empty line stays whole.
            if (!space && wrapWidth > 0 && line->width > 0 && line->width - trailingSpace + w > wrapWidth) {
                line->width -= trailingSpace;
                cache.lines.emplace_back();
                line = &cache.lines.back();
            }
            // A wrapped line does not start with the space it broke at.
            if (space && line->width == 0 && cache.lines.size() > 1) continue;
            trailingSpace = space ? w : 0;
            // Neighbouring tokens of one style share a run, so each run needs a single texture.
            if (!line->runs.empty() && line->runs.back().color == span.color &&
                line->runs.back().tagged == span.tagged) {
                line->runs.back().text.append(token);
                line->runs.back().width += w;
            } else {
                line->runs.push_back({std::string(token), span.color, span.tagged, line->width, w});
            }
            line->width += w;
        }
    }
    cache.lines.back().width -= trailingSpace;
    return cache.lines;
}

float Label::PreferredWidth() const {
    float w = 0;
    for (const Line& l : Layout(0))
        w = std::max(w, l.width);
    return w;
}

float Label::PreferredHeight() const {
    // Empty text still lays out as one line, so its height of 0 is a case of its own.
    return _text.empty() ? 0 : static_cast<float>(Layout(0).size()) * LineHeight();
}

float Label::PreferredHeightFor(float width) const {
    return _text.empty() ? 0 : static_cast<float>(Layout(width > 0 ? width : 0).size()) * LineHeight();
}

void Label::DrawGraphic(UiDrawContext& ctx) const {
    if (!ctx.text || _text.empty()) return;
    const Rect r = RectTransform::RectOf(Object());
    const Affine2 m = RectTransform::MatrixOf(Object());
    const std::vector<Line>& lines = Layout(_wrap ? r.width : 0);
    const float lh = LineHeight();
    const float total = lh * static_cast<float>(lines.size());
    // Alignments run in rows of three: 5 gives column 2 (right) and row 1 (middle).
    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    // Y points up and lines go down from `top`: in a rect from 0 to 100, 40 units of centred text
    // start at 70 and end at 30.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + total) * 0.5f : r.y + total;
    const float wanted = _fontSize * ctx.pixelsPerUnit;
    const int drawPx =
        std::isfinite(wanted) ? static_cast<int>(std::lround(std::clamp(wanted, 1.0f, 256.0f))) : 1;
    const Color own = DrawColor();
    for (const Line& line : lines) {
        const float x0 = column == 0   ? r.x
                         : column == 1 ? r.x + (r.width - line.width) * 0.5f
                                       : r.x + r.width - line.width;
        for (const Run& run : line.runs) {
            const TextCache::Entry e = ctx.text->Get(run.text, drawPx);
            if (!e.texture) continue;
            // A tagged run keeps its own colour but still fades with the label's alpha.
            const Color c = run.tagged ? run.color.WithAlpha(run.color.a * own.a) : own;
            // The texture's height is in screen pixels and is brought back to canvas units.
            const float h = static_cast<float>(e.height) / ctx.pixelsPerUnit;
            const Vec2 min{x0 + run.x, top - h};
            ctx.painter.Texture(e.texture, m, min, {min.x + run.width, top}, c);
        }
        top -= lh;
    }
}

} // namespace Engine
