#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file operations of the files the game keeps (saves, preferences, logs) and reads
// (data). Files from outside are hostile until checked: only regular files are opened (a
// FIFO or a device never blocks the game) and temporary files are created under a fresh
// name, never through a planted link. Every failure throws an exception whose what()
// names the file and the cause.
class DurableFile {
public:
    // The file's bytes; refused unread when it is not a regular file or is larger than maxBytes.
    static std::vector<std::byte> Read(const std::filesystem::path& file, std::size_t maxBytes);
    static std::string ReadText(const std::filesystem::path& file, std::size_t maxBytes);

    // Replaces `file` so that a crash at any moment leaves either the old or the new
    // contents: write a fresh temporary file in the same folder (O_EXCL | O_NOFOLLOW),
    // fsync it, rename it over the target, fsync the folder. On failure before the rename
    // the target is untouched and the temporary file is removed.
    // With timesOf, the new file takes that file's last-write time (a copy that keeps its age).
    static void WriteAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes,
                                const std::filesystem::path& timesOf = {});

    // Appends `pending` to a regular file, created when missing; refuses anything else.
    // What was written leaves `pending` at once, so a retry after a failure never doubles it.
    static void Append(const std::filesystem::path& file, std::string& pending);

    // True when something that is not a regular file stands at `file` (a folder, a link,
    // a FIFO, a device); false when nothing is there or it is a regular file.
    static bool IsOtherThanRegular(const std::filesystem::path& file);

    // Renames `file` to "<name>.unreadable-YYYYMMDD-HHMMSS" (plus "-N" when taken) in
    // its folder and returns the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);
};

} // namespace Engine
