/*
 * Draws into memory through SDL's software renderer, so a frame can be read back pixel by pixel or
 * written to a PNG. The renderer targets the surface's own memory, so the two have to live
 * together. RenderToPng runs the whole path, from a scene through a temporary canvas to the file.
 */
#include "engine/Render/SoftwareCanvas.h"

#include "engine/Render/SceneRenderer.h"

#include <SDL_image.h>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!_surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    // Only borrows the surface; as the later member, the renderer is destroyed first.
    _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
    if (!_renderer)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
}

Color SoftwareCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
    // Rows are stepped by the pitch, in bytes, which may be more than width * 4.
    const auto* row =
        static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    std::uint32_t value;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(value, _surface->format, &r, &g, &b, &a);
    return Color::Rgba8(r, g, b, a);
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
    // SDL may still hold queued draws; without the flush they could be absent from the file.
    SDL_RenderFlush(_renderer.get());
    return IMG_SavePNG(_surface.get(), file.c_str()) == 0;
}

bool SoftwareCanvas::RenderToPng(Scene& scene, int width, int height, const std::filesystem::path& file,
                                 const std::function<void(SceneRenderer&)>& overlay) {
    SoftwareCanvas canvas(width, height);
    SceneRenderer renderer(canvas.Renderer());
    renderer.RenderWorld(scene);
    if (overlay) overlay(renderer);
    renderer.EndFrame();
    return canvas.SavePng(file);
}

} // namespace Engine
