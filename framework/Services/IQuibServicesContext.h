#pragma once

#include "framework/Services/QuibServiceBase.h"

#include <concepts>
#include <memory>
#include <typeindex>

namespace Quib {

template <class T>
concept IsService = std::derived_from<T, QuibServiceBase> && std::default_initializable<T>;

template <IsService T> class QuibServiceLazy;

// What a service sees of the services while it initialises: deferred references only.
class IQuibServicesContext {
public:
    using Factory = std::unique_ptr<QuibServiceBase> (*)();

    // Registers T (created, not initialised) and returns a new deferred reference to it.
    template <IsService T> QuibServiceLazy<T> GetLazy();

protected:
    ~IQuibServicesContext() = default;

    template <IsService T> static std::unique_ptr<QuibServiceBase> Make() { return std::make_unique<T>(); }

    // Creates the service of `type` if absent, without initialising it.
    virtual QuibServiceBase& Register(std::type_index type, Factory make) = 0;
    // Creates it if absent and initialises it if it is not yet.
    virtual QuibServiceBase& Resolve(std::type_index type, Factory make) = 0;

    template <IsService T> friend class QuibServiceLazy;
};

} // namespace Quib

#include "framework/Services/QuibServiceLazy.h"

namespace Quib {

template <IsService T> QuibServiceLazy<T> IQuibServicesContext::GetLazy() {
    Register(typeid(T), &Make<T>);
    return QuibServiceLazy<T>(*this);
}

} // namespace Quib
