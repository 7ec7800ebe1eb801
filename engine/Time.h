#pragma once
#include <cstdint>

namespace Engine {

// Game clock. The frame loop calls Advance once per frame; everything else reads.
// Values are constant within a frame. Scaled time follows the time scale (0 freezes
// it); unscaled time does not. A frame's delta is capped so a stall or a resume
// after a long pause does not jump the game.
class Time {
public:
    static constexpr double MaxDelta = 1.0 / 3.0;

    static float Now();
    static float Delta();
    static float UnscaledNow();
    static float UnscaledDelta();
    static double NowPrecise();
    static double UnscaledNowPrecise();
    static float Scale();
    // Negative and non-finite scales are taken as 0.
    static void SetScale(float scale);
    static std::uint64_t FrameCount();

    // Starts the next frame with `realDt` seconds of real time (capped, never negative).
    static void Advance(double realDt);
    // Back to the start: time 0, scale 1, frame 0. For tests and a fresh app.
    static void Reset();
};

} // namespace Engine
