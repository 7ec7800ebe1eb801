#pragma once

#include <string>

namespace Game::UI::Common {

// How the screens write numbers.
class UiNumbers {
public:
    // A float's default text: the shortest digits that read back as the same float, whole values
    // without a decimal point ("150", "0.25").
    static std::string Default(float value);
};

} // namespace Game::UI::Common
