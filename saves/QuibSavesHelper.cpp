#include "saves/QuibSavesHelper.h"

#include "engine/Paths.h"

#include <system_error>

namespace Quib {

std::filesystem::path QuibSavesHelper::GetPath() {
    // A folder that cannot be resolved (no permission on the way) is used as it is; the
    // first file operation reports what is wrong with it.
    auto files = Engine::Paths::Files();
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(files, ec);
    return ec ? files : canonical;
}

float QuibSavesHelper::GetSpaceMb(const std::filesystem::path& folder) {
    auto info = std::filesystem::space(folder);
    return static_cast<float>(static_cast<double>(info.available) / 1048576.0);
}

} // namespace Quib
