/*
 * Switches its owner from buffering to direct sending once the SDK is ready. Open either finds the
 * initializer ready or subscribes and starts the check, and OnReady then replays the buffer. The
 * owner tests IsReady before each send to choose the SDK or the buffer.
 */
#include "modules/Analytics/Firebase/Components/ReadyGate.h"

#include "modules/Analytics/Firebase/Common/FirebaseInitializer.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <stdexcept>

namespace KestroModules::Analytics::Firebase::Components {

ReadyGate::~ReadyGate() {
    // The handler captures a raw this, so it must be removed before the gate is gone.
    if (_subscription) _initializer->UnsubscribeEvInitialized(_subscription);
}

void ReadyGate::Open(std::shared_ptr<Common::FirebaseInitializer> initializer, std::string readyLine) {
    if (!initializer) throw std::logic_error("the second analytics service is on but its SDK is not given");
    _initializer = std::move(initializer);
    _readyLine = std::move(readyLine);
    if (_initializer->IsInitialized()) {
        KestroModules::Common::Logs::ModulesLogger::Verbose(KestroModules::Common::Logs::ELogTag::Analytics,
                                                            _readyLine);
        _isReady = true;
        return;
    }
    // Subscribing comes before Init so that a check which answers at once still reaches OnReady.
    // If another gate has already started the check, Init does nothing and this gate waits for the
    // same answer.
    _subscription = _initializer->SubscribeEvInitialized([this] { OnReady(); });
    _initializer->Init();
}

void ReadyGate::OnReady() {
    KestroModules::Common::Logs::ModulesLogger::Verbose(KestroModules::Common::Logs::ELogTag::Analytics,
                                                        _readyLine);
    _isReady = true;
    if (_buffer) {
        // The replay comes before the reset, since the buffer holds the only copies of what was
        // cached.
        _buffer->SendCached(_initializer->Sdk());
        _buffer->Dispose();
        _buffer.reset();
    }
}

} // namespace KestroModules::Analytics::Firebase::Components
