/*
 * Ties a scene to the App's frame by registering one callback per phase and keeping the returned
 * ids. The callbacks capture this, so the destructor removes them before the members go. The raw
 * pointer position feeds the UI events, while physics hover gets it converted to world space.
 */
#include "engine/Scene/SceneLoop.h"

#include "engine/App/App.h"
#include "engine/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"

namespace Engine {

SceneLoop::SceneLoop(App& app, Scene& scene) : _app(app), _scene(scene) {
    _hooks.push_back(_app.AddHook(EFramePhase::Events, [this] { OnEvents(); }));
    _hooks.push_back(_app.AddHook(EFramePhase::UiDispatch, [this] {
        _events.Process(_scene, {Input::PointerPressed(),
                                 Input::PointerReleased(),
                                 Input::PointerHeld(),
                                 {Input::PointerX(), Input::PointerY()}});
    }));
    _hooks.push_back(
        _app.AddHook(EFramePhase::Components, [this] { _scene.UpdateComponents(Time::Delta()); }));
    _hooks.push_back(_app.AddHook(EFramePhase::Tweens, [this] { _scene.Tweens().Step(Time::Delta()); }));
    _hooks.push_back(_app.AddHook(EFramePhase::Destroys, [this] { _scene.FlushDestroyed(); }));
    _hooks.push_back(_app.AddHook(EFramePhase::Render, [this] { OnRender(); }));
}

SceneLoop::~SceneLoop() {
    for (int id : _hooks)
        _app.RemoveHook(id);
}

void SceneLoop::OnEvents() {
    const RenderTarget target = _app.Target();
    Camera& cam = _scene.MainCamera();
    // Must come before ScreenToWorld, so that the hover point is worked out with this frame's
    // target size.
    cam.SetScreenSize(target.Width, target.Height);
    _scene.Physics().UpdateHover(cam.ScreenToWorld({Input::PointerX(), Input::PointerY(), 0}).XY());
}

void SceneLoop::OnRender() {
    SDL_Renderer* sdl = _app.Target().Renderer;
    if (!sdl) return;
    // The SceneRenderer is built around one SDL_Renderer, so it is made on first use and again
    // whenever that pointer changes.
    if (sdl != _rendererFor) {
        _renderer = std::make_unique<SceneRenderer>(sdl);
        _rendererFor = sdl;
    }
    _renderer->RenderWorld(_scene);
    _ui.Render(_scene, *_renderer);
    _renderer->EndFrame();
}

} // namespace Engine
