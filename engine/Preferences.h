#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

// Typed key-value store backed by one JSON object file. Every set or delete
// replaces the file atomically (temporary file in the same folder, fsync, rename),
// so a crash mid-write leaves either the old or the new file. A missing file is an
// empty store; an unreadable or corrupt one (or anything but a regular file) is reported
// once on the LogStream as a warning and treated as empty. The store is a flat table:
// nested values in the file are reported and dropped. A getter whose key holds another type returns the
// default. Main thread only.
class Preferences {
public:
    // A preferences file is a few hundred bytes; anything much larger is not ours.
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Paths::PersistentData() / "prefs.json", opened on first use.
    static Preferences& Default();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float def = 0) const;
    // JSON has no NaN or infinity: such a value is refused with a warning.
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void Save();
    const nlohmann::json* Find(std::string_view key) const;

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    bool _writeFailing = false; // report a failing disk once, not on every set
};

} // namespace Engine
