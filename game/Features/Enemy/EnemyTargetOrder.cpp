#include "game/Features/Enemy/EnemyTargetOrder.h"

#include "game/Helpers/PlayerHelper.h"

#include <algorithm>
#include <limits>

namespace Game::Features::Enemy {

void EnemyTargetOrder::Order(const std::vector<Candidate>& candidates, float tolerance,
                             std::vector<Candidate>& near, std::vector<Candidate>& rest,
                             std::vector<Quib::QuibEnt>& out) {
    near.clear();
    rest.clear();
    out.clear();
    // Room for every candidate in each list: a later split of the same towers, however it falls,
    // costs the heap nothing.
    near.reserve(candidates.size());
    rest.reserve(candidates.size());
    out.reserve(candidates.size());
    float nearest = std::numeric_limits<float>::max();
    for (const auto& c : candidates)
        nearest = std::min(nearest, c.Distance);
    int index = 0;
    for (Candidate c : candidates) {
        c.Index = index++;
        if (PlayerHelper::IsNeutral(c.PlayerId) && c.Distance <= nearest + tolerance)
            near.push_back(c);
        else
            rest.push_back(c);
    }
    // Ties fall back to the listing order; std::sort on the pair needs no buffer, unlike
    // std::stable_sort.
    const auto byDistance = [](const Candidate& a, const Candidate& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Index < b.Index;
    };
    std::sort(near.begin(), near.end(), byDistance);
    std::sort(rest.begin(), rest.end(), byDistance);
    for (const auto& c : near)
        out.push_back(c.Tower);
    for (const auto& c : rest)
        out.push_back(c.Tower);
}

} // namespace Game::Features::Enemy
