/*
 * Turns shapes into triangles and sends each shape to SDL in one geometry call. The shape methods
 * fill the shared vertex and index buffers through Push, and Flush draws and empties them, which
 * is why indices count from 0 for each shape. Checks that skip a shape must come before its first
 * Push, or leftover vertices would shift the indices of the next one.
 */
#include "engine/Render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

SDL_Color ToSdl(Color c) {
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}

} // namespace

void Painter::SetClip(const Rect* r) {
    if (!r) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Clamped before the cast: a float out of int range would be undefined.
    const auto px = [](float v) {
        // NaN and infinities become 0, as clamp would let a NaN through.
        return static_cast<int>(std::isfinite(v) ? std::clamp(v, -1e7f, 1e7f) : 0.0f);
    };
    const SDL_Rect sr{px(std::floor(r->x)), px(std::floor(r->y)), px(std::ceil(r->width)),
                      px(std::ceil(r->height))};
    SDL_RenderSetClipRect(_renderer, &sr);
}

void Painter::Push(const Affine2& m, Vec2 p, Color c, Vec2 uv) {
    // The model matrix goes first, then the view, so the buffer holds finished SDL pixels.
    const Vec2 px = _view.Apply(m.Apply(p));
    _vertices.push_back({{px.x, px.y}, ToSdl(c), {uv.x, uv.y}});
}

void Painter::Flush(SDL_Texture* texture) {
    if (!_vertices.empty())
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.empty() ? nullptr : _indices.data(), static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

void Painter::Polygon(const Affine2& model, std::span<const Vec2> convex, Color color) {
    if (convex.size() < 3 || color.a <= 0) return;
    for (Vec2 p : convex)
        Push(model, p, color);
    // A fan around point 0: four points give (0,1,2) and (0,2,3). This fills the shape correctly
    // only if it is convex.
    for (int i = 1; i + 1 < static_cast<int>(convex.size()); ++i) {
        _indices.push_back(0);
        _indices.push_back(i);
        _indices.push_back(i + 1);
    }
    Flush();
}

void Painter::Quad(const Affine2& model, Vec2 min, Vec2 max, Color color) {
    // The corners go round the edge in order, as the fan needs.
    const Vec2 pts[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Polygon(model, pts, color);
}

void Painter::Circle(const Affine2& model, Vec2 center, float radius, Color color, int segments) {
    if (color.a <= 0 || radius <= 0) return;
    Push(model, center, color);
    // The rim's first point is pushed again at the full turn, so the last triangle closes without
    // wrapping an index. The centre is vertex 0 and rim point i is vertex i + 1; 12 segments make
    // 14 vertices and 12 triangles.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        Push(model, center + Vec2{std::cos(a), std::sin(a)} * radius, color);
        if (i > 0) {
            _indices.push_back(0);
            _indices.push_back(i);
            _indices.push_back(i + 1);
        }
    }
    Flush();
}

void Painter::Ring(const Affine2& model, Vec2 center, float outer, float inner, Color color, int segments) {
    if (color.a <= 0 || outer <= 0) return;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 d{std::cos(a), std::sin(a)};
        Push(model, center + d * outer, color);
        Push(model, center + d * inner, color);
        if (i > 0) {
            // Step i puts its outer point at 2i and its inner one at 2i + 1. For i = 1 the two
            // triangles are (0,1,2) and (1,3,2), filling the gap back to step 0.
            const int k = 2 * i;
            for (int idx : {k - 2, k - 1, k, k - 1, k + 1, k})
                _indices.push_back(idx);
        }
    }
    Flush();
}

void Painter::Segment(const Affine2& model, Vec2 a, Vec2 b, float width, Color ca, Color cb, float widthB) {
    const Vec2 d = (b - a).Normalized();
    // Without a direction there is no side to widen towards. One visible end is enough to draw, so
    // a band can fade out fully.
    if (d.LengthSquared() == 0 || (ca.a <= 0 && cb.a <= 0)) return;
    // The direction turned by 90 degrees. From (0,0) to (1,0) with width 0.2, the corners are
    // (0,0.1), (0,-0.1), (1,-0.1) and (1,0.1).
    const Vec2 n{-d.y, d.x};
    const float wa = width * 0.5f;
    // A negative widthB means the band keeps its width.
    const float wb = (widthB < 0 ? width : widthB) * 0.5f;
    Push(model, a + n * wa, ca);
    Push(model, a - n * wa, ca);
    Push(model, b - n * wb, cb);
    Push(model, b + n * wb, cb);
    for (int idx : {0, 1, 2, 0, 2, 3})
        _indices.push_back(idx);
    Flush();
}

void Painter::Texture(SDL_Texture* texture, const Affine2& model, Vec2 min, Vec2 max, Color tint) {
    if (!texture || tint.a <= 0) return;
    // Texture rows run down from v = 0 while model y runs up, so the bottom corners take v = 1.
    Push(model, min, tint, {0, 1});
    Push(model, {max.x, min.y}, tint, {1, 1});
    Push(model, max, tint, {1, 0});
    Push(model, {min.x, max.y}, tint, {0, 0});
    for (int idx : {0, 1, 2, 0, 2, 3})
        _indices.push_back(idx);
    Flush(texture);
}

} // namespace Engine
