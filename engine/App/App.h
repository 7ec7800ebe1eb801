#pragma once
#include "engine/App/EFramePhase.h"
#include "engine/App/HookList.h"
#include "engine/App/IBackend.h"
#include "engine/App/IPlatformEvents.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class IGame;

// The frame loop. Every frame runs the phases of EFramePhase in order, each with its
// built-in step and then its hooks:
//   events and input -> UI dispatch -> game update -> per-frame components ->
//   task continuations -> tweens -> deferred destroys -> render.
// An exception from the game or a hook is written to the LogStream as an Exception
// and the frame goes on. Pause: minimised, focus lost or background sends
// IGame::OnPause(true) once, coming back sends OnPause(false); quitting sends
// OnPause(true) (unless already paused) before the loop ends. Main thread only.
class App final : private IPlatformEvents {
public:
    // Resets Time and Input: a new App starts at frame 0.
    explicit App(std::unique_ptr<IBackend> backend);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The game is not owned and must outlive Run.
    void SetGame(IGame* game) { _game = game; }

    // Returns an id for RemoveHook. Hooks added during a phase first run in the next frame.
    int AddHook(EFramePhase phase, std::function<void()> hook);
    bool RemoveHook(int id);

    // Runs frames until quit (window closed, Quit, or the headless frame count); returns
    // the process exit code (0). Pending tasks are cancelled before it returns.
    int Run();
    // One frame with `realDt` real seconds (Run's body; tests may call it directly).
    void Frame(double realDt);
    // Ends the loop after the current frame.
    void Quit() { _quitRequested = true; }

    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    int TargetFrameRate() const { return _targetFps; }
    void SetTargetFrameRate(int fps);
    void SetClearColor(Color8 color) { _backend->SetClearColor(color); }

    IBackend& Backend() { return *_backend; }
    RenderTarget Target() const { return _backend->Target(); }

private:
    void OnFocusChanged(bool focused) override;
    void OnMinimizedChanged(bool minimized) override;
    void OnBackgroundChanged(bool background) override;
    void OnQuitRequested() override { _quitRequested = true; }

    void UpdatePause();
    void SendPause(bool paused);
    void RunHooks(EFramePhase phase);
    template <class F> void Guarded(F&& f);
    void Shutdown();

    std::unique_ptr<IBackend> _backend;
    IGame* _game = nullptr;
    std::array<HookList, AllFramePhases.size()> _hooks;
    std::vector<std::pair<int, EFramePhase>> _hookPhases;
    int _nextHookId = 1;
    int _targetFps = 60;
    bool _playing = false;
    bool _quitRequested = false;
    bool _paused = false;
    bool _unfocused = false;
    bool _minimized = false;
    bool _background = false;
};

} // namespace Engine
