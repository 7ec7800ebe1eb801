/*
 * Maintains a dense member list with an id-to-position map and, per included pool, a parallel
 * array of component offsets. Pool notifications change the list at once, or go into a queue while
 * an iteration is open; closing the last iteration replays that queue in order. Spans of adjacent
 * components are not kept current on every change: changes only mark where they became stale, and
 * IncRuns rebuilds them from there when asked.
 */
#include "framework/Ecs/QuibFilterCore.h"

#include "framework/Common/Error.h"
#include "framework/Common/QuibArrayHelper.h"

#include <algorithm>

namespace Quib {

QuibFilterCore::QuibFilterCore(const QuibEntities& entities,
                               std::vector<IQuibCompPoolInternal*> incCompsPools,
                               std::vector<IQuibCompPoolInternal*> excCompsPools)
    : _world(&entities), _incCompsPools(std::move(incCompsPools)), _excCompsPools(std::move(excCompsPools)),
      _incSlots(_incCompsPools.size(), std::vector<std::int32_t>(1)) {
    // Bases come before the fill below, because AddEntity stores each component as an offset from
    // them.
    for (const IQuibCompPoolInternal* pool : _incCompsPools) {
        _incBases.push_back(pool->SlotsBase());
        _incSizes.push_back(pool->SlotSize());
    }
    for (std::int32_t id : entities.AliveIds()) {
        const QuibEnt ent = entities.HandleOf(id);
        if (IsSuitable(ent)) AddEntity(ent);
    }
}

void QuibFilterCore::ReserveIds() {
    const auto ids = static_cast<std::size_t>(_world->IdLimit());
    if (_entityIdToIdx.size() < ids) _entityIdToIdx.resize(ids, -1);
}

void QuibFilterCore::OnIncCompAddedOrExcRemoved(QuibEnt ent) {
    if (_goingIteratorsCount > 0) {
        // Suitability is not judged yet: the entity may change again before the replay, which
        // checks it then.
        AddDelayedOp(true, ent);
        return;
    }
    // An entity that is already listed may be reported again; adding it twice would leave a stale
    // copy that the id map no longer points to.
    const bool member = static_cast<std::size_t>(ent.Id) < _entityIdToIdx.size() &&
                        _entityIdToIdx[static_cast<std::size_t>(ent.Id)] != -1;
    if (!member && IsSuitable(ent)) AddEntity(ent);
}

void QuibFilterCore::OnIncCompRemovedOrExcAdded(QuibEnt ent) {
    if (_goingIteratorsCount > 0) {
        AddDelayedOp(false, ent);
        return;
    }
    // No suitability check is needed: one missing included component or one present excluded one
    // is enough to rule the entity out.
    TryRemoveEntity(ent);
}

void QuibFilterCore::EndIteration() {
    if (_goingIteratorsCount > 0) --_goingIteratorsCount;
    // The count drops before the replay, so the handlers act directly instead of queueing again.
    if (_goingIteratorsCount == 0 && _delayedOpsCount > 0) ApplyDelayedOps();
}

QuibEnt QuibFilterCore::GetAny() const {
    if (_entitiesCount == 0) throw Error("filter is empty");
    return _entities[0];
}

bool QuibFilterCore::TryGetAny(QuibEnt& ent) const {
    if (_entitiesCount == 0) {
        ent = QuibEnt{};
        return false;
    }
    ent = _entities[0];
    return true;
}

std::int32_t QuibFilterCore::IncIndexOf(const IQuibCompPoolInternal& pool) const {
    for (std::size_t i = 0; i < _incCompsPools.size(); ++i)
        if (_incCompsPools[i] == &pool) return static_cast<std::int32_t>(i);
    return -1;
}

void QuibFilterCore::Clear() {
    ++_changeStamp;
    ++_membersStamp;
    // Storage keeps its size here, so the pointers held by open enumerators stay valid.
    RunsChangedFrom(0);
    _entitiesCount = 0;
    _delayedOpsCount = 0;
    std::fill(_entityIdToIdx.begin(), _entityIdToIdx.end(), -1);
}

bool QuibFilterCore::IsSuitable(QuibEnt ent) const {
    for (const IQuibCompPoolInternal* pool : _incCompsPools)
        if (!pool->HasComp(ent)) return false;
    for (const IQuibCompPoolInternal* pool : _excCompsPools)
        if (pool->HasComp(ent)) return false;
    return true;
}

void QuibFilterCore::Reserve(std::int32_t count, std::int32_t loopChanges) {
    const auto members = static_cast<std::size_t>(std::max(count, 1));
    if (_entities.size() < members) _entities.resize(members);
    // For 100 members this is 100 / 16 + 2 = 8: BuildRuns records at most 7 ends, and AddEntity
    // asks for index 7 when adding the last member.
    const auto runs = static_cast<std::size_t>(std::max(count, 0) / MinRun) + 2;
    if (_runEnds.size() < runs) _runEnds.resize(runs);
    for (auto& slots : _incSlots)
        if (slots.size() < members) slots.resize(members);
    const auto changes = static_cast<std::size_t>(std::max(loopChanges, 1));
    if (_delayedOps.size() < changes) _delayedOps.resize(changes);
}

void QuibFilterCore::AddEntity(QuibEnt ent) {
    QuibArrayHelper::ResizeOnDemand(_entities, _entitiesCount);
    // Room for every span end a loop may use, made as the members grow rather than in a loop.
    QuibArrayHelper::ResizeOnDemand(_runEnds, _entitiesCount / MinRun + 1);
    QuibArrayHelper::ResizeForId(_entityIdToIdx, ent.Id, -1, _world->IdLimit());
    const auto at = static_cast<std::size_t>(_entitiesCount);
    for (std::size_t k = 0; k < _incSlots.size(); ++k) {
        QuibArrayHelper::ResizeOnDemand(_incSlots[k], _entitiesCount);
        const auto slot = reinterpret_cast<std::uintptr_t>(_incCompsPools[k]->SlotOf(ent));
        // One offset that does not fit marks the whole core, and the mark stays even after that
        // member leaves or the core is cleared.
        if (!OffsetOf(_incBases[k], slot, _incSlots[k][at])) [[unlikely]]
            _slotsSpread = true;
    }
    _entities[at] = ent;
    _entityIdToIdx[static_cast<std::size_t>(ent.Id)] = _entitiesCount++;
    // Appending leaves earlier members alone, so _runsUpTo stays and only the new tail is
    // examined.
    _runsDirty = true;
    ++_membersStamp;
}

void QuibFilterCore::TryRemoveEntity(QuibEnt ent) {
    // The unsigned compare also turns away negative ids.
    if (static_cast<std::uint32_t>(ent.Id) >= static_cast<std::uint32_t>(_entityIdToIdx.size())) return;
    const auto id = static_cast<std::size_t>(ent.Id);
    const std::int32_t idx = _entityIdToIdx[id];
    if (idx == -1) return;
    _entityIdToIdx[id] = -1;
    ++_membersStamp;
    const std::int32_t last = --_entitiesCount;
    // Position idx is about to take the last member or fall off the end, so spans are only known
    // to hold below it.
    RunsChangedFrom(idx);
    if (idx != last) {
        const QuibEnt moved = _entities[static_cast<std::size_t>(last)];
        _entities[static_cast<std::size_t>(idx)] = moved;
        // The offsets must move along with the handle, or the loop would pair an entity with
        // another one's component.
        for (auto& slots : _incSlots)
            slots[static_cast<std::size_t>(idx)] = slots[static_cast<std::size_t>(last)];
        _entityIdToIdx[static_cast<std::size_t>(moved.Id)] = idx;
    }
}

const std::int32_t* QuibFilterCore::IncRuns() {
    if (_slotsSpread) return nullptr;
    // Members change only while no iteration is open, or in a clear, which sends open loops to the checked
    // path: no open loop walks a table rebuilt here.
    if (_runsDirty) BuildRuns();
    return _runsScattered ? nullptr : _runEnds.data();
}

bool QuibFilterCore::ContinuesRun(std::size_t idx) const {
    for (std::size_t k = 0; k < _incSlots.size(); ++k) {
        // Widened to 64 bits so that the difference of two far-apart offsets cannot overflow. With
        // 24-byte slots, offsets 48 and 72 continue a span, while 48 and 96 break it. Position idx
        // must be at least 1.
        const std::int64_t step = std::int64_t{_incSlots[k][idx]} - _incSlots[k][idx - 1];
        if (step != _incSizes[k]) return false;
    }
    return true;
}

// Ends below the first changed member stay; the rest is found again, stopping once there are too many.
void QuibFilterCore::BuildRuns() {
    _runsDirty = false;
    const std::int32_t from = std::min(_runsUpTo, _entitiesCount);
    // An end equal to from goes too: whether member from continues the span before it has to be
    // checked again.
    while (_runsCount > 0 && _runEnds[static_cast<std::size_t>(_runsCount - 1)] >= from)
        --_runsCount;
    const std::int32_t most = _entitiesCount / MinRun + 1;
    // Member 0 has no predecessor to compare with, so the search never starts below 1.
    std::int32_t i = std::max(from, std::int32_t{1});
    for (; i < _entitiesCount; ++i) {
        if (ContinuesRun(static_cast<std::size_t>(i))) continue;
        // One place is kept for the closing end. With 40 members most is 3, so breaks at 10 and 20
        // are recorded and a third at 30 stops the search.
        if (_runsCount + 1 >= most) break;
        QuibArrayHelper::ResizeOnDemand(_runEnds, _runsCount);
        _runEnds[static_cast<std::size_t>(_runsCount++)] = i;
    }
    _runsScattered = i < _entitiesCount;
    if (_runsScattered) {
        // The ends found so far are kept, and the next build resumes at this break. In the case
        // above, growth to 48 members raises most to 4, and the break at 30 then fits.
        _runsUpTo = i;
        return;
    }
    QuibArrayHelper::ResizeOnDemand(_runEnds, _runsCount);
    // The closing end is the member count, so an empty filter gets a single end of 0.
    _runEnds[static_cast<std::size_t>(_runsCount++)] = _entitiesCount;
    _runsUpTo = _entitiesCount;
}

void QuibFilterCore::AddDelayedOp(bool isTryAdd, QuibEnt ent) {
    ++_changeStamp;
    QuibArrayHelper::ResizeOnDemand(_delayedOps, _delayedOpsCount);
    _delayedOps[static_cast<std::size_t>(_delayedOpsCount++)] = DelayedOp::Of(isTryAdd, ent);
}

void QuibFilterCore::ApplyDelayedOps() {
    // Order matters: a member that lost and regained a component during a loop is removed, then
    // appended at the end. An addition whose entity stopped matching meanwhile fails the
    // suitability check.
    for (std::int32_t i = 0; i < _delayedOpsCount; ++i) {
        const DelayedOp op = _delayedOps[static_cast<std::size_t>(i)];
        if (op.IsTryAdd())
            OnIncCompAddedOrExcRemoved(op.Entity());
        else
            OnIncCompRemovedOrExcAdded(op.Entity());
    }
    _delayedOpsCount = 0;
}

void QuibFilterCore::ThrowNotOnEntity() {
    throw Error("filter enumerator does not stand on an entity");
}

} // namespace Quib
