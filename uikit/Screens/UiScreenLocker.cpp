/*
 * Keeps the object active until locks and unlocks balance: after two locks and one unlock the
 * counter is 1.
 */
#include "uikit/Screens/UiScreenLocker.h"

#include "engine/Scene/SceneObject.h"
#include "framework/Common/Error.h"

#include <string>

namespace KestroUiKit::Screens {

void UiScreenLocker::SetLock(bool isLock) {
    const int counter = _counter + (isLock ? 1 : -1);
    if (counter < 0) throw Quib::Error("counter: " + std::to_string(counter));
    _counter = counter;
    Object().SetActive(_counter > 0);
}

} // namespace KestroUiKit::Screens
