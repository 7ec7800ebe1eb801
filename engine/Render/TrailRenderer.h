#pragma once
#include "engine/Math/Vec2.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer2D.h"

#include <array>

namespace Engine {

// Leaves a fading band behind its object: a point is emitted each frame the object has
// moved, and points older than Time() seconds fall away. Cleared when it is enabled, so a
// new gesture never joins the last one.
class TrailRenderer : public ComponentOf<TrailRenderer, Renderer2D> {
public:
    static constexpr int MaxPoints = 128;

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
    void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }
    void Clear() { _count = 0; }
    int PointCount() const { return _count; }

    void Draw(RenderContext& ctx) const override;

protected:
    void OnEnable() override { Clear(); }
    void Update() override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };
    const Point& At(int i) const { return _points[static_cast<std::size_t>((_first + i) % MaxPoints)]; }

    std::array<Point, MaxPoints> _points{};
    int _first = 0;
    int _count = 0;
    float _time = 0.25f;
    float _minDistance = 0.02f;
    float _startWidth = 0.15f;
    float _endWidth = 0;
    Color _startColor = Color::White();
    Color _endColor = Color::White().WithAlpha(0);
};

} // namespace Engine
