#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace KestroModules::Analytics::Sdk {
class IFirebaseSdk;
}

namespace KestroModules::Analytics::Firebase::Common {

// Runs the second service's dependency check once; the parts that send through it wait for
// EvInitialized. Main thread only.
class FirebaseInitializer : public std::enable_shared_from_this<FirebaseInitializer> {
public:
    enum class EState { NotInitialized = 0, Initializing = 1, Initialized = 2 };

    explicit FirebaseInitializer(std::shared_ptr<Sdk::IFirebaseSdk> sdk) : _sdk(std::move(sdk)) {}

    // Starts the check unless it has been started before. Keep the object in a shared_ptr.
    void Init();
    bool IsInitialized() const { return _currentState == EState::Initialized; }
    EState State() const { return _currentState; }
    Sdk::IFirebaseSdk& Sdk() const { return *_sdk; }

    int SubscribeEvInitialized(std::function<void()> handler);
    void UnsubscribeEvInitialized(int id);

private:
    void OnChecked(const std::string& status);

    std::shared_ptr<Sdk::IFirebaseSdk> _sdk;
    EState _currentState = EState::NotInitialized;
    std::vector<std::pair<int, std::function<void()>>> _evInitialized;
    int _lastId = 0;
};

} // namespace KestroModules::Analytics::Firebase::Common
