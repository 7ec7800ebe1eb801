#pragma once

#include "framework/Ecs/QuibEcs.h"
#include "framework/Injection/QuibInjector.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "framework/Services/QuibServicesContext.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "framework/Systems/QuibSystemsContext.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quib {

// The centre of the framework: owns the injector, the pools, the entity world, the services and the
// systems groups. Init turns the features into ordered, injected groups; Run is one frame.
class QuibContextBase {
public:
    using FeatureList = std::vector<std::unique_ptr<QuibFeatureBase>>;
    // Group id -> features, in the order the derived context enters them.
    using FeaturesGroupList = std::vector<std::pair<int, FeatureList>>;

    QuibContextBase() = default;
    virtual ~QuibContextBase() = default;
    QuibContextBase(const QuibContextBase&) = delete;
    QuibContextBase& operator=(const QuibContextBase&) = delete;

    QuibInjector& Injector() { return _injector; }
    QuibPoolsContext& Pools() { return _pools; }
    QuibEcs& Ecs() { return _ecs; }
    // Exists from Init on.
    QuibServicesContext& Services();

    // Builds services, injected systems and ordered groups; once, before anything else.
    void Init(IQuibServicesInitData& servicesInitData, IQuibSystemsInitData& systemsInitData);
    // One frame: a pending group switch, the active group's run systems, the pools' frame end.
    void Run();
    // Empty asks for no active group; the last request before the next Run wins.
    void RequestFeaturesGroupSwitchOnNextRun(std::optional<int> groupId);
    std::optional<int> ActiveFeaturesGroupId() const;

    // The injector's source for fields of type QuibEcs.
    QuibEcs& GetEcs() { return _ecs; }

protected:
    // Read by Init only, never in the constructor.
    virtual FeaturesGroupList& FeaturesGroups() = 0;
    // Features whose systems join every group, as the same objects; none by default.
    virtual FeatureList* BackgroundFeatures() { return nullptr; }

private:
    void AddInjectorSources();
    void OnFeaturesGroupSwitch();
    QuibSystemsContext& SystemsContext() const;

    // Constructed in this order: injector, pools, entity world.
    QuibInjector _injector;
    QuibPoolsContext _pools;
    QuibEcs _ecs;
    std::unique_ptr<QuibServicesContext> _services;
    std::unique_ptr<QuibSystemsContext> _systems;
};

} // namespace Quib
