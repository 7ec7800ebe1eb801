/*
 * Sets up the context on the shipped data in a fixed order, then drives it by hand, so a test
 * decides how many frames pass between an action and its check.
 */
#include "tests/game/UI/GameUiRig.h"

#include "game/Contexts/EFeaturesGroupId.h"
#include "game/Models/ModelsCtx.h"

namespace Game::Testing {

GameUiRig::GameUiRig(bool isTutorialDone)
    : Data(DataLoader(DataLoader::DefaultRoot()).Load()), Ui(UI::UiCtx::Create(Scene)),
      Localization([this](std::string_view locale, std::string_view table,
                          std::string_view key) { return Data.Strings.Find(locale, table, key); },
                   Data.Strings.Locales()) {
    Scene.MainCamera().SetScreenSize(540, 960);
    Ctx.SetScene(Data.Configs.get(), nullptr, &Ui, &World);
    Ctx.SetLocalization(&Localization);
    auto models = std::make_unique<ModelsCtx>();
    models->FixNulls();
    Ctx.SetIsNewGame(true);
    Ctx.SetIsSkipTutorial(isTutorialDone);
    Ctx.SetQuib(std::make_unique<QuibCtx>());
    Ctx.SetModels(std::move(models));
    Ui.Init(Ctx);
    World.Init(&Ctx);
    Quib().Init(Ctx, Ctx);
    // Takes effect in the first Frame, not here, so a new rig shows no screens yet.
    Quib().RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
}

GameUiRig::~GameUiRig() = default;

void GameUiRig::Frame(int n) {
    constexpr float Dt = 1.f / 60.f;
    for (int i = 0; i < n; ++i) {
        Quib().Run();
        Localization.Pump();
        Scene.UpdateComponents(Dt);
        Scene.Tweens().Step(Dt);
        // Last, so the run, components and tweens of this step have finished before destroyed
        // objects are cleared.
        Scene.FlushDestroyed();
    }
}

} // namespace Game::Testing
