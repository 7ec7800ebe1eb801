#pragma once

#include "framework/Systems/QuibSystemsGroup.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace Quib {

// The systems groups of a context, the active one and the pending switch request.
class QuibSystemsContext {
public:
    QuibSystemsContext(IQuibSystemsInitData& systemsInitData, std::function<void()> cbOnSwitch);
    QuibSystemsContext(const QuibSystemsContext&) = delete;
    QuibSystemsContext& operator=(const QuibSystemsContext&) = delete;

    QuibSystemsGroup& AddGroup(int groupId);
    // The switch happens at the start of the next Run; a later request replaces an earlier one.
    void RequestSwitchOnNextRun(std::optional<int> groupId);
    void Run();
    std::span<IQuibSystem* const> GetAllSystems(int groupId) const;

    std::optional<int> ActiveGroupId() const { return _activeGroupId; }

private:
    void PerformSwitch(std::optional<int> groupId);

    std::map<int, std::unique_ptr<QuibSystemsGroup>> _groups;
    IQuibSystemsInitData& _systemsInitData;
    std::function<void()> _cbOnSwitch;
    QuibSystemsGroup* _activeGroup = nullptr;
    bool _hasPendingSwitch = false;
    std::optional<int> _requestedGroupId;
    std::optional<int> _activeGroupId;
};

} // namespace Quib
