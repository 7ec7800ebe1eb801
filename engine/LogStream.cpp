#include "engine/LogStream.h"

#include "engine/MainThreadDispatcher.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    int Id = 0;
    LogStream::Subscriber Fn;
    bool Removed = false;
};

struct State {
    std::vector<Entry> Subscribers;
    std::vector<Entry> Pending; // subscribed during a write
    int NextId = 1;
    int WriteDepth = 0; // > 0 while subscribers are being called
    bool HasRemoved = false;
    bool Echo = true;
    std::atomic<std::thread::id> Main{std::this_thread::get_id()};
};

State& S() {
    static State state;
    return state;
}

// Structural changes wait until no write is walking the list, so a running
// subscriber is never moved or destroyed under its own feet.
void Settle(State& s) {
    if (s.WriteDepth > 0) return;
    if (s.HasRemoved) std::erase_if(s.Subscribers, [](const Entry& e) { return e.Removed; });
    s.HasRemoved = false;
    for (Entry& e : s.Pending)
        if (!e.Removed) s.Subscribers.push_back(std::move(e));
    s.Pending.clear();
}

} // namespace

int LogStream::Subscribe(Subscriber subscriber) {
    State& s = S();
    const int id = s.NextId++;
    if (!subscriber) return id;
    (s.WriteDepth > 0 ? s.Pending : s.Subscribers).push_back({id, std::move(subscriber), false});
    return id;
}

void LogStream::Unsubscribe(int id) {
    State& s = S();
    const auto match = [id](const Entry& e) { return e.Id == id; };
    for (auto* list : {&s.Subscribers, &s.Pending}) {
        auto it = std::find_if(list->begin(), list->end(), match);
        if (it == list->end()) continue;
        it->Removed = true;
        s.HasRemoved = true;
    }
    Settle(s);
}

void LogStream::Write(ELogType type, std::string_view message, std::string_view stack) {
    State& s = S();
    if (std::this_thread::get_id() != s.Main.load()) {
        // Subscribers are main-thread code: a line from elsewhere waits for the next drain.
        MainThreadDispatcher::Post(
            [type, m = std::string(message), st = std::string(stack)] { Write(type, m, st); });
        return;
    }
    if (s.Echo) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(TypeName(type).size()), TypeName(type).data(),
                     static_cast<int>(message.size()), message.data());
        if (!stack.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(stack.size()), stack.data());
    }
    ++s.WriteDepth;
    struct DepthGuard {
        State& St;
        ~DepthGuard() {
            --St.WriteDepth;
            Settle(St);
        }
    } guard{s};
    // Subscribers added during this write see the next line, not this one.
    for (Entry& e : s.Subscribers)
        if (!e.Removed) e.Fn(message, stack, type);
}

void LogStream::BindMainThread() {
    S().Main.store(std::this_thread::get_id());
}

void LogStream::SetEcho(bool echo) {
    S().Echo = echo;
}
bool LogStream::Echo() {
    return S().Echo;
}

std::string_view LogStream::TypeName(ELogType type) {
    switch (type) {
    case ELogType::Log:
        return "Log";
    case ELogType::Warning:
        return "Warning";
    case ELogType::Error:
        return "Error";
    case ELogType::Exception:
        return "Exception";
    }
    return "Log";
}

} // namespace Engine
