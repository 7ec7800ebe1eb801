#pragma once
#include "modules/Analytics/Firebase/Components/DataSendBuffer.h"

#include <memory>
#include <string>

namespace KestroModules::Analytics::Firebase::Common {
class FirebaseInitializer;
}

namespace KestroModules::Analytics::Firebase::Components {

// What a part of the second service holds while the SDK is not ready: its buffer, and the
// wait for readiness; when the SDK becomes ready the buffer is replayed once and dropped.
class ReadyGate {
public:
    ReadyGate() : _buffer(std::make_unique<DataSendBuffer>()) {}
    ~ReadyGate();
    ReadyGate(const ReadyGate&) = delete;
    ReadyGate& operator=(const ReadyGate&) = delete;

    // Waits for the SDK (starting its check) or finds it ready; `readyLine` is logged then.
    void Open(std::shared_ptr<Common::FirebaseInitializer> initializer, std::string readyLine);
    bool IsReady() const { return _isReady; }
    // Null once ready.
    DataSendBuffer* Buffer() const { return _buffer.get(); }
    Common::FirebaseInitializer& Initializer() const { return *_initializer; }

private:
    void OnReady();

    std::shared_ptr<Common::FirebaseInitializer> _initializer;
    std::unique_ptr<DataSendBuffer> _buffer;
    std::string _readyLine;
    int _subscription = 0;
    bool _isReady = false;
};

} // namespace KestroModules::Analytics::Firebase::Components
