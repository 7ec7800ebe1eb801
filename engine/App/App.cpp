/*
 * Drives the game frame by frame and turns window events into pause and quit. Run asks the backend
 * for the elapsed time and hands it to Frame, which polls events, then runs the built-in steps and
 * hooks phase by phase. Events come back through the On... methods, which only set flags, or call
 * the game's OnPause when the combined pause state flips. When the loop ends, Shutdown sends a
 * last pause and resets the scheduler.
 */
#include "engine/App/App.h"

#include "engine/App/IGame.h"
#include "engine/Input.h"
#include "engine/LogStream.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>

namespace Engine {

App::App(std::unique_ptr<IBackend> backend) : _backend(std::move(backend)) {
    LogStream::BindMainThread();
    Time::Reset();
    Input::Reset();
    _backend->SetTargetFrameRate(_targetFps);
}

App::~App() = default;

int App::AddHook(EFramePhase phase, std::function<void()> hook) {
    const int id = _nextHookId++;
    _hooks[static_cast<std::size_t>(phase)].Add(id, std::move(hook));
    // Remembers the phase, since RemoveHook gets only the id and must know which list to search.
    _hookPhases.emplace_back(id, phase);
    return id;
}

bool App::RemoveHook(int id) {
    auto it =
        std::find_if(_hookPhases.begin(), _hookPhases.end(), [id](const auto& p) { return p.first == id; });
    if (it == _hookPhases.end()) return false;
    const EFramePhase phase = it->second;
    _hookPhases.erase(it);
    return _hooks[static_cast<std::size_t>(phase)].Remove(id);
}

void App::SetTargetFrameRate(int fps) {
    _targetFps = fps;
    _backend->SetTargetFrameRate(fps);
}

template <class F> void App::Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogStream::Write(ELogType::Exception, e.what());
    } catch (...) {
        LogStream::Write(ELogType::Exception, "unknown exception in the frame loop");
    }
}

void App::RunHooks(EFramePhase phase) {
    // Each hook is guarded on its own, so one that throws does not keep the later ones from
    // running.
    _hooks[static_cast<std::size_t>(phase)].Run([this](const std::function<void()>& hook) { Guarded(hook); });
}

int App::Run() {
    _playing = true;
    while (!_quitRequested && !_backend->Finished()) {
        // Events are still polled here, since they are what brings the focus back or asks to quit.
        if (_paused && _backend->StopsWhilePaused()) {
            // No frames while paused: the game saved on pause and must not change after it.
            _backend->WaitForEvents(0.1);
            Input::BeginFrame();
            _backend->PollEvents(*this);
            continue;
        }
        Frame(_backend->WaitNextFrame());
    }
    Shutdown();
    return 0;
}

void App::Frame(double realDt) {
    _playing = true;
    Time::Advance(realDt);
    Input::BeginFrame();
    _backend->PollEvents(*this);
    // A quit known by now skips the rest of this frame; one requested later, by the game or a
    // hook, lets the frame finish and present.
    if (_quitRequested) return;
    MainThreadDispatcher::Drain();
    RunHooks(EFramePhase::Events);
    RunHooks(EFramePhase::UiDispatch);
    if (_game != nullptr) Guarded([this] { _game->Update(); });
    RunHooks(EFramePhase::GameUpdate);
    RunHooks(EFramePhase::Components);
    Guarded([] { Scheduler::Pump(); });
    RunHooks(EFramePhase::Tasks);
    RunHooks(EFramePhase::Tweens);
    RunHooks(EFramePhase::Destroys);
    _backend->BeginRender();
    RunHooks(EFramePhase::Render);
    _backend->Present();
}

void App::Shutdown() {
    // Quitting counts as a pause, so the game saves before it goes.
    if (!_paused) SendPause(true);
    _paused = true;
    _playing = false;
    Guarded([] { Scheduler::Reset(); });
}

void App::OnFocusChanged(bool focused) {
    _unfocused = !focused;
    UpdatePause();
}

void App::OnMinimizedChanged(bool minimized) {
    _minimized = minimized;
    UpdatePause();
}

void App::OnBackgroundChanged(bool background) {
    _background = background;
    UpdatePause();
}

void App::UpdatePause() {
    // One reason is enough to pause, and all must clear to resume. Losing focus and then being
    // minimised sends one OnPause(true); restoring the window while it is still unfocused sends
    // nothing, and regaining focus then sends OnPause(false).
    const bool paused = _unfocused || _minimized || _background;
    if (paused == _paused) return;
    _paused = paused;
    SendPause(paused);
}

void App::SendPause(bool paused) {
    if (_game != nullptr) Guarded([this, paused] { _game->OnPause(paused); });
}

} // namespace Engine
