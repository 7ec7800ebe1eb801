#pragma once
#include "engine/Render/SceneRenderer.h"
#include "engine/Ui/UiEventSystem.h"
#include "engine/Ui/UiRenderer.h"

#include <memory>
#include <vector>

struct SDL_Renderer;

namespace Engine {

class App;
class Scene;

// Runs a scene inside the App's frame: in Events the camera learns the window size and
// hover notices go out; in UiDispatch the pointer reaches the canvases; then per-frame
// components, tweens and deferred destroys in their phases (scaled time); in Render the
// world and then the canvases are drawn (nothing headless). Both must outlive the loop.
class SceneLoop {
public:
    SceneLoop(App& app, Scene& scene);
    ~SceneLoop();
    SceneLoop(const SceneLoop&) = delete;
    SceneLoop& operator=(const SceneLoop&) = delete;

    UiEventSystem& Events() { return _events; }
    // The renderer of the current window; null headless or before the first frame.
    SceneRenderer* Renderer() { return _renderer.get(); }

private:
    void OnEvents();
    void OnRender();

    App& _app;
    Scene& _scene;
    UiEventSystem _events;
    UiRenderer _ui;
    std::unique_ptr<SceneRenderer> _renderer;
    SDL_Renderer* _rendererFor = nullptr;
    std::vector<int> _hooks;
};

} // namespace Engine
