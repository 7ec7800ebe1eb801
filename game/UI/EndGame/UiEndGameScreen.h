#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Math/Vec3.h"
#include "engine/Tween/Sequence.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "game/Features/Loc/Commands/LocSpawnCmd.h"
#include "game/UI/Common/Screens/UiScreen.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Localization;
}
namespace KestroUiKit::Buttons {
class UiButton;
}

namespace Game::UI::EndGame {

// Closes a battle: the result, the reward paid, and the button that leads on (the next location after
// a win, the same one again after a loss).
class UiEndGameScreen : public Engine::ComponentOf<UiEndGameScreen, Common::Screens::UiPlainScreen> {
public:
    // The reward panel's picture: its fill and its rim.
    struct PanelSprite {
        Engine::Color Fill;
        Engine::Color Rim;
    };

    static UiEndGameScreen& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi& ctx) override;

    void SetEndGameStatus(bool isPlayerWin, int reward);

    int NextButtonsCount() const { return static_cast<int>(_nextBtns.size()); }
    KestroUiKit::Buttons::UiButton* NextButton(int index) const;
    std::string TitleText() const;
    std::string ButtonText() const;
    std::string CoinsText() const;
    bool IsVictorySprite() const;
    Engine::ObjectHandle RewardPanel() const { return _rewardPanel; }
    // The panel's scale at rest, recorded at the first pop-in.
    std::optional<Engine::Vec3> RestScale() const { return _restScale; }

    float _appearDuration = 0.7f;
    float _overshoot = 1;

private:
    void DoAnimScale();
    void SetLabel(Engine::ObjectHandle label, const std::string& key);

    std::vector<Engine::ObjectHandle> _nextBtns;
    Engine::ObjectHandle _btnText;
    Engine::ObjectHandle _titleText;
    Engine::ObjectHandle _countCoinsText;
    Engine::ObjectHandle _rewardPanel;
    PanelSprite _victorySpriteBG;
    PanelSprite _defeatSpriteBG;
    Engine::Localization* _localization = nullptr;
    Quib::IQuibSignalWrite<Features::Loc::Commands::LocSpawnCmd> _locSpawnCmd;
    Engine::Sequence _sequence;
    std::optional<Engine::Vec3> _restScale;
};

} // namespace Game::UI::EndGame
