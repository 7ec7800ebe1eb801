#pragma once

#include "framework/Injection/QuibInjector.h"
#include "framework/Reflection/QuibFieldDesc.h"

#include <vector>

namespace Quib {

// One walk over the fields a system lists: injects them (when given an injector) and records the
// kind and type of each field the orderer cares about, in the order listed.
class FieldVisitor {
public:
    FieldVisitor(QuibInjector* injector, std::vector<QuibFieldDesc>* record)
        : _injector(injector), _record(record) {}

    template <class... F> void operator()(F&... fields) { (Visit(fields), ...); }

    template <IsService S> void Visit(S*& field) { Handle(field, QuibFieldDesc::EKind::Service, typeid(S)); }
    template <IsSignalEntry T> void Visit(IQuibSignalRead<T>& field) {
        Handle(field, QuibFieldDesc::EKind::SignalRead, typeid(T));
    }
    template <IsSignalEntry T> void Visit(IQuibSignalWrite<T>& field) {
        Handle(field, QuibFieldDesc::EKind::SignalWrite, typeid(T));
    }
    template <IsNfSignalEntry T> void Visit(IQuibNfSignalRead<T>& field) {
        Handle(field, QuibFieldDesc::EKind::NfSignalRead, typeid(T));
    }
    template <IsNfSignalEntry T> void Visit(IQuibNfSignalWrite<T>& field) {
        Handle(field, QuibFieldDesc::EKind::NfSignalWrite, typeid(T));
    }
    template <IsDataEntry T> void Visit(IQuibDataGet<T>& field) {
        Handle(field, QuibFieldDesc::EKind::DataGet, typeid(T));
    }
    template <IsDataEntry T> void Visit(IQuibDataFull<T>& field) {
        Handle(field, QuibFieldDesc::EKind::DataFull, typeid(T));
    }

    // Component access, filters and the world set no order: injected, not recorded.
    template <IsCompEntry T> void Visit(IQuibCompGet<T>& field) { Inject(field); }
    template <IsCompEntry T> void Visit(IQuibCompFull<T>& field) { Inject(field); }
    template <IsQuibFilter F> void Visit(F& field) { Inject(field); }
    void Visit(QuibEcs*& field) { Inject(field); }

private:
    template <class F> void Inject(F& field) {
        if (_injector) _injector->Inject(field);
    }
    template <class F> void Handle(F& field, QuibFieldDesc::EKind kind, std::type_index type) {
        if (_record) _record->push_back({kind, type});
        if (_injector) _injector->Inject(field);
    }

    QuibInjector* _injector;
    std::vector<QuibFieldDesc>* _record;
};

} // namespace Quib
