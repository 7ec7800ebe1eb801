#include "saves/QuibSavesHelper.h"

#include "engine/Paths.h"

namespace Quib {

std::filesystem::path QuibSavesHelper::GetPath() {
    return std::filesystem::weakly_canonical(Engine::Paths::Files());
}

float QuibSavesHelper::GetSpaceMb(const std::filesystem::path& folder) {
    auto info = std::filesystem::space(folder);
    return static_cast<float>(static_cast<double>(info.available) / 1048576.0);
}

} // namespace Quib
