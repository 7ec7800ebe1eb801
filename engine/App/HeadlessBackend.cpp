#include "engine/App/HeadlessBackend.h"

#include "engine/App/IPlatformEvents.h"
#include "engine/Time.h"

#include <csignal>

namespace Engine {
// SDL turns SIGINT and SIGTERM into a quit event for a real window; a headless run does it here.
HeadlessBackend::HeadlessBackend(HeadlessOptions options, InputScript script)
    : _options(options), _script(std::move(script)), _quitSignals({SIGINT, SIGTERM, SIGHUP}) {}

HeadlessBackend::~HeadlessBackend() = default;

double HeadlessBackend::WaitNextFrame() {
    ++_framesRun;
    return _options.Step;
}

void HeadlessBackend::PollEvents(IPlatformEvents& events) {
    _script.Play(Time::FrameCount(), events);
    if (QuitSignals::TakeRequest()) events.OnQuitRequested();
}

bool HeadlessBackend::Finished() const {
    return _options.Frames && _framesRun >= *_options.Frames;
}

} // namespace Engine
