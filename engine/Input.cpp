/*
 * Keeps one shared pointer and key state for the whole program, which the writers fill and the
 * game reads. BeginFrame has to run before a frame's events are written, or it would wipe the
 * presses they just recorded.
 */
#include "engine/Input.h"

#include <SDL_keyboard.h>
#include <algorithm>
#include <array>

namespace Engine {
namespace {

struct State {
    bool Pressed = false;
    bool Released = false;
    bool Held = false;
    float X = 0;
    float Y = 0;
    // Fixed room: a frame with more distinct key presses than this is not a real player.
    std::array<SDL_Keycode, 32> Keys{};
    std::size_t KeyCount = 0;
};

State& S() {
    static State state;
    return state;
}

} // namespace

bool Input::PointerPressed() {
    return S().Pressed;
}
bool Input::PointerReleased() {
    return S().Released;
}
bool Input::PointerHeld() {
    return S().Held;
}
float Input::PointerX() {
    return S().X;
}
float Input::PointerY() {
    return S().Y;
}

bool Input::KeyDown(SDL_Keycode key) {
    const auto keys = KeysDown();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::span<const SDL_Keycode> Input::KeysDown() {
    // A view into the shared state, not a copy: the next BeginFrame or PressKey changes what it
    // stands for, so do not keep it across frames.
    return {S().Keys.data(), S().KeyCount};
}

std::string Input::KeyName(SDL_Keycode key) {
    return SDL_GetKeyName(key);
}

void Input::BeginFrame() {
    State& s = S();
    s.Pressed = false;
    s.Released = false;
    // The old codes stay in the array; the count alone hides them.
    s.KeyCount = 0;
}

void Input::MovePointer(float x, float y) {
    S().X = x;
    S().Y = y;
}

void Input::PressPointer(float x, float y) {
    State& s = S();
    MovePointer(x, y);
    s.Pressed = true;
    s.Held = true;
}

void Input::ReleasePointer(float x, float y) {
    State& s = S();
    MovePointer(x, y);
    if (!s.Held) return; // a release without a press (focus came back mid-click) is no release
    s.Released = true;
    s.Held = false;
}

void Input::PressKey(SDL_Keycode key) {
    State& s = S();
    // A key already listed is not added twice, and with 32 listed a further one is dropped rather
    // than written past the end.
    if (KeyDown(key) || s.KeyCount == s.Keys.size()) return;
    s.Keys[s.KeyCount++] = key;
}

void Input::Reset() {
    S() = State{};
}

} // namespace Engine
