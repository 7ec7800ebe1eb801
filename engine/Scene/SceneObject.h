#pragma once
#include "engine/Math/Affine2.h"
#include "engine/Math/Vec3.h"
#include "engine/Physics/Layers.h"
#include "engine/Scene/ChildList.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentList.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/SharedName.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene: name, own active flag, physics layer, transform (position, rotation
// about z in degrees, per-axis scale) relative to its parent, ordered children, components.
// Made and freed only by its Scene; reach it through an ObjectHandle.
class SceneObject {
    struct Key {
        explicit Key() = default;
    };
    friend class Scene;

public:
    SceneObject(Key, Scene& scene, ObjectHandle handle, SharedName name)
        : _scene(&scene), _handle(handle), _name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return *_scene; }
    ObjectHandle Handle() const { return _handle; }
    // False from the moment Destroy is called on it or an ancestor.
    bool IsAlive() const { return _alive; }

    const std::string& Name() const { return _name.Str(); }
    void SetName(std::string_view name);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Part of a template: never updated, drawn or queried; copies are ordinary objects.
    bool IsTemplate() const;

    int Layer() const { return _layer; }
    // A layer out of range is kept as -1: it matches no mask, as any out-of-range layer does.
    void SetLayer(int layer) { _layer = std::int8_t(layer >= 0 && layer < Layers::Count ? layer : -1); }

    ObjectHandle Parent() const { return _parent; }
    ChildList Children() const { return {ChildSlots(), _childGaps}; }
    void SetParent(ObjectHandle parent, bool worldPositionStays = true);

    // Kept by the scene in one dense array, so walks over many objects stay in the cache.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    // World position; z adds up along the parents.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales along the parents (x and y).
    Vec2 LossyScale() const;
    Affine2 LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }

    // Built in a block the scene kept from a freed component of the same type, when there is one.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const {
        for (const auto& c : _components.View())
            if (auto* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components.View())
            if (auto* t = As<T>(*c)) out.push_back(t);
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components.View(); }

private:
    void Attach(std::unique_ptr<Component> c);
    // With gaps; none when the object never had children.
    std::span<const ObjectHandle> ChildSlots() const {
        return _children ? std::span<const ObjectHandle>(*_children) : std::span<const ObjectHandle>();
    }
    // A final type is matched by its exact type, which is far cheaper than a cast that searches
    // the class tree; lookups of views and renderers run per unit per frame.
    template <class T> static T* As(Component& c) {
        if constexpr (std::is_final_v<T>)
            return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }

    // A unit's object is one of very many: what most objects leave empty costs a pointer, and names
    // are shared.
    Scene* _scene;
    ObjectHandle _handle;
    SharedName _name;
    ObjectHandle _parent;
    // Unset handles are gaps left by removed children; made with the first child.
    std::unique_ptr<std::vector<ObjectHandle>> _children;
    // Its last four bytes hold _childGaps: a unit's object stays at 96 bytes.
    [[no_unique_address]] ComponentList _components;
    // Counts that fit the scene's 32-bit object indices.
    std::uint32_t _childGaps = 0;
    std::uint32_t _indexInParent = 0; // in the parent's _children
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
    std::int8_t _layer = 0;
    bool _activeSelf = true;
    bool _alive = true;
    bool _template = false;
};

inline Scene& Component::GetScene() const {
    return _object->GetScene();
}

} // namespace Engine

// The inline members that need the whole Scene.
#include "engine/Scene/Scene.h"
