#include "framework/Services/QuibServiceBase.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

#include <typeinfo>

namespace Quib {

void QuibServiceBase::Init(IQuibServicesInitData& initData, IQuibServicesContext& container) {
    const std::string& name = FullNameOf(typeid(*this));
    if (_state == EState::Inited) throw Error("service " + name + " is already inited");
    if (_state == EState::Initing)
        throw Error("services " + name + " is already initing, " +
                    "perhaps, there is some cycling dependencies in init");
    // A throwing InitImpl leaves the state at Initing on purpose: a retry reports the cycle message.
    _state = EState::Initing;
    InitImpl(initData, container);
    _state = EState::Inited;
}

} // namespace Quib
