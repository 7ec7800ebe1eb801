#include "engine/Render/TextMesh.h"

#include "engine/Render/Painter.h"
#include "engine/Render/TextCache.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>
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
    ctx.painter.Texture(e.texture, Object().LocalToWorld(), -half, half, _color);
}

} // namespace Engine
