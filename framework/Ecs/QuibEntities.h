#pragma once

#include "framework/Ecs/QuibEnt.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quib {

// The entity store of a world: ids reused last-released-first, a generation per id that moves on at every
// create and destroy (alive ids have odd generations), and a dense list of alive ids.
class QuibEntities {
public:
    explicit QuibEntities(std::int32_t baseCapacity);
    QuibEntities(const QuibEntities&) = delete;
    QuibEntities& operator=(const QuibEntities&) = delete;

    QuibEnt Create();
    // Room for `alive` entities alive at once: making up to that many asks the heap for nothing, and the
    // id limit covers every id they can take (ids are handed out anew only when none is free), so pools and
    // filters that reserve ids after it have room for them too.
    void Reserve(std::int32_t alive);

    bool IsAlive(QuibEnt ent) const {
        if (ent.Gen == 0) return false;
        if (static_cast<std::uint32_t>(ent.Id) >= static_cast<std::uint32_t>(_idToAliveGen.size()))
            return false;
        return _idToAliveGen[static_cast<std::size_t>(ent.Id)] == ent.Gen;
    }

    // The entity must be alive (the world checks).
    void Destroy(QuibEnt ent);

    // Every live id's generation moves on, so handles taken before read as dead; ids restart from 0.
    void Clear();

    std::int32_t AliveCount() const { return _aliveCount; }
    // Every id handed out so far is below this: the base capacity or the reserved room, doubled as often
    // as ids needed.
    std::int32_t IdLimit() const { return _idCapacity; }
    std::span<const std::int32_t> AliveIds() const {
        return {_aliveIds.data(), static_cast<std::size_t>(_aliveCount)};
    }
    // The current handle of an alive id.
    QuibEnt HandleOf(std::int32_t id) const {
        return QuibEnt{id, _idToAliveGen[static_cast<std::size_t>(id)]};
    }

private:
    // Ids come from a count and a stack of released ones; the generations say the rest, so an id has
    // no record of its own (a handle per id, as a slot store keeps, would be 8 bytes an id for nothing).
    // The stack runs through the alive-list positions of the released ids, which they have no use for:
    // -1 ends it, -2 - id links to the id released before.
    std::int32_t TakeId();
    void GrowIds();
    static std::int32_t ReleasedLink(std::int32_t before) { return -2 - before; }
    static std::int32_t ReleasedBefore(std::int32_t link) { return -2 - link; }
    static constexpr std::int32_t MaxIds = 1 << 30;

    std::int32_t _idCapacity;
    std::int32_t _idsCount = 0;      // ids handed out at least once
    std::int32_t _lastReleased = -1; // top of the released stack
    std::vector<std::int32_t> _aliveIds;
    std::int32_t _aliveCount = 0;
    std::vector<std::int32_t> _idToAliveIdx; // alive ids: their place in _aliveIds; released ones: a link
    std::vector<std::int32_t> _idToAliveGen;
};

} // namespace Quib
