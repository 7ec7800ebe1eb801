#include "engine/App/HeadlessBackend.h"

#include "engine/App/IPlatformEvents.h"
#include "engine/Time.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

// SDL turns these signals into a quit event for a real window; a headless run does it here.
std::atomic<bool> quitSignal{false};
using Handler = void (*)(int);
Handler previousInt = SIG_DFL;
Handler previousTerm = SIG_DFL;

extern "C" void OnQuitSignal(int) {
    quitSignal.store(true);
}

} // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options, InputScript script)
    : _options(options), _script(std::move(script)) {
    quitSignal.store(false);
    previousInt = std::signal(SIGINT, OnQuitSignal);
    previousTerm = std::signal(SIGTERM, OnQuitSignal);
}

HeadlessBackend::~HeadlessBackend() {
    std::signal(SIGINT, previousInt == SIG_ERR ? SIG_DFL : previousInt);
    std::signal(SIGTERM, previousTerm == SIG_ERR ? SIG_DFL : previousTerm);
}

double HeadlessBackend::WaitNextFrame() {
    ++_framesRun;
    return _options.Step;
}

void HeadlessBackend::PollEvents(IPlatformEvents& events) {
    _script.Play(Time::FrameCount(), events);
    if (quitSignal.exchange(false)) events.OnQuitRequested();
}

bool HeadlessBackend::Finished() const {
    return _options.Frames && _framesRun >= *_options.Frames;
}

} // namespace Engine
