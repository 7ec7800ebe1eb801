/*
 * Hands the column layout to the shared line aligner, whose lead edge here is the top, the high
 * end of the y axis.
 */
#include "uikit/Layouts/UiVerticalAligner.h"

namespace KestroUiKit::Layouts {

// The modes line up with the shared aligner's one to one.
static_assert(static_cast<int>(UiVerticalAligner::EMode::Top) ==
              static_cast<int>(LinearAligner::EMode::Lead));
static_assert(static_cast<int>(UiVerticalAligner::EMode::Middle) ==
              static_cast<int>(LinearAligner::EMode::Middle));
static_assert(static_cast<int>(UiVerticalAligner::EMode::Bot) ==
              static_cast<int>(LinearAligner::EMode::Trail));
static_assert(static_cast<int>(UiVerticalAligner::EMode::Fill) ==
              static_cast<int>(LinearAligner::EMode::Fill));
static_assert(static_cast<int>(UiVerticalAligner::EMode::Resize) ==
              static_cast<int>(LinearAligner::EMode::Resize));

// The mode crosses over by number: Bot is 2 and runs as Trail. A new mode needs the same number in
// both enums and an assert of its own.
void UiVerticalAligner::Align() {
    _line.Align(*this, static_cast<LinearAligner::EMode>(_mode));
}

} // namespace KestroUiKit::Layouts
