#pragma once

#include "engine/Scene/Component.h"
#include "uikit/Screens/UiCanvasShower.h"

#include <algorithm>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace KestroUiKit::Screens {

class UiCtxBase;
namespace ScreenSystems::Systems {
class ScreensSystemBase;
}

// Base of every screen, a component of the screen's scene object. One screen per screen class; the
// class is the screen's identity in commands, events and lookups. Only the screens system shows and
// hides screens. A concrete screen: `class UiFooScreen : public Engine::ComponentOf<UiFooScreen,
// UiScreenBase>`.
class UiScreenBase : public Engine::Component {
public:
    // The screen types that may open on top of a stacked screen without closing it.
    class HierarchyDesc {
    public:
        template <class T> HierarchyDesc& Add() {
            if (!_children) _children.emplace();
            if (!CanBeParentOf(typeid(T))) _children->push_back(typeid(T));
            return *this;
        }
        bool CanBeParentOf(std::type_index type) const {
            return _children && std::find(_children->begin(), _children->end(), type) != _children->end();
        }

    private:
        std::optional<std::vector<std::type_index>> _children;
    };

    bool IsShown() const { return _isShown; }

    // Stacked screens have a descriptor; a class that returns null is a plain screen. Asked every time.
    virtual const HierarchyDesc* Hierarchy() const { return &_hierarchy; }
    // When true, a stacked screen opening with CanHideCurrent may not close this one.
    virtual bool IsOnlyDirectHideAllowed() const { return false; }

protected:
    UiScreenBase() = default;
    UiScreenBase(const UiScreenBase&) = default;

    // While showing: after IsShown is set, before the canvases come on.
    virtual void OnPreShow() {}
    // While hiding: after IsShown is cleared, before the canvases go off.
    virtual void OnPreHide() {}

    HierarchyDesc& OwnHierarchy() { return _hierarchy; }
    UiCanvasShower& Shower() { return _shower; }
    void Remap(const Engine::ObjectRemap& remap) override { _shower.Remap(remap); }

private:
    friend class UiCtxBase;
    friend class ScreenSystems::Systems::ScreensSystemBase;

    // Once at start-up: present but invisible and deaf to touches.
    void Init();
    void Show();
    void Hide();

    UiCanvasShower _shower;
    HierarchyDesc _hierarchy;
    bool _isShown = false;
};

} // namespace KestroUiKit::Screens
