/*
 * Opens an SDL window with a renderer, paces the frames, and turns SDL's events into calls on
 * IPlatformEvents and into the pointer and key state of Input. The constructor either leaves a
 * window and a renderer, which the other methods use without checking, or undoes what it had set
 * up and throws. PollEvents drains the event queue and converts mouse and finger positions to
 * renderer pixels with a bottom-left origin. BeginRender clears the picture, drawing goes through
 * the renderer that Target hands out, and Present shows the result.
 */
#include "engine/App/SdlBackend.h"

#include "engine/App/IPlatformEvents.h"
#include "engine/Input.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Engine {

namespace {

bool HasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Left alone, SDL falls back to its offscreen driver when there is no display (a
// window nobody sees), and probing Wayland without a session prints noise. Offer it
// only the drivers that can show something here; SDL_VIDEODRIVER still wins.
std::string DisplayDrivers() {
    // SDL tries the names from left to right: with both variables set the list is
    // "wayland,x11,KMSDRM", with neither it is just "KMSDRM".
    std::string drivers;
    if (HasEnv("WAYLAND_DISPLAY")) drivers += "wayland,";
    if (HasEnv("DISPLAY")) drivers += "x11,";
    return drivers + "KMSDRM";
}

} // namespace

SdlBackend::SdlBackend(const SdlOptions& options) {
    // An empty SDL_VIDEODRIVER makes SDL pick a driver that shows nothing, and a window nobody
    // sees can never be closed: empty counts as unset.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver != nullptr && *driver == '\0')
        ::unsetenv("SDL_VIDEODRIVER");
    // SDL_Init picks the video driver, so the hint has to be set before it.
    if (!HasEnv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // The text is copied first because it lives in SDL's own buffer, which SDL_Quit may clear.
        // Cleanup is by hand here and below: the destructor does not run for an object whose
        // constructor throws.
        const std::string error = SDL_GetError();
        SDL_Quit();
        if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("SDL_VIDEODRIVER"))
            throw std::runtime_error("no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        throw std::runtime_error("cannot open the display (" + error + ")");
    }
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.Width), std::max(1, options.Height), SDL_WINDOW_RESIZABLE);
    if (_window == nullptr) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window (" + error + ")");
    }
    const Uint32 vsync = options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // The software renderer is asked for without vsync, so on this path the frame limiter alone
    // sets the pace.
    if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_Quit();
        throw std::runtime_error("cannot create a renderer (" + error + ")");
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SetTargetFrameRate(60);
}

SdlBackend::~SdlBackend() {
    // Reverse order of creation: the renderer belongs to the window, and both need SDL still
    // running.
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

// 60 gives a period of about 16.7 ms; zero or a negative rate gives a zero period, which turns the
// limiter off. The deadline already in _next stays, so a new rate shows from the following frame
// on.
void SdlBackend::SetTargetFrameRate(int fps) {
    using namespace std::chrono;
    _period = fps > 0 ? duration_cast<Clock::duration>(duration<double>(1.0 / fps)) : Clock::duration::zero();
}

// Returns the seconds since the previous call, uncapped, so a long stall comes back in full.
// Deadlines advance from the previous deadline, not from the wake-up time, so small oversleeps do
// not add up. For example, with a 16 ms period and a deadline at 32, waking at 33 sets the next
// one to 48; after a stall until 100 it becomes 100, the larger of 48 and 100.
double SdlBackend::WaitNextFrame() {
    // The limiter backs up vsync (off, or a faster screen); with vsync at 60 Hz it rarely sleeps.
    Clock::time_point now = Clock::now();
    // There is no earlier frame to measure from, so the first step is one nominal period (0 when
    // the limiter is off).
    if (_firstFrame) {
        _firstFrame = false;
        _last = now;
        _next = now + _period;
        return std::chrono::duration<double>(_period).count();
    }
    if (_period > Clock::duration::zero() && now < _next) {
        std::this_thread::sleep_until(_next);
        now = Clock::now();
    }
    // After a stall, start counting from now instead of rushing to catch up.
    _next = std::max(_next + _period, now);
    const double dt = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return dt;
}

void SdlBackend::WaitForEvents(double maxSeconds) {
    // The null event leaves whatever arrived in the queue for PollEvents. Clamping bounds the wait
    // to 10 seconds and keeps the conversion to int in range: 2.5 becomes 2500 ms.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(maxSeconds, 0.0, 10.0) * 1000.0));
}

// Window units and renderer pixels differ on high-density displays. With an 800x600 window and a
// 1600x1200 output, the point (100, 50) is scaled by 2 and flipped to (200, 1100). A window side
// of zero falls back to a scale of 1 instead of dividing by zero.
void SdlBackend::ToScreen(float wx, float wy, float& x, float& y) const {
    int ww = 0;
    int wh = 0;
    int ow = 0;
    int oh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    x = wx * sx;
    y = static_cast<float>(oh) - wy * sy;
}

void SdlBackend::PollEvents(IPlatformEvents& events) {
    if (QuitSignals::TakeRequest()) events.OnQuitRequested();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        float x = 0;
        float y = 0;
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            events.OnQuitRequested();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            events.OnBackgroundChanged(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            events.OnBackgroundChanged(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            // Not HIDDEN/SHOWN: drivers send those in pairs while a window is set up.
            case SDL_WINDOWEVENT_MINIMIZED:
                events.OnMinimizedChanged(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                events.OnMinimizedChanged(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                events.OnFocusChanged(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                events.OnFocusChanged(true);
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEMOTION:
            // While a finger owns the pointer the mouse is ignored, otherwise the two would pull
            // the position back and forth.
            if (e.motion.which == SDL_TOUCH_MOUSEID || _hasFinger) break;
            ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y);
            Input::MovePointer(x, y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events below handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _hasFinger)
                break;
            ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PressPointer(x, y);
            else
                Input::ReleasePointer(x, y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger takes the pointer only when nothing holds it. If it could take over from a
            // held mouse button, the button's release would be dropped by the _hasFinger test
            // above. Other fingers stay ignored until a new touch: when the first lifts while a
            // second is down, the second's later moves find _hasFinger false and are skipped.
            if (e.type == SDL_FINGERDOWN && !_hasFinger && !Input::PointerHeld()) {
                _hasFinger = true;
                _finger = e.tfinger.fingerId;
            } else if (!_hasFinger || e.tfinger.fingerId != _finger) {
                break; // only the first finger is the pointer
            }
            const RenderTarget t = Target();
            // SDL gives finger positions as fractions of the window from the top left, so y = 0.25
            // on a 960 pixel high target becomes 720 from the bottom.
            x = e.tfinger.x * static_cast<float>(t.Width);
            y = (1.0f - e.tfinger.y) * static_cast<float>(t.Height);
            if (e.type == SDL_FINGERDOWN)
                Input::PressPointer(x, y);
            else if (e.type == SDL_FINGERMOTION)
                Input::MovePointer(x, y);
            else {
                Input::ReleasePointer(x, y);
                // Frees the pointer for the mouse or the next touch; without it every later mouse
                // event would be skipped.
                _hasFinger = false;
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat == 0) Input::PressKey(e.key.keysym.sym);
            break;
        default:
            break;
        }
    }
}

void SdlBackend::BeginRender() {
    SDL_SetRenderDrawColor(_renderer, _clear.R, _clear.G, _clear.B, _clear.A);
    SDL_RenderClear(_renderer);
}

void SdlBackend::Present() {
    SDL_RenderPresent(_renderer);
}

// The size is asked for on each call, so a resized window shows up in the next target.
RenderTarget SdlBackend::Target() const {
    RenderTarget t{_renderer, _window, 0, 0};
    SDL_GetRendererOutputSize(_renderer, &t.Width, &t.Height);
    return t;
}

float SdlBackend::Dpi() const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // 0 means the density is unknown, so callers must not divide by it unchecked.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
    return ddpi > 0 ? ddpi : 0;
}

} // namespace Engine
