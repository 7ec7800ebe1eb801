#pragma once
#include "engine/Math/Vec2.h"

#include <SDL_keycode.h>
#include <span>
#include <string>

namespace Engine {

// What the player did this frame, read by everyone, written by the backends (or a
// test script) at the start of the frame. One primary pointer: the first touch if
// a finger is down, else mouse button 0. Positions are in window pixels with the
// origin at the bottom left. Keys are SDL key codes (SDLK_*); repeats do not count.
class Input {
public:
    static bool PointerPressed();  // went down this frame
    static bool PointerReleased(); // went up this frame (both may hold in one frame)
    static bool PointerHeld();
    static float PointerX();
    static float PointerY();
    static Vec2 PointerPosition() { return {PointerX(), PointerY()}; }

    static bool KeyDown(SDL_Keycode key); // went down this frame
    static std::span<const SDL_Keycode> KeysDown();
    static std::string KeyName(SDL_Keycode key);

    // Writers: the backends and tests.
    static void BeginFrame(); // forgets this-frame flags, keeps held state and position
    static void MovePointer(float x, float y);
    static void PressPointer(float x, float y);
    static void ReleasePointer(float x, float y);
    static void PressKey(SDL_Keycode key);
    static void Reset();
};

} // namespace Engine
