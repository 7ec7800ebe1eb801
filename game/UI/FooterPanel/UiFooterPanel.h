#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Math/Rect.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "game/UI/Common/Screens/UiScreen.h"
#include "game/UI/FooterPanel/Events/FooterOpenPanelEv.h"
#include "game/UI/FooterPanel/FooterButtonType.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

#include <array>
#include <map>

namespace Game::UI::FooterPanel {

class FooterBtnView;

// The navigation bar along the bottom between battles: Shop, Fight and Upgrade. Only Fight is wired.
class UiFooterPanel : public Engine::ComponentOf<UiFooterPanel, Common::Screens::UiPlainScreen> {
public:
    static UiFooterPanel& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi& ctx) override;

    void OnButtonClicked(FooterBtnView& clicked);
    void ScreenShowByType(FooterButtonType type);
    void SetLockedBtn(FooterButtonType type, bool isLock);
    // The mapped button's rectangle on the screen (window pixels).
    Engine::Rect GetButtonPos(FooterButtonType type) const;

    // The view of each of the three buttons, mapped or not; null once gone.
    FooterBtnView* View(FooterButtonType type) const;
    FooterBtnView* CurrentSelected() const;

    float layoutScaleX = 1.3f;
    float _localScale = 1.2f;
    float defaultScale = 1;
    float duration = 0.2f;

protected:
    // Lays the buttons out along the bar by their flexible widths.
    void Update() override;

private:
    FooterBtnView* ViewOf(Engine::ObjectHandle h) const;

    Engine::ObjectHandle _shopButton;
    Engine::ObjectHandle _fightButton;
    Engine::ObjectHandle _upradeButton;
    Engine::ObjectHandle _bar;
    Engine::Color _selectedIcon;
    Engine::Color _defaultIcon;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _screenShowCmd;
    Quib::IQuibSignalWrite<Events::FooterOpenPanelEv> _openPanelEv;
    std::map<FooterButtonType, Engine::ObjectHandle> _buttons;
    Engine::ObjectHandle _currentSelected;
};

} // namespace Game::UI::FooterPanel
