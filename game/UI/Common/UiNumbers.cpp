/*
 * Turns a float into text through fmt, whose plain "{}" ignores the global locale.
 */
#include "game/UI/Common/UiNumbers.h"

#include <fmt/format.h>

namespace Game::UI::Common {

std::string UiNumbers::Default(float value) {
    return fmt::format("{}", value);
}

} // namespace Game::UI::Common
