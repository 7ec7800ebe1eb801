#pragma once
#include <SDL.h>
#include <SDL_ttf.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// Rendered strings as white textures (tinted when drawn), by text and pixel size, with the
// DejaVu font. Entries not used during a frame are dropped at its end, so a steady frame
// creates nothing.
class TextCache {
public:
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextCache(SDL_Renderer* renderer, std::filesystem::path font = DefaultFont);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when SDL_ttf or the font is missing; text is then skipped.
    bool Available() const { return _ready; }

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // Texture of `text` at `pixelSize` (clamped to 4..256); an empty entry on failure.
    Entry Get(std::string_view text, int pixelSize);
    // Size `text` would take, without making a texture.
    std::pair<int, int> Measure(std::string_view text, int pixelSize);
    // Line height of the font at that size.
    int LineHeight(int pixelSize);
    void EndFrame();

private:
    struct Key {
        int size;
        std::string text;
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return a.size != b.size ? a.size < b.size : std::string_view(a.text) < std::string_view(b.text);
        }
    };
    struct View {
        int size;
        std::string_view text;
    };
    struct Cached {
        Entry entry;
        bool used = false;
    };
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontPath;
    bool _ready = false;
    bool _initedTtf = false;
    std::map<int, TTF_Font*> _fonts;
    std::map<Key, Cached, KeyLess> _cache;
};

} // namespace Engine
