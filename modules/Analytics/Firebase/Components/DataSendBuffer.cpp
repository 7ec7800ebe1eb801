/*
 * Keeps copies of events and the latest value of each user property until an SDK can take them,
 * then replays both. Replaying does not empty the buffer: ReadyGate::OnReady clears and destroys
 * it afterwards, so nothing is sent twice. Only the events are capped; the properties grow by one
 * entry per distinct name.
 */
#include "modules/Analytics/Firebase/Components/DataSendBuffer.h"

#include "modules/Analytics/Sdk/IFirebaseSdk.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <algorithm>
#include <fmt/format.h>

namespace KestroModules::Analytics::Firebase::Components {

using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

void DataSendBuffer::CacheEvent(const EventDataFirebase& event) {
    // A limit of zero turns event caching off and keeps front() below from being called on an
    // empty list.
    if (_maxEvents == 0) return;
    if (_cachedEvents.size() >= _maxEvents) {
        ModulesLogger::Warning(ELogTag::Analytics,
                               "[Firebase Buffer] Buffer is full, dropped the oldest event: " +
                                   _cachedEvents.front().Name());
        _cachedEvents.pop_front();
    }
    // With the default limit of 512, the 513th event pushes out the first and the size stays 512.
    // Storing a copy lets the caller reuse its record at once.
    _cachedEvents.push_back(event.GetCopy());
}

void DataSendBuffer::CacheProperty(std::string_view name, std::string_view value) {
    const auto it =
        std::find_if(_props.begin(), _props.end(), [name](const auto& p) { return p.first == name; });
    if (it != _props.end())
        it->second.assign(value);
    else
        _props.emplace_back(std::string(name), std::string(value));
}

void DataSendBuffer::SendCached(Sdk::IFirebaseSdk& sdk) {
    for (const auto& event : _cachedEvents) {
        event.ReportEvent(sdk);
        ModulesLogger::Verbose(ELogTag::Analytics,
                               "[Firebase Buffer] Cached event has been reported: " + event.Name());
    }
    for (const auto& [name, value] : _props) {
        sdk.SetUserProperty(name, value);
        ModulesLogger::Verbose(
            ELogTag::Analytics,
            fmt::format("[Firebase Buffer] Cached prop has been reported: {}, {}", name, value));
    }
}

} // namespace KestroModules::Analytics::Firebase::Components
