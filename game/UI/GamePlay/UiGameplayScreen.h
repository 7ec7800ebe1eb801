#pragma once

#include "engine/Scene/ObjectHandle.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "game/Features/Loc/Commands/LocSpawnCmd.h"
#include "game/UI/Common/Screens/UiScreen.h"

#include <string>

namespace Engine {
class Localization;
}
namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::GamePlay {

class UiStatusBar;

// Over a running battle: the level label, the back button that abandons the battle, the strength bar.
class UiGameplayScreen : public Engine::ComponentOf<UiGameplayScreen, Common::Screens::UiPlainScreen> {
public:
    static UiGameplayScreen& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi& ctx) override;

    UiStatusBar& SliderStatus() const;
    KestroUiKit::Buttons::UiButton* BackButton() const;
    // 1-based; the label changes once the localised word has arrived.
    void SetLevel(int area, int loc);
    void SetStatusBar(int playerId, float value, int order, bool animated);
    void SetActiveBackToMenuBtn(bool isActive);
    std::string LevelText() const;

    float _animationDuration = 0.5f;

private:
    Engine::ObjectHandle _backBtn;
    Engine::ObjectHandle _levelText;
    Engine::ObjectHandle _sliderStatus;
    Engine::Localization* _localization = nullptr;
    Quib::IQuibSignalWrite<Features::Loc::Commands::LocSpawnCmd> _spawnLocCmd;
};

} // namespace Game::UI::GamePlay
