/*
 * Runs chosen systems in a small ECS context of their own, joined to the game's screens, and
 * records the events and screen commands they write. The rig's constructor fills the models,
 * initialises the screens, then the context, and asks for feature group 0, the one group there is.
 * A test gets write pools from the rig to add signals, calls Frames to run the systems and deliver
 * localised texts, then reads the recorder, the services or the screens. The recorder's lists and
 * count grow over the runs until a test clears them.
 */
#pragma once

#include "engine/Localization/Localization.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/TypeNames.h"
#include "framework/Context/QuibContextBase.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "framework/Systems/IQuibSystem.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "game/Features/Currency/Events/MsChangedEv.h"
#include "game/Features/EndGameScreen/Events/AreaCompletedEv.h"
#include "game/Features/Upgrades/Events/UpgradeSpawnTimeEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Services/ServiceFixture.h"
#include "tests/game/UI/UiTestCtx.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Testing {

// Runs after the systems under test and keeps what they wrote; screen commands once they are visible.
class UiRecorder final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    // A pool added to this class has to be listed here too, as this is where the fields are handed
    // to the visitor.
    void Fields(Quib::FieldVisitor& f) override { f(_ms, _areaCompleted, _unitEv, _timeEv, _show, _hide); }
    void Run() override {
        for (const auto& e : _ms)
            Ms.push_back(e);
        // Keeps a sum and not the events: counts of 1 and 2 in two runs give 3.
        AreaCompleted += _areaCompleted.Count();
        for (const auto& e : _unitEv)
            UnitUpgrades.push_back(e);
        for (const auto& e : _timeEv)
            TimeUpgrades.push_back(e);
        // Shows are read before hides, so within one run a hide is listed after the shows even if
        // it was written first.
        for (const auto& c : _show)
            Screens.push_back("show " + Quib::ShortNameOf(c.Type()) +
                              (c.CanHideCurrent() ? " true" : " false"));
        for (const auto& c : _hide)
            Screens.push_back("hide " + Quib::ShortNameOf(c.Type()));
    }
    std::vector<Features::Currency::Events::MsChangedEv> Ms;
    int AreaCompleted = 0;
    std::vector<Features::Upgrades::Events::UpgradeUnitEv> UnitUpgrades;
    std::vector<Features::Upgrades::Events::UpgradeSpawnTimeEv> TimeUpgrades;
    std::vector<std::string> Screens;

private:
    Quib::IQuibSignalRead<Features::Currency::Events::MsChangedEv> _ms;
    Quib::IQuibSignalRead<Features::EndGameScreen::Events::AreaCompletedEv> _areaCompleted;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeUnitEv> _unitEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeSpawnTimeEv> _timeEv;
    Quib::IQuibNfSignalRead<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _show;
    Quib::IQuibNfSignalRead<KestroUiKit::Screens::ScreenSystems::Commands::ScreenHideCmd> _hide;
};

// Systems under test in their own ECS context with the game's screens, over the small areas of
// FillSmallConfigs, standing on `area`, `loc`. Texts come from a small table of its own.
template <class... Tested> class SmallUiRig {
public:
    SmallUiRig(int area, int loc) {
        _ctx.SetScene(&Fixture.Configs(), nullptr, &Ui, nullptr);
        auto models = std::make_unique<ModelsCtx>();
        models->FixNulls();
        // Both writes go through Game and Area, so they have to follow FixNulls.
        models->Game->Area->CurrentArea = area;
        models->Game->Area->CurrentLoc = loc;
        _ctx.SetModels(std::move(models));
        Ui.Init(_uiCtx);
        Quib.Init(_ctx, _ctx);
        // 0 is the key under which Ctx stores its feature. The switch waits for the next run, so
        // the first Frames call carries it out.
        Quib.RequestFeaturesGroupSwitchOnNextRun(0);
    }
    // Runs, then the localised answers.
    void Frames(int n = 1) {
        // With n above 1 the runs all come before the single Pump, so a text asked for in the
        // first run arrives after the last one.
        for (int i = 0; i < n; ++i)
            Quib.Run();
        Localization.Pump();
    }
    template <class S> S& Service() { return Quib.Services().template Get<S>(); }
    template <class T> T& Screen() { return Ui.Get<T>(); }
    template <class T> Quib::IQuibSignalWrite<T> Writer() {
        return Quib.Pools().template GetSignalWrite<T>();
    }
    template <class T> Quib::IQuibNfSignalWrite<T> NfWriter() {
        return Quib.Pools().template GetNfSignalWrite<T>();
    }
    ModelArea& Area() { return *_ctx.Models().Game->Area; }
    // Good for as long as the rig lives: the feature holding the recorder is owned by the group
    // list inside Quib.
    UiRecorder& Rec() { return *Quib.RecorderPtr; }

    ServiceFixture Fixture;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> Texts{{"end_title_win", "W"},
                                                          {"end_title_lose", "L"},
                                                          {"end_next", "next"},
                                                          {"end_restart", "again"},
                                                          {"gameplay_levelText", "lvl"}};
    // Answers by key alone, with null for an unknown one. The pointer leads to the map's own
    // string, which stays in place when other keys are added.
    Engine::Localization Localization{[this](std::string_view, std::string_view, std::string_view key) {
                                          const auto it = Texts.find(key);
                                          return it == Texts.end() ? nullptr : &it->second;
                                      },
                                      {"en"}};
    Engine::Scene Scene;
    UI::UiCtx& Ui = UI::UiCtx::Create(Scene);

private:
    class Feature final : public Quib::QuibFeatureBase {
    public:
        // The fold adds the tested systems in the order of the template arguments. The recorder
        // has to follow them, or it would miss what they write in the same run.
        Feature() {
            (AddSystem<Tested>(), ...);
            Recorder = &AddSystem<UiRecorder>();
        }
        UiRecorder* Recorder = nullptr;
    };
    class Ctx final : public Quib::QuibContextBase {
    public:
        Ctx() {
            auto feature = std::make_unique<Feature>();
            // Read before the move below empties the local pointer; the feature itself does not
            // move, so the address stays good.
            RecorderPtr = feature->Recorder;
            FeatureList features;
            features.push_back(std::move(feature));
            _groups.emplace_back(0, std::move(features));
        }
        UiRecorder* RecorderPtr = nullptr;

    protected:
        FeaturesGroupList& FeaturesGroups() override { return _groups; }

    private:
        FeaturesGroupList _groups;
    };

    GameCtx _ctx;

public:
    Ctx Quib;

private:
    // Members are built in declaration order, and this one uses Fixture, Quib and Localization, so
    // it stands after all three.
    UiTestCtx _uiCtx{Fixture.Configs(), Quib.Pools(), &Localization};
};

} // namespace Game::Testing
