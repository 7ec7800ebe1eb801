/*
 * Declares the group as a set of parallel lists of borrowed pointers plus two state flags. The
 * systems must outlive the group, which never deletes them.
 */
#pragma once

#include "framework/Systems/IQuibSystem.h"

#include <span>
#include <vector>

namespace Quib {

// The systems of one features group in final order, filed once by the passes they take part in.
class QuibSystemsGroup {
public:
    QuibSystemsGroup() = default;
    QuibSystemsGroup(const QuibSystemsGroup&) = delete;
    QuibSystemsGroup& operator=(const QuibSystemsGroup&) = delete;

    QuibSystemsGroup& AddSystem(IQuibSystem& system);

    void TryInitSystems(IQuibSystemsInitData& initData);
    void ResumeSystems(IQuibSystemsInitData& initData);
    void PauseSystems();
    void RunSystems();

    // The span views the group's own vector, so a later AddSystem may invalidate it.
    std::span<IQuibSystem* const> AllSystem() const { return _allSystems; }
    bool IsInited() const { return _isInited; }
    bool IsActive() const { return _isActive; }

private:
    void ThrowIfNotInited() const;

    std::vector<IQuibSystem*> _allSystems;
    // One system may appear in several of these lists, or in none.
    std::vector<IQuibInitSystem*> _initSystems;
    std::vector<IQuibRunSystem*> _runSystems;
    std::vector<IQuibPauseSystem*> _pauseSystems;
    std::vector<IQuibResumeSystem*> _resumeSystems;
    // Never returns to false, unlike _isActive, which follows each resume and pause.
    bool _isInited = false;
    bool _isActive = false;
};

} // namespace Quib
