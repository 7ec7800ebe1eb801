#pragma once

#include "engine/Tween/Tween.h"

namespace KestroUiKit::Animations {

// Kills a tween without its kill and completion callbacks and forgets it: for tear-down, when the
// callbacks' owner is going away.
inline void QuietKill(Engine::Tween& tween) {
    tween.OnKill({});
    tween.OnComplete({});
    tween.Kill(false);
    tween = {};
}

} // namespace KestroUiKit::Animations
