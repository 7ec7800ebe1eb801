/*
 * Keeps all preferences in one in-memory JSON object that is read once at construction and written
 * back whole after each change. Getters go through Find and check the stored type before
 * converting, so a hand-edited file yields defaults instead of exceptions. Setters change memory
 * first and then call Save, so a value whose write failed is still readable and goes out with the
 * next successful save.
 */
#include "engine/Preferences.h"

#include "engine/DurableFile.h"
#include "engine/LogStream.h"
#include "engine/Paths.h"

#include <cmath>
#include <limits>
#include <span>

namespace Engine {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

Preferences& Preferences::Default() {
    static Preferences prefs(Paths::PersistentData() / "prefs.json");
    return prefs;
}

void Preferences::Load() {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone goes on to the read
    // instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_file, ec))) return;
    std::string text;
    try {
        text = DurableFile::ReadText(_file, MaxFileBytes);
    } catch (const std::exception& e) {
        LogStream::Write(ELogType::Warning, "preferences: cannot read " + _file.string() + " (" + e.what() +
                                                "), starting empty");
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // `_values` is still the empty object here, and the bad file stays on disk until the next set
    // or delete replaces it.
    if (parsed.is_discarded() || !parsed.is_object()) {
        LogStream::Write(ELogType::Warning, "preferences: " + _file.string() + " is corrupt, starting empty");
        return;
    }
    // A flat table of keys: a nested value is no preference, and writing deep nesting back
    // would overflow the stack or grow the file on every save.
    std::size_t dropped = 0;
    // erase returns the following element, so the iterator advances by hand only when nothing was
    // removed.
    for (auto it = parsed.begin(); it != parsed.end();) {
        if (it->is_structured()) {
            it = parsed.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    // Must come before the Save below, which writes `_values`; the other way round the file would
    // be replaced by an empty table.
    _values = std::move(parsed);
    if (dropped > 0) {
        LogStream::Write(ELogType::Warning, "preferences: " + _file.string() + " held " +
                                                std::to_string(dropped) + " nested value(s), dropped");
        Save();
    }
}

void Preferences::Save() {
    // Keys are stored as given, so one with invalid UTF-8 can reach this dump; the default handler
    // would throw on it.
    const std::string text = _values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    const std::filesystem::path dir = _file.parent_path();
    std::error_code ec;
    // The error code is not checked: if the folder is still absent, the write below fails and is
    // reported there.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    try {
        DurableFile::WriteAtomically(_file, std::as_bytes(std::span(text.data(), text.size())));
    } catch (const std::exception& e) {
        // Warns on the first failure of a run; a successful write clears the flag, so a later
        // failure is reported again.
        if (!_writeFailing)
            LogStream::Write(ELogType::Warning,
                             "preferences: cannot write " + _file.string() + ": " + e.what());
        _writeFailing = true;
        return;
    }
    _writeFailing = false;
}

// The pointer leads into `_values`, so use it before the next set or delete.
const nlohmann::json* Preferences::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int def) const {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_number_integer()) return def;
    // A hand-edited file may hold a number outside int's range.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : def;
    }
    const auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(i);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
    Save();
}

float Preferences::GetFloat(std::string_view key, float def) const {
    const nlohmann::json* v = Find(key);
    // A whole number written without a decimal point, such as 1, parses as an integer and so gives
    // the default.
    if (v == nullptr || !v->is_number_float()) return def;
    const double d = v->get<double>();
    // Converting a double beyond float's range, such as 1e300, would be undefined behaviour.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(d);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        LogStream::Write(ELogType::Warning, "preferences: refusing non-finite value for " + std::string(key));
        return;
    }
    _values[std::string(key)] = value;
    Save();
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_string()) return std::string(def);
    return v->get<std::string>();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Invalid UTF-8 is stored as it will read back after a restart: with U+FFFD in place.
    const std::string clean =
        nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    _values[std::string(key)] = nlohmann::json::parse(clean);
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // An absent key costs no file write.
    if (it == _values.end()) return;
    _values.erase(it);
    Save();
}

void Preferences::DeleteAll() {
    // The file is kept and rewritten as an empty object, not removed.
    _values = nlohmann::json::object();
    Save();
}

} // namespace Engine
