#pragma once

#include "framework/Services/IQuibServicesContext.h"

namespace Quib {

// Deferred reference to a service, resolved (and the service initialised if needed) on first Get.
template <IsService T> class QuibServiceLazy {
public:
    explicit QuibServiceLazy(IQuibServicesContext& context) : _context(&context) {}

    T& Get() {
        if (!_service)
            _service =
                &static_cast<T&>(_context->Resolve(typeid(T), &IQuibServicesContext::template Make<T>));
        return *_service;
    }

private:
    IQuibServicesContext* _context;
    T* _service = nullptr;
};

} // namespace Quib
