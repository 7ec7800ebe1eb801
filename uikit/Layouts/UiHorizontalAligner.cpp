/*
 * Hands the whole row layout to the shared line aligner, passing this component, whose own
 * rectangle serves when no container is set.
 */
#include "uikit/Layouts/UiHorizontalAligner.h"

namespace KestroUiKit::Layouts {

// The modes line up with the shared aligner's one to one.
static_assert(static_cast<int>(UiHorizontalAligner::EMode::Left) ==
              static_cast<int>(LinearAligner::EMode::Lead));
static_assert(static_cast<int>(UiHorizontalAligner::EMode::Middle) ==
              static_cast<int>(LinearAligner::EMode::Middle));
static_assert(static_cast<int>(UiHorizontalAligner::EMode::Right) ==
              static_cast<int>(LinearAligner::EMode::Trail));
static_assert(static_cast<int>(UiHorizontalAligner::EMode::Fill) ==
              static_cast<int>(LinearAligner::EMode::Fill));
static_assert(static_cast<int>(UiHorizontalAligner::EMode::Resize) ==
              static_cast<int>(LinearAligner::EMode::Resize));

// The cast keeps the number and changes only the name: Right is 2 and runs as Trail, also 2. The
// asserts above stop the build if a pair drifts apart.
void UiHorizontalAligner::Align() {
    _line.Align(*this, static_cast<LinearAligner::EMode>(_mode));
}

} // namespace KestroUiKit::Layouts
