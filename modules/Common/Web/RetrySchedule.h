#pragma once

namespace KestroModules::Common::Web {

// The waits of the repeated request: short ones while the waiting so far is at most a
// minute, long ones for good after that. Only the waits count, not the requests.
class RetrySchedule {
public:
    static constexpr float SHORT_INTERVAL_SEC = 5.f;
    static constexpr float LONG_INTERVAL_SEC = 30.f;
    static constexpr float FROM_SHORT_TO_LONG_INTERVAL_SEC = 60.f;

    // The next wait, counted as waited.
    float NextWait() {
        float wait = LONG_INTERVAL_SEC;
        if (_isShort) {
            if (_elapsed > FROM_SHORT_TO_LONG_INTERVAL_SEC)
                _isShort = false;
            else
                wait = SHORT_INTERVAL_SEC;
        }
        _elapsed += wait;
        return wait;
    }

private:
    float _elapsed = 0.f;
    bool _isShort = true;
};

} // namespace KestroModules::Common::Web
