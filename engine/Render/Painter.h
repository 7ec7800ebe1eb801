#pragma once
#include "engine/Math/Affine2.h"
#include "engine/Math/Rect.h"
#include "engine/Render/Color.h"

#include <SDL.h>
#include <span>
#include <vector>

namespace Engine {

// Draws filled shapes with SDL_RenderGeometry. Shapes are given in a model space; the
// model matrix and the view (model space of the pass -> SDL pixels, y down) map them.
// Buffers are kept between calls, so steady drawing allocates nothing.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}

    SDL_Renderer* Renderer() const { return _renderer; }
    void SetView(const Affine2& toPixels) { _view = toPixels; }
    const Affine2& View() const { return _view; }
    // Clip rectangle in SDL pixels (top-left origin); nothing for none.
    void SetClip(const Rect* pixels);

    void Polygon(const Affine2& model, std::span<const Vec2> convex, Color color);
    void Quad(const Affine2& model, Vec2 min, Vec2 max, Color color);
    void Circle(const Affine2& model, Vec2 center, float radius, Color color, int segments = 40);
    void Ring(const Affine2& model, Vec2 center, float outer, float inner, Color color, int segments = 40);
    // A straight band of `width` from a to b, its colour blending from ca to cb.
    void Segment(const Affine2& model, Vec2 a, Vec2 b, float width, Color ca, Color cb, float widthB = -1);
    // A texture over the rectangle [min, max] (min at the bottom-left), tinted.
    void Texture(SDL_Texture* texture, const Affine2& model, Vec2 min, Vec2 max, Color tint);

private:
    void Push(const Affine2& m, Vec2 p, Color c, Vec2 uv = {});
    void Flush(SDL_Texture* texture = nullptr);

    SDL_Renderer* _renderer;
    Affine2 _view;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
