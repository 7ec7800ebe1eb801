/*
 * Holds the groups by id and moves activity from one to another. A request is only recorded; the
 * next Run performs the switch and then runs the active group, if there is one. Groups must
 * therefore be added before the Run that switches to them.
 */
#include "framework/Systems/QuibSystemsContext.h"

#include "framework/Common/Error.h"

#include <fmt/format.h>

namespace Quib {

QuibSystemsContext::QuibSystemsContext(IQuibSystemsInitData& systemsInitData,
                                       std::function<void()> cbOnSwitch)
    : _systemsInitData(systemsInitData), _cbOnSwitch(std::move(cbOnSwitch)) {}

QuibSystemsGroup& QuibSystemsContext::AddGroup(int groupId) {
    auto [it, added] = _groups.try_emplace(groupId, nullptr);
    if (!added) throw Error(fmt::format("Group with id {0} already exists.", groupId));
    it->second = std::make_unique<QuibSystemsGroup>();
    return *it->second;
}

void QuibSystemsContext::RequestSwitchOnNextRun(std::optional<int> groupId) {
    _requestedGroupId = groupId;
    _hasPendingSwitch = true;
}

void QuibSystemsContext::Run() {
    // A request made by a system during this Run sets the flag again and waits for the next one.
    if (_hasPendingSwitch) {
        // Cleared first: a switch that fails still counts as handled.
        _hasPendingSwitch = false;
        PerformSwitch(_requestedGroupId);
    }
    if (_activeGroup) _activeGroup->RunSystems();
}

std::span<IQuibSystem* const> QuibSystemsContext::GetAllSystems(int groupId) const {
    auto found = _groups.find(groupId);
    if (found == _groups.end())
        throw Error(fmt::format("The given key '{0}' was not present in the dictionary.", groupId));
    return found->second->AllSystem();
}

// Going from group 1 to group 2 pauses 1, calls the callback, initialises 2 if this is its first
// activation, then resumes 2. Asking for the group already active does nothing, not even the
// callback; an empty id stops after the callback with no group active.
void QuibSystemsContext::PerformSwitch(std::optional<int> groupId) {
    if (groupId == _activeGroupId) return;
    if (_activeGroup) {
        QuibSystemsGroup* old = _activeGroup;
        // Dropped before pausing, so if a Pause throws, later Runs don't run a half-paused group.
        _activeGroup = nullptr;
        old->PauseSystems();
    }
    if (_cbOnSwitch) _cbOnSwitch();
    _activeGroupId = groupId;
    if (!groupId) return;
    auto found = _groups.find(*groupId);
    if (found == _groups.end()) throw Error(fmt::format("group {0} does not exist", *groupId));
    _activeGroup = found->second.get();
    _activeGroup->TryInitSystems(_systemsInitData);
    _activeGroup->ResumeSystems(_systemsInitData);
}

} // namespace Quib
