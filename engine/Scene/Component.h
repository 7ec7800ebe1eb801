#pragma once
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/ObjectRemap.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Engine {

class Scene;
class SceneObject;

// A behaviour or some data on a scene object. Lifecycle, as the scene drives it:
// Awake once when its object is first active in the hierarchy (at creation or copy, or on
// first activation), OnEnable/OnDisable as it becomes live or not (object active and
// component enabled), Start once before its first Update, Update once per frame while
// live (unless it declares it has no per-frame work), OnDestroy when the object is freed at
// frame end.
class Component {
public:
    Component() = default;
    Component(const Component& other) : _enabled(other._enabled) {
        if (other._noFrameWork) HasNoFrameWork();
    }
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Object active in the hierarchy, component enabled, object not destroyed.
    bool IsLive() const;

    // False until the component is added to an object.
    bool IsAttached() const { return _object != nullptr; }
    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const;
    ObjectHandle Handle() const;
    // Creation order across the scene; queries use it to break ties the same way every run.
    std::uint64_t Sequence() const { return _sequence; }

    // A copy for a template copy; the scene attaches it and calls Remap.
    virtual std::unique_ptr<Component> Clone() const = 0;

    // A type that keeps Start and Update as they are here has no per-frame work: the scene keeps its
    // components off the update list from the start (a layout makes many, all listed until their first
    // update otherwise).
    template <class T> static constexpr bool IdleByType = requires {
        requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    }
    &&requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; };

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Left as it is, the first call takes the component off the scene's update list for good.
    virtual void Update() { _noUpdate = true; }
    virtual void OnDestroy() {}
    // Points handles into a copied subtree at the copies.
    virtual void Remap(const ObjectRemap&) {}
    // For a component whose type has Start or Update but that itself has no per-frame work, called
    // from its constructor (copies keep it): it never joins the scene's update list, so neither runs
    // for it. A type that has neither is kept off by type (IdleByType).
    void HasNoFrameWork() {
        _noFrameWork = true;
        _noUpdate = true;
        _started = true;
    }

private:
    friend class Scene;
    SceneObject* _object = nullptr;
    // Four bytes, as the flags below: the base then takes 24 and a crowd's views, many and small, fit
    // the next smaller heap block. It wraps after four billion components are attached, so ties still
    // break the same way every run.
    std::uint32_t _sequence = 0;
    // Packed with the flags into four bytes.
    static constexpr std::int32_t MaxUpdating = (1 << 25) - 1;
    bool _enabled : 1 = true;
    bool _live : 1 = false;
    bool _awoken : 1 = false;
    bool _started : 1 = false;
    bool _noUpdate : 1 = false;        // its Update does nothing: kept off the update list once started
    bool _noFrameWork : 1 = false;     // declared so: never on the update list
    std::int32_t _updateIdx : 26 = -1; // its place on the scene's update list, -1 when not on it
};

// Gives a component its copy by copy construction: `class Foo : public ComponentOf<Foo>`.
template <class Derived, class Base = Component> class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Engine

// The inline members that need the whole SceneObject.
#include "engine/Scene/SceneObject.h"
