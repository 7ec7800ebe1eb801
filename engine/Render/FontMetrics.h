#pragma once
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace Engine {

// Text measurement with the DejaVu font, without any renderer, so layouts work headless.
// When the font can't be opened, a fixed half-size advance per byte stands in.
class FontMetrics {
public:
    explicit FontMetrics(std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    bool HasFont();
    // Width and height in pixels of one line of `text` at `pixelSize`.
    std::pair<int, int> Measure(std::string_view text, int pixelSize);
    int LineHeight(int pixelSize);

private:
    TTF_Font* Font(int pixelSize);

    std::filesystem::path _path;
    bool _tried = false;
    bool _ready = false;
    bool _initedTtf = false;
    std::map<int, TTF_Font*> _fonts;
};

} // namespace Engine
