/*
 * Stages the opening tutorial scene on a real location and renders it to a PNG without a window.
 * The towers are dressed from the location's descriptions, then the tutor's drag demonstration and
 * guide bubble are started and stepped until both are on show. The test asserts only that the
 * render succeeds and leaves the look of the picture unchecked.
 */
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Ui/UiRenderer.h"
#include "game/Configs/ConfigTowerBase.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/World/Tutor/WorldGuidePanel.h"
#include "game/World/Tutor/WorldTutor.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Game;
using namespace Game::World;

namespace {

TEST(WorldTutorRender, TutorViewsOnTheFirstTutorialLocation) {
    const GameData data = DataLoader(DataLoader::DefaultRoot()).Load();
    const ConfigsCtx& cfg = *data.Configs;
    const ConfigLoc& loc = cfg.Areas.All.at(0).Locs.at(0);
    constexpr int Width = 540, Height = 960;
    Engine::Scene scene;
    scene.MainCamera().SetScreenSize(Width, Height);
    WorldCtx world(scene);
    world.Init();
    const auto towers = world.SpawnLoc(*loc.LocPrefab);
    Engine::Vec2 from, to;
    for (WorldTower* view : towers)
        for (const auto& desc : loc.Towers)
            if (desc.LocTowerId == view->Id()) {
                const int type = static_cast<int>(desc.UnitType);
                view->SetTowerSprite(desc.TowerBase->GetListTypeToSprite(desc.PlayerId, type)[0]);
                view->SetFloor(desc.TowerBase->GetAreaFloorSprite(0, type, 0));
                view->SetMaxUnitCount(10);
                view->SetUnitsCount(desc.StartUnitsCount);
                view->SetPathCounter(0);
                // Two different numbers are matched here: the drag starts at a tower owned by
                // player 1 and ends at the tower whose id is 1.
                if (desc.PlayerId == 1) from = view->StartEndPointPosition();
                if (view->Id() == 1) to = view->StartEndPointPosition();
            }
    Tutor::WorldTutor& tutor = world.WorldTutor();
    tutor.FingerDownAndMoveWithPath(from, to);
    tutor.GuidePanel().SetText(*data.Strings.Find("en", "TutorStringTable", "step1_1"));
    tutor.GuidePanel().ShowPanel({to.x, to.y + 4.5f});
    // 70 frames are about 1.17 s. WorldTutorTest finds the bubble fully open by 0.9 s and the drag
    // still under way until 1.5 s, so the picture catches an open bubble and a finger on its way.
    for (int i = 0; i < 70; ++i) {
        scene.UpdateComponents(1.f / 60.f);
        scene.Tweens().Step(1.f / 60.f);
    }
    const char* tmp = std::getenv("QUIB_TEST_TMP");
    const std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    Engine::UiRenderer ui;
    ASSERT_TRUE(Engine::SoftwareCanvas::RenderToPng(scene, Width, Height, dir / "tutor-step1.png",
                                                    [&](Engine::SceneRenderer& r) { ui.Render(scene, r); }));
}

} // namespace
