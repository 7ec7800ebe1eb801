#pragma once

namespace Engine {

// What the App drives: the game's start-up object plugs in here.
class IGame {
public:
    virtual ~IGame() = default;
    // Once per frame, in the GameUpdate phase.
    virtual void Update() = 0;
    // true when the app is minimised, loses focus, goes to the background or is about
    // to quit; false when it comes back. Only sent when the state changes.
    virtual void OnPause(bool paused) = 0;
};

} // namespace Engine
