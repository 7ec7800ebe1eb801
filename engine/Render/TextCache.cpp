/*
 * Renders strings with SDL_ttf and keeps the textures from frame to frame. Get finds or makes a
 * texture and marks it used; EndFrame destroys the unmarked ones and clears the marks on the rest,
 * so it belongs after the frame's last Get. Fonts are opened on first use of a size and stay open
 * until the destructor.
 */
#include "engine/Render/TextCache.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace Engine {
namespace {

int ClampSize(int s) {
    return std::clamp(s, 4, 256);
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font)
    : _renderer(renderer), _fontPath(std::move(font)) {
    std::error_code ec;
    // With the error code a filesystem error reads as a missing font instead of throwing.
    if (!std::filesystem::exists(_fontPath, ec)) return;
    // Counted: every user holds its own reference to the library.
    if (TTF_Init() != 0) return;
    _initedTtf = true;
    _ready = true;
}

TextCache::~TextCache() {
    for (auto& [key, c] : _cache)
        if (c.entry.texture) SDL_DestroyTexture(c.entry.texture);
    // Fonts have to be closed before this object gives up its hold on the library.
    for (auto& [size, f] : _fonts)
        TTF_CloseFont(f);
    if (_initedTtf) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (!_ready) return nullptr;
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(_fontPath.c_str(), pixelSize);
    // A failed open isn't stored, so the next call for this size tries again.
    if (!f) return nullptr;
    _fonts.emplace(pixelSize, f);
    return f;
}

TextCache::Entry TextCache::Get(std::string_view text, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    if (text.empty()) return {};
    // The map compares a View directly with its keys, so a hit builds no string.
    auto it = _cache.find(View{pixelSize, text});
    if (it != _cache.end()) {
        it->second.used = true;
        return it->second.entry;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    // SDL_ttf wants a terminated string, which a view doesn't promise.
    const std::string owned(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    Entry e{SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // Starts as used, so it outlives the EndFrame of the frame that made it.
    _cache.emplace(Key{pixelSize, owned}, Cached{e, true});
    return e;
}

std::pair<int, int> TextCache::Measure(std::string_view text, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    auto it = _cache.find(View{pixelSize, text});
    // A hit isn't marked used: measuring alone doesn't keep a texture.
    if (it != _cache.end()) return {it->second.entry.width, it->second.entry.height};
    TTF_Font* font = Font(pixelSize);
    // Five bytes at size 20 give 50 by 20.
    if (!font) {
        // Without a font: a rough monospace guess keeps layouts sane.
        return {static_cast<int>(text.size()) * pixelSize / 2, pixelSize};
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return {w, h};
}

int TextCache::LineHeight(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

void TextCache::EndFrame() {
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (!it->second.used) {
            if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
            it = _cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace Engine
