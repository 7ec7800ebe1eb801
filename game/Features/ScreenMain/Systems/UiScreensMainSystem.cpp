/*
 * Queues the header, footer and fight screens once at init if the tutorial is complete; their
 * order counts, since the screens system settles equal priorities by the earlier command.
 */
#include "game/Features/ScreenMain/Systems/UiScreensMainSystem.h"

#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"

namespace Game::Features::ScreenMain::System {

void UiScreensMainSystem::Init(Quib::IQuibSystemsInitData&) {
    if (!_tutorService->IsCompleted()) return;
    _screenShowCmd.AddNf().Set<UI::HeaderPanel::UiHeaderPanel>(false);
    _screenShowCmd.AddNf().Set<UI::FooterPanel::UiFooterPanel>(false);
    _screenShowCmd.AddNf().Set<UI::Main::UiFightScreen>(true);
}

} // namespace Game::Features::ScreenMain::System
