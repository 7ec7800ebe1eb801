#pragma once

#include "engine/Math/Vec2.h"

#include <cstddef>

namespace Game::Features::Units::Systems {

// A unit's step towards its target point, for one unit and for a batch of them. The batch takes
// the same IEEE operations in the same order in every lane as One does, so it gives the same bits:
// the walk steps most units in batches (a few square roots and divisions at once instead of one
// after the other), and battles keep their hashes.
struct UnitStep {
    static constexpr std::size_t Lanes = 8;

    struct Result {
        Engine::Vec2 Pos;
        bool Moved = false;   // Pos differs from where the unit stood: the walk writes it
        bool Arrived = false; // within `arrive` of the target once stepped
    };
    static Result One(Engine::Vec2 pos, Engine::Vec2 target, float speed, float dt, float arrive);

    struct Batch {
        alignas(16) float X[Lanes];
        alignas(16) float Y[Lanes];
        alignas(16) float Speed[Lanes];
    };
    // Steps the first `count` lanes in place; bit i of `moved` and `arrived` tells of lane i.
    static void Run(Batch& b, std::size_t count, Engine::Vec2 target, float dt, float arrive, unsigned& moved,
                    unsigned& arrived);
};

} // namespace Game::Features::Units::Systems
