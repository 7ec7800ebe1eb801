#pragma once

#include "engine/Scene/Component.h"

namespace KestroUiKit::Screens {

// Counted lock over the screens: its object (a touch blocker) is active while anyone holds the lock.
class UiScreenLocker : public Engine::ComponentOf<UiScreenLocker> {
public:
    // Unlocking more often than locking throws "counter: -1" and leaves the counter and the object as
    // they were, so one stray unlock does not break every later lock.
    void SetLock(bool isLock);
    int Counter() const { return _counter; }

private:
    int _counter = 0;
};

} // namespace KestroUiKit::Screens
