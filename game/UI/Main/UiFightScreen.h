#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "engine/Math/Rect.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/UI/Common/Screens/UiScreen.h"

#include <vector>

namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::Main {

// Between battles: the play buttons that start the battle on the location that stands behind it.
class UiFightScreen : public Engine::ComponentOf<UiFightScreen, Common::Screens::UiScreen> {
public:
    static UiFightScreen& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi& ctx) override;

    int PlayButtonsCount() const { return static_cast<int>(_playBtns.size()); }
    KestroUiKit::Buttons::UiButton* PlayButton(int index) const;
    // The play button's rectangle on the screen (window pixels); empty when there is no such button.
    Engine::Rect GetRectButton(int index) const;

private:
    std::vector<Engine::ObjectHandle> _playBtns;
    Quib::IQuibSignalWrite<Features::Battle::Commands::BattleStartCmd> _startPlayCmd;
};

} // namespace Game::UI::Main
