#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"
#include "uikit/Screens/ScreenSystems/Events/ScreenHiddenEv.h"
#include "uikit/Screens/ScreenSystems/Events/ScreenShownEv.h"
#include "uikit/Screens/ScreenSystems/ScreensService.h"
#include "uikit/Screens/UiCtxBase.h"
#include "uikit/Screens/UiScreenBase.h"

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace KestroUiKit::Screens::ScreenSystems::Systems {

// Turns each frame's show and hide commands into shown and hidden screens and reports every change as a
// frame event. Stacked screens cover each other (only the top one is current); plain screens stand apart.
// A derived system names the context the screens come from and the priorities of stacked screens.
class ScreensSystemBase : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    using PriorityMap = std::unordered_map<std::type_index, int>;
    // Priority of a stacked screen missing from the map; the lowest number wins.
    static constexpr int DefaultPriority = 50;

    void Fields(Quib::FieldVisitor& f) override {
        f(_showCmd, _hideCmd, _shownEv, _hiddenEv, _screensService);
    }

    void Run() override;

protected:
    ScreensSystemBase();

    virtual UiCtxBase& Ctx() = 0;
    virtual const PriorityMap& Priority() const = 0;

private:
    void RemoveShowHideContradictions();
    void HandleHides();
    void HandleShows();
    std::optional<std::type_index> FindBestScreenTypeFromShowCmd();
    bool CanOpenOnStack(std::type_index type, bool canHideCurrent);
    void ShowScreen(UiScreenBase& screen, const ScreenData& dataA, const ScreenData& dataB);
    void HideScreen(UiScreenBase& screen);

    bool IsHeldShown(std::type_index type) const;
    UiScreenBase& Top();

    Quib::IQuibNfSignalRead<Commands::ScreenShowCmd> _showCmd;
    Quib::IQuibNfSignalRead<Commands::ScreenHideCmd> _hideCmd;
    Quib::IQuibSignalWrite<Events::ScreenShownEv> _shownEv;
    Quib::IQuibSignalWrite<Events::ScreenHiddenEv> _hiddenEv;
    ScreensService* _screensService = nullptr;

    // Screens are held by class and fetched from the context when needed, so a screen object that went
    // away is never touched. Flat lists keep their capacity: a frame allocates nothing.
    std::vector<std::type_index> _shownScreens; // every screen this system holds shown
    std::vector<std::type_index> _shownStack;   // the stacked ones among them, bottom first
};

} // namespace KestroUiKit::Screens::ScreenSystems::Systems
