#include "engine/Scene/Scene.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {
// The pooled memory takes chunks of at most this many blocks: left to double without end, a chunk
// could hold nearly as much again as its pool's lists ever take.
constexpr std::size_t MemoryChunkBlocks = 256;
} // namespace

Scene::Scene() : _memory(std::pmr::pool_options{MemoryChunkBlocks, 0}), _physics(*this) {}

Scene::~Scene() {
    // Destroy everything that is left, so OnDestroy hooks run while the scene still stands.
    const std::vector<ObjectHandle> roots = _roots;
    for (ObjectHandle r : roots)
        Destroy(r);
    FlushDestroyed();
}

SceneObject& Scene::NewObject(SharedName name, ObjectHandle parent) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = _slotCount;
        if (index >> ChunkBits == _chunks.size()) {
            void* at = _chunkMemory.allocate(sizeof(Chunk), alignof(Chunk));
            std::unique_ptr<Chunk, ChunkDeleter> chunk(std::construct_at(static_cast<Chunk*>(at)),
                                                       ChunkDeleter{&_chunkMemory});
            _chunks.push_back(std::move(chunk));
            // Room to free every slot: a frame that frees many objects asks the heap for nothing.
            _free.reserve(_chunks.size() * ChunkSize);
        }
        ++_slotCount;
    }
    Chunk& chunk = ChunkOf(index);
    const std::uint32_t at = index & (ChunkSize - 1);
    Slot& slot = chunk.slots[at];
    chunk.placements[at] = {{}, slot.generation};
    const ObjectHandle h{index, slot.generation};
    SceneObject* place = nullptr;
    if (at == chunk.built) {
        // Slots are first used in order.
        place = std::construct_at(reinterpret_cast<SceneObject*>(chunk.objects[at]), SceneObject::Key{},
                                  *this, h, std::move(name));
        ++chunk.built;
    } else {
        // A fresh object in the freed one's place, keeping the room its lists had.
        place = chunk.Object(at);
        auto children = std::move(place->_children);
        auto components = std::move(place->_components);
        std::destroy_at(place);
        place = std::construct_at(place, SceneObject::Key{}, *this, h, std::move(name));
        place->_children = std::move(children);
        place->_components = std::move(components);
    }
    SceneObject& o = *place;
    SceneObject* p = Get(parent);
    if (p) {
        o._parent = parent;
        LinkChild(*p, o);
    } else {
        _roots.push_back(h);
    }
    return o;
}

ObjectHandle Scene::Create(std::string_view name, ObjectHandle parent) {
    return NewObject(_names.Intern(name), parent).Handle();
}

ObjectHandle Scene::CreateTemplate(std::string_view name) {
    SceneObject& o = NewObject(_names.Intern(name), {});
    o._template = true;
    return o.Handle();
}

SceneObject* Scene::GetAny(ObjectHandle h) const {
    if (!h.IsSet() || h.index >= _slotCount) return nullptr;
    return SlotAt(h.index).generation == h.generation ? &ObjectAt(h.index) : nullptr;
}

void Scene::CollectSubtree(ObjectHandle root, std::vector<ObjectHandle>& out) const {
    const SceneObject* o = GetAny(root);
    if (!o) return;
    out.push_back(root);
    for (ObjectHandle c : o->ChildSlots())
        CollectSubtree(c, out);
}

ObjectHandle Scene::Instantiate(ObjectHandle original, ObjectHandle parent) {
    const SceneObject* src = Get(original);
    if (!src) return {};
    const Vec3 lp = src->LocalPosition();
    const float lr = src->LocalRotation();
    const ObjectHandle copy = Instantiate(original, parent, {}, 0);
    if (SceneObject* o = Get(copy)) {
        o->SetLocalPosition(lp);
        o->_localRotation = lr;
    }
    return copy;
}

ObjectHandle Scene::Instantiate(ObjectHandle original, ObjectHandle parent, Vec3 position, float rotation) {
    if (!Get(original)) return {};
    std::vector<ObjectHandle> sources;
    CollectSubtree(original, sources);
    std::vector<std::pair<ObjectHandle, ObjectHandle>> pairs;
    pairs.reserve(sources.size());
    // Objects first, so every component's remap sees the whole copy.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const SceneObject& src = *GetAny(sources[i]);
        const ObjectHandle copyParent = i == 0 ? ObjectHandle{} : [&] {
            for (const auto& [from, to] : pairs)
                if (from == src._parent) return to;
            return ObjectHandle{};
        }();
        SceneObject& dst = NewObject(src._name, copyParent);
        // The root is not linked under its parent until it is complete.
        if (i == 0) _roots.pop_back();
        dst._activeSelf = src._activeSelf;
        dst._layer = src._layer;
        dst.SetLocalPosition(src.LocalPosition());
        dst._localRotation = src._localRotation;
        dst._localScale = src._localScale;
        pairs.emplace_back(sources[i], dst.Handle());
    }
    std::vector<Component*> made;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SceneObject& src = *GetAny(sources[i]);
        SceneObject& dst = *GetAny(pairs[i].second);
        for (const auto& c : src._components.View()) {
            std::unique_ptr<Component> clone = c->Clone();
            clone->_object = &dst;
            clone->_sequence = _nextSequence++;
            clone->_enabled = c->_enabled;
            made.push_back(clone.get());
            dst._components.push_back(std::move(clone));
        }
    }
    const ObjectRemap remap(pairs);
    for (Component* c : made)
        c->Remap(remap);

    SceneObject& root = *GetAny(pairs.front().second);
    if (SceneObject* p = Get(parent)) {
        root._parent = parent;
        LinkChild(*p, root);
    } else {
        _roots.push_back(root.Handle());
    }
    root.SetPosition(position);
    root.SetRotation(rotation);
    RefreshLive(root.Handle());
    return root.Handle();
}

void Scene::Unlink(SceneObject& o) {
    if (SceneObject* p = GetAny(o._parent)) {
        auto& ch = *p->_children;
        ch[o._indexInParent] = {};
        ++p->_childGaps;
        while (!ch.empty() && !ch.back().IsSet()) {
            ch.pop_back();
            --p->_childGaps;
        }
        // Closing the gaps once they are half the list keeps removal constant-time on average.
        if (p->_childGaps * 2 > ch.size()) CloseChildGaps(*p);
    } else {
        // A root is listed once: the search stops there, and what follows moves up in one block.
        const auto it = std::find(_roots.begin(), _roots.end(), o.Handle());
        if (it != _roots.end()) _roots.erase(it);
    }
    o._parent = {};
}

void Scene::MarkDead(SceneObject& o) {
    o._alive = false;
    PlacementAt(o._handle.index).liveGeneration = 0;
    // Not updated from now on; its hooks run when it is freed.
    for (const auto& c : o._components.View())
        DropFromUpdates(*c);
    for (ObjectHandle c : o.ChildSlots())
        if (SceneObject* child = GetAny(c)) MarkDead(*child);
}

void Scene::LinkChild(SceneObject& parent, SceneObject& child) {
    if (!parent._children) {
        if (_spareChildLists.empty()) {
            parent._children = std::make_unique<std::vector<ObjectHandle>>();
        } else {
            parent._children = std::move(_spareChildLists.back());
            _spareChildLists.pop_back();
        }
    }
    auto& children = *parent._children;
    child._indexInParent = static_cast<std::uint32_t>(children.size());
    children.push_back(child._handle);
}

void Scene::ReserveChildLists(std::size_t count, std::size_t children) {
    _spareChildLists.reserve(_spareChildLists.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        auto list = std::make_unique<std::vector<ObjectHandle>>();
        list->reserve(children);
        _spareChildLists.push_back(std::move(list));
    }
}

void Scene::ReserveChildren(ObjectHandle parent, std::size_t count) {
    SceneObject* p = Get(parent);
    if (!p) return;
    // A list of its own: the spare ones are room made for others.
    if (!p->_children) p->_children = std::make_unique<std::vector<ObjectHandle>>();
    auto& children = *p->_children;
    // Gaps are closed once they are half the list: room for twice the live children.
    children.reserve(2 * (children.size() - p->_childGaps + count) + 1);
}

void Scene::ReserveLive(std::size_t roots, std::size_t updating) {
    _roots.reserve(_roots.size() + roots);
    // Components that leave the list leave holes, closed at a frame's end once they are a quarter of
    // it, and in a frame as many may join as leave: room for twice the live ones.
    _updating.reserve(2 * (_updating.size() - _updatingHoles + updating) + 1);
}

void Scene::ReserveFrees(std::size_t count) {
    _pendingFree.reserve(_pendingFree.capacity() + count);
}

void Scene::ReserveMemory(std::span<const MemoryBlocks> blocks) {
    std::vector<std::pair<void*, const MemoryBlocks*>> taken;
    for (const MemoryBlocks& b : blocks)
        for (std::size_t i = 0; i < b.count && b.bytes > 0; ++i)
            taken.emplace_back(_memory.allocate(b.bytes, b.align), &b);
    // Given back, the blocks stay in the pool for the lists to come.
    for (const auto& [p, b] : taken)
        _memory.deallocate(p, b->bytes, b->align);
}

void Scene::CloseChildGaps(SceneObject& parent) {
    auto& children = *parent._children;
    std::size_t out = 0;
    for (ObjectHandle c : children) {
        if (!c.IsSet()) continue;
        GetAny(c)->_indexInParent = static_cast<std::uint32_t>(out);
        children[out++] = c;
    }
    children.resize(out);
    parent._childGaps = 0;
}

void Scene::Destroy(ObjectHandle h) {
    SceneObject* o = Get(h);
    if (!o) return;
    MarkDead(*o);
    Unlink(*o);
    _pendingFree.push_back(h);
}

void Scene::FlushDestroyed() {
    std::vector<ObjectHandle>& subtree = _subtreeScratch;
    // OnDestroy hooks may destroy more; keep going until nothing is pending, in order.
    while (_pendingDone < _pendingFree.size()) {
        const ObjectHandle root = _pendingFree[_pendingDone++];
        subtree.clear();
        CollectSubtree(root, subtree);
        for (ObjectHandle s : subtree) {
            SceneObject* o = GetAny(s);
            for (std::size_t i = 0; i < o->_components.size(); ++i) {
                Component& c = *o->_components[i];
                if (c._live) SetLive(c, false);
                if (c._awoken) c.OnDestroy();
            }
        }
        for (ObjectHandle s : subtree) {
            Slot& slot = SlotAt(s.index);
            Retire(ObjectAt(s.index));
            PlacementAt(s.index).liveGeneration = 0;
            ++slot.generation;
            if (slot.generation == 0) ++slot.generation;
            _free.push_back(s.index);
        }
    }
    _pendingFree.clear();
    _pendingDone = 0;
}

void Scene::Retire(SceneObject& o) {
    // In the order the object's own destruction would free them.
    for (std::size_t i = 0; i < o._components.size(); ++i)
        _componentBlocks.Recycle(std::move(o._components[i]));
    o._components.clear();
    o._name.Reset();
    // A child list goes to the next object that has children, whatever kind of object it is.
    if (o._children) {
        o._children->clear();
        if (_spareChildLists.size() == _spareChildLists.capacity())
            _spareChildLists.reserve(std::max<std::size_t>(8, _spareChildLists.size() * 2));
        _spareChildLists.push_back(std::move(o._children));
    }
}

void Scene::Reparent(SceneObject& child, ObjectHandle parent, bool worldPositionStays) {
    SceneObject* p = Get(parent);
    // An object can't go under itself or its own descendants.
    for (SceneObject* a = p; a; a = Get(a->_parent))
        if (a == &child) return;
    const Vec3 pos = child.Position();
    const float rot = child.Rotation();
    Unlink(child);
    if (p) {
        child._parent = parent;
        LinkChild(*p, child);
    } else {
        _roots.push_back(child.Handle());
    }
    if (worldPositionStays) {
        child.SetPosition(pos);
        child.SetRotation(rot);
    }
    RefreshLive(child.Handle());
}

void Scene::OnAttached(SceneObject& o, Component& c) {
    c._object = &o;
    c._sequence = _nextSequence++;
    RefreshLive(c);
}

void Scene::SetLive(Component& c, bool live) {
    c._live = live;
    if (live) {
        if (c._updateIdx < 0 && !(c._noUpdate && c._started)) {
            if (_updating.size() >= std::size_t{Component::MaxUpdating})
                throw std::length_error("Scene: too many components to update");
            c._updateIdx = static_cast<std::int32_t>(_updating.size());
            _updating.push_back(&c);
        }
        c.OnEnable();
    } else {
        DropFromUpdates(c);
        c.OnDisable();
    }
}

void Scene::DropFromUpdates(Component& c) {
    if (c._updateIdx < 0) return;
    _updating[static_cast<std::size_t>(c._updateIdx)] = nullptr;
    c._updateIdx = -1;
    ++_updatingHoles;
}

// Closes the gaps, keeping the order.
void Scene::CompactUpdates() {
    std::size_t out = 0;
    for (Component* c : _updating) {
        if (!c) continue;
        c->_updateIdx = static_cast<std::int32_t>(out);
        _updating[out++] = c;
    }
    _updating.resize(out);
    _updatingHoles = 0;
}

void Scene::RefreshLive(Component& c) {
    SceneObject& o = *c._object;
    const bool active = o._alive && o.ActiveInHierarchy();
    if (active && !c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    const bool live = active && c._enabled && o._alive;
    if (live != c._live) SetLive(c, live);
}

void Scene::RefreshLive(ObjectHandle root) {
    // This call's subtree sits at the end of the scratch list; hooks that refresh again append theirs
    // after it and take it off before returning.
    const std::size_t first = _refreshScratch.size();
    CollectSubtree(root, _refreshScratch);
    const std::size_t last = _refreshScratch.size();
    for (std::size_t k = first; k < last; ++k) {
        const ObjectHandle s = _refreshScratch[k];
        // Hooks may change the hierarchy; look every object and component up afresh.
        for (std::size_t i = 0;; ++i) {
            SceneObject* o = Get(s);
            if (!o || i >= o->_components.size()) break;
            RefreshLive(*o->_components[i]);
        }
    }
    _refreshScratch.resize(first);
}

void Scene::UpdateComponents(float deltaTime) {
    _deltaTime = deltaTime;
    _updateClock += deltaTime;
    const std::size_t count = _updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updating[i];
        if (!c) continue; // gone from the list (destroyed objects leave it at once)
        if (!c->_started) {
            c->_started = true;
            c->Start();
            if (!c->IsLive()) continue;
        }
        c->Update();
        if (c->_noUpdate && c->_updateIdx >= 0) DropFromUpdates(*c);
    }
    if (_updatingHoles > 0 && _updatingHoles * 4 >= _updating.size()) CompactUpdates();
}

} // namespace Engine
