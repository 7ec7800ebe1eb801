#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

class IPlatformEvents;

enum class EBackend { Sdl, Headless };

// What the render phase draws into. Renderer is null when headless; the size is
// still meaningful there (layout and camera maths use it).
struct RenderTarget {
    SDL_Renderer* Renderer = nullptr;
    SDL_Window* Window = nullptr;
    int Width = 0;
    int Height = 0;
};

struct Color8 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;
};

// One way to run frames: a real window (Sdl) or none (Headless).
class IBackend {
public:
    virtual ~IBackend() = default;
    virtual EBackend Kind() const = 0;

    // Waits until the next frame is due and returns the real seconds since the last one.
    virtual double WaitNextFrame() = 0;
    // Feeds this frame's input into Input (after Input::BeginFrame) and reports window events.
    virtual void PollEvents(IPlatformEvents& events) = 0;
    // True when there is nothing more to run (a headless run reached its frame count).
    virtual bool Finished() const { return false; }
    // While paused a real window runs no frames and only waits for events, so the
    // game cannot change after it saved on pause; a headless run never stops.
    virtual bool StopsWhilePaused() const { return false; }
    virtual void WaitForEvents(double /*maxSeconds*/) {}

    virtual void BeginRender() {}
    virtual void Present() {}
    virtual RenderTarget Target() const = 0;
    // Dots per inch of the display; 0 when unknown (headless, or the system does not say).
    virtual float Dpi() const { return 0; }

    virtual void SetTargetFrameRate(int /*fps*/) {}
    virtual void SetClearColor(Color8 /*color*/) {}
};

} // namespace Engine
