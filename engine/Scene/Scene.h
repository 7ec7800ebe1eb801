#pragma once
#include "engine/Camera/Camera.h"
#include "engine/Physics/LayerTable.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Render/FontMetrics.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/Recycler.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/TweenRunner.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// The scene graph with what works on it: the tweens, the 2D physics queries and the main
// camera. Objects are addressed by generational handles; Destroy marks a subtree dead at
// once (it stops existing for lookups, queries, updates and drawing) and FlushDestroyed
// frees it at frame end.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    ObjectHandle Create(std::string name, ObjectHandle parent = {});
    // A template root: its subtree stays out of the world; Instantiate copies it.
    ObjectHandle CreateTemplate(std::string name);
    // Copies the subtree of `original` (components in their current state) under `parent`
    // (or at the root) with the copy's world position and rotation given.
    ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent, Vec3 position, float rotation = 0);
    ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent);
    // Idempotent; a dead or unknown handle is ignored.
    void Destroy(ObjectHandle h);

    bool Exists(ObjectHandle h) const { return Get(h) != nullptr; }
    SceneObject* Get(ObjectHandle h) const {
        if (h.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[h.index];
        return s.generation == h.generation && s.alive ? s.object.get() : nullptr;
    }
    // The local position of a live object, found without touching the object itself (null
    // when the handle names none); valid until the next object is made. One cache line holds
    // both the position and what the check reads.
    Vec3* LocalPositionOf(ObjectHandle h) {
        if (h.index >= _placements.size()) return nullptr;
        Placement& p = _placements[h.index];
        return h.generation != 0 && p.liveGeneration == h.generation ? &p.local : nullptr;
    }
    // A cache hint for a loop that will read LocalPositionOf(h) shortly; changes nothing.
    void Prefetch(ObjectHandle h) const {
        if (h.index < _placements.size()) __builtin_prefetch(&_placements[h.index]);
    }
    std::span<const ObjectHandle> Roots() const { return _roots; }

    // Every component of type T on live non-template objects in hierarchy order
    // (roots in creation order, depth first), inactive objects included when asked.
    template <class T> void FindAll(std::vector<T*>& out, bool includeInactive) const {
        for (ObjectHandle r : _roots)
            FindIn<T>(r, out, includeInactive);
    }
    template <class T> void FindIn(ObjectHandle root, std::vector<T*>& out, bool includeInactive) const {
        const SceneObject* o = Get(root);
        if (!o || o->_template || (!includeInactive && !o->ActiveInHierarchy())) return;
        o->GetComponents<T>(out);
        for (ObjectHandle c : o->_children)
            FindIn<T>(c, out, includeInactive);
    }

    // Per-frame components: Start where due, then Update, in the order they became live
    // (components that become live during the pass wait for the next one); `deltaTime` is the
    // frame's scaled delta, readable through DeltaTime() meanwhile. Components whose Update
    // does nothing leave the list after their first pass.
    void UpdateComponents(float deltaTime);
    float DeltaTime() const { return _deltaTime; }
    // The sum of the deltas of every UpdateComponents pass so far (advanced as a pass begins): what
    // runs on time alone reads it instead of being stepped every frame.
    double UpdateClock() const { return _updateClock; }
    // Frees what was destroyed (OnDisable, OnDestroy, then the slots).
    void FlushDestroyed();

    // Pooled memory for what components fill in a frame: blocks given back are handed out again,
    // so a warm scene's lists cost the heap nothing.
    std::pmr::memory_resource& Memory() { return _memory; }
    // Moves `v` into the scene's pooled memory (nothing to do once it is there).
    template <class T> void UseMemory(std::pmr::vector<T>& v) {
        if (v.get_allocator().resource() == &_memory) return;
        std::pmr::vector<T> moved(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()),
                                  &_memory);
        std::destroy_at(&v);
        std::construct_at(&v, std::move(moved));
    }

    TweenRunner& Tweens() { return _tweens; }
    Physics2D& Physics() { return _physics; }
    const Physics2D& Physics() const { return _physics; }
    // The names of this scene's layers; the game defines its own before it builds the world.
    LayerTable& LayerNames() { return _layerNames; }
    const LayerTable& LayerNames() const { return _layerNames; }
    Camera& MainCamera() { return _camera; }
    // Text measurement for layouts (works without a renderer).
    FontMetrics& Fonts() { return _fonts; }
    const Camera& MainCamera() const { return _camera; }

    // Scene bookkeeping used by SceneObject and Component; not for game code.
    void OnAttached(SceneObject& o, Component& c);
    void Reparent(SceneObject& child, ObjectHandle parent, bool worldPositionStays);
    void RefreshLive(ObjectHandle root);
    void RefreshLive(Component& c);

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool alive = false; // the object's own flag, kept here for lookups
        std::unique_ptr<SceneObject> object;
    };
    friend class SceneObject;
    SceneObject& NewObject(std::string name, ObjectHandle parent);
    // Keeps a freed object (its lists' room included) and its components' blocks for the next ones.
    void Retire(std::unique_ptr<SceneObject> o);
    SceneObject* GetAny(ObjectHandle h) const;
    void CollectSubtree(ObjectHandle root, std::vector<ObjectHandle>& out) const;
    void Unlink(SceneObject& o);
    void MarkDead(SceneObject& o);
    void LinkChild(SceneObject& parent, SceneObject& child);
    void CloseChildGaps(SceneObject& parent);
    void SetLive(Component& c, bool live);
    void DropFromUpdates(Component& c);
    void CompactUpdates();

    // Members that components talk to are destroyed after the objects.
    std::pmr::unsynchronized_pool_resource _memory;
    Camera _camera;
    FontMetrics _fonts;
    Physics2D _physics;
    LayerTable _layerNames;
    TweenRunner _tweens;
    std::vector<Slot> _slots;
    // By slot: the local position, beside the generation of the live object there (0 once it is
    // destroyed), so that a lookup of a position reads one line.
    struct Placement {
        Vec3 local;
        std::uint32_t liveGeneration = 0;
    };
    std::vector<Placement> _placements;
    std::vector<std::uint32_t> _free;
    std::vector<ObjectHandle> _roots;
    std::vector<ObjectHandle> _pendingFree;
    std::vector<Component*> _updating; // live components in the order they became live; null: gone
    std::size_t _updatingHoles = 0;
    std::vector<ObjectHandle> _subtreeScratch;
    std::vector<ObjectHandle> _refreshScratch; // RefreshLive's subtrees; nested calls append after
    std::vector<std::unique_ptr<SceneObject>> _spareObjects;
    std::vector<std::vector<ObjectHandle>> _spareChildLists; // freed objects' child lists, room kept
    Recycler<Component> _componentBlocks;
    std::size_t _pendingDone = 0; // _pendingFree entries already freed in the running flush
    std::uint64_t _nextSequence = 1;
    float _deltaTime = 0;
    double _updateClock = 0;
};

} // namespace Engine

namespace Engine {

inline Vec3 SceneObject::LocalPosition() const {
    return _scene->_placements[_handle.index].local;
}
inline void SceneObject::SetLocalPosition(Vec3 p) {
    _scene->_placements[_handle.index].local = p;
}
template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    std::unique_ptr<T> owned = _scene->_componentBlocks.Make<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
}

} // namespace Engine
