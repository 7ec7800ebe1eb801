#pragma once

namespace Quib {

// Marker of the object handed to every service's initialisation (the game passes its root context).
class IQuibServicesInitData {
public:
    virtual ~IQuibServicesInitData() = default;
};

} // namespace Quib
