#pragma once

#include "framework/Services/IQuibServicesContext.h"
#include "framework/Services/IQuibServicesInitData.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quib {

// One object per service class, created on first request and initialised at once (Get) or later
// (GetLazy, then the first deferred read or FinalizeInit).
class QuibServicesContext final : public IQuibServicesContext {
public:
    explicit QuibServicesContext(IQuibServicesInitData& initData) : _initData(initData) {}
    QuibServicesContext(const QuibServicesContext&) = delete;
    QuibServicesContext& operator=(const QuibServicesContext&) = delete;

    // The key is exactly T: a base class and a derived class are two different services.
    template <IsService T> T& Get() { return static_cast<T&>(Resolve(typeid(T), &Make<T>)); }

    // Initialises, in registration order, every service not yet initialised.
    void FinalizeInit();

    std::size_t Count() const { return _services.size(); }

protected:
    QuibServiceBase& Register(std::type_index type, Factory make) override;
    QuibServiceBase& Resolve(std::type_index type, Factory make) override;

private:
    IQuibServicesInitData& _initData;
    std::vector<std::unique_ptr<QuibServiceBase>> _services; // registration order
    std::unordered_map<std::type_index, QuibServiceBase*> _typeToService;
};

} // namespace Quib
