#pragma once
#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestroModules::Analytics::Sdk {
class IFirebaseSdk;
}

namespace KestroModules::Analytics::Firebase::Components {

// What a part of the second service was asked to send before the SDK was ready. The event
// list is capped: when full, the oldest event is dropped with a warning.
class DataSendBuffer {
public:
    static constexpr std::size_t MaxCachedEvents = 512;

    explicit DataSendBuffer(std::size_t maxEvents = MaxCachedEvents) : _maxEvents(maxEvents) {}

    void CacheEvent(const EventDataFirebase& event);
    // A later value for a name replaces the earlier; names keep the order they came first.
    void CacheProperty(std::string_view name, std::string_view value);
    // Events in caching order, then properties.
    void SendCached(Sdk::IFirebaseSdk& sdk);
    void Dispose() { _cachedEvents.clear(); }

    std::size_t CachedEventsCount() const { return _cachedEvents.size(); }

private:
    std::size_t _maxEvents;
    std::deque<EventDataFirebase> _cachedEvents;
    std::vector<std::pair<std::string, std::string>> _props;
};

} // namespace KestroModules::Analytics::Firebase::Components
