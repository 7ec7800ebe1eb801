/*
 * Measures text through SDL_ttf, which is started on the first query rather than on construction.
 * Measure and LineHeight both go through Font, which asks HasFont first and keeps each opened size
 * until the destructor.
 */
#include "engine/Render/FontMetrics.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <string>
#include <system_error>

namespace Engine {

FontMetrics::FontMetrics(std::filesystem::path font) : _path(std::move(font)) {}

FontMetrics::~FontMetrics() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [size, f] : _fonts)
        TTF_CloseFont(f);
    if (_initedTtf) TTF_Quit();
}

bool FontMetrics::HasFont() {
    if (!_tried) {
        // Set before the attempt, so a failure is remembered and not retried.
        _tried = true;
        std::error_code ec;
        if (!std::filesystem::exists(_path, ec)) return false;
        // Counted: every user holds its own reference to the library.
        if (TTF_Init() != 0) return false;
        _initedTtf = true;
        _ready = true;
    }
    return _ready;
}

TTF_Font* FontMetrics::Font(int pixelSize) {
    if (!HasFont()) return nullptr;
    // Clamped before the lookup, so sizes 2 and 4 share one font.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(_path.c_str(), pixelSize);
    if (f) _fonts.emplace(pixelSize, f);
    return f;
}

std::pair<int, int> FontMetrics::Measure(std::string_view text, int pixelSize) {
    TTF_Font* f = Font(pixelSize);
    // Ten bytes at size 20 measure 100 by 20.
    if (!f) return {static_cast<int>(text.size()) * pixelSize / 2, pixelSize};
    if (text.empty()) return {0, TTF_FontHeight(f)};
    int w = 0, h = 0;
    // The view need not end in a null, so a string copy supplies it.
    TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {w, h};
}

int FontMetrics::LineHeight(int pixelSize) {
    TTF_Font* f = Font(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

} // namespace Engine
