#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

// Whole-file operations of the files the game keeps (saves, preferences). Every failure
// throws an exception whose what() names the file and the cause.
class DurableFile {
public:
    // The file's bytes; refused unread when it is larger than maxBytes.
    static std::vector<std::byte> Read(const std::filesystem::path& file, std::size_t maxBytes);

    // Replaces `file` so that a crash at any moment leaves either the old or the new
    // contents: write "<name>.tmp" in the same folder, fsync it, rename it over the
    // target, fsync the folder. On failure before the rename the target is untouched
    // and the temporary file is removed.
    static void WriteAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes);

    // Renames `file` to "<name>.unreadable-YYYYMMDD-HHMMSS" (plus "-N" when taken) in
    // its folder and returns the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);
};

} // namespace Engine
