/*
 * Keeps recent world positions in a ring buffer, with the oldest at _first, and draws a band
 * between neighbours. Update ages the points, drops expired ones, then adds the current position;
 * Draw blends width and colour by each point's age over _time.
 */
#include "engine/Render/TrailRenderer.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/Scene.h"

namespace Engine {

void TrailRenderer::Update() {
    const float dt = GetScene().DeltaTime();
    for (int i = 0; i < _count; ++i)
        _points[static_cast<std::size_t>((_first + i) % MaxPoints)].age += dt;
    // Points are stored in order of time, so the loop can stop at the first one young enough.
    while (_count > 0 && At(0).age > _time) {
        _first = (_first + 1) % MaxPoints;
        --_count;
    }
    const Vec2 here = Object().Position().XY();
    // Measured from the last stored point, so slow steps add up until they reach _minDistance.
    if (_count > 0 && Vec2::Distance(At(_count - 1).position, here) < _minDistance) return;
    if (_count == MaxPoints) {
        _first = (_first + 1) % MaxPoints;
        --_count;
    }
    // Wraps round: _first 127 with three points held writes slot 2.
    _points[static_cast<std::size_t>((_first + _count) % MaxPoints)] = {here, 0};
    ++_count;
}

void TrailRenderer::Draw(RenderContext& ctx) const {
    if (_count < 2 || _time <= 0) return;
    // Newest point is the head: full width and start colour.
    for (int i = 1; i < _count; ++i) {
        const Point& a = At(i - 1);
        const Point& b = At(i);
        const float ta = a.age / _time;
        const float tb = b.age / _time;
        const Color ca = _startColor + (_endColor - _startColor) * ta;
        const Color cb = _startColor + (_endColor - _startColor) * tb;
        ctx.painter.Segment({}, a.position, b.position, _startWidth + (_endWidth - _startWidth) * ta, ca, cb,
                            _startWidth + (_endWidth - _startWidth) * tb);
    }
}

} // namespace Engine
