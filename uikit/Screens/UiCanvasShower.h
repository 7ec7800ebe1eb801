#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/ObjectRemap.h"

#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {
class Scene;
}

namespace KestroUiKit::Screens {

// Switches a screen's canvases, raycasters, masks and scroll views on and off together: a hidden
// screen neither draws nor takes touches. Set up once by the screen that holds it.
class UiCanvasShower {
public:
    void AddCanvas(const Engine::Component& canvas) { _canvases.push_back(RefOf(canvas)); }
    void AddRaycaster(const Engine::Component& raycaster) { _raycasters.push_back(RefOf(raycaster)); }
    void AddMask(const Engine::Component& mask) { _masks.push_back(RefOf(mask)); }
    void AddScroll(const Engine::Component& scroll) { _scrolls.push_back(RefOf(scroll)); }

    // Acts on the first call whatever the value, later only on a change. Components that are gone
    // are skipped.
    void SetShown(Engine::Scene& scene, bool isOn);
    std::optional<bool> IsShown() const { return _isShown; }

    // Follows a template copy of the screen.
    void Remap(const Engine::ObjectRemap& remap);

private:
    // A component by its object and exact class, so a list never holds a pointer that could dangle.
    struct Ref {
        Engine::ObjectHandle Object;
        std::type_index Type;
    };
    static Ref RefOf(const Engine::Component& c) { return {c.Handle(), typeid(c)}; }
    static void Switch(Engine::Scene& scene, const std::vector<Ref>& list, bool isOn);

    std::vector<Ref> _canvases;
    std::vector<Ref> _raycasters;
    std::vector<Ref> _scrolls;
    std::vector<Ref> _masks;
    std::optional<bool> _isShown;
};

} // namespace KestroUiKit::Screens
