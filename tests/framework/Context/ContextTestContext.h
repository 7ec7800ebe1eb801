/*
 * Provides a context that tests fill from outside before Init, and one init data object whose log
 * services and systems share. The Add functions store groups and features in private lists, which
 * the context base reads through the two overrides.
 */
#pragma once

#include "framework/Context/QuibContextBase.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ContextFixture {

// Implements both interfaces, so the same object goes into both parameters of Init and service and
// system entries land in one sequence.
struct InitData : Quib::IQuibServicesInitData, Quib::IQuibSystemsInitData {
    std::vector<std::string> Log;
};

// The cast to a reference throws std::bad_cast if the data is not the InitData of this fixture.
inline std::vector<std::string>& LogOf(Quib::IQuibServicesInitData& data) {
    return dynamic_cast<InitData&>(data).Log;
}
inline std::vector<std::string>& LogOf(Quib::IQuibSystemsInitData& data) {
    return dynamic_cast<InitData&>(data).Log;
}

// A feature whose systems the test adds from outside.
class TestFeature : public Quib::QuibFeatureBase {
public:
    template <class S, class... Args> S& Add(Args&&... args) {
        return AddSystem<S>(std::forward<Args>(args)...);
    }
};

// A context whose groups and background features the test fills before Init.
class TestContext : public Quib::QuibContextBase {
public:
    // Appends a group and returns its (first) feature.
    TestFeature& AddGroup(int id) {
        auto& group = _groups.emplace_back(id, FeatureList{});
        return AddFeature(group.second);
    }
    // Takes the position in the list, not the group id; a position out of range throws
    // std::out_of_range.
    TestFeature& AddFeatureTo(std::size_t groupIndex) { return AddFeature(_groups.at(groupIndex).second); }
    TestFeature& AddBackground() {
        _hasBackground = true;
        return AddFeature(_background);
    }

    // Only requests the group; the switch itself waits for the next Run. An empty optional asks
    // for no group.
    void InitAndSwitch(std::optional<int> group = 0) {
        Init(data, data);
        RequestFeaturesGroupSwitchOnNextRun(group);
    }

    InitData data;

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }
    // Null means that no background was set up, which is kept apart from an empty list.
    FeatureList* BackgroundFeatures() override { return _hasBackground ? &_background : nullptr; }

private:
    // The feature lives on the heap, so the returned reference stays good when the list grows and
    // moves its pointers.
    static TestFeature& AddFeature(FeatureList& list) {
        auto feature = std::make_unique<TestFeature>();
        TestFeature& ref = *feature;
        list.push_back(std::move(feature));
        return ref;
    }

    FeaturesGroupList _groups;
    FeatureList _background;
    bool _hasBackground = false;
};

} // namespace ContextFixture
