#pragma once
#include "engine/Camera/Camera.h"
#include "engine/Memory/HugeBlockArena.h"
#include "engine/Physics/LayerTable.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Render/ClipLooks.h"
#include "engine/Render/FontMetrics.h"
#include "engine/Scene/NameTable.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Scene/Recycler.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/TweenRunner.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <span>
#include <string>
#include <string_view>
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

    ObjectHandle Create(std::string_view name, ObjectHandle parent = {});
    // A template root: its subtree stays out of the world; Instantiate copies it.
    ObjectHandle CreateTemplate(std::string_view name);
    // Copies the subtree of `original` (components in their current state) under `parent`
    // (or at the root) with the copy's world position and rotation given.
    ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent, Vec3 position, float rotation = 0);
    ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent);
    // Idempotent; a dead or unknown handle is ignored.
    void Destroy(ObjectHandle h);

    bool Exists(ObjectHandle h) const { return Get(h) != nullptr; }
    SceneObject* Get(ObjectHandle h) const {
        if (h.index >= _slotCount) return nullptr;
        const Chunk& c = ChunkOf(h.index);
        const std::uint32_t i = h.index & (ChunkSize - 1);
        return h.generation != 0 && c.placements[i].liveGeneration == h.generation ? c.Object(i) : nullptr;
    }
    // The local position of a live object, found without touching the object itself (null
    // when the handle names none); valid while the object lives. One cache line holds both the
    // position and what the check reads.
    Vec3* LocalPositionOf(ObjectHandle h) {
        if (h.index >= _slotCount) return nullptr;
        Placement& p = PlacementAt(h.index);
        return h.generation != 0 && p.liveGeneration == h.generation ? &p.local : nullptr;
    }
    // A cache hint for a loop that will read LocalPositionOf(h) shortly; changes nothing.
    void Prefetch(ObjectHandle h) const {
        if (h.index < _slotCount) __builtin_prefetch(&PlacementAt(h.index));
    }
    // Cache hints for a loop over objects far apart that it will look up (Get) and whose components
    // it will read: the object first, then, once that has come, its components. They change nothing.
    void PrefetchObject(ObjectHandle h) const {
        if (h.index >= _slotCount) return;
        const Chunk& c = ChunkOf(h.index);
        const std::uint32_t i = h.index & (ChunkSize - 1);
        __builtin_prefetch(&c.placements[i]);
        __builtin_prefetch(c.objects[i]);
        __builtin_prefetch(c.objects[i] + sizeof(SceneObject) - 1);
    }
    void PrefetchComponents(ObjectHandle h) const {
        if (const SceneObject* o = Get(h))
            for (const auto& component : o->Components())
                __builtin_prefetch(component.get());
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
        for (ObjectHandle c : o->ChildSlots())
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

    // Room made now for objects made later, so that making them costs the heap nothing. No object is
    // made: a freed object's slot is used again as it is.
    // Blocks for `count` more components of type T than are in use.
    template <class T> void ReserveComponents(std::size_t count) { _componentBlocks.Reserve<T>(count); }
    // `count` spare child lists with room for `children` each.
    void ReserveChildLists(std::size_t count, std::size_t children);
    // Room for `count` more children under `parent` than it has now, gaps left by leaving ones included.
    void ReserveChildren(ObjectHandle parent, std::size_t count);
    // Room for `roots` more roots and `updating` more per-frame components than there are now.
    void ReserveLive(std::size_t roots, std::size_t updating);
    // Room for `count` more objects destroyed in one frame than there is now.
    void ReserveFrees(std::size_t count);
    // Blocks of pooled memory (see Memory) of `bytes` each, `count` of them, for lists made later.
    struct MemoryBlocks {
        std::size_t bytes = 0;
        std::size_t align = alignof(std::max_align_t);
        std::size_t count = 0;
    };
    // All at once: the blocks of one request are not those of another.
    void ReserveMemory(std::span<const MemoryBlocks> blocks);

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

    // The names of the scene's objects, and any other a component wants shared.
    NameTable& Names() { return _names; }
    // What the scene's clip players show, shared.
    ClipLooks& Looks() { return _looks; }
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

    // Gives a component kept for use again the creation order of one made now, so that queries break
    // ties with it as they would with a new one.
    void Resequence(Component& c) { c._sequence = _nextSequence++; }

    // Scene bookkeeping used by SceneObject and Component; not for game code.
    void OnAttached(SceneObject& o, Component& c);
    void Reparent(SceneObject& child, ObjectHandle parent, bool worldPositionStays);
    void RefreshLive(ObjectHandle root);
    void RefreshLive(Component& c);

private:
    // Whether the object there lives is its placement's to say.
    struct Slot {
        std::uint32_t generation = 1;
    };
    // Slots, local positions and the objects themselves by slot, in chunks that never move: a growing
    // scene never holds its arrays twice over, keeps at most one chunk more than it has used, and an
    // object costs neither a block of the heap nor a pointer to it. An object is built when its slot is
    // first used; once freed, it stays, lists' room and all, for the next object made in the slot.
    // A big scene's chunks share huge pages: loops over many units read their positions and objects
    // at random, and one page then covers some 17,000 slots.
    static constexpr std::uint32_t ChunkBits = 10;
    static constexpr std::uint32_t ChunkSize = 1u << ChunkBits;
    // A slot's local position, beside the generation of the live object there (0 once it is
    // destroyed), so that a lookup of a position reads one line.
    struct Placement {
        Vec3 local;
        std::uint32_t liveGeneration = 0;
    };
    struct Chunk {
        Chunk() = default;
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;
        ~Chunk() {
            for (std::uint32_t i = 0; i < built; ++i)
                std::destroy_at(Object(i));
        }
        SceneObject* Object(std::uint32_t i) const {
            return std::launder(reinterpret_cast<SceneObject*>(const_cast<std::byte*>(objects[i])));
        }
        Slot slots[ChunkSize];
        Placement placements[ChunkSize];
        alignas(SceneObject) std::byte objects[ChunkSize][sizeof(SceneObject)];
        std::uint32_t built = 0; // objects[0, built) stand
    };
    struct ChunkDeleter {
        HugeBlockArena* arena;
        void operator()(Chunk* c) const {
            std::destroy_at(c);
            arena->deallocate(c, sizeof(Chunk), alignof(Chunk));
        }
    };
    Chunk& ChunkOf(std::uint32_t i) { return *_chunks[i >> ChunkBits]; }
    const Chunk& ChunkOf(std::uint32_t i) const { return *_chunks[i >> ChunkBits]; }
    Slot& SlotAt(std::uint32_t i) { return ChunkOf(i).slots[i & (ChunkSize - 1)]; }
    const Slot& SlotAt(std::uint32_t i) const { return ChunkOf(i).slots[i & (ChunkSize - 1)]; }
    SceneObject& ObjectAt(std::uint32_t i) const { return *ChunkOf(i).Object(i & (ChunkSize - 1)); }
    Placement& PlacementAt(std::uint32_t i) { return ChunkOf(i).placements[i & (ChunkSize - 1)]; }
    const Placement& PlacementAt(std::uint32_t i) const { return ChunkOf(i).placements[i & (ChunkSize - 1)]; }
    Vec3& PositionAt(std::uint32_t i) { return PlacementAt(i).local; }
    const Vec3& PositionAt(std::uint32_t i) const { return PlacementAt(i).local; }
    friend class SceneObject;
    SceneObject& NewObject(SharedName name, ObjectHandle parent);
    // Empties a freed object, keeping its lists' room and its components' blocks for the next ones.
    void Retire(SceneObject& o);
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
    NameTable _names;
    ClipLooks _looks;
    std::pmr::unsynchronized_pool_resource _memory;
    Camera _camera;
    FontMetrics _fonts;
    Physics2D _physics;
    LayerTable _layerNames;
    TweenRunner _tweens;
    HugeBlockArena _chunkMemory; // the first 2 MB of chunks on the heap
    std::vector<std::unique_ptr<Chunk, ChunkDeleter>> _chunks;
    std::uint32_t _slotCount = 0;
    std::vector<std::uint32_t> _free;
    std::vector<ObjectHandle> _roots;
    std::vector<ObjectHandle> _pendingFree;
    std::vector<Component*> _updating; // live components in the order they became live; null: gone
    std::size_t _updatingHoles = 0;
    std::vector<ObjectHandle> _subtreeScratch;
    std::vector<ObjectHandle> _refreshScratch; // RefreshLive's subtrees; nested calls append after
    std::vector<std::unique_ptr<std::vector<ObjectHandle>>>
        _spareChildLists; // freed objects' child lists, room kept
    Recycler<Component> _componentBlocks;
    std::size_t _pendingDone = 0;    // _pendingFree entries already freed in the running flush
    std::uint32_t _nextSequence = 1; // as Component's sequence
    float _deltaTime = 0;
    double _updateClock = 0;
};

} // namespace Engine

namespace Engine {

inline Vec3 SceneObject::LocalPosition() const {
    return _scene->PositionAt(_handle.index);
}
inline void SceneObject::SetLocalPosition(Vec3 p) {
    _scene->PositionAt(_handle.index) = p;
}
template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    std::unique_ptr<T> owned = _scene->_componentBlocks.Make<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
}

} // namespace Engine
