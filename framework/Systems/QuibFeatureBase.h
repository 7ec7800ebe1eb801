#pragma once

#include "framework/Systems/IQuibSystem.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Quib {

// A feature owns its systems; the listing order feeds the system ordering.
class QuibFeatureBase {
public:
    virtual ~QuibFeatureBase() = default;
    QuibFeatureBase(const QuibFeatureBase&) = delete;
    QuibFeatureBase& operator=(const QuibFeatureBase&) = delete;

    std::span<const std::unique_ptr<IQuibSystem>> Systems() const { return _systems; }

protected:
    QuibFeatureBase() = default;

    // Features call this in their constructors, in listing order.
    template <class S, class... Args> S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }

private:
    std::vector<std::unique_ptr<IQuibSystem>> _systems;
};

} // namespace Quib
