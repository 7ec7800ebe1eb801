#pragma once
#include "engine/App/IBackend.h"
#include "engine/App/QuitSignals.h"

#include <SDL_touch.h>
#include <chrono>
#include <string>

namespace Engine {

struct SdlOptions {
    std::string Title; // the window's, given by the game
    int Width = 540;   // a phone's 9:16 on the desktop
    int Height = 960;
    bool VSync = true;
};

// A real window with an SDL_Renderer. Construction throws std::runtime_error with a
// one-line reason when there is no display or no renderer.
class SdlBackend final : public IBackend {
public:
    explicit SdlBackend(const SdlOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    EBackend Kind() const override { return EBackend::Sdl; }
    double WaitNextFrame() override;
    void PollEvents(IPlatformEvents& events) override;
    bool StopsWhilePaused() const override { return true; }
    void WaitForEvents(double maxSeconds) override;
    void BeginRender() override;
    void Present() override;
    RenderTarget Target() const override;
    float Dpi() const override;
    void SetTargetFrameRate(int fps) override;
    void SetClearColor(Color8 color) override { _clear = color; }

private:
    using Clock = std::chrono::steady_clock;

    // Window coordinates (top-left origin) to renderer pixels with a bottom-left origin.
    void ToScreen(float wx, float wy, float& x, float& y) const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    Color8 _clear{24, 28, 38, 255};
    Clock::duration _period{};
    Clock::time_point _last{};
    Clock::time_point _next{};
    bool _firstFrame = true;
    // SDL quits on SIGINT and SIGTERM by itself; a closed terminal must save and quit too.
    QuitSignals _quitSignals{SIGHUP};
    bool _hasFinger = false;
    SDL_FingerID _finger = 0;
};

} // namespace Engine
