#pragma once
#include "debugconsole/Logger/ELogType.h"
#include "debugconsole/Logger/LogItem.h"
#include "debugconsole/Logger/QuibLoggerConfig.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Quib {

// The game's one logger. A line is tagged with any enumeration value; its text is the
// member's name, found through an `EnumName(value)` function next to the enumeration
// (argument-dependent lookup), or the number for a value without a name. Accepted
// lines reach, on the main thread and in this order, the engine's log stream, the log
// file (optional), the custom listeners and later subscribers. Lines from other threads
// are handed to the main thread and delivered at the next frame. Lines logged before
// the first Init are dropped.
class QuibLogger {
public:
    using Listener = std::function<void(const LogItem&)>;

    // (Re)builds every link and drops every subscriber, the debug console's too.
    // The calling thread becomes the main thread.
    static void Init(const QuibLoggerConfig& config);

    template <class T>
    requires std::is_enum_v<T>
    static void Verb(T tag, std::string_view msg) { Log(ELogType::Verbose, tag, msg); }
    template <class T>
    requires std::is_enum_v<T>
    static void Info(T tag, std::string_view msg) { Log(ELogType::Info, tag, msg); }
    template <class T>
    requires std::is_enum_v<T>
    static void Warn(T tag, std::string_view msg) { Log(ELogType::Warning, tag, msg); }
    template <class T>
    requires std::is_enum_v<T>
    static void Err(T tag, std::string_view msg) { Log(ELogType::Error, tag, msg); }

    // Writes the file link's pending lines now; nothing without a file link. I/O errors
    // are reported once on the engine's log stream, never thrown.
    static void SaveToFile();
    static std::optional<std::filesystem::path> GetFilePath();
    // Binds (or, with null, unbinds) custom link idx. Throws std::logic_error without
    // custom links and std::out_of_range for a bad index.
    static void SetCustomListener(int idx, Listener cb);

    // The application was paused (true) or resumed: a pause writes the pending lines,
    // since the process may be ended without further notice.
    static void OnApplicationPause(bool isPaused);
    // For the fatal-error path: delivers lines still waiting for the main thread, then
    // writes the file. Main thread; never throws.
    static void FlushOnFatalError() noexcept;

    // The internal log event, for the logger's links and the debug console.
    // Subscribers are called in subscription order; ids are never reused.
    static int SubscribeEvLog(Listener listener);
    static void UnsubscribeEvLog(int id);

private:
    template <class T> static void Log(ELogType type, T tag, std::string_view msg) {
        if (!IsAccepted(type)) return;
        Deliver(type, TagText(tag), msg);
    }

    template <class T> static std::string_view TagText(T tag) {
        using U = std::underlying_type_t<T>;
        auto raw = static_cast<std::uint64_t>(static_cast<U>(tag));
        return CachedTagText(std::type_index(typeid(T)), raw, [tag]() -> std::string {
            if constexpr (requires { EnumName(tag); }) {
                std::string_view name = EnumName(tag);
                if (!name.empty()) return std::string(name);
            }
            return std::to_string(static_cast<U>(tag));
        });
    }

    static bool IsAccepted(ELogType type);
    // The text stays where it is until the next Init.
    static std::string_view CachedTagText(std::type_index type, std::uint64_t value,
                                          const std::function<std::string()>& make);
    static void Deliver(ELogType type, std::string_view tag, std::string_view msg);
    static void DeliverNow(const LogItem& item);
    static void Drain(std::uint64_t generation);
};

} // namespace Quib
