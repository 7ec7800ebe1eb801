#pragma once

namespace Quib {

class IQuibServicesInitData;
class IQuibServicesContext;

// Base of every service: one object per service class for the context's life, initialised once.
class QuibServiceBase {
public:
    enum class EState { None = 0, Initing = 1, Inited = 2 };

    virtual ~QuibServiceBase() = default;
    QuibServiceBase(const QuibServiceBase&) = delete;
    QuibServiceBase& operator=(const QuibServiceBase&) = delete;

    EState State() const { return _state; }

    // Framework-internal: runs InitImpl once; a second call or a re-entry throws.
    void Init(IQuibServicesInitData& initData, IQuibServicesContext& container);

protected:
    QuibServiceBase() = default;

    // The service's own initialisation; other services are reachable only through deferred references.
    virtual void InitImpl(IQuibServicesInitData& initData, IQuibServicesContext& services) = 0;

private:
    EState _state = EState::None;
};

} // namespace Quib
