#include "engine/Render/TextMesh.h"

#include "engine/Render/Painter.h"
#include "engine/Render/TextCache.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

void TextMesh::Draw(RenderContext& ctx) const {
    if (!ctx.text || _text.empty()) return;
    const float scale = std::fabs(Object().LossyScale().y);
    const float wanted = _fontSize * scale * ctx.pixelsPerUnit;
    if (!(wanted >= 1)) return;
    const int px = static_cast<int>(std::lround(std::min(wanted, 256.0f)));
    if (px <= 0) return;
    const TextCache::Entry e = ctx.text->Get(_text, px);
    if (!e.texture) return;
    // Sized in local units so the object's rotation and mirroring still apply.
    const float unit = ctx.pixelsPerUnit * (scale > 0 ? scale : 1);
    const Vec2 half{static_cast<float>(e.width) / unit * 0.5f, static_cast<float>(e.height) / unit * 0.5f};
    const Affine2 model = Object().LocalToWorld();
    if (_outlineWidth > 0.f && _outlineColor.a > 0.f) {
        // The glyphs are white, so eight tinted copies around the text make its rim.
        constexpr float d = 0.70710678f;
        constexpr std::array<Vec2, 8> around{
            {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}}};
        for (const Vec2 dir : around) {
            const Vec2 shift = dir * _outlineWidth;
            ctx.painter.Texture(e.texture, model, shift - half, shift + half, _outlineColor);
        }
    }
    ctx.painter.Texture(e.texture, model, -half, half, _color);
}

} // namespace Engine
