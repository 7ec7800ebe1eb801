#pragma once

#include "framework/Ecs/QuibEcs.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "framework/Services/QuibServicesContext.h"

#include <array>
#include <string_view>
#include <variant>

namespace Quib {

class IQuibSystem;
class QuibContextBase;

// Fills system fields from registered sources: one source per field base type, first registration
// wins. Pools, services, component pools and filter cores are unique per type, so every
// field of one type receives the same object.
class QuibInjector {
public:
    // The field base types that can have a source, in the context's registration order.
    enum class ESource {
        Service,       // QuibServiceBase: services context "Get"
        SignalRead,    // IQuibSignalRead<>: pools context "GetSignalRead"
        SignalWrite,   // IQuibSignalWrite<>: "GetSignalWrite"
        NfSignalRead,  // IQuibNfSignalRead<>: "GetNfSignalRead"
        NfSignalWrite, // IQuibNfSignalWrite<>: "GetNfSignalWrite"
        DataGet,       // IQuibDataGet<>: "GetDataGetter"
        DataFull,      // IQuibDataFull<>: "GetDataFull"
        Ecs,           // QuibEcs: the ECS context "GetEcs"
        CompGet,       // IQuibCompGet<>: entity world "GetCompGetter"
        CompFull,      // IQuibCompFull<>: entity world "GetCompFull"
        Filter,        // filters: entity world "GetFilter"
        Count
    };

    QuibInjector() = default;
    QuibInjector(const QuibInjector&) = delete;
    QuibInjector& operator=(const QuibInjector&) = delete;

    // A second source for the same field base type is ignored.
    void AddSource(ESource base, QuibServicesContext& services) { Add(base, &services); }
    void AddSource(ESource base, QuibPoolsContext& pools) { Add(base, &pools); }
    void AddSource(ESource base, QuibContextBase& context) { Add(base, &context); }
    void AddSource(ESource base, QuibEcs& world) { Add(base, &world); }

    // Fills the fields the system lists, in its order; fields without a source are left alone.
    void InjectInto(IQuibSystem& target);

    template <IsService S> void Inject(S*& field) {
        if (auto* services = SourceFor<QuibServicesContext>(ESource::Service))
            field = &services->template Get<S>();
    }
    template <IsSignalEntry T> void Inject(IQuibSignalRead<T>& field) {
        if (auto* pools = SourceFor<QuibPoolsContext>(ESource::SignalRead))
            field = pools->template GetSignalRead<T>();
    }
    template <IsSignalEntry T> void Inject(IQuibSignalWrite<T>& field) {
        if (auto* pools = SourceFor<QuibPoolsContext>(ESource::SignalWrite))
            field = pools->template GetSignalWrite<T>();
    }
    template <IsNfSignalEntry T> void Inject(IQuibNfSignalRead<T>& field) {
        if (auto* pools = SourceFor<QuibPoolsContext>(ESource::NfSignalRead))
            field = pools->template GetNfSignalRead<T>();
    }
    template <IsNfSignalEntry T> void Inject(IQuibNfSignalWrite<T>& field) {
        if (auto* pools = SourceFor<QuibPoolsContext>(ESource::NfSignalWrite))
            field = pools->template GetNfSignalWrite<T>();
    }
    template <IsDataEntry T> void Inject(IQuibDataGet<T>& field) {
        if (auto* pools = SourceFor<QuibPoolsContext>(ESource::DataGet))
            field = pools->template GetDataGetter<T>();
    }
    template <IsDataEntry T> void Inject(IQuibDataFull<T>& field) {
        if (auto* pools = SourceFor<QuibPoolsContext>(ESource::DataFull))
            field = pools->template GetDataFull<T>();
    }

    template <IsCompEntry T> void Inject(IQuibCompGet<T>& field) {
        if (auto* world = SourceFor<QuibEcs>(ESource::CompGet)) field = world->template GetCompGetter<T>();
    }
    template <IsCompEntry T> void Inject(IQuibCompFull<T>& field) {
        if (auto* world = SourceFor<QuibEcs>(ESource::CompFull)) field = world->template GetCompFull<T>();
    }
    template <IsQuibFilter F> void Inject(F& field) {
        if (auto* world = SourceFor<QuibEcs>(ESource::Filter)) field = world->template GetFilter<F>();
    }
    void Inject(QuibEcs*& field);

private:
    using SourceObj =
        std::variant<std::monostate, QuibServicesContext*, QuibPoolsContext*, QuibContextBase*, QuibEcs*>;

    void Add(ESource base, SourceObj obj);

    // The source object of `base` if it is of kind Obj; none registered gives null; a source of
    // another kind lacks the producing method and throws.
    template <class Obj> Obj* SourceFor(ESource base) {
        const SourceObj& source = _sources[static_cast<std::size_t>(base)];
        if (auto* obj = std::get_if<Obj*>(&source)) return *obj;
        if (std::holds_alternative<std::monostate>(source)) return nullptr;
        ThrowMissingMethod(base);
    }
    [[noreturn]] void ThrowMissingMethod(ESource base) const;

    std::array<SourceObj, static_cast<std::size_t>(ESource::Count)> _sources{};

    friend class FieldVisitor;
};

} // namespace Quib
