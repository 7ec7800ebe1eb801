#include "debugconsole/Logger/QuibLogger.h"

#include "debugconsole/Logger/QuibLoggerLinkCustom.h"
#include "debugconsole/Logger/QuibLoggerLinkEngineConsole.h"
#include "debugconsole/Logger/QuibLoggerLinkFile.h"
#include "engine/LogStream.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Tasks/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace Quib {
namespace {

// Above every level: nothing passes before the first Init.
constexpr auto NotInited = static_cast<std::int32_t>(ELogType::Error) + 1;

struct Subscriber {
    int Id;
    std::shared_ptr<const QuibLogger::Listener> Listener; // null once unsubscribed mid-delivery
};

struct LoggerState {
    LoggerState() {
        // The file link's task lives in the scheduler and links write to the log stream:
        // both must outlive this state at exit, so they are made first.
        (void)Engine::Scheduler::WaitingCount();
        (void)Engine::LogStream::Echo();
    }
    ~LoggerState() {
        // Links unsubscribe through this state; release them while all of it is alive.
        LinksCustom.clear();
        LinkFile.reset();
        LinkEngineConsole.reset();
    }
    LoggerState(const LoggerState&) = delete;
    LoggerState& operator=(const LoggerState&) = delete;

    // Read on any thread.
    std::atomic<std::int32_t> MinimalLogType{NotInited};
    std::atomic<std::thread::id> MainThread{};

    std::mutex TagMutex;
    std::map<std::pair<std::type_index, std::uint64_t>, std::string> TagToStr;

    // The hand-off from other threads; one lock guards the queue and the mark.
    std::mutex DelayedMutex;
    std::deque<LogItem> DelayedLogs;
    bool IsDelayedLogsTaskRunning = false;
    std::uint64_t Generation = 0;

    // Main thread only.
    std::vector<Subscriber> EvLog;
    int LastSubscriberId = 0;
    int DeliveryDepth = 0;
    // The line being delivered on the main thread, its text buffers kept for the next line.
    std::optional<LogItem> Current;
    std::unique_ptr<QuibLoggerLinkEngineConsole> LinkEngineConsole;
    std::unique_ptr<QuibLoggerLinkFile> LinkFile;
    std::vector<std::unique_ptr<QuibLoggerLinkCustom>> LinksCustom;
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

} // namespace

void QuibLogger::Init(const QuibLoggerConfig& config) {
    auto& s = State();
    s.EvLog.clear();
    s.MainThread = std::this_thread::get_id();
    {
        std::lock_guard lock(s.DelayedMutex);
        s.DelayedLogs.clear();
        s.IsDelayedLogsTaskRunning = false;
        ++s.Generation; // a drain posted for the old queue finds nothing to do
    }
    s.MinimalLogType = static_cast<std::int32_t>(config.MinimalLogType);
    {
        std::lock_guard lock(s.TagMutex);
        s.TagToStr.clear();
    }
    if (s.LinkEngineConsole) s.LinkEngineConsole->Release();
    s.LinkEngineConsole = std::make_unique<QuibLoggerLinkEngineConsole>(config.UseEngineConsoleLevels);
    if (s.LinkFile) s.LinkFile->Release();
    s.LinkFile.reset();
    if (config.IsWriteIntoFile)
        s.LinkFile = std::make_unique<QuibLoggerLinkFile>(config.WriteIntoFileInterval);
    for (auto& link : s.LinksCustom)
        link->Release();
    s.LinksCustom.clear();
    for (int i = 0; i < config.CustomListenersCount; ++i)
        s.LinksCustom.push_back(std::make_unique<QuibLoggerLinkCustom>());
}

bool QuibLogger::IsAccepted(ELogType type) {
    return State().MinimalLogType.load(std::memory_order_relaxed) <= static_cast<std::int32_t>(type);
}

std::string_view QuibLogger::CachedTagText(std::type_index type, std::uint64_t value,
                                           const std::function<std::string()>& make) {
    auto& s = State();
    std::lock_guard lock(s.TagMutex);
    auto key = std::make_pair(type, value);
    auto found = s.TagToStr.find(key);
    if (found == s.TagToStr.end()) found = s.TagToStr.emplace(key, make()).first;
    return found->second;
}

void QuibLogger::Deliver(ELogType type, std::string_view tag, std::string_view msg) {
    auto& s = State();
    const auto now = std::chrono::system_clock::now();
    if (std::this_thread::get_id() == s.MainThread.load()) {
        if (s.DeliveryDepth > 0) {
            // A listener logs: the outer line is still in use.
            DeliverNow(LogItem(now, type, std::string(tag), std::string(msg)));
            return;
        }
        if (!s.Current) s.Current.emplace(now, type, std::string(), std::string());
        LogItem& item = *s.Current;
        item.Time = now;
        item.Type = type;
        item.Tag.assign(tag);
        item.Msg.assign(msg);
        DeliverNow(item);
        return;
    }
    LogItem item(now, type, std::string(tag), std::string(msg));
    bool schedule = false;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(s.DelayedMutex);
        s.DelayedLogs.push_back(std::move(item));
        if (!s.IsDelayedLogsTaskRunning) {
            s.IsDelayedLogsTaskRunning = true;
            schedule = true;
        }
        generation = s.Generation;
    }
    if (schedule) Engine::MainThreadDispatcher::Post([generation] { Drain(generation); });
}

void QuibLogger::Drain(std::uint64_t generation) {
    auto& s = State();
    for (;;) {
        std::optional<LogItem> item;
        {
            std::lock_guard lock(s.DelayedMutex);
            if (s.Generation != generation) return;
            if (s.DelayedLogs.empty()) {
                s.IsDelayedLogsTaskRunning = false;
                return;
            }
            item.emplace(std::move(s.DelayedLogs.front()));
            s.DelayedLogs.pop_front();
        }
        try {
            DeliverNow(*item);
        } catch (...) {
            // The error goes to the dispatcher, which reports it; what is left is
            // delivered at the next frame rather than stranded.
            bool again = false;
            {
                std::lock_guard lock(s.DelayedMutex);
                if (s.Generation == generation) {
                    again = !s.DelayedLogs.empty();
                    s.IsDelayedLogsTaskRunning = again;
                }
            }
            if (again) Engine::MainThreadDispatcher::Post([generation] { Drain(generation); });
            throw;
        }
    }
}

void QuibLogger::DeliverNow(const LogItem& item) {
    auto& s = State();
    ++s.DeliveryDepth;
    struct Done {
        LoggerState& S;
        ~Done() {
            if (--S.DeliveryDepth == 0)
                std::erase_if(S.EvLog, [](const Subscriber& sub) { return sub.Listener == nullptr; });
        }
    } done{s};
    // Subscribers added during the delivery get the next item, not this one.
    for (std::size_t i = 0, count = s.EvLog.size(); i < count && i < s.EvLog.size(); ++i) {
        auto listener = s.EvLog[i].Listener; // keeps it alive if it unsubscribes itself
        if (listener) (*listener)(item);
    }
}

int QuibLogger::SubscribeEvLog(Listener listener) {
    auto& s = State();
    s.EvLog.push_back({++s.LastSubscriberId, std::make_shared<const Listener>(std::move(listener))});
    return s.LastSubscriberId;
}

void QuibLogger::UnsubscribeEvLog(int id) {
    auto& s = State();
    for (auto& sub : s.EvLog)
        if (sub.Id == id) sub.Listener = nullptr;
    if (s.DeliveryDepth == 0)
        std::erase_if(s.EvLog, [](const Subscriber& sub) { return sub.Listener == nullptr; });
}

void QuibLogger::SaveToFile() {
    if (auto& link = State().LinkFile) link->Save();
}

std::optional<std::filesystem::path> QuibLogger::GetFilePath() {
    if (auto& link = State().LinkFile) return link->GetFilePath();
    return std::nullopt;
}

void QuibLogger::SetCustomListener(int idx, Listener cb) {
    auto& links = State().LinksCustom;
    if (links.empty()) throw std::logic_error("the logger has no custom listeners");
    if (idx < 0 || static_cast<std::size_t>(idx) >= links.size())
        throw std::out_of_range(fmt::format("custom listener index {} is out of range", idx));
    links[static_cast<std::size_t>(idx)]->SetListener(std::move(cb));
}

void QuibLogger::OnApplicationPause(bool isPaused) {
    if (isPaused) SaveToFile();
}

void QuibLogger::FlushOnFatalError() noexcept {
    auto& s = State();
    try {
        std::deque<LogItem> pending;
        {
            std::lock_guard lock(s.DelayedMutex);
            pending.swap(s.DelayedLogs);
        }
        for (const auto& item : pending)
            DeliverNow(item);
    } catch (...) {
        // Going down anyway: what matters now is getting the file written.
    }
    try {
        SaveToFile();
    } catch (...) {
    }
}

} // namespace Quib
