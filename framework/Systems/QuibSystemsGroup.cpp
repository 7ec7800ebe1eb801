/*
 * Sorts systems into one list per pass and walks those lists in the order the systems were added.
 * Two flags guard the sequence: add, initialise once, then alternate resume and pause, with runs
 * in between. A call out of turn throws, except a repeated TryInitSystems, which returns quietly.
 */
#include "framework/Systems/QuibSystemsGroup.h"

#include "framework/Common/Error.h"

namespace Quib {
namespace {

template <class Pass> void FileInto(std::vector<Pass*>& list, IQuibSystem& system) {
    // The pass classes are unrelated to IQuibSystem, so this casts across the object; a system
    // lacking the pass yields null and is left out.
    if (auto* pass = dynamic_cast<Pass*>(&system)) list.push_back(pass);
}

} // namespace

QuibSystemsGroup& QuibSystemsGroup::AddSystem(IQuibSystem& system) {
    // A system added later would miss its Init.
    if (_isInited) throw Error("Impossible to add system if systems of the group is already inited.");
    _allSystems.push_back(&system);
    FileInto(_initSystems, system);
    FileInto(_runSystems, system);
    FileInto(_pauseSystems, system);
    FileInto(_resumeSystems, system);
    return *this;
}

void QuibSystemsGroup::TryInitSystems(IQuibSystemsInitData& initData) {
    if (_isInited) return;
    _isInited = true;
    for (IQuibInitSystem* system : _initSystems)
        system->Init(initData);
}

void QuibSystemsGroup::ResumeSystems(IQuibSystemsInitData& initData) {
    ThrowIfNotInited();
    if (_isActive) throw Error("Group is already active!");
    _isActive = true;
    for (IQuibResumeSystem* system : _resumeSystems)
        system->Resume(initData);
}

void QuibSystemsGroup::PauseSystems() {
    ThrowIfNotInited();
    if (!_isActive) throw Error("Group is already inactive!");
    // Set before the loop, so the group already counts as inactive while its systems pause.
    _isActive = false;
    for (IQuibPauseSystem* system : _pauseSystems)
        system->Pause();
}

void QuibSystemsGroup::RunSystems() {
    ThrowIfNotInited();
    if (!_isActive) throw Error("Group is inactive!");
    for (IQuibRunSystem* system : _runSystems)
        system->Run();
}

void QuibSystemsGroup::ThrowIfNotInited() const {
    if (!_isInited) throw Error("Group is not inited!");
}

} // namespace Quib
