/*
 * Passes a pool's adds and removes on to its filter cores and words the errors of failed lookups.
 * Gaining an included type and losing an excluded one share a handler, as do the two reverse
 * events. The error paths test _unbound first, so a missing injection is not mistaken for an
 * entity's fault.
 */
#include "framework/Ecs/IQuibCompPoolInternal.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Ecs/QuibFilterCore.h"

namespace Quib {

// QuibCompPool::Add calls this before resetting the record, so Has is already true but the slot
// may hold old values.
void IQuibCompPoolInternal::OnAdded(QuibEnt ent) const {
    for (QuibFilterCore* core : _incCores)
        core->OnIncCompAddedOrExcRemoved(ent);
    for (QuibFilterCore* core : _excCores)
        core->OnIncCompRemovedOrExcAdded(ent);
}

void IQuibCompPoolInternal::OnRemoved(QuibEnt ent) const {
    for (QuibFilterCore* core : _incCores)
        core->OnIncCompRemovedOrExcAdded(ent);
    for (QuibFilterCore* core : _excCores)
        core->OnIncCompAddedOrExcRemoved(ent);
}

void IQuibCompPoolInternal::ThrowAlreadyHas(QuibEnt ent) const {
    if (_unbound) ThrowNotInjected();
    throw Error(ent.ToString() + " already has " + NamesOf(_type).Short);
}

void IQuibCompPoolInternal::ThrowNotAlive(QuibEnt ent) const {
    if (_unbound) ThrowNotInjected();
    throw Error(ent.ToString() + " is not alive");
}

void IQuibCompPoolInternal::ThrowDoesNotHave(QuibEnt ent) const {
    if (_unbound) ThrowNotInjected();
    throw Error(ent.ToString() + " does not have " + NamesOf(_type).Short);
}

void IQuibCompPoolInternal::ThrowEntNull() const {
    if (_unbound) ThrowNotInjected();
    throw Error("ent is null");
}

// An unbound pool starts with a cell count of 0, so even id 0 lands here.
bool IQuibCompPoolInternal::HasBeyondMap() const {
    if (_unbound) ThrowNotInjected();
    return false;
}

void IQuibCompPoolInternal::ThrowNotInjected() const {
    throw Error("field not injected: IQuibCompGet<" + NamesOf(_type).Short + ">");
}

} // namespace Quib
