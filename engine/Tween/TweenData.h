#pragma once
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Scene;

// One entry of a sequence's timeline: a member tween or a callback.
struct TweenItem {
    float at = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::function<void()> callback;
};

// What a tween calls back. Most tweens of a busy scene (a crowd's death fades) have none, and a state
// without them is half the size.
struct TweenCallbacks {
    std::function<void()> onStart, onComplete, onKill, onStepComplete;
};

// The state of one tween or sequence, owned by its TweenRunner.
struct TweenData {
    bool isSequence = false;
    std::unique_ptr<ITweenDriver> driver;
    std::vector<TweenItem> items;
    float lastAppendAt = 0;

    float duration = 0; // one loop
    float delay = 0;
    int loops = 1;
    EEase ease = EEase::OutQuad;
    float overshoot = Ease::DefaultOvershoot;
    bool autoKill = true;

    bool paused = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false; // driven by a sequence
    bool fresh = false;  // made during a step: first stepped in the next one
    bool delayDone = false;
    float delayElapsed = 0;
    float position = 0; // time played, all loops, without the delay
    int loop = 0;
    float lastLocal = -1; // sequences: where the current loop was last rendered

    std::unique_ptr<TweenCallbacks> callbacks; // made by the first callback set; kept for the next tween
    TweenCallbacks& Callbacks() {
        if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
        return *callbacks;
    }
    const Scene* linkScene = nullptr;
    ObjectHandle link;
    Scene* endScene = nullptr; // destroys endObject as it completes or is killed
    ObjectHandle endObject;
};

} // namespace Engine
