#pragma once
#include "saves/IQuibSaveModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Quib {

// Named fixes that run, in the order added, over every model the saver loads.
class QuibPatcher {
public:
    using PatchFunc = std::function<bool(IQuibSaveModel&)>;

    struct Patch {
        std::string Name;
        PatchFunc Func; // true when the patch changed the model
    };

    void AddPatch(std::string name, PatchFunc func);
    // Runs every patch; log lists the applied ones, then "done; ". An exception from a
    // patch leaves at once and reaches the caller.
    void ApplyPatches(IQuibSaveModel& model, std::string& log) const;

private:
    std::vector<Patch> _patches;
};

} // namespace Quib
