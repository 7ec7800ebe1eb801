#pragma once

#include <string>
#include <vector>

namespace Game {

struct ConfigsCtx;
class ModelsCtx;

// Saved progress can name things the current data no longer has (a shorter area list, fewer levels).
// Start-up runs this after loading: each such index moves to the nearest valid value, with a warning
// line, so that one stale save does not fail every start.
class ProgressRepair {
public:
    // The models must be completed (FixNulls). Logs and returns the warning lines, none when all was valid.
    static std::vector<std::string> Repair(ModelsCtx& models, const ConfigsCtx& configs);
};

} // namespace Game
