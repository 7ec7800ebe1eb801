#include "modules/Common/Logs/ModulesLogger.h"

#include <array>
#include <vector>

namespace KestroModules::Common::Logs {

namespace {

struct Subscriber {
    int Id = 0;
    ModulesLogger::Handler Fn;
};

struct State {
    ELogLevel Level = ELogLevel::Error;
    std::array<std::vector<Subscriber>, 5> Events;
    int LastId = 0;
};

// The one logger of the process, as the modules expect it.
State& Shared() {
    static State state;
    return state;
}

void Raise(ModulesLogger::EEvent event, ELogTag tag, std::string_view msg) {
    auto& list = Shared().Events[static_cast<std::size_t>(event)];
    if (list.empty()) return;
    // A handler may subscribe or unsubscribe: call the ones there were.
    const std::vector<Subscriber> now = list;
    for (const auto& s : now)
        if (s.Fn) s.Fn(tag, msg);
}

} // namespace

void ModulesLogger::Init(ELogLevel logLevel) {
    for (auto& list : Shared().Events)
        list.clear();
    Shared().Level = logLevel;
}

ELogLevel ModulesLogger::LogLevel() {
    return Shared().Level;
}

int ModulesLogger::Subscribe(EEvent event, Handler handler) {
    auto& s = Shared();
    s.Events[static_cast<std::size_t>(event)].push_back({++s.LastId, std::move(handler)});
    return s.LastId;
}

void ModulesLogger::Unsubscribe(EEvent event, int id) {
    std::erase_if(Shared().Events[static_cast<std::size_t>(event)],
                  [id](const Subscriber& s) { return s.Id == id; });
}

void ModulesLogger::Error(ELogTag tag, std::string_view msg) {
    Raise(EEvent::Error, tag, msg);
}

void ModulesLogger::Warning(ELogTag tag, std::string_view msg) {
    if (IsOn(ELogLevel::Warning)) Raise(EEvent::Warning, tag, msg);
}

void ModulesLogger::Info(ELogTag tag, std::string_view msg) {
    if (IsOn(ELogLevel::Info)) Raise(EEvent::Info, tag, msg);
}

void ModulesLogger::Verbose(ELogTag tag, std::string_view msg) {
    if (IsOn(ELogLevel::Verbose)) Raise(EEvent::Verbose, tag, msg);
}

void ModulesLogger::Dummy(ELogTag tag, std::string_view msg) {
    Raise(EEvent::Dummy, tag, msg);
}

} // namespace KestroModules::Common::Logs
