#include "modules/Common/Progress/ProgressFiller.h"

#include "engine/Tasks/Waits.h"

namespace KestroModules::Common::Progress {

Engine::Task<> ProgressFiller::StartFillCbProgressAsync(std::function<void(float)> cbProgress,
                                                        float timeout) {
    return _tasks.Own(Fill(std::move(cbProgress), timeout));
}

Engine::Task<> ProgressFiller::Fill(std::function<void(float)> cbProgress, float timeout) {
    const auto report = [&cbProgress](float value) {
        if (cbProgress) cbProgress(value);
    };
    float elapsed = 0.f;
    _isFilling = true;
    report(0.f);
    while (_isFilling && elapsed < timeout) {
        co_await Engine::Delay(0.1f);
        elapsed += 0.1f;
        report(elapsed / timeout);
    }
    report(1.f);
}

} // namespace KestroModules::Common::Progress
