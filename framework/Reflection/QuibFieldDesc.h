#pragma once

#include <typeindex>

namespace Quib {

// One recognised system field as the orderer sees it: what it does and with which type.
// For pool access fields the type is the entry type, for services the service class.
struct QuibFieldDesc {
    enum class EKind {
        Service = 0,
        SignalRead = 1,
        SignalWrite = 2,
        NfSignalRead = 3,
        NfSignalWrite = 4,
        DataGet = 5,
        DataFull = 6
    };

    EKind Kind;
    std::type_index Type;

    friend bool operator==(const QuibFieldDesc&, const QuibFieldDesc&) = default;
};

} // namespace Quib
