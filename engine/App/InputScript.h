#pragma once
#include <SDL_keycode.h>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class IPlatformEvents;

enum class EScriptedEvent { PointerDown, PointerUp, PointerMove, Key, FocusLost, FocusGained, Quit };

struct ScriptedEvent {
    std::uint64_t Frame = 1; // Time::FrameCount of the frame it happens in (the first frame is 1)
    EScriptedEvent Type = EScriptedEvent::PointerMove;
    float X = 0;
    float Y = 0;
    SDL_Keycode Key = SDLK_UNKNOWN;
};

// Input for a headless run: events pinned to frames, played in frame order (and in
// the order given within a frame). Positions are in pixels, bottom-left origin.
class InputScript {
public:
    InputScript& PointerDown(std::uint64_t frame, float x, float y);
    InputScript& PointerUp(std::uint64_t frame, float x, float y);
    InputScript& PointerMove(std::uint64_t frame, float x, float y);
    // Down and up in the same frame.
    InputScript& Tap(std::uint64_t frame, float x, float y);
    InputScript& Key(std::uint64_t frame, SDL_Keycode key);
    InputScript& Focus(std::uint64_t frame, bool focused);
    InputScript& Quit(std::uint64_t frame);
    InputScript& Add(ScriptedEvent e);

    // Plays the events of `frame` into Input and `events`.
    void Play(std::uint64_t frame, IPlatformEvents& events);
    std::span<const ScriptedEvent> Events() const { return _events; }

private:
    std::vector<ScriptedEvent> _events; // kept sorted by frame, stable within one
    std::size_t _next = 0;
};

} // namespace Engine
