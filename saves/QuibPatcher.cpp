/*
 * Keeps patches in a list and runs them in order on one model, so a later patch sees what earlier
 * ones changed.
 */
#include "saves/QuibPatcher.h"

#include <utility>

namespace Quib {

void QuibPatcher::AddPatch(std::string name, PatchFunc func) {
    _patches.push_back({std::move(name), std::move(func)});
}

void QuibPatcher::ApplyPatches(IQuibSaveModel& model, std::string& log) const {
    log.clear();
    for (const auto& patch : _patches) {
        if (patch.Func(model)) log += "applied " + patch.Name + "; ";
    }
    log += "done; ";
}

} // namespace Quib
