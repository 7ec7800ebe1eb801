#pragma once

#include "framework/Ecs/QuibEnt.h"

#include <vector>

namespace Game::Features::Enemy {

// The order in which an enemy tower tries its targets: neutral towers about as near as the nearest
// tower first, then every other tower, each group by distance. Equal distances keep the order the
// towers were listed in, so a seeded battle always plays the same.
class EnemyTargetOrder {
public:
    struct Candidate {
        Quib::QuibEnt Tower;
        float Distance = 0.f;
        int PlayerId = 0;
        int Index = 0; // place in the listing; set by Order
    };

    // `candidates` in filter order; `out` is cleared first. `near` is scratch kept by the caller so
    // that a frame allocates nothing once the vectors have grown.
    static void Order(const std::vector<Candidate>& candidates, float tolerance, std::vector<Candidate>& near,
                      std::vector<Candidate>& rest, std::vector<Quib::QuibEnt>& out);
};

} // namespace Game::Features::Enemy
