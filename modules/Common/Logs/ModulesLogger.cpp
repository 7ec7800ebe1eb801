#include "modules/Common/Logs/ModulesLogger.h"

#include <array>
#include <memory>
#include <vector>

namespace KestroModules::Common::Logs {

namespace {

struct Subscriber {
    int Id = 0;
    // Shared, so a raise can keep a handler alive while it unsubscribes itself.
    std::shared_ptr<const ModulesLogger::Handler> Fn;
};

struct State {
    ELogLevel Level = ELogLevel::Error;
    std::array<std::vector<Subscriber>, 5> Events;
    int LastId = 0;
    int RaiseDepth = 0; // > 0: removals wait, so the lists being walked keep their places
};

// The one logger of the process, as the modules expect it.
State& Shared() {
    static State state;
    return state;
}

void DropRemoved(State& s) {
    for (auto& list : s.Events)
        std::erase_if(list, [](const Subscriber& sub) { return sub.Fn == nullptr; });
}

// Walks the list in place rather than a copy of it, so a line allocates nothing: a handler
// subscribed meanwhile hears the next line, one unsubscribed meanwhile hears no more.
void Raise(ModulesLogger::EEvent event, ELogTag tag, std::string_view msg) {
    auto& s = Shared();
    auto& list = s.Events[static_cast<std::size_t>(event)];
    if (list.empty()) return;
    ++s.RaiseDepth;
    struct Done {
        State& S;
        ~Done() {
            if (--S.RaiseDepth == 0) DropRemoved(S);
        }
    } done{s};
    for (std::size_t i = 0, count = list.size(); i < count && i < list.size(); ++i) {
        const auto fn = list[i].Fn;
        if (fn && *fn) (*fn)(tag, msg);
    }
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
    s.Events[static_cast<std::size_t>(event)].push_back(
        {++s.LastId, std::make_shared<const Handler>(std::move(handler))});
    return s.LastId;
}

void ModulesLogger::Unsubscribe(EEvent event, int id) {
    auto& s = Shared();
    for (auto& sub : s.Events[static_cast<std::size_t>(event)])
        if (sub.Id == id) sub.Fn = nullptr;
    if (s.RaiseDepth == 0) DropRemoved(s);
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
