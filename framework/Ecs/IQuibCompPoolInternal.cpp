#include "framework/Ecs/IQuibCompPoolInternal.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Ecs/QuibFilterCore.h"

namespace Quib {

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
    throw Error(ent.ToString() + " already has " + NamesOf(_type).Short);
}

void IQuibCompPoolInternal::ThrowNotAlive(QuibEnt ent) const {
    throw Error(ent.ToString() + " is not alive");
}

void IQuibCompPoolInternal::ThrowDoesNotHave(QuibEnt ent) const {
    throw Error(ent.ToString() + " does not have " + NamesOf(_type).Short);
}

void IQuibCompPoolInternal::ThrowEntNull() {
    throw Error("ent is null");
}

void IQuibCompPoolInternal::ThrowNotInjected(const char* handleKind, std::type_index type) {
    throw Error(std::string("field not injected: ") + handleKind + "<" + NamesOf(type).Short + ">");
}

} // namespace Quib
