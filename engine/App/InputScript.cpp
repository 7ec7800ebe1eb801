/*
 * Stores scripted input sorted by frame and replays it. The builder methods all go through Add,
 * which keeps the part not yet played in order, and Play moves _next forward through it, sending
 * pointer and key events to Input and focus and quit events to the platform listener. Played
 * events stay in the vector behind _next.
 */
#include "engine/App/InputScript.h"

#include "engine/App/IPlatformEvents.h"
#include "engine/Input.h"

#include <algorithm>

namespace Engine {

// Searches only from _next on, so a late event never lands among those already played. With frames
// 3, 5 and 8 waiting, another 5 goes before the 8; a 1 goes before the 3 and plays at the next
// Play.
InputScript& InputScript::Add(ScriptedEvent e) {
    // Insert after every event of the same frame, so order within a frame is kept.
    auto at = std::upper_bound(_events.begin() + static_cast<std::ptrdiff_t>(_next), _events.end(), e.Frame,
                               [](std::uint64_t f, const ScriptedEvent& x) { return f < x.Frame; });
    _events.insert(at, e);
    return *this;
}

InputScript& InputScript::PointerDown(std::uint64_t frame, float x, float y) {
    // SDLK_UNKNOWN just fills the key field, which Play does not read for pointer events.
    return Add({frame, EScriptedEvent::PointerDown, x, y, SDLK_UNKNOWN});
}
InputScript& InputScript::PointerUp(std::uint64_t frame, float x, float y) {
    return Add({frame, EScriptedEvent::PointerUp, x, y, SDLK_UNKNOWN});
}
InputScript& InputScript::PointerMove(std::uint64_t frame, float x, float y) {
    return Add({frame, EScriptedEvent::PointerMove, x, y, SDLK_UNKNOWN});
}
InputScript& InputScript::Tap(std::uint64_t frame, float x, float y) {
    // Relies on Add keeping the order within a frame: the press plays before the release.
    return PointerDown(frame, x, y).PointerUp(frame, x, y);
}
InputScript& InputScript::Key(std::uint64_t frame, SDL_Keycode key) {
    return Add({frame, EScriptedEvent::Key, 0, 0, key});
}
InputScript& InputScript::Focus(std::uint64_t frame, bool focused) {
    return Add(
        {frame, focused ? EScriptedEvent::FocusGained : EScriptedEvent::FocusLost, 0, 0, SDLK_UNKNOWN});
}
InputScript& InputScript::Quit(std::uint64_t frame) {
    return Add({frame, EScriptedEvent::Quit, 0, 0, SDLK_UNKNOWN});
}

void InputScript::Play(std::uint64_t frame, IPlatformEvents& events) {
    // Events pinned to frames already gone (a script added late) play now rather than never.
    while (_next < _events.size() && _events[_next].Frame <= frame) {
        // _next moves on before the event is sent, so each event plays once, and one added by a
        // listener in response is placed after it.
        const ScriptedEvent& e = _events[_next++];
        switch (e.Type) {
        case EScriptedEvent::PointerDown:
            Input::PressPointer(e.X, e.Y);
            break;
        case EScriptedEvent::PointerUp:
            Input::ReleasePointer(e.X, e.Y);
            break;
        case EScriptedEvent::PointerMove:
            Input::MovePointer(e.X, e.Y);
            break;
        case EScriptedEvent::Key:
            Input::PressKey(e.Key);
            break;
        case EScriptedEvent::FocusLost:
            events.OnFocusChanged(false);
            break;
        case EScriptedEvent::FocusGained:
            events.OnFocusChanged(true);
            break;
        case EScriptedEvent::Quit:
            events.OnQuitRequested();
            break;
        }
    }
}

} // namespace Engine
