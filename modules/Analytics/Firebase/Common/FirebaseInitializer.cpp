/*
 * Moves a one-way state from NotInitialized through Initializing to Initialized and runs the
 * subscribed handlers at the last step. A handler subscribed after that step is not called, so a
 * caller tests IsInitialized first, as ReadyGate::Open does. A failed check leaves the handlers
 * uncalled.
 */
#include "modules/Analytics/Firebase/Common/FirebaseInitializer.h"

#include "modules/Analytics/Sdk/IFirebaseSdk.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <string>

namespace KestroModules::Analytics::Firebase::Common {

using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

void FirebaseInitializer::Init() {
    if (_currentState != EState::NotInitialized) return;
    // Set before the check starts, so a second Init, even one made from inside the check, returns
    // early.
    _currentState = EState::Initializing;
    // The callback holds a weak reference, so an answer that arrives after the object is gone is
    // dropped.
    std::weak_ptr<FirebaseInitializer> self = weak_from_this();
    _sdk->CheckAndFixDependenciesAsync([self](std::string status) {
        if (auto me = self.lock()) me->OnChecked(status);
    });
}

void FirebaseInitializer::OnChecked(const std::string& status) {
    if (status != "Available") {
        // Stays Initializing: every part keeps buffering for the rest of the run.
        ModulesLogger::Error(ELogTag::Analytics,
                             "[Firebase Initializer] Could not resolve all Firebase dependencies: " + status);
        return;
    }
    _sdk->SetAnalyticsCollectionEnabled(true);
    ModulesLogger::Verbose(ELogTag::Analytics, "[Firebase Initializer] Firebase SDK has been initialized");
    _currentState = EState::Initialized;
    // The loop runs over a copy because a handler may subscribe or unsubscribe and so change the
    // list.
    const auto now = _evInitialized;
    for (const auto& [id, h] : now)
        h();
}

int FirebaseInitializer::SubscribeEvInitialized(std::function<void()> handler) {
    // Ids start at 1, which leaves 0 free for ReadyGate to mean that it has no subscription.
    _evInitialized.push_back({++_lastId, std::move(handler)});
    return _lastId;
}

void FirebaseInitializer::UnsubscribeEvInitialized(int id) {
    std::erase_if(_evInitialized, [id](const auto& s) { return s.first == id; });
}

} // namespace KestroModules::Analytics::Firebase::Common
