/*
 * Keeps one list of all shown screen types and one of the stacked ones among them, beside an
 * optional allow-list. Adding a type twice leaves one entry, and removing an absent one does
 * nothing.
 */
#include "uikit/Screens/ScreenSystems/ScreensService.h"

#include <algorithm>

namespace KestroUiKit::Screens::ScreenSystems {
namespace {

bool Contains(const std::vector<std::type_index>& set, std::type_index type) {
    return std::find(set.begin(), set.end(), type) != set.end();
}

void AddOnce(std::vector<std::type_index>& set, std::type_index type) {
    if (!Contains(set, type)) set.push_back(type);
}

void Erase(std::vector<std::type_index>& set, std::type_index type) {
    auto it = std::find(set.begin(), set.end(), type);
    if (it != set.end()) set.erase(it);
}

} // namespace

bool ScreensService::IsScreenShown(std::type_index screenType) const {
    return Contains(_shownScreensAll, screenType);
}

void ScreensService::AddShownScreen(std::type_index screenType, bool isHierarchical) {
    AddOnce(_shownScreensAll, screenType);
    if (isHierarchical) AddOnce(_shownScreensHierarchical, screenType);
}

// Takes no stacked flag: the type leaves both lists, whatever it was added as.
void ScreensService::RemoveShownScreen(std::type_index screenType) {
    Erase(_shownScreensAll, screenType);
    Erase(_shownScreensHierarchical, screenType);
}

// A missing list allows everything, but a list that is set and empty allows nothing.
bool ScreensService::IsScreenAllowed(std::type_index screenType) const {
    return !_allowedScreens || _allowedScreens->contains(screenType);
}

// Passing null has the same effect as a reset.
void ScreensService::SetTemporallyAllowedScreens(std::shared_ptr<const ScreenTypeSet> allowed) {
    _allowedScreens = std::move(allowed);
}

} // namespace KestroUiKit::Screens::ScreenSystems
