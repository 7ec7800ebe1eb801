#pragma once
#include "engine/Render/Color.h"

#include <SDL.h>
#include <filesystem>
#include <functional>
#include <memory>

namespace Engine {

class Scene;
class SceneRenderer;

// An off-screen RGBA surface with SDL's software renderer: draws without a display.
class SoftwareCanvas {
public:
    // Throws std::runtime_error when SDL can't make the surface or the renderer.
    SoftwareCanvas(int width, int height);

    SDL_Renderer* Renderer() const { return _renderer.get(); }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    // The pixel at (x, y) from the top-left; transparent black outside.
    Color Pixel(int x, int y) const;
    // Writes a PNG (SDL2_image); false on failure.
    bool SavePng(const std::filesystem::path& file) const;

    // Renders the scene's world (then `overlay`, e.g. the canvases) into a PNG.
    static bool RenderToPng(Scene& scene, int width, int height, const std::filesystem::path& file,
                            const std::function<void(SceneRenderer&)>& overlay = {});

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererFree {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> _surface;
    std::unique_ptr<SDL_Renderer, RendererFree> _renderer;
};

} // namespace Engine
