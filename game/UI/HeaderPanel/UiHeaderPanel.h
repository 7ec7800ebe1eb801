#pragma once

#include "engine/Scene/ComponentRef.h"
#include "engine/Ui/Label.h"
#include "game/UI/Common/Screens/UiScreen.h"

#include <string>
#include <string_view>

namespace Game::UI::HeaderPanel {

// The bar along the top between and during battles: the soft currency and the total strength of the
// unlocked unit types.
class UiHeaderPanel : public Engine::ComponentOf<UiHeaderPanel, Common::Screens::UiPlainScreen> {
public:
    // The panel as the scene has it, under `parent`.
    static UiHeaderPanel& Create(Engine::Scene& scene, Engine::ObjectHandle parent);

    void Init(ICtxForUi&) override {}

    void SetMsText(std::string_view amount);
    void SetDmgText(int amount);
    std::string MsText() const;
    std::string DmgText() const;

private:
    Engine::ComponentRef<Engine::Label> _currencySoftText;
    Engine::ComponentRef<Engine::Label> _damageText;
};

} // namespace Game::UI::HeaderPanel
