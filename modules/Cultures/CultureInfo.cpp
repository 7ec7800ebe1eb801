/*
 * Rounds and prints percentages through fmt, whose plain format ignores the locale, and can reset
 * the global locales.
 */
#include "modules/Cultures/CultureInfo.h"

#include <clocale>
#include <cmath>
#include <fmt/format.h>
#include <locale>

namespace KestroModules::Cultures {

std::string CultureInfo::FormatPercent(double value, int decimals) const {
    const double percent = value * 100.0;
    // Halves away from zero, as the platform's percent format rounds.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(percent * scale) / scale;
    // -0.001 with no decimals rounds to negative zero, which would print as "-0%"; the comparison
    // turns it into plain 0.
    return fmt::format("{:.{}f}%", rounded == 0.0 ? 0.0 : rounded, decimals);
}

void CultureInfo::InstallProcessWide() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace KestroModules::Cultures
