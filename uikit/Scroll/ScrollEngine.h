#pragma once

#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"

namespace KestroUiKit::Scroll {

// The scroll physics of one content rectangle, per axis, with no scene: the content follows the
// finger, stretches like a rubber band beyond its bounds, keeps moving after release with an
// exponential slow-down that can land on a snap grid, brakes and springs back past an edge, and can be
// sent to a target. Time is the game clock (Engine::Time, scaled).
class ScrollEngine {
public:
    // Flags.
    enum class EScrollDirection { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    enum class EState {
        Idle = 0,
        Drag = 1,
        InertAfterDragInSpringArea = 2,
        InertAfterDrag = 3,
        InertSpringSlowdown = 4,
        InertSpringBack = 5,
        ManualTarget = 6
    };

    struct Config {
        EScrollDirection Direction = EScrollDirection::None;
        // Content positions run over [-extent, 0] instead of [0, extent].
        bool IsPosNegative = false;
        // The content moves against the finger.
        bool IsInversed = false;
        // Each frame's drag moves from where the content is, not from where the drag began.
        bool IsRelative = false;
        float DragSensitivity = 1;
        float InertiaAfterDragDuration = 1;
        float InertiaAfterDragDistanceK = 1;
        // The width of the rubber-band zone beyond each edge, canvas units.
        float SpringDeltaMax = 200;
        float SpringAfterDragDuration = 0.3f;
        float SpringSlowdownDuration = 0.05f;
        float SpringBackDuration = 0.3f;
        // The snap grid step per axis; 0 or less: no snapping.
        Engine::Vec2 SnapSize;
    };

    struct Inertia {
        enum class EType { OutExpo = 0, InOutSin = 1 };
        struct Result {
            float NewPos = 0;
            float DeltaPos = 0;
            float Progress = 0;
        };

        EType Type = EType::OutExpo;
        float StartTime = 0;
        float Duration = 0;
        float StartPos = 0;
        float EndPos = 0;

        // Where the motion stands at `now`, from `pos` where the content is. A motion without a
        // positive duration is over at once.
        Result Move(float pos, float now) const;
    };

    struct MinMax {
        float Min = 0;
        float Max = 0;

        // Throws std::invalid_argument when Min > Max.
        float Clamp(float v) const;
        bool IsInside(float v) const { return Min <= v && v <= Max; }
        bool IsOutside(float v) const { return v < Min || v > Max; }
        // To the nearest grid step from Min (halves to even), clamped; a step of 0 or less leaves v.
        float SnappedClamp(float v, float step) const;
    };

    explicit ScrollEngine(const Config& config);

    void UpdateBounds(Engine::Rect bounds);
    Engine::Rect ContentPosBounds() const { return _boundsPos; }
    EState StateX() const { return _stateX; }
    EState StateY() const { return _stateY; }
    void SetToIdle();

    void StartDrag(Engine::Vec2 touchPos, Engine::Vec2 contentPos);
    // Stops all motion; the position clamped into the bounds.
    Engine::Vec2 SetPos(Engine::Vec2 newPos);
    // `targContentPos` is a scroll offset: negated when content positions run negative.
    void StartManualScrollToPos(Engine::Vec2 contentPos, Engine::Vec2 targContentPos);
    // One frame: where the content goes from `contentPos`.
    Engine::Vec2 UpdateAndGetContentPos(bool isTouching, Engine::Vec2 touchPos, Engine::Vec2 contentPos);

private:
    struct Axis {
        EState& State;
        Inertia& Motion;
        MinMax Pos;
        MinMax Spring;
        float Snap;
        float TouchStart;
        float Touch;
        float ContentStart;
        float& ContentLastFrame;
    };
    Axis AxisOf(bool vertical, Engine::Vec2 touchPos);
    float Step(Axis a, bool isTouching, float x) const;
    float MoveByDragging(const Axis& a, float x) const;
    Inertia BuildInertiaAfterDrag(const Axis& a, float x) const;
    bool Has(EScrollDirection axis) const;

    Config _config;
    Engine::Rect _boundsPos;
    Engine::Rect _boundsSpring;
    EState _stateX = EState::Idle;
    Inertia _inertiaX;
    EState _stateY = EState::Idle;
    Inertia _inertiaY;
    Engine::Vec2 _contentStartPos;
    Engine::Vec2 _contentLastFramePos;
    Engine::Vec2 _touchStartPos;
};

} // namespace KestroUiKit::Scroll
