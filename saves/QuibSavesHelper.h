#pragma once
#include <filesystem>

namespace Quib {

// What the saves ask of the platform: the application's files folder and its free space.
class QuibSavesHelper {
public:
    static std::filesystem::path GetPath();
    // Free space of `folder` in mebibytes; throws std::filesystem::filesystem_error.
    static float GetSpaceMb(const std::filesystem::path& folder);
};

} // namespace Quib
