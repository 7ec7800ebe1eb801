#pragma once
#include <functional>
#include <string_view>

namespace Engine {

enum class ELogType { Log, Warning, Error, Exception };

// The engine's log: every line goes to the subscribers in subscription order and,
// unless silenced, to stderr. Subscribe and Unsubscribe are main-thread only; a Write
// from another thread is handed to the main thread (MainThreadDispatcher) and
// delivered at the next frame.
class LogStream {
public:
    using Subscriber = std::function<void(std::string_view message, std::string_view stack, ELogType type)>;

    // Returns an id for Unsubscribe; ids are never reused.
    static int Subscribe(Subscriber subscriber);
    // Safe from inside a subscriber; unknown ids are ignored.
    static void Unsubscribe(int id);
    static void Write(ELogType type, std::string_view message, std::string_view stack = {});

    // The main thread is the one that first used the log; the App binds it explicitly.
    static void BindMainThread();
    static void SetEcho(bool echo);
    static bool Echo();

    static std::string_view TypeName(ELogType type);
};

} // namespace Engine
