/*
 * Stores a polyline and draws it as one painter segment per pair of neighbouring points. Colour
 * and width follow the distance walked in XY; z plays no part in drawing.
 */
#include "engine/Render/LineRenderer.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

void LineRenderer::SetPositionCount(int n) {
    if (IsAttached()) GetScene().UseMemory(_positions);
    // A negative count empties the line; cast directly it would become a huge size.
    _positions.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < PositionCount()) _positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(RenderContext& ctx) const {
    if (_positions.size() < 2) return;
    const Affine2 model = _useWorldSpace ? Affine2{} : Object().LocalToWorld();
    // The whole length is needed first, to turn distances into fractions.
    float total = 0;
    for (std::size_t i = 1; i < _positions.size(); ++i)
        total += Vec2::Distance(_positions[i - 1].XY(), _positions[i].XY());
    float walked = 0;
    for (std::size_t i = 1; i < _positions.size(); ++i) {
        const Vec2 a = _positions[i - 1].XY();
        const Vec2 b = _positions[i].XY();
        const float len = Vec2::Distance(a, b);
        // Points at x = 0, 1 and 4 give the fractions 0 to 0.25, then 0.25 to 1. Each segment
        // starts at the fraction where the last one ended, so colour and width match at the
        // joints.
        const float t0 = total > 0 ? walked / total : 0;
        const float t1 = total > 0 ? (walked + len) / total : 1;
        walked += len;
        const auto colorAt = [&](float t) { return _startColor + (_endColor - _startColor) * t; };
        const auto widthAt = [&](float t) { return _startWidth + (_endWidth - _startWidth) * t; };
        ctx.painter.Segment(model, a, b, widthAt(t0), colorAt(t0), colorAt(t1), widthAt(t1));
    }
}

} // namespace Engine
