/*
 * Holds one process-wide clock that Advance moves and the getters read. Times add up in double,
 * and the float getters narrow only the copy they return. A scale set by SetScale first affects
 * time at the next Advance.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Clock {
    double Now = 0;
    double UnscaledNow = 0;
    double Delta = 0;
    double UnscaledDelta = 0;
    float Scale = 1;
    std::uint64_t Frame = 0;
};

Clock& C() {
    static Clock clock;
    return clock;
}

} // namespace

float Time::Now() {
    return static_cast<float>(C().Now);
}
float Time::Delta() {
    return static_cast<float>(C().Delta);
}
float Time::UnscaledNow() {
    return static_cast<float>(C().UnscaledNow);
}
float Time::UnscaledDelta() {
    return static_cast<float>(C().UnscaledDelta);
}
double Time::NowPrecise() {
    return C().Now;
}
double Time::UnscaledNowPrecise() {
    return C().UnscaledNow;
}
float Time::Scale() {
    return C().Scale;
}
std::uint64_t Time::FrameCount() {
    return C().Frame;
}

void Time::SetScale(float scale) {
    C().Scale = (!std::isfinite(scale) || scale < 0) ? 0.0f : scale;
}

void Time::Advance(double realDt) {
    Clock& c = C();
    // NaN is tested first since clamp would pass it through; a 2 s stall counts as 1/3 s and a
    // negative step as 0.
    const double dt = std::isnan(realDt) ? 0.0 : std::clamp(realDt, 0.0, MaxDelta);
    c.UnscaledDelta = dt;
    c.Delta = dt * static_cast<double>(c.Scale);
    c.UnscaledNow += c.UnscaledDelta;
    c.Now += c.Delta;
    ++c.Frame;
}

void Time::Reset() {
    C() = Clock{};
}

} // namespace Engine
