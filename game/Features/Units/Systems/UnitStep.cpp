/*
 * Moves positions towards a shared target by speed times dt, landing on the target instead of
 * passing it, and reports which moved and which ended within the arrive range. One handles a
 * single position. With SSE2, Run does that arithmetic four lanes at a time, with bit masks in
 * place of branches; otherwise it calls One for each lane. A change to the arithmetic of One must
 * be repeated in the SSE2 Run.
 */
#include "game/Features/Units/Systems/UnitStep.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Game::Features::Units::Systems {

namespace {
// Below this length a direction is none (as Vec2::Normalized has it).
constexpr float NoDirection = 0.00001f;
} // namespace

UnitStep::Result UnitStep::One(Engine::Vec2 pos, Engine::Vec2 target, float speed, float dt, float arrive) {
    Result r{pos};
    const Engine::Vec2 d = target - pos;
    const float step = speed * dt;
    if (d.x != 0.f || d.y != 0.f) {
        // Comparing squares needs no root, but a negative step also squares to a positive, hence
        // the sign test. With speed 2 and dt 0.5 the step is 1, so a target 0.8 away (0.64 <= 1)
        // is reached exactly.
        if (step >= 0.f && d.LengthSquared() <= step * step)
            r.Pos = target;
        else
            r.Pos += d.Normalized() * step;
        r.Moved = true;
    }
    r.Arrived = Engine::Vec2::Distance(r.Pos, target) <= arrive;
    return r;
}

#if defined(__SSE2__)
void UnitStep::Run(Batch& b, std::size_t count, Engine::Vec2 target, float dt, float arrive, unsigned& moved,
                   unsigned& arrived) {
    const __m128 tx = _mm_set1_ps(target.x);
    const __m128 ty = _mm_set1_ps(target.y);
    const __m128 vdt = _mm_set1_ps(dt);
    const __m128 varrive = _mm_set1_ps(arrive);
    const __m128 zero = _mm_setzero_ps();
    const __m128 none = _mm_set1_ps(NoDirection);
    // Loads take four floats at a time, so a count of 5 needs lanes 5 to 7 filled too; count must
    // not exceed Lanes.
    for (std::size_t i = count; i % 4 != 0; ++i) // lanes past the batch compute on zeros
        b.X[i] = b.Y[i] = b.Speed[i] = 0.f;
    unsigned m = 0;
    unsigned a = 0;
    for (std::size_t i = 0; i < count; i += 4) {
        const __m128 px = _mm_load_ps(b.X + i);
        const __m128 py = _mm_load_ps(b.Y + i);
        const __m128 dx = _mm_sub_ps(tx, px);
        const __m128 dy = _mm_sub_ps(ty, py);
        const __m128 step = _mm_mul_ps(_mm_load_ps(b.Speed + i), vdt);
        // != is true for NaN, as in One; the other comparisons are false for it.
        const __m128 nz = _mm_or_ps(_mm_cmpneq_ps(dx, zero), _mm_cmpneq_ps(dy, zero));
        const __m128 lsq = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        const __m128 snap = _mm_and_ps(_mm_cmpge_ps(step, zero), _mm_cmple_ps(lsq, _mm_mul_ps(step, step)));
        const __m128 len = _mm_sqrt_ps(lsq);
        // At zero length the divisions below give NaN, which this mask clears.
        const __m128 dir = _mm_cmpgt_ps(len, none);
        // A direction of none is +0 in both axes, and still scaled by the step (0 * inf is NaN).
        const __m128 nx = _mm_and_ps(dir, _mm_div_ps(dx, len));
        const __m128 ny = _mm_and_ps(dir, _mm_div_ps(dy, len));
        const __m128 wx = _mm_add_ps(px, _mm_mul_ps(nx, step));
        const __m128 wy = _mm_add_ps(py, _mm_mul_ps(ny, step));
        // Where the snap mask is set the lane takes the target, elsewhere the walked position.
        const __m128 sx = _mm_or_ps(_mm_and_ps(snap, tx), _mm_andnot_ps(snap, wx));
        const __m128 sy = _mm_or_ps(_mm_and_ps(snap, ty), _mm_andnot_ps(snap, wy));
        const __m128 qx = _mm_or_ps(_mm_and_ps(nz, sx), _mm_andnot_ps(nz, px));
        const __m128 qy = _mm_or_ps(_mm_and_ps(nz, sy), _mm_andnot_ps(nz, py));
        _mm_store_ps(b.X + i, qx);
        _mm_store_ps(b.Y + i, qy);
        const __m128 ex = _mm_sub_ps(qx, tx);
        const __m128 ey = _mm_sub_ps(qy, ty);
        const __m128 dist = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey)));
        // Each group yields four bits: the group at i = 4 fills bits 4 to 7.
        m |= static_cast<unsigned>(_mm_movemask_ps(nz)) << i;
        a |= static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(dist, varrive))) << i;
    }
    // Padding lanes can set bits too; a count of 5 gives the mask 31, which keeps bits 0 to 4.
    const unsigned live = (1u << count) - 1u;
    moved = m & live;
    arrived = a & live;
}
#else
void UnitStep::Run(Batch& b, std::size_t count, Engine::Vec2 target, float dt, float arrive, unsigned& moved,
                   unsigned& arrived) {
    moved = 0;
    arrived = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Result r = One({b.X[i], b.Y[i]}, target, b.Speed[i], dt, arrive);
        b.X[i] = r.Pos.x;
        b.Y[i] = r.Pos.y;
        moved |= unsigned{r.Moved} << i;
        arrived |= unsigned{r.Arrived} << i;
    }
}
#endif

} // namespace Game::Features::Units::Systems
