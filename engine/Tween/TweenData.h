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

    std::function<void()> onStart, onComplete, onKill, onStepComplete;
    const Scene* linkScene = nullptr;
    ObjectHandle link;
};

} // namespace Engine
