#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"

#include <functional>

namespace KestroModules::Common::Progress {

// An artificial progress from 0 to 1 over a time-out, reported while a module waits for a
// web answer so that the loading splash keeps moving. Steps of 0.1 s of game time.
class ProgressFiller {
public:
    // Callers start it and need not wait; `cbProgress` may be empty.
    Engine::Task<> StartFillCbProgressAsync(std::function<void(float)> cbProgress, float timeout);
    // The running fill reports the step it waits for, then 1, and ends.
    void Stop() { _isFilling = false; }
    void Continue() { _isFilling = true; }
    bool IsFilling() const { return _isFilling; }

private:
    Engine::Task<> Fill(std::function<void(float)> cbProgress, float timeout);

    bool _isFilling = false;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::Common::Progress
