#pragma once

#include "framework/Context/QuibContextBase.h"

#include <stdexcept>

namespace Game::Testing {

class SignalRecorder;

// The battle's main systems, grouped as the game's features group them (no input, screens or
// statistics), plus a recorder that runs last: what a scripted scenario drives.
class BattleTestCtx final : public Quib::QuibContextBase {
public:
    // With `withRest`, also the enemy, turrets, bullets, tower views and effects, as the game lists them.
    explicit BattleTestCtx(int maxGarrisonRounds = 1000, bool withRest = false);

    const SignalRecorder& Recorder() const { return *_recorder; }
    // The one system of class S.
    template <class S> S& System() {
        for (auto& [id, features] : _groups)
            for (auto& feature : features)
                for (auto& system : feature->Systems())
                    if (auto* s = dynamic_cast<S*>(system.get())) return *s;
        throw std::logic_error("no such system");
    }

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
    SignalRecorder* _recorder = nullptr;
};

} // namespace Game::Testing
