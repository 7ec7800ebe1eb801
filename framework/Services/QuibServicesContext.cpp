/*
 * Creates services on demand and drives their initialisation. Resolve goes through Register, so
 * both share one lookup, and FinalizeInit picks up whatever was registered but never resolved.
 */
#include "framework/Services/QuibServicesContext.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

namespace Quib {

QuibServiceBase& QuibServicesContext::Register(std::type_index type, Factory make) {
    auto found = _typeToService.find(type);
    if (found != _typeToService.end()) return *found->second;
    // The reference is to the heap object, so it stays valid when the vector grows.
    QuibServiceBase& service = *_services.emplace_back(make());
    _typeToService.emplace(type, &service);
    return service;
}

QuibServiceBase& QuibServicesContext::Resolve(std::type_index type, Factory make) {
    QuibServiceBase& service = Register(type, make);
    // A service still in Initing also gets here, and its Init throws; that is how a dependency
    // cycle surfaces.
    if (service.State() != QuibServiceBase::EState::Inited) service.Init(_initData, *this);
    return service;
}

void QuibServicesContext::FinalizeInit() {
    const std::size_t count = _services.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed rather than iterated, since Init may append to the vector.
        QuibServiceBase& service = *_services[i];
        if (service.State() != QuibServiceBase::EState::Inited) service.Init(_initData, *this);
        // The walk must see a fixed set: a service that registers a new one here would never be initialised.
        if (_services.size() != count) {
            const QuibServiceBase& late = *_services.back();
            throw Error("service " + FullNameOf(typeid(late)) +
                        " was registered while the services were being finalized");
        }
    }
}

} // namespace Quib
