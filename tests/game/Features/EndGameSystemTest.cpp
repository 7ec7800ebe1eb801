#include "game/Features/EndGameScreen/Systems/EndGameSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Context/QuibContextBase.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/UI/UiCtx.h"
#include "tests/game/Services/ServiceFixture.h"
#include "tests/game/UI/UiTestCtx.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace Game;
using Game::Features::Currency::Events::MsChangedEv;
using Game::Features::EndGameScreen::Events::AreaCompletedEv;
using Game::Features::Human::Events::HumanEndGameEv;

namespace {

// Runs after the system under test and keeps everything it wrote.
class Recorder final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_ms, _areaCompleted); }
    void Run() override {
        for (auto& e : _ms)
            Ms.push_back(e);
        AreaCompleted += _areaCompleted.Count();
    }
    std::vector<MsChangedEv> Ms;
    int AreaCompleted = 0;

private:
    Quib::IQuibSignalRead<MsChangedEv> _ms;
    Quib::IQuibSignalRead<AreaCompletedEv> _areaCompleted;
};

class RigFeature final : public Quib::QuibFeatureBase {
public:
    RigFeature() {
        AddSystem<Features::EndGameScreen::Systems::EndGameSystem>();
        Rec = &AddSystem<Recorder>();
    }
    Recorder* Rec = nullptr;
};

class RigCtx final : public Quib::QuibContextBase {
public:
    RigCtx() {
        auto feature = std::make_unique<RigFeature>();
        Rec = feature->Rec;
        FeatureList features;
        features.push_back(std::move(feature));
        _groups.emplace_back(0, std::move(features));
    }
    Recorder* Rec = nullptr;

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
};

// Two areas of four and two locations (see FillSmallConfigs); the balance starts at 5.
struct Row {
    const char* Name;
    int Area, Loc;
    bool IsWin;
    int Reward;
    int WantArea, WantLoc;
    float WantMs;
    std::vector<std::pair<float, ESource>> WantChanges;
    int WantAreaCompleted;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.Name;
}

class EndGameSystemTest : public ::testing::TestWithParam<Row> {};

TEST_P(EndGameSystemTest, MovesTheProgressOnAndPaysTheReward) {
    const Row& row = GetParam();
    Testing::ServiceFixture fixture;
    GameCtx ctx;
    Engine::Scene scene;
    UI::UiCtx& ui = UI::UiCtx::Create(scene);
    ctx.SetScene(&fixture.Configs(), nullptr, &ui, nullptr);
    auto models = std::make_unique<ModelsCtx>();
    models->FixNulls();
    models->Game->Area->CurrentArea = row.Area;
    models->Game->Area->CurrentLoc = row.Loc;
    ctx.SetModels(std::move(models));
    RigCtx quib;
    Testing::UiTestCtx uiCtx(fixture.Configs(), quib.Pools(), nullptr);
    ui.Init(uiCtx);
    quib.Init(ctx, ctx);
    quib.RequestFeaturesGroupSwitchOnNextRun(0);
    quib.Run();
    quib.Services().Get<BattleService>().SetPlayMode(true);
    quib.Services().Get<GameStatsService>().AddCurrentLocReward(row.Reward);

    // Two decisions in one frame: only the first counts.
    auto ends = quib.Pools().GetNfSignalWrite<HumanEndGameEv>();
    ends.AddNf().Set(row.Area, row.Loc, 1, row.IsWin, 10.f, 1);
    ends.AddNf().Set(row.Area, row.Loc, 1, !row.IsWin, 10.f, 1);
    quib.Run();
    quib.Run();

    EXPECT_FALSE(quib.Services().Get<BattleService>().IsPlayMode());
    EXPECT_EQ(ctx.Models().Game->Area->CurrentArea, row.WantArea);
    EXPECT_EQ(ctx.Models().Game->Area->CurrentLoc, row.WantLoc);
    EXPECT_FLOAT_EQ(quib.Services().Get<CurrencyService>().Ms(), row.WantMs);
    ASSERT_EQ(quib.Rec->Ms.size(), row.WantChanges.size());
    for (std::size_t i = 0; i < row.WantChanges.size(); ++i) {
        EXPECT_FLOAT_EQ(quib.Rec->Ms[i].Delta, row.WantChanges[i].first);
        EXPECT_EQ(quib.Rec->Ms[i].Source, row.WantChanges[i].second);
    }
    EXPECT_EQ(quib.Rec->AreaCompleted, row.WantAreaCompleted);
}

INSTANTIATE_TEST_SUITE_P(
    Results, EndGameSystemTest,
    ::testing::Values(
        Row{"LossKeepsTheLocationAndPays", 0, 1, false, 7, 0, 1, 12.f, {{7.f, ESource::TowerRewards}}, 0},
        Row{"WinGoesToTheNextLocation", 0, 1, true, 3, 0, 2, 8.f, {{3.f, ESource::TowerRewards}}, 0},
        Row{"WinOnAnAreasLastLocationEmptiesThePurse",
            0,
            3,
            true,
            4,
            1,
            0,
            0.f,
            {{4.f, ESource::TowerRewards}, {-9.f, ESource::EndGame}},
            0},
        Row{"WinOnTheVeryLastLocationStartsOver",
            1,
            1,
            true,
            0,
            0,
            0,
            5.f,
            {{0.f, ESource::TowerRewards}},
            1}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.Name); });

} // namespace
