#pragma once

#include "framework/Ecs/IQuibCompPoolInternal.h"
#include "framework/Ecs/QuibEnt.h"
#include "framework/Ecs/QuibEntities.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Quib {

// The live set of entities that have every included component and none of the excluded ones, shared by
// every filter object of the same type sets. While any iteration is open, changes are queued and applied
// when the last one closes, so an iteration walks a stable snapshot.
class QuibFilterCore {
public:
    class Iterator;

    // One iteration over the snapshot taken when it opened; closes itself when disposed or destroyed.
    class Enumerator {
    public:
        explicit Enumerator(QuibFilterCore& owner)
            : _owner(&owner), _entities(owner._entities.data()), _entitiesCount(owner._entitiesCount) {}
        Enumerator(Enumerator&& other) noexcept
            : _owner(std::exchange(other._owner, nullptr)), _entities(other._entities),
              _entitiesCount(other._entitiesCount), _cursor(other._cursor) {}
        Enumerator& operator=(Enumerator&&) = delete;
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator() { Dispose(); }

        bool MoveNext() {
            if (_cursor < _entitiesCount) ++_cursor;
            return _cursor < _entitiesCount;
        }

        QuibEnt Current() const {
            if (static_cast<std::uint32_t>(_cursor) >= static_cast<std::uint32_t>(_entitiesCount))
                [[unlikely]]
                ThrowNotOnEntity();
            return _entities[_cursor];
        }

        void Dispose() {
            if (_owner) std::exchange(_owner, nullptr)->EndIteration();
        }

        // The snapshot, for iterations that walk it by index.
        const QuibEnt* Entities() const { return _entities; }
        std::int32_t EntitiesCount() const { return _entitiesCount; }

    private:
        friend class Iterator;
        QuibFilterCore* _owner;
        const QuibEnt* _entities;
        std::int32_t _entitiesCount;
        std::int32_t _cursor = -1;
    };

    // Range-for support: `for (QuibEnt e : filter)`. Walks the snapshot by pointer: a step is one compare
    // and taking the handle one load, which leaves a loop's registers to the lookups in its body.
    class Iterator {
    public:
        explicit Iterator(Enumerator e)
            : _e(std::move(e)), _at(_e._entities), _end(_e._entities + _e._entitiesCount) {}
        QuibEnt operator*() const { return *_at; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        struct Sentinel {};
        friend bool operator!=(const Iterator& it, Sentinel) { return it._at != it._end; }
        friend bool operator==(const Iterator& it, Sentinel) { return it._at == it._end; }

    private:
        Enumerator _e;
        const QuibEnt* _at;
        const QuibEnt* _end;
    };

    // Fills itself from the alive entities, in the order of the world's alive list.
    QuibFilterCore(const QuibEntities& entities, std::vector<IQuibCompPoolInternal*> incCompsPools,
                   std::vector<IQuibCompPoolInternal*> excCompsPools);
    QuibFilterCore(const QuibFilterCore&) = delete;
    QuibFilterCore& operator=(const QuibFilterCore&) = delete;

    // The entity may now match.
    void OnIncCompAddedOrExcRemoved(QuibEnt ent);
    // The entity no longer matches.
    void OnIncCompRemovedOrExcAdded(QuibEnt ent);

    Enumerator GetEnumerator() {
        BeginIteration();
        return Enumerator(*this);
    }
    void BeginIteration() { ++_goingIteratorsCount; }
    void EndIteration();

    // The id map over every entity id there can be now: with Reserve, any entity may join for nothing.
    void ReserveIds();

    bool IsEmpty() const { return _entitiesCount == 0; }
    std::int32_t Count() const { return _entitiesCount; }
    QuibEnt GetAny() const;
    bool TryGetAny(QuibEnt& ent) const;
    void Clear();
    // Room for `count` members, so that adding up to them (and changing each once during a loop) asks
    // the heap for nothing but what the id map needs for new ids.
    void Reserve(std::int32_t count) { Reserve(count, count); }
    // The same with room for `loopChanges` changes queued while loops run, for members that change in
    // no loop over them (or in few).
    void Reserve(std::int32_t count, std::int32_t loopChanges);

    std::int32_t OpenIterations() const { return _goingIteratorsCount; }

    // Each member's component in the included pool at position `incIdx` of the include list, beside the
    // entity list (component slots never move while they are held), as its byte offset from
    // IncBase(incIdx): half a pointer's bytes for a loop to stream. Valid for the whole snapshot while
    // ChangeStamp() stays what it was when the iteration opened (any queued change or clear moves the
    // stamp on, as the member it touches may have lost its component), and unless SlotsSpread().
    const std::int32_t* IncSlots(std::size_t incIdx) const { return _incSlots[incIdx].data(); }
    std::uintptr_t IncBase(std::size_t incIdx) const { return _incBases[incIdx]; }
    // Some member's component lay beyond an offset's reach from its pool's base (storage spread over more
    // than 2 GiB of addresses): loops then take the checked path.
    bool SlotsSpread() const { return _slotsSpread; }
    // The offset of `slot` from `base`, or false when it does not fit 32 bits.
    static bool OffsetOf(std::uintptr_t base, std::uintptr_t slot, std::int32_t& offset) {
        const auto wide = static_cast<std::intptr_t>(slot - base);
        offset = static_cast<std::int32_t>(wide);
        return offset == wide;
    }
    // Spans of consecutive members whose components lie one after another in every included pool, so that
    // a loop steps a pointer along a span instead of reading each member's offset: their ends in member
    // order (the last is Count()), or null when the members are too scattered for that to pay or the
    // slots are spread. Valid while ChangeStamp() stays as it was when the iteration opened; brought up to
    // date here from the first member changed since.
    const std::int32_t* IncRuns();
    // Fewer members per span than this on average and loops read the offsets instead.
    static constexpr std::int32_t MinRun = 16;
    // The position of a pool in the include list, or -1.
    std::int32_t IncIndexOf(const IQuibCompPoolInternal& pool) const;
    std::uint64_t ChangeStamp() const { return _changeStamp; }
    const std::uint64_t* ChangeStampPtr() const { return &_changeStamp; }
    bool HasQueuedChanges() const { return _delayedOpsCount > 0; }
    // Moves on whenever the members or their order change (a member joins or leaves, the filter is
    // cleared), and only then: what is built from the members alone stays valid while it stays.
    std::uint64_t MembersStamp() const { return _membersStamp; }

private:
    // A queued change in the eight bytes of its entity: a removal keeps the id's complement (ids are
    // never negative), so room for a change a member costs no more than the member list.
    struct DelayedOp {
        std::int32_t IdOrRemoved = 0;
        std::int32_t Gen = 0;
        static DelayedOp Of(bool isTryAdd, QuibEnt ent) { return {isTryAdd ? ent.Id : ~ent.Id, ent.Gen}; }
        bool IsTryAdd() const { return IdOrRemoved >= 0; }
        QuibEnt Entity() const { return QuibEnt{IsTryAdd() ? IdOrRemoved : ~IdOrRemoved, Gen}; }
    };

    bool IsSuitable(QuibEnt ent) const;
    void AddEntity(QuibEnt ent);
    void TryRemoveEntity(QuibEnt ent);
    void AddDelayedOp(bool isTryAdd, QuibEnt ent);
    void ApplyDelayedOps();
    // Member `idx` continues the span of member idx - 1 in every included pool.
    bool ContinuesRun(std::size_t idx) const;
    void BuildRuns();
    void RunsChangedFrom(std::int32_t idx) {
        _runsDirty = true;
        if (idx < _runsUpTo) _runsUpTo = idx;
    }
    [[noreturn]] static void ThrowNotOnEntity();

    const QuibEntities* _world; // how far ids reach
    std::vector<IQuibCompPoolInternal*> _incCompsPools;
    std::vector<IQuibCompPoolInternal*> _excCompsPools;
    std::vector<QuibEnt> _entities = std::vector<QuibEnt>(1);
    std::vector<std::vector<std::int32_t>> _incSlots; // per included pool, parallel to _entities
    std::vector<std::uintptr_t> _incBases;            // per included pool
    std::vector<std::uint32_t> _incSizes;             // per included pool: bytes of one slot
    std::vector<std::int32_t> _runEnds = std::vector<std::int32_t>(1);
    std::int32_t _runsCount = 0;
    std::int32_t _runsUpTo = 0; // every span end below this member still holds
    bool _runsDirty = true;
    bool _runsScattered = false;
    bool _slotsSpread = false;
    std::int32_t _entitiesCount = 0;
    std::uint64_t _changeStamp = 0;
    std::uint64_t _membersStamp = 0;
    std::vector<std::int32_t> _entityIdToIdx = std::vector<std::int32_t>(1, -1);
    std::vector<DelayedOp> _delayedOps = std::vector<DelayedOp>(1);
    std::int32_t _delayedOpsCount = 0;
    std::int32_t _goingIteratorsCount = 0;
};

} // namespace Quib
