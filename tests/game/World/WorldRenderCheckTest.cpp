/*
 * Stages a battle from shipped data, renders it to a PNG and judges the decoded pixels.
 * PickLocation chooses the map, DescOf links each tower view to its description, and PixelAt and
 * Distance turn the picture into colour differences. The staging also records where units and the
 * bullet stand, so that towers they may hide are left out of the colour check. Because towers can
 * be left out, the test ends by making sure that the player and an enemy were really checked.
 */
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/UiRenderer.h"
#include "game/Configs/ConfigTowerBase.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

using namespace Game;
using namespace Game::World;

namespace {

// Lets a unique_ptr free SDL surfaces. The deleter is not called for a null pointer, so a failed
// load can be held and tested like any other.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Channels from 0 to 1, the scale of the game's colours. Alpha is left out.
struct Rgb {
    float r, g, b;
};

// Expects a surface with four bytes a pixel, red first, and a position inside it, as nothing is
// checked here. Rows are found through the pitch because they may be padded beyond width x 4.
Rgb PixelAt(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
}

// Sum of the three channel differences, from 0 for equal colours to 3 for black against white;
// alpha is ignored. A limit of 0.06 allows about 15 of 255 steps over all three channels together.
float Distance(Rgb a, const Game::Color& b) {
    return std::fabs(a.r - b.R) + std::fabs(a.g - b.G) + std::fabs(a.b - b.B);
}

// Returns a reference into loc, which must outlive it. A missing id throws, which GoogleTest
// reports as a failed test, so callers need no null check.
const TowerLocDesc& DescOf(const ConfigLoc& loc, int towerId) {
    for (const auto& t : loc.Towers)
        if (t.LocTowerId == towerId) return t;
    throw std::runtime_error("tower view without a description");
}

// The first shipped location where the player and an enemy both hold towers.
std::pair<int, const ConfigLoc*> PickLocation(const ConfigsCtx& cfg) {
    for (std::size_t a = 0; a < cfg.Areas.All.size(); ++a)
        for (const ConfigLoc& loc : cfg.Areas.All[a].Locs) {
            bool player = false, enemy = false;
            for (const auto& t : loc.Towers) {
                // Player 1 is the one at the screen and higher ids are enemies. Id 0 counts as
                // neither, so a location with only those two kinds of tower is passed over.
                player = player || t.PlayerId == 1;
                enemy = enemy || t.PlayerId > 1;
            }
            if (player && enemy) return {static_cast<int>(a), &loc};
        }
    // The area index means nothing when the pointer is null, so the caller tests the pointer
    // first.
    return {0, nullptr};
}

// Renders a shipped location the way a battle shows it (towers dressed by owner, a path, units
// walking it, a bullet in flight) with the software renderer, then reads the PNG back.
TEST(WorldRenderCheck, ShippedLocationRendersWithTowersInTheirOwnersColours) {
    // Owns everything that cfg, loc and the templates below refer to, so it has to live until the
    // end of the test.
    const GameData data = DataLoader(DataLoader::DefaultRoot()).Load();
    const ConfigsCtx& cfg = *data.Configs;
    const auto [areaIndex, loc] = PickLocation(cfg);
    ASSERT_NE(loc, nullptr) << "no shipped location with player and enemy towers";
    const ConfigBattle& battle = cfg.Battle;

    constexpr int Width = 540, Height = 960;
    Engine::Scene scene;
    scene.MainCamera().SetScreenSize(Width, Height);
    WorldCtx world(scene);
    world.Init();
    const std::vector<WorldTower*> towers = world.SpawnLoc(*loc->LocPrefab);
    ASSERT_EQ(towers.size(), loc->Towers.size());

    WorldTower* mine = nullptr;
    WorldTower* target = nullptr;
    const ConfigTowerTurret* turret = nullptr;
    WorldTower* turretView = nullptr;
    for (WorldTower* view : towers) {
        const TowerLocDesc& desc = DescOf(*loc, view->Id());
        const int type = static_cast<int>(desc.UnitType);
        view->SetTowerSprite(desc.TowerBase->GetListTypeToSprite(desc.PlayerId, type)[0]);
        view->SetFloor(desc.TowerBase->GetAreaFloorSprite(areaIndex, type, 0));
        view->SetMaxUnitCount(battle.TowerLvlToMaxUnitsCount[0]);
        view->SetUnitsCount(desc.StartUnitsCount);
        view->SetPathCounter(0);
        if (desc.PlayerId == 1 && !mine) mine = view;
        // The first tower not owned by the player, which may be a neutral one with id 0.
        if (desc.PlayerId != 1 && !target) target = view;
        // The first turret found supplies both the bullet and the place it is fired from, so the
        // two variables are set together.
        if (auto* t = dynamic_cast<const ConfigTowerTurret*>(desc.TowerBase); t && !turret) {
            turret = t;
            turretView = view;
        }
    }
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(target, nullptr);

    const Game::Color& blue = battle.PlayerIdToColor[1];
    const Engine::Vec2 from = mine->StartEndPointPosition(), to = target->StartEndPointPosition();
    WorldPath& path = world.PathsContainer().AddPath(from, to, blue);
    path.SetColorOneLine(blue);
    mine->SetActivePathCount(1);

    const TowerLocDesc& mineDesc = DescOf(*loc, mine->Id());
    const TemplateUnit* unitTpl = cfg.Assets.Units.begin()->second.get();
    std::vector<Engine::Vec2> movers;
    // Units stand at 35, 50 and 65 percent of the path. Their positions go into movers in that
    // order, so movers[1] is the middle one.
    for (float t : {0.35f, 0.5f, 0.65f}) {
        const Engine::Vec2 at = Engine::Vec2::Lerp(from, to, t);
        WorldUnit& u = world.SpawnUnit(*unitTpl, at);
        u.SpawnUnitSkeleton(cfg.Areas.UnitTypeToSkeletAssetData[Index(mineDesc.UnitType)],
                            battle.PlayerIdToUnitSkinName[1]);
        u.SetRotate(from, to);
        movers.push_back(at);
    }
    // Falls back to the first bullet in the assets when the location has no turret or its turret
    // names no bullet.
    const TemplateBullet* bulletTpl =
        turret && turret->BulletPrefab ? turret->BulletPrefab : cfg.Assets.Bullets.begin()->second.get();
    const Engine::Vec2 shotFrom = turretView ? turretView->Position() : target->Position();
    // Halfway between the shooter and the middle unit, so the bullet is seen in flight.
    const Engine::Vec2 shotAt = Engine::Vec2::Lerp(shotFrom, movers[1], 0.5f);
    world.SpawnBullet(*bulletTpl, shotAt).RotateToTarget(movers[1]);
    // Added only after movers[1] has been used as the aim. The bullet can hide a tower just as a
    // unit can.
    movers.push_back(shotAt);
    scene.UpdateComponents(1.f / 60.f);

    const char* tmp = std::getenv("QUIB_TEST_TMP");
    const std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "world-render-check.png";
    Engine::UiRenderer ui; // the pip rows are world canvases
    ASSERT_TRUE(Engine::SoftwareCanvas::RenderToPng(scene, Width, Height, file,
                                                    [&](Engine::SceneRenderer& r) { ui.Render(scene, r); }));

    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The decoder picks its own pixel format, so the picture is converted to the byte order
    // PixelAt reads.
    SurfacePtr img(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_NE(img, nullptr);
    // The loops below run to Width and Height and PixelAt checks no bounds, so a picture of
    // another size must stop the test here.
    ASSERT_EQ(img->w, Width);
    ASSERT_EQ(img->h, Height);

    // Not blank: many colours, and a fair share of the picture differs from the background
    // seen in its corner.
    std::set<std::uint32_t> colours;
    int differing = 0;
    const Rgb corner = PixelAt(*img, 0, 0);
    // Every third pixel both ways gives 180 x 320 = 57600 samples, and the check below asks for
    // more than one percent of them, 576, to differ from the corner.
    for (int y = 0; y < Height; y += 3)
        for (int x = 0; x < Width; x += 3) {
            const Rgb p = PixelAt(*img, x, y);
            // Packs the three channels into one number, eight bits each, so the set counts
            // distinct colours.
            colours.insert(static_cast<std::uint32_t>(p.r * 255) << 16 |
                           static_cast<std::uint32_t>(p.g * 255) << 8 |
                           static_cast<std::uint32_t>(p.b * 255));
            if (Distance(p, {corner.r, corner.g, corner.b, 1.f}) > 0.1f) ++differing;
        }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_GT(differing, (Width / 3) * (Height / 3) / 100);

    // Each tower's body, a little above its centre (clear of the level marks), shows its
    // owner's colour, nearer to it than to any other player's.
    std::set<int> ownersSeen;
    for (WorldTower* view : towers) {
        // The probe is a point of the world, turned into a pixel further down.
        const Engine::Vec2 probe = view->Position() + Engine::Vec2{0.f, 0.25f};
        bool covered = false;
        for (Engine::Vec2 m : movers)
            covered = covered || Engine::Vec2::Distance(m, view->Position()) < 1.5f;
        // A tower within 1.5 units of a unit or the bullet is skipped, and its owner is not
        // recorded as seen.
        if (covered) continue;
        const Engine::Vec3 screen = scene.MainCamera().WorldToScreen({probe, 0.f});
        const int x = static_cast<int>(screen.x);
        const int y = Height - 1 - static_cast<int>(screen.y); // the engine's screen origin is bottom-left
        // Keeps one pixel of margin on each side, which the 3 x 3 block read below needs.
        ASSERT_TRUE(x >= 1 && y >= 1 && x < Width - 1 && y < Height - 1)
            << "tower " << view->Id() << " off screen";
        const int owner = DescOf(*loc, view->Id()).PlayerId;
        // All nine pixels have to match, so a probe that touches an outline or a mark fails.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Rgb p = PixelAt(*img, x + dx, y + dy);
                EXPECT_LT(Distance(p, battle.PlayerIdToColor[static_cast<std::size_t>(owner)]), 0.06f)
                    << "tower " << view->Id() << " of player " << owner;
                // Starts at 0, so the colour for id 0 is ruled out as well. A match within 0.06
                // and a gap of over 0.2 to the rest leave no doubt whose colour it is.
                for (int other = 0; other < battle.PlayerIdsCount(); ++other) {
                    if (other == owner) continue;
                    EXPECT_GT(Distance(p, battle.PlayerIdToColor[static_cast<std::size_t>(other)]), 0.2f);
                }
            }
        ownersSeen.insert(owner);
    }
    EXPECT_TRUE(ownersSeen.count(1) == 1) << "the player's towers were not checked";
    // upper_bound(1) finds the first owner above 1: owners {0, 1} fail here, while {0, 1, 2} pass.
    EXPECT_TRUE(ownersSeen.upper_bound(1) != ownersSeen.end()) << "no enemy tower was checked";
}

} // namespace
