// Random adds and removes inside nested iterations of one pool, checked against a plain model of the
// alive list: appends at the end, removal by moving the last entry into the gap, and every change made
// while iterating applied in call order when the outermost iteration closes.
#include "framework/Pools/QuibPool.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct Ev : Quib::Signal {
    int V = 0;
};

struct Model {
    Quib::QuibPool<Ev> pool;
    std::vector<int> alive;                  // the model's alive list, by value
    std::vector<std::pair<bool, int>> queue; // pending {isAdd, value}
    std::vector<int> levelValue;             // the value each open level stands on
    std::mt19937 rng{777};
    int next = 1;

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void ModelRemove(int v) {
        auto it = std::find(alive.begin(), alive.end(), v);
        if (it == alive.end()) return;
        *it = alive.back();
        alive.pop_back();
    }

    void Add() {
        const int v = next++;
        pool.Add().V = v;
        if (levelValue.empty())
            alive.push_back(v);
        else
            queue.emplace_back(true, v);
    }

    void Walk() {
        const std::vector<int> opened = Values();
        std::vector<int> visited;
        bool nested = false;
        auto it = pool.GetEnumerator();
        levelValue.push_back(0);
        while (it.MoveNext()) {
            levelValue.back() = it.Current().V;
            visited.push_back(it.Current().V);
            for (int i = Roll(3); i > 0; --i) {
                switch (Roll(4)) {
                case 0:
                    Add();
                    break;
                case 1: { // remove what some open level stands on
                    const int level = Roll(static_cast<int>(levelValue.size()));
                    pool.Remove(level);
                    queue.emplace_back(false, levelValue[static_cast<std::size_t>(level)]);
                    break;
                }
                case 2:
                    pool.Remove();
                    queue.emplace_back(false, levelValue.back());
                    break;
                default:
                    if (levelValue.size() < 4 && !nested) {
                        nested = true;
                        Walk();
                    }
                    break;
                }
            }
        }
        it.Dispose();
        levelValue.pop_back();
        EXPECT_EQ(visited, opened);
        if (levelValue.empty()) {
            for (auto [isAdd, v] : queue)
                isAdd ? alive.push_back(v) : ModelRemove(v);
            queue.clear();
        }
    }

    std::vector<int> Values() {
        std::vector<int> out;
        for (auto it = pool.GetEnumerator(); it.MoveNext();)
            out.push_back(it.Current().V);
        return out;
    }
};

TEST(QuibPoolModel, RandomChangesDuringNestedIterationMatchTheModel) {
    Model m;
    for (int round = 0; round < 300; ++round) {
        for (int i = m.Roll(4); i > 0; --i)
            m.Add();
        m.Walk();
        ASSERT_EQ(m.Values(), m.alive) << "round " << round;
        ASSERT_EQ(m.pool.Count(), static_cast<int>(m.alive.size()));
        if (m.alive.size() > 40 || m.Roll(10) == 0) {
            m.pool.Clear();
            m.alive.clear();
        }
    }
}

} // namespace
