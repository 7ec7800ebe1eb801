#pragma once
#include <array>
#include <string_view>

namespace Engine {

// The steps of one frame, in the order the App runs them. Each step has a built-in
// part (named after the arrow) and then the hooks added for it, in the order added.
enum class EFramePhase {
    Events,     // -> time advances, platform events fill Input, posted main-thread work runs
    UiDispatch, // pointer events reach the canvas UI; button callbacks run between game updates
    GameUpdate, // -> IGame::Update (the ECS run)
    Components, // per-frame scene components
    Tasks,      // -> Scheduler::Pump
    Tweens,
    Destroys, // objects destroyed this frame are freed
    Render,   // -> the backend clears; hooks draw; -> the backend presents
};

inline constexpr std::array<EFramePhase, 8> AllFramePhases = {
    EFramePhase::Events, EFramePhase::UiDispatch, EFramePhase::GameUpdate, EFramePhase::Components,
    EFramePhase::Tasks,  EFramePhase::Tweens,     EFramePhase::Destroys,   EFramePhase::Render,
};

constexpr std::string_view FramePhaseName(EFramePhase phase) {
    constexpr std::array<std::string_view, 8> names = {"Events", "UiDispatch", "GameUpdate", "Components",
                                                       "Tasks",  "Tweens",     "Destroys",   "Render"};
    return names[static_cast<std::size_t>(phase)];
}

} // namespace Engine
