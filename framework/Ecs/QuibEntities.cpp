/*
 * Creates and destroys entities by moving ids between a dense alive list and a stack of released
 * ids. One array serves both: it holds an alive id's list position or a released id's stack link.
 * Generations outlive both Destroy and Clear, which is how old handles are told from new ones.
 */
#include "framework/Ecs/QuibEntities.h"

#include "framework/Common/Error.h"
#include "framework/Common/QuibArrayHelper.h"

#include <algorithm>
#include <string>

namespace Quib {

QuibEntities::QuibEntities(std::int32_t baseCapacity)
    : _idCapacity(baseCapacity < 1 ? 1 : baseCapacity), _aliveIds(static_cast<std::size_t>(baseCapacity)),
      _idToAliveIdx(static_cast<std::size_t>(baseCapacity), -1),
      _idToAliveGen(static_cast<std::size_t>(baseCapacity)) {}

QuibEnt QuibEntities::Create() {
    QuibArrayHelper::ResizeOnDemand(_aliveIds, _aliveCount);
    const std::int32_t id = TakeId();
    const auto idx = static_cast<std::size_t>(id);
    _aliveIds[static_cast<std::size_t>(_aliveCount)] = id;
    QuibArrayHelper::ResizeForId(_idToAliveIdx, id, 0, IdLimit());
    _idToAliveIdx[idx] = _aliveCount++;
    QuibArrayHelper::ResizeForId(_idToAliveGen, id, 0, IdLimit());
    // Odd while alive: a new id starts at 1, moves to 2 when destroyed and comes back as 3.
    const std::int32_t gen = ++_idToAliveGen[idx];
    return QuibEnt{id, gen};
}

void QuibEntities::Reserve(std::int32_t alive) {
    if (alive > MaxIds) [[unlikely]]
        throw Error("too many entities: " + std::to_string(alive));
    if (alive <= 0) return;
    _idCapacity = std::max(_idCapacity, alive);
    const auto room = static_cast<std::size_t>(alive);
    if (_aliveIds.size() < room) _aliveIds.resize(room);
    if (_idToAliveIdx.size() < room) _idToAliveIdx.resize(room, -1);
    if (_idToAliveGen.size() < room) _idToAliveGen.resize(room);
}

// The last released first, else the next never handed out.
std::int32_t QuibEntities::TakeId() {
    if (_lastReleased >= 0) {
        const std::int32_t id = _lastReleased;
        // The link must be read before Create overwrites it with the alive position. A link of -5
        // gives id 3, and -1 gives -1, the empty stack.
        _lastReleased = ReleasedBefore(_idToAliveIdx[static_cast<std::size_t>(id)]);
        return id;
    }
    if (_idsCount == _idCapacity) GrowIds();
    return _idsCount++;
}

void QuibEntities::GrowIds() {
    if (_idCapacity >= MaxIds) [[unlikely]]
        throw Error("too many entities: " + std::to_string(_idCapacity));
    _idCapacity *= 2;
}

void QuibEntities::Destroy(QuibEnt ent) {
    const auto idx = static_cast<std::size_t>(ent.Id);
    const std::int32_t pos = _idToAliveIdx[idx];
    const std::int32_t last = --_aliveCount;
    // The last alive id fills the gap, so destroying id 1 in 0, 1, 2, 3 leaves 0, 3, 2.
    if (pos != last) {
        const std::int32_t moved = _aliveIds[static_cast<std::size_t>(last)];
        _aliveIds[static_cast<std::size_t>(pos)] = moved;
        _idToAliveIdx[static_cast<std::size_t>(moved)] = pos;
    }
    _idToAliveIdx[idx] = ReleasedLink(_lastReleased);
    _lastReleased = ent.Id;
    ++_idToAliveGen[idx];
}

void QuibEntities::Clear() {
    // Only alive ids move on; released ones already did in Destroy. The generations are not reset,
    // so an id handed out again gets a later generation than its old handles.
    for (std::int32_t i = 0; i < _aliveCount; ++i)
        ++_idToAliveGen[static_cast<std::size_t>(_aliveIds[static_cast<std::size_t>(i)])];
    _aliveCount = 0;
    std::fill(_idToAliveIdx.begin(), _idToAliveIdx.end(), -1);
    _idsCount = 0;
    _lastReleased = -1;
}

} // namespace Quib
