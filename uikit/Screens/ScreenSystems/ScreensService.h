#pragma once

#include "framework/Services/QuibServiceBase.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace KestroUiKit::Screens::ScreenSystems {

using ScreenTypeSet = std::unordered_set<std::type_index>;

// Mirrors which screens the screens system holds shown, and can narrow which stacked screens may open.
class ScreensService final : public Quib::QuibServiceBase {
public:
    ScreensService() = default;

    bool IsAnyScreenShown() const { return !_shownScreensAll.empty(); }
    bool IsAnyHierarchicalScreenShown() const { return !_shownScreensHierarchical.empty(); }
    bool IsScreenShown(std::type_index screenType) const;
    template <class T> bool IsScreenShown() const { return IsScreenShown(typeid(T)); }

    // Kept in step by the screens system.
    void AddShownScreen(std::type_index screenType, bool isHierarchical);
    void RemoveShownScreen(std::type_index screenType);

    // Every screen is allowed while no allow-list is set.
    bool IsScreenAllowed(std::type_index screenType) const;
    // The set is shared, not copied: whatever its owner changes in it later takes effect.
    void SetTemporallyAllowedScreens(std::shared_ptr<const ScreenTypeSet> allowed);
    void ResetTemporallyAllowedScreens() { _allowedScreens.reset(); }

protected:
    void InitImpl(Quib::IQuibServicesInitData&, Quib::IQuibServicesContext&) override {}

private:
    // A handful of screens: flat lists keep their capacity, so showing and hiding allocates nothing.
    std::vector<std::type_index> _shownScreensAll;
    std::vector<std::type_index> _shownScreensHierarchical;
    std::shared_ptr<const ScreenTypeSet> _allowedScreens;
};

} // namespace KestroUiKit::Screens::ScreenSystems
