#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Contexts/GameCtx.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Enemy/Services/EnemyService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelTutor.h"
#include "game/Models/ModelsCtx.h"
#include "game/Models/SavesSetup.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/UiCtx.h"
#include "game/World/Tutor/WorldFinger.h"
#include "game/World/Tutor/WorldGuidePanel.h"
#include "game/World/Tutor/WorldTutor.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldTower.h"
#include "saves/QuibSaver.h"
#include "tests/game/Startup/GamePointerPlayer.h"
#include "tests/game/Startup/RunningGame.h"
#include "uikit/Buttons/UiButton.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Game;
using Features::Path::Components::PathComp;
using Features::Path::Components::PathToBeRemovedTag;
using Features::Towers::Components::TowerComp;
using Testing::GamePointerPlayer;
using Testing::RunningGame;
using World::Tutor::WorldTutor;

namespace {

constexpr int BattleFrames = 60 * 240;

// A new game on the shipped data in a fresh home, with the tutorial as a new player meets it.
class TutorialRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _home = Testing::FreshHome(std::string("tutorial-") + info->name());
        Engine::LogStream::SetEcho(false);
        // The battles are played out; the same draws give the same battles.
        Engine::Random::Seed(7);
        _strings = DataLoader(DataLoader::DefaultRoot()).Load().Strings;
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }

    std::unique_ptr<RunningGame> NewGame() {
        auto game = std::make_unique<RunningGame>(1'000'000);
        game->Start();
        _game = game.get();
        return game;
    }

    // The tutorial record as the save file holds it.
    static ModelTutor TutorOnDisk() {
        auto saver = SavesSetup::BuildSaver();
        bool isNewGame = false, isSavesLost = false;
        Quib::ELoadResult result{};
        std::string prevVer;
        EBalanceVer prevBalance{};
        auto models =
            SavesSetup::LoadOrCreateModel(true, *saver, isNewGame, isSavesLost, result, prevVer, prevBalance);
        return *models->Game->Tutor;
    }

    std::string Hint(const char* key) const { return *_strings.Find("en", "TutorStringTable", key); }

    // Everything below reads the game of the last NewGame.
    RunningGame& G() { return *_game; }
    WorldTutor& Tutor() { return G().Startup.Ctx().World()->WorldTutor(); }
    TutorService& Tutorial() { return G().Quib().Services().Get<TutorService>(); }
    bool IsEnemyActive() { return G().Quib().Services().Get<EnemyService>().IsEnemyActive(); }
    template <class S> S& Screen() { return G().Ui().Get<S>(); }
    bool Active(Engine::ObjectHandle h) {
        const auto* o = G().Scene.Get(h);
        return o && o->ActiveInHierarchy();
    }
    bool BubbleShown() { return Active(Tutor().GuidePanel().Handle()); }
    std::string BubbleText() { return Tutor().GuidePanel().Text(); }
    Engine::Vec2 BubblePos() { return Tutor().GuidePanel().Object().Position().XY(); }
    bool FingerShown() { return Active(Tutor().WorldFinger().Handle()); }
    Engine::Vec2 FingerPos() { return Tutor().WorldFinger().Object().Position().XY(); }

    Quib::QuibEnt TowerById(int id) {
        auto towers = G().Quib().Ecs().GetCompFull<TowerComp>();
        for (Quib::QuibEnt e : G().Quib().Ecs().GetFilter<Quib::QuibFilter<TowerComp>>())
            if (const auto* view = towers.Get(e).View.Get(G().Scene); view && view->Id() == id) return e;
        ADD_FAILURE() << "no tower with view id " << id;
        return {};
    }
    TowerComp& TowerOf(int id) { return G().Quib().Ecs().GetCompFull<TowerComp>().Get(TowerById(id)); }
    World::WorldTower& ViewOf(int id) { return *TowerOf(id).View.Get(G().Scene); }
    bool TowerShown(int id) { return Active(ViewOf(id).Handle()); }
    Engine::Vec2 ScreenOfTower(int id) { return G().ScreenOf(TowerById(id)); }
    Engine::Vec2 ToScreen(Engine::Vec2 world) {
        return G().Scene.MainCamera().WorldToScreen({world, 0.f}).XY();
    }
    // The player's live paths' views.
    std::vector<const World::WorldPath*> LivePathViews() {
        std::vector<const World::WorldPath*> out;
        auto paths = G().Quib().Ecs().GetCompFull<PathComp>();
        for (Quib::QuibEnt p : G().Quib().Ecs().GetFilter<Quib::QuibFilter<PathComp>>())
            if (const auto* view = paths.Get(p).View.Get(G().Scene)) out.push_back(view);
        return out;
    }
    static Engine::Vec2 Middle(const World::WorldPath& path) {
        const auto* line = path.Line(path.GetParts().OneLine);
        return (line->GetPosition(0).XY() + line->GetPosition(1).XY()) * 0.5f;
    }

    // The window as it stands, for a look at the lesson.
    void Snapshot(const char* name) {
        const char* dir = std::getenv("QUIB_TEST_OUTPUT");
        const std::filesystem::path out = dir && *dir ? dir : std::filesystem::current_path() / "test-output";
        std::filesystem::create_directories(out);
        EXPECT_GT(Testing::RenderPng(G().Scene, 540, 960, out / (std::string("tutorial-") + name + ".png")),
                  8)
            << name;
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            G().Frames(1);
        }
        return done();
    }
    // A drag across the path's middle, at right angles to it.
    void SwipeAcross(const World::WorldPath& path) {
        const auto* line = path.Line(path.GetParts().OneLine);
        const Engine::Vec2 a = ToScreen(line->GetPosition(0).XY()), b = ToScreen(line->GetPosition(1).XY());
        const Engine::Vec2 mid = Engine::Vec2::Lerp(a, b, 0.5f);
        const Engine::Vec2 along = (b - a) * (1.f / Engine::Vec2::Distance(a, b));
        const Engine::Vec2 across{-along.y * 60.f, along.x * 60.f};
        G().Gesture(mid + across, mid - across, 20);
    }
    void TapNext() { G().Tap(*Screen<UI::EndGame::UiEndGameScreen>().NextButton(0)); }
    // From the player's press of play to the end screen, by the pointer player.
    void PlayBattleToEnd() {
        GamePointerPlayer player(G());
        ASSERT_TRUE(player.PlayToEnd(BattleFrames)) << "the battle was not decided";
        G().Frames(3);
        ASSERT_TRUE(Screen<UI::EndGame::UiEndGameScreen>().IsShown());
    }

    // The first battle from its start up to the cut path: play, drag to the turret, wait for its
    // capture, swipe the path away.
    void PlayFirstLessons() {
        G().Frames(3);
        G().PressPlay();
        TakeTower(0, 1);
        ASSERT_EQ(LivePathViews().size(), 1u);
        SwipeAcross(*LivePathViews().at(0));
        ASSERT_TRUE(IsEnemyActive());
    }

    // A drag from one tower to another, then frames until the second is the player's.
    void TakeTower(int fromId, int toId) {
        G().Gesture(ScreenOfTower(fromId), ScreenOfTower(toId), 6);
        ASSERT_TRUE(RunUntil([&] { return TowerOf(toId).PlayerId == 1; }, 60 * 60)) << "tower " << toId;
        G().Frames(2);
    }
    // The first battle played with its lessons, then the second one started.
    void StartSecondBattle() {
        PlayFirstLessons();
        PlayBattleToEnd();
        TapNext();
        G().Frames(3);
        G().PressPlay();
    }

    std::filesystem::path _home;
    StringTables _strings;
    RunningGame* _game = nullptr;
};

// The first battle teaches the drag and the swipe, the second the levels; each battle's end moves
// the saved step on, and the location after the second one ends the tutorial.
TEST_F(TutorialRunTest, LeadsANewPlayerThroughBothTutorialBattles) {
    auto game = NewGame();
    G().Frames(3);

    // 1_0: the first tutorial location with the fight screen alone; only the player's tower and the
    // turret in sight; the enemy waits.
    ASSERT_FALSE(Tutorial().IsCompleted());
    EXPECT_EQ(G().Area().CurrentLoc, 0);
    EXPECT_TRUE(Screen<UI::Main::UiFightScreen>().IsShown());
    EXPECT_FALSE(Screen<UI::FooterPanel::UiFooterPanel>().IsShown());
    EXPECT_FALSE(Screen<UI::HeaderPanel::UiHeaderPanel>().IsShown());
    EXPECT_TRUE(TowerShown(0));
    EXPECT_TRUE(TowerShown(1));
    EXPECT_FALSE(TowerShown(2));
    EXPECT_FALSE(TowerShown(3));
    EXPECT_FALSE(IsEnemyActive());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(Tutor().CurrentTween().IsActive());

    // 1_1: the finger drags from the player's tower to the turret, the bubble asks for the same.
    G().PressPlay();
    const Engine::Vec2 mine = ViewOf(0).StartEndPointPosition(), turret = ViewOf(1).StartEndPointPosition();
    EXPECT_TRUE(Tutor().CurrentTween().IsActive());
    EXPECT_TRUE(Tutor().IsHandlePathPrev());
    EXPECT_TRUE(Active(Tutor().WorldFinger().FingerDown()));
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(BubbleText(), Hint("step1_1"));
    G().Frames(60);
    EXPECT_LT(Engine::Vec2::Distance(BubblePos(), turret + Engine::Vec2{0.f, 4.5f}), 1e-3f);
    EXPECT_GT(Engine::Vec2::Distance(FingerPos(), mine), 0.5f) << "the finger does not move";
    Snapshot("1-drag");

    // 1_2: the player draws the path; the demonstration goes.
    G().Gesture(ScreenOfTower(0), ScreenOfTower(1), 6);
    ASSERT_EQ(LivePathViews().size(), 1u);
    EXPECT_FALSE(Tutor().CurrentTween().IsActive());
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(Active(Tutor().WorldPath().Handle()));

    // 1_3: the turret taken, everything is in sight and the finger swipes across the path.
    ASSERT_TRUE(RunUntil([&] { return TowerOf(1).PlayerId == 1; }, 60 * 60));
    G().Frames(2);
    EXPECT_TRUE(TowerShown(2));
    EXPECT_TRUE(TowerShown(3));
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(BubbleText(), Hint("step1_3"));
    EXPECT_FALSE(IsEnemyActive());
    ASSERT_TRUE(Tutor().CurrentTween().IsActive());
    const World::WorldPath& path = *LivePathViews().at(0);
    G().Frames(30);
    EXPECT_LT(Engine::Vec2::Distance(FingerPos(), Middle(path)), 1.01f);
    Snapshot("2-swipe");

    // 1_4: the player cuts it; the enemy wakes.
    SwipeAcross(path);
    EXPECT_TRUE(LivePathViews().empty());
    EXPECT_TRUE(IsEnemyActive());
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(BubbleText(), Hint("step1_4"));
    G().Frames(50);
    EXPECT_LT(Engine::Vec2::Distance(BubblePos(), turret + Engine::Vec2{0.f, 4.5f}), 1e-3f);
    Snapshot("3-enemy");

    // 1_5: decided either way, the bubble goes and the step moves on, saved at the next pause.
    PlayBattleToEnd();
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Tutorial().CurrStep(), 1);
    G().Startup.OnPause(true);
    G().Startup.OnPause(false);
    EXPECT_EQ(TutorOnDisk().CurrStep, 1);
    EXPECT_FALSE(TutorOnDisk().IsCompleted);

    // 2_0: the second tutorial location with the fight screen and the footer; no way back to the
    // menu; at the start a hint at the first neutral tower and the enemy held back.
    TapNext();
    G().Frames(3);
    EXPECT_EQ(G().Startup.Ctx().World()->CurrentLoc()->TutorObstacles().size(), 1u);
    EXPECT_TRUE(Screen<UI::Main::UiFightScreen>().IsShown());
    EXPECT_TRUE(Screen<UI::FooterPanel::UiFooterPanel>().IsShown());
    EXPECT_FALSE(Screen<UI::GamePlay::UiGameplayScreen>().BackButton()->Object().ActiveSelf());
    G().PressPlay();
    EXPECT_FALSE(IsEnemyActive());
    EXPECT_EQ(BubbleText(), Hint("step2_0"));
    G().Frames(60);
    EXPECT_LT(Engine::Vec2::Distance(BubblePos(), ViewOf(2).Position() + Engine::Vec2{0.f, 3.7f}), 1e-3f);
    Snapshot("4-neutral");

    // 2_1: the neutral tower with view id 2 taken.
    TakeTower(0, 2);
    EXPECT_EQ(BubbleText(), Hint("step2_1"));
    EXPECT_FALSE(IsEnemyActive());
    G().Frames(50);
    Snapshot("5-levels");

    // 2_2: a tower of the player grows a level; the wall falls and the enemy wakes.
    const Engine::ObjectHandle wall = G().Startup.Ctx().World()->CurrentLoc()->TutorObstacles().at(0);
    EXPECT_TRUE(G().Scene.Exists(wall));
    GamePointerPlayer player(G());
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Move();
            return IsEnemyActive();
        },
        60 * 120));
    G().Frames(2);
    EXPECT_FALSE(G().Scene.Exists(wall));
    EXPECT_EQ(BubbleText(), Hint("step2_2"));
    G().Frames(50);
    Snapshot("6-wall");

    // 2_3: decided; the step moves on.
    PlayBattleToEnd();
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Tutorial().CurrStep(), 2);

    // The end: the first location after the tutorial stands, the tutorial is done, the way back to the
    // menu and the header are there.
    TapNext();
    G().Frames(3);
    EXPECT_TRUE(Tutorial().IsCompleted());
    EXPECT_EQ(G().Area().CurrentLoc, 2);
    EXPECT_TRUE(Screen<UI::GamePlay::UiGameplayScreen>().BackButton()->Object().ActiveSelf());
    EXPECT_TRUE(Screen<UI::HeaderPanel::UiHeaderPanel>().IsShown());
    G().Startup.OnPause(true);
    EXPECT_TRUE(TutorOnDisk().IsCompleted);
    EXPECT_EQ(TutorOnDisk().CurrStep, 2);
}

// A lost tutorial battle moves the tutorial on all the same: the next start of a battle is on the
// second tutorial location, while the progress itself stays where it was.
TEST_F(TutorialRunTest, ALostBattleStillAdvances) {
    auto game = NewGame();
    PlayFirstLessons();
    // What the end-of-game check writes when the player's last tower falls.
    G().Quib().Pools().GetNfSignalWrite<Features::Human::Events::HumanEndGameEv>().AddNf().Set(0, 0, 1, false,
                                                                                               40.f, 0);
    G().Frames(3);
    EXPECT_TRUE(Screen<UI::EndGame::UiEndGameScreen>().IsShown());
    EXPECT_FALSE(Screen<UI::EndGame::UiEndGameScreen>().IsVictorySprite());
    EXPECT_EQ(Tutorial().CurrStep(), 1);
    EXPECT_EQ(G().Area().CurrentLoc, 0);

    TapNext();
    G().Frames(3);
    EXPECT_EQ(G().Area().CurrentLoc, 1);
    EXPECT_EQ(G().Startup.Ctx().World()->CurrentLoc()->TutorObstacles().size(), 1u);
    G().PressPlay();
    EXPECT_EQ(BubbleText(), Hint("step2_0"));
}

// Only the step is saved: after a restart in the middle of the second battle its guidance starts
// again from the beginning, on a fresh copy of the second tutorial location.
TEST_F(TutorialRunTest, ARestartResumesAtTheStepsFirstSubStep) {
    {
        auto game = NewGame();
        StartSecondBattle();
        TakeTower(0, 2);
        ASSERT_EQ(BubbleText(), Hint("step2_1"));
        G().Startup.OnPause(true);
    }
    EXPECT_EQ(TutorOnDisk().CurrStep, 1);

    auto game = NewGame();
    G().Frames(3);
    EXPECT_FALSE(Tutorial().IsCompleted());
    EXPECT_EQ(G().Area().CurrentLoc, 1);
    EXPECT_EQ(TowerOf(2).PlayerId, 0);
    EXPECT_TRUE(Screen<UI::Main::UiFightScreen>().IsShown());
    EXPECT_TRUE(Screen<UI::FooterPanel::UiFooterPanel>().IsShown());
    EXPECT_FALSE(Screen<UI::GamePlay::UiGameplayScreen>().BackButton()->Object().ActiveSelf());
    EXPECT_FALSE(BubbleShown());
    G().PressPlay();
    EXPECT_FALSE(IsEnemyActive());
    EXPECT_EQ(BubbleText(), Hint("step2_0"));
}

// The second lesson waits for the tower with view id 2; taking another one first changes nothing.
TEST_F(TutorialRunTest, TheSecondLessonWaitsForItsTower) {
    auto game = NewGame();
    StartSecondBattle();
    TakeTower(0, 3);
    EXPECT_EQ(BubbleText(), Hint("step2_0"));
    TakeTower(3, 2);
    EXPECT_EQ(BubbleText(), Hint("step2_1"));
}

// A battle won before its last lesson (no path ever cut) still ends the step: the next battle is the
// second tutorial location, not the first one again.
TEST_F(TutorialRunTest, ABattleDecidedBeforeItsLessonsAreThroughEndsItsStep) {
    auto game = NewGame();
    G().Frames(3);
    G().PressPlay();
    TakeTower(0, 1);
    ASSERT_EQ(BubbleText(), Hint("step1_3"));
    ASSERT_FALSE(IsEnemyActive());
    PlayBattleToEnd();
    EXPECT_EQ(Tutorial().CurrStep(), 1);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(Tutor().CurrentTween().IsActive());
    EXPECT_TRUE(IsEnemyActive());
    TapNext();
    G().Frames(3);
    EXPECT_EQ(G().Area().CurrentLoc, 1);
    G().PressPlay();
    EXPECT_EQ(BubbleText(), Hint("step2_0"));
}

} // namespace
