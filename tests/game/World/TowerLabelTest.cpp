#include "engine/Render/SoftwareCanvas.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/UiRenderer.h"
#include "game/Configs/ConfigTowerBase.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Game;
using namespace Game::World;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr int Width = 540, Height = 960;

struct LabelPixels {
    int Light = 0; // the text
    int Dark = 0;  // its rim
};

// The first location of an area, its towers dressed as a battle shows them; with `crowd`, units
// packed over the first tower's garrison label and a path laid across it. Returns what the label's box
// holds in the rendered picture, which is kept as a PNG to look at.
LabelPixels RenderLabel(const ConfigsCtx& cfg, int area, bool crowd) {
    const ConfigLoc& loc = cfg.Areas.All.at(std::size_t(area)).Locs.at(0);
    Engine::Scene scene;
    scene.MainCamera().SetScreenSize(Width, Height);
    WorldCtx world(scene);
    world.Init();
    const auto towers = world.SpawnLoc(*loc.LocPrefab);
    for (WorldTower* view : towers) {
        for (const auto& desc : loc.Towers) {
            if (desc.LocTowerId != view->Id()) continue;
            const int type = static_cast<int>(desc.UnitType);
            view->SetTowerSprite(desc.TowerBase->GetListTypeToSprite(desc.PlayerId, type)[0]);
            view->SetFloor(desc.TowerBase->GetAreaFloorSprite(area, type, 0));
        }
        view->SetMaxUnitCount(cfg.Battle.MaxUnitsCount());
        view->SetUnitsCount(28);
    }
    const WorldTower& tower = *towers.at(0);
    const Engine::Vec2 label = tower.Position() + Engine::Vec2{0.f, 0.9f};
    if (crowd) {
        const Game::Color& red = cfg.Battle.PlayerIdToColor.back();
        world.PathsContainer().AddPath(label - Engine::Vec2{3.f, 0.f}, label + Engine::Vec2{3.f, 0.f}, red);
        const TemplateUnit& tpl = *cfg.Assets.Units.begin()->second;
        for (float dx = -0.5f; dx <= 0.51f; dx += 0.25f)
            for (float dy : {-0.1f, 0.1f}) {
                WorldUnit& u = world.SpawnUnit(tpl, label + Engine::Vec2{dx, dy});
                u.SpawnUnitSkeleton(cfg.Areas.UnitTypeToSkeletAssetData[0],
                                    cfg.Battle.PlayerIdToUnitSkinName.back());
            }
    }
    scene.UpdateComponents(1.f / 60.f);

    const char* tmp = std::getenv("QUIB_TEST_TMP");
    const std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const auto file = dir / ("tower-label-" + std::to_string(area) + (crowd ? "-crowd" : "") + ".png");
    Engine::UiRenderer ui;
    EXPECT_TRUE(Engine::SoftwareCanvas::RenderToPng(scene, Width, Height, file,
                                                    [&](Engine::SceneRenderer& r) { ui.Render(scene, r); }));
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return {};
    SurfacePtr img(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));

    // The label's box: the text is 0.4 units high and a few characters wide.
    const Engine::Vec3 lo = scene.MainCamera().WorldToScreen({label - Engine::Vec2{0.35f, 0.22f}, 0.f});
    const Engine::Vec3 hi = scene.MainCamera().WorldToScreen({label + Engine::Vec2{0.35f, 0.22f}, 0.f});
    LabelPixels out;
    for (int sy = int(lo.y); sy <= int(hi.y); ++sy)
        for (int sx = int(lo.x); sx <= int(hi.x); ++sx) {
            const int y = Height - 1 - sy; // the engine's screen origin is bottom-left
            if (sx < 0 || y < 0 || sx >= Width || y >= Height) continue;
            const auto* p = static_cast<const std::uint8_t*>(img->pixels) + y * img->pitch + sx * 4;
            if (p[0] > 230 && p[1] > 230 && p[2] > 230) ++out.Light;
            if (p[0] < 50 && p[1] < 50 && p[2] < 50) ++out.Dark;
        }
    return out;
}

// On every area's ground, and with units and a path crowding it, a tower's garrison label shows all
// its white text over a dark rim.
TEST(TowerLabel, ReadsOverACrowdOnEveryAreasGround) {
    const GameData data = DataLoader(DataLoader::DefaultRoot()).Load();
    for (int area = 0; area < int(data.Configs->Areas.All.size()); ++area) {
        const LabelPixels alone = RenderLabel(*data.Configs, area, false);
        const LabelPixels crowded = RenderLabel(*data.Configs, area, true);
        EXPECT_GT(alone.Light, 20) << "area " << area;
        EXPECT_GE(crowded.Light, alone.Light * 9 / 10) << "area " << area << ": the crowd hides the label";
        EXPECT_GT(crowded.Dark, crowded.Light / 2) << "area " << area << ": no rim around the text";
    }
}

} // namespace
