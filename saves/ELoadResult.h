#pragma once
#include <cstdint>
#include <string_view>

namespace Quib {

// What a load found; the values are part of the game's analytics and logs.
enum class ELoadResult : std::int32_t {
    MainLoaded = 0,
    BackupNewerLoaded = 1,
    BackupNewerFailedMainLoaded = 2,
    MainFailedBackupLoaded = 3,
    MainFailedBackupFailed = 4,
    NoSaves = 5,
};

// The member's name; empty for a value without one.
constexpr std::string_view EnumName(ELoadResult value) {
    switch (value) {
    case ELoadResult::MainLoaded:
        return "MainLoaded";
    case ELoadResult::BackupNewerLoaded:
        return "BackupNewerLoaded";
    case ELoadResult::BackupNewerFailedMainLoaded:
        return "BackupNewerFailedMainLoaded";
    case ELoadResult::MainFailedBackupLoaded:
        return "MainFailedBackupLoaded";
    case ELoadResult::MainFailedBackupFailed:
        return "MainFailedBackupFailed";
    case ELoadResult::NoSaves:
        return "NoSaves";
    }
    return {};
}

} // namespace Quib
