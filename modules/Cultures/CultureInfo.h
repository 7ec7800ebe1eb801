#pragma once
#include <string>

namespace KestroModules::Cultures {

// The process's number culture: "." as the decimal separator, percentages with the sign
// right after the number (50%, -50%). Our formatting never goes through the C or C++
// locale, so every device formats alike.
class CultureInfo {
public:
    static constexpr char DecimalSeparator = '.';

    // `value` as a percentage (0.5 is 50%) with `decimals` digits after the point.
    std::string FormatPercent(double value, int decimals = 0) const;
    // The global C and C++ locales set to the classic one, for libraries that read them.
    static void InstallProcessWide();
};

} // namespace KestroModules::Cultures
