/*
 * Wires services, systems, pools and the entity world together once, then drives them frame by
 * frame. Init injects each system as it collects it, sorts each group's types with the catalog
 * that injection filled, and hands the sorted systems to the systems context. Run and the group
 * calls go through that context, so they throw until Init has created it.
 */
#include "framework/Context/QuibContextBase.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Ordering/QuibOrderer.h"
#include "framework/Ordering/QuibOrdererSortingException.h"
#include "framework/Reflection/QuibReflection.h"

#include <typeindex>
#include <unordered_map>

namespace Quib {
namespace {

constexpr const char* kNotInited = "the ECS context is not inited: call Init first";

} // namespace

QuibServicesContext& QuibContextBase::Services() {
    if (!_services) throw Error(kNotInited);
    return *_services;
}

QuibSystemsContext& QuibContextBase::SystemsContext() const {
    if (!_systems) throw Error(kNotInited);
    return *_systems;
}

// The guard tests _systems, which is set before any system is collected, so an Init that throws
// later cannot be repeated on the same context.
void QuibContextBase::Init(IQuibServicesInitData& servicesInitData, IQuibSystemsInitData& systemsInitData) {
    if (_systems) throw Error("the ECS context is already inited");
    _services = std::make_unique<QuibServicesContext>(servicesInitData);
    // The callback holds this, which stays valid because the context cannot be copied and owns
    // _systems.
    _systems = std::make_unique<QuibSystemsContext>(systemsInitData, [this] { OnFeaturesGroupSwitch(); });
    // Needs _services to exist, and must precede collect, whose visitor resolves fields through
    // the injector.
    AddInjectorSources();

    std::vector<std::type_index> backgroundTypes;
    std::vector<std::type_index> workingTypes;
    std::unordered_map<std::type_index, IQuibSystem*> typeToSystem;
    QuibSystemCatalog catalog;

    // Injection runs one system at a time, so services are born in the order systems first ask for them.
    auto collect = [&](IQuibSystem& system, std::vector<std::type_index>& into) {
        const std::type_index type(typeid(system));
        // The map spans the background and all groups, so one system type may appear only once in
        // the whole context, even in groups that never run together.
        if (!typeToSystem.emplace(type, &system).second)
            throw Error("An item with the same key has already been added. Key: " + FullNameOf(type));
        into.push_back(type);
        FieldVisitor visitor(&_injector, &catalog[type].Fields);
        system.Fields(visitor);
    };

    if (FeatureList* background = BackgroundFeatures()) {
        for (const auto& feature : *background)
            for (const auto& system : feature->Systems())
                collect(*system, backgroundTypes);
    }

    for (auto& [groupId, features] : FeaturesGroups()) {
        // Starts from a copy of the background types: with A in the background, B in group 1 and C
        // in group 2, the groups sort {A, B} and {A, C}, sharing one A that was injected once.
        workingTypes = backgroundTypes;
        for (const auto& feature : features)
            for (const auto& system : feature->Systems())
                collect(*system, workingTypes);

        for (std::type_index type : workingTypes)
            catalog[type].Hints = QuibReflection::EnumerateAttributes(*typeToSystem.at(type));
        std::vector<std::type_index> ordered;
        try {
            ordered = QuibOrderer::Order(workingTypes, catalog, false);
        } catch (const QuibOrdererSortingException& error) {
            // Rethrown as Error, so a failed sort reaches the caller of Init in the same form as
            // its other failures.
            throw Error(error.GetFullMsg());
        }

        QuibSystemsGroup& group = _systems->AddGroup(groupId);
        for (std::type_index type : ordered) {
            auto found = typeToSystem.find(type);
            if (found == typeToSystem.end())
                throw Error("The given key '" + FullNameOf(type) + "' was not present in the dictionary.");
            group.AddSystem(*found->second);
        }
    }

    // Comes after the last collect, since injecting systems is what asks for services.
    _services->FinalizeInit();
}

void QuibContextBase::Run() {
    SystemsContext().Run();
    _pools.OnNextFrame();
}

void QuibContextBase::RequestFeaturesGroupSwitchOnNextRun(std::optional<int> groupId) {
    SystemsContext().RequestSwitchOnNextRun(groupId);
}

std::optional<int> QuibContextBase::ActiveFeaturesGroupId() const {
    return SystemsContext().ActiveGroupId();
}

void QuibContextBase::AddInjectorSources() {
    using S = QuibInjector::ESource;
    _injector.AddSource(S::Service, *_services);
    for (S source :
         {S::SignalRead, S::SignalWrite, S::NfSignalRead, S::NfSignalWrite, S::DataGet, S::DataFull})
        _injector.AddSource(source, _pools);
    _injector.AddSource(S::Ecs, *this);
    for (S source : {S::CompGet, S::CompFull, S::Filter})
        _injector.AddSource(source, _ecs);
}

// Empties components and pools between groups; services and system objects stay, so whatever they
// hold in their own fields survives the switch.
void QuibContextBase::OnFeaturesGroupSwitch() {
    _pools.Clear();
    _ecs.Clear();
}

} // namespace Quib
