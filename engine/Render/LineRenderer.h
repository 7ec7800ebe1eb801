#pragma once
#include "engine/Math/Vec3.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer2D.h"

#include <memory_resource>
#include <vector>

namespace Engine {

// A polyline through its positions (world space by default, else the object's space),
// its colour blending from StartColor to EndColor along its length.
class LineRenderer : public ComponentOf<LineRenderer, Renderer2D> {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Once attached, the positions live in the scene's pooled memory.
    void SetPositionCount(int n);
    // Out-of-range indices are ignored (and read as the origin).
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;

    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetStartColor(Color c) { _startColor = c; }
    void SetEndColor(Color c) { _endColor = c; }
    void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    void Draw(RenderContext& ctx) const override;

private:
    std::pmr::vector<Vec3> _positions;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    bool _useWorldSpace = true;
};

} // namespace Engine
