#include "uikit/Screens/ScreenSystems/Systems/ScreensSystemBase.h"

#include "framework/Common/Error.h"

#include <algorithm>
#include <climits>

namespace KestroUiKit::Screens::ScreenSystems::Systems {

ScreensSystemBase::ScreensSystemBase() {
    _shownScreens.reserve(16);
    _shownStack.reserve(16);
}

void ScreensSystemBase::Run() {
    if (!_screensService) throw Quib::Error("field not injected: ScreensService");
    RemoveShowHideContradictions();
    HandleHides();
    HandleShows();
}

void ScreensSystemBase::RemoveShowHideContradictions() {
    if (_hideCmd.IsEmpty() || _showCmd.IsEmpty()) return;
    for (const Commands::ScreenHideCmd& hide : _hideCmd) {
        bool found = false;
        // The inner loop is the show pool's outermost one: its removals apply before the next hide.
        for (const Commands::ScreenShowCmd& show : _showCmd) {
            if (show.Type() != hide.Type()) continue;
            _showCmd.Remove();
            found = true;
        }
        if (found) _hideCmd.Remove();
    }
}

void ScreensSystemBase::HandleHides() {
    if (_hideCmd.IsEmpty()) return;
    for (const Commands::ScreenHideCmd& hide : _hideCmd) {
        const std::type_index type = hide.Type();
        if (!IsHeldShown(type)) continue;
        UiScreenBase& screen = Ctx().Get(type);
        if (screen.Hierarchy()) {
            // Whatever stands above it goes first, top first.
            while (_shownStack.size() >= 2 && _shownStack.back() != type)
                HideScreen(Top());
        }
        HideScreen(screen);
    }
}

void ScreensSystemBase::HandleShows() {
    if (_showCmd.IsEmpty()) return;
    bool hasStackedCandidate = false;
    for (const Commands::ScreenShowCmd& show : _showCmd) {
        UiScreenBase& screen = Ctx().Get(show.Type());
        if (screen.Hierarchy())
            hasStackedCandidate = true;
        else
            ShowScreen(screen, show.DataA(), show.DataB());
    }
    if (!hasStackedCandidate) return;

    const std::optional<std::type_index> winner = FindBestScreenTypeFromShowCmd();
    if (!winner) return;

    // Only the winner opens this frame; the other stacked commands die with the frame.
    for (const Commands::ScreenShowCmd& show : _showCmd) {
        if (show.Type() != *winner) continue;
        if (show.CanHideCurrent()) {
            while (!_shownStack.empty()) {
                const UiScreenBase::HierarchyDesc* top = Top().Hierarchy();
                if (top && top->CanBeParentOf(*winner)) break;
                HideScreen(Top());
            }
        }
        ShowScreen(Ctx().Get(*winner), show.DataA(), show.DataB());
        break;
    }
}

std::optional<std::type_index> ScreensSystemBase::FindBestScreenTypeFromShowCmd() {
    std::optional<std::type_index> best;
    int bestPriority = INT_MAX;
    const PriorityMap& priorities = Priority();
    for (const Commands::ScreenShowCmd& show : _showCmd) {
        const std::type_index type = show.Type();
        if (!Ctx().Get(type).Hierarchy()) continue;
        if (IsHeldShown(type)) continue;
        if (!_screensService->IsScreenAllowed(type)) continue;
        if (!CanOpenOnStack(type, show.CanHideCurrent())) continue;
        auto it = priorities.find(type);
        const int priority = it == priorities.end() ? DefaultPriority : it->second;
        // Strictly lower: the earliest command wins ties, and INT_MAX never wins.
        if (priority < bestPriority) {
            bestPriority = priority;
            best = type;
        }
    }
    return best;
}

bool ScreensSystemBase::CanOpenOnStack(std::type_index type, bool canHideCurrent) {
    if (!canHideCurrent) {
        if (_shownStack.empty()) return true;
        const UiScreenBase::HierarchyDesc* top = Top().Hierarchy();
        return top && top->CanBeParentOf(type);
    }
    // Walk down to the first screen that takes it as a child; one that insists on a direct hide blocks it.
    for (auto it = _shownStack.rbegin(); it != _shownStack.rend(); ++it) {
        const UiScreenBase& screen = Ctx().Get(*it);
        const UiScreenBase::HierarchyDesc* desc = screen.Hierarchy();
        if (desc && desc->CanBeParentOf(type)) return true;
        if (screen.IsOnlyDirectHideAllowed()) return false;
    }
    return true;
}

void ScreensSystemBase::ShowScreen(UiScreenBase& screen, const ScreenData& dataA, const ScreenData& dataB) {
    const std::type_index type(typeid(screen));
    const bool isStacked = screen.Hierarchy() != nullptr;
    if (!IsHeldShown(type)) _shownScreens.push_back(type);
    if (isStacked) _shownStack.push_back(type);
    _screensService->AddShownScreen(type, isStacked);
    screen.Show();
    // Written on every show: a plain screen shown twice reports twice.
    _shownEv.Add().Set(type, dataA, dataB);
}

void ScreensSystemBase::HideScreen(UiScreenBase& screen) {
    const std::type_index type(typeid(screen));
    std::erase(_shownScreens, type);
    // Looked up whatever Hierarchy says now, so a screen that stopped being stacked cannot linger.
    auto it = std::find(_shownStack.begin(), _shownStack.end(), type);
    if (it != _shownStack.end()) _shownStack.erase(it);
    _screensService->RemoveShownScreen(type);
    screen.Hide();
    _hiddenEv.Add().Set(type);
}

bool ScreensSystemBase::IsHeldShown(std::type_index type) const {
    return std::find(_shownScreens.begin(), _shownScreens.end(), type) != _shownScreens.end();
}

UiScreenBase& ScreensSystemBase::Top() {
    return Ctx().Get(_shownStack.back());
}

} // namespace KestroUiKit::Screens::ScreenSystems::Systems
