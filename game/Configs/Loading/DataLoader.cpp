#include "game/Configs/Loading/DataLoader.h"

#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/Loading/DataError.h"
#include "game/Configs/Loading/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace Game {

struct DataLoader::LoadedFile {
    std::string Name;
    nlohmann::json Doc;
};

namespace {

// 999 means "no next level" to the upgrade services, so it must never be authored.
constexpr int NoNextLevel = 999;

bool IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Reads an id that names a file of its own (an area, a location, a layout).
std::string FileId(const JsonNode& node) {
    auto id = node.AsString();
    if (!IsSafeId(id)) node.Fail("an id made of letters, digits, '_' or '-' (at most 64)");
    return id;
}

template <class T>
const T* Ref(const ConfigAssets::ById<T>& table, const JsonNode& node, std::string_view what) {
    const auto id = node.AsString();
    const auto it = table.find(id);
    if (it == table.end()) node.Fail(fmt::format("the id of {} (no \"{}\")", what, id));
    return it->second.get();
}

void ExpectPositive(const JsonNode& node, float value) {
    if (!(value > 0.f)) node.Fail("a number above 0");
}

void ExpectNonNegative(const JsonNode& node, float value) {
    if (value < 0.f) node.Fail("a number of 0 or more");
}

void ExpectCount(const JsonNode& node, int value, bool positive) {
    if (positive ? value <= 0 : value < 0)
        node.Fail(positive ? "an integer above 0" : "an integer of 0 or more");
}

// Prices and strengths of the upgrade tables, where 999 reads as "no next level".
void ExpectAuthoredAmount(const JsonNode& node, int value, bool positive) {
    if (positive ? value <= 0 : value < 0)
        node.Fail(positive ? "an integer above 0" : "an integer of 0 or more");
    if (value == NoNextLevel) node.Fail("a value other than 999, which means \"no next level\"");
}

template <class E, std::size_t N>
E EnumFrom(const JsonNode& node, const std::array<std::string_view, N>& names) {
    const auto name = node.AsString();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    std::string list;
    for (const auto n : names)
        list += (list.empty() ? "" : ", ") + std::string(n);
    node.Fail("one of " + list + ", found \"" + name + "\"");
}

constexpr std::array<std::string_view, 9> SpriteShapeNames{
    "Tower", "Turret", "Floor", "Background", "Circle", "Bullet", "Rock", "Finger", "Bubble"};
constexpr std::array<std::string_view, 4> ColliderShapeNames{"Circle", "Box", "Polygon", "Edge"};
constexpr std::array<std::string_view, 4> LogTypeNames{"Verbose", "Info", "Warning", "Error"};
constexpr std::array<std::string_view, 4> ModulesLogLevelNames{"Error", "Warning", "Info", "Verbose"};

ColliderDesc ReadCollider(const JsonNode& n) {
    n.ExpectObject({"Shape", "Offset", "Radius", "Size", "Angle", "Points"});
    ColliderDesc c;
    c.Shape = EnumFrom<EColliderShape>(n.Field("Shape"), ColliderShapeNames);
    if (const auto o = n.OptField("Offset")) c.Offset = o->AsVec2();
    switch (c.Shape) {
    case EColliderShape::Circle:
        c.Radius = n.Float("Radius");
        ExpectPositive(n.Field("Radius"), c.Radius);
        break;
    case EColliderShape::Box:
        c.Size = n.Field("Size").AsVec2();
        if (!(c.Size.X > 0.f && c.Size.Y > 0.f)) n.Field("Size").Fail("a size above 0 in x and y");
        c.Angle = n.Float("Angle", 0.f);
        break;
    case EColliderShape::Polygon:
    case EColliderShape::Edge: {
        const auto pts = n.Field("Points");
        const auto count = pts.ArraySize();
        const std::size_t least = c.Shape == EColliderShape::Polygon ? 3 : 2;
        if (count < least) pts.Fail(fmt::format("at least {} points", least));
        for (std::size_t i = 0; i < count; ++i)
            c.Points.push_back(pts.At(i).AsVec2());
        if (c.Shape == EColliderShape::Polygon) {
            // Convex and counter-clockwise: every turn goes left.
            for (std::size_t i = 0; i < count; ++i) {
                const auto& a = c.Points[i];
                const auto& b = c.Points[(i + 1) % count];
                const auto& d = c.Points[(i + 2) % count];
                const float cross = (b.X - a.X) * (d.Y - b.Y) - (b.Y - a.Y) * (d.X - b.X);
                if (!(cross > 0.f)) pts.Fail("the points of a convex polygon in counter-clockwise order");
            }
        } else {
            c.Radius = n.Float("Radius", 0.f);
            if (n.Has("Radius")) ExpectNonNegative(n.Field("Radius"), c.Radius);
        }
        break;
    }
    }
    return c;
}

std::vector<int> ReadIntArray(const JsonNode& n) {
    std::vector<int> out;
    const auto size = n.ArraySize();
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(n.At(i).AsInt());
    return out;
}

std::vector<float> ReadFloatArray(const JsonNode& n) {
    std::vector<float> out;
    const auto size = n.ArraySize();
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(n.At(i).AsFloat());
    return out;
}

} // namespace

DataLoader::DataLoader(std::filesystem::path root)
    : _read([root = std::move(root)](const std::string& relative) -> std::optional<std::string> {
          std::ifstream in(root / relative, std::ios::binary);
          if (!in) return std::nullopt;
          return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      }) {}

DataLoader::DataLoader(FileReader reader) : _read(std::move(reader)) {}

DataLoader::~DataLoader() = default;

std::filesystem::path DataLoader::DefaultRoot() {
    if (const char* env = std::getenv("QUIB_DATA_DIR"); env != nullptr && *env != '\0') return env;
#ifdef QUIB_SOURCE_DIR
    return std::filesystem::path(QUIB_SOURCE_DIR) / "data";
#else
    return "data";
#endif
}

JsonNode DataLoader::Open(const std::string& relative) {
    auto file = std::make_unique<LoadedFile>();
    file->Name = relative;
    const auto text = _read(relative);
    if (!text) throw DataError(relative, "", "the file to exist and be readable");
    try {
        file->Doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(relative, "", fmt::format("valid JSON (parse error at byte {})", e.byte));
    }
    _files.push_back(std::move(file));
    return JsonNode(_files.back()->Doc, _files.back()->Name, "");
}

GameData DataLoader::Load() {
    _data = GameData{};
    _data.Configs = std::make_unique<ConfigsCtx>();
    _cfg = _data.Configs.get();
    _areaFiles.clear();
    _locFiles.clear();

    LoadSprites();
    LoadTemplates();
    LoadBattle();
    LoadSpriteLists();
    LoadTowers();
    LoadPlayerUnits();
    LoadPath();
    LoadPlayer();
    LoadEffects();
    LoadAreas();
    CheckCrossRules();
    WarnOnIntervals();
    LoadStrings();
    LoadSettings();

    _files.clear();
    _cfg = nullptr;
    return std::move(_data);
}

void DataLoader::LoadSprites() {
    const auto root = Open("sprites.json");
    root.ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"Shape", "Tint", "SizePx", "PixelsPerUnit", "Marks", "Variant"});
        auto s = std::make_unique<SpriteAsset>();
        s->Id = id;
        s->Shape = EnumFrom<ESpriteShape>(n.Field("Shape"), SpriteShapeNames);
        s->Tint = n.Has("Tint") ? n.Field("Tint").AsColor() : Color{1.f, 1.f, 1.f, 1.f};
        s->SizePx = n.Field("SizePx").AsVec2();
        if (!(s->SizePx.X > 0.f && s->SizePx.Y > 0.f)) n.Field("SizePx").Fail("a size above 0 in x and y");
        s->PixelsPerUnit = n.Float("PixelsPerUnit", 100.f);
        ExpectPositive(n.Has("PixelsPerUnit") ? n.Field("PixelsPerUnit") : n, s->PixelsPerUnit);
        s->Marks = n.Int("Marks", 0);
        if (s->Marks < 0) n.Field("Marks").Fail("an integer of 0 or more");
        s->Variant = n.Int("Variant", 0);
        _cfg->Assets.Sprites.emplace(id, std::move(s));
    });
}

void DataLoader::LoadTemplates() {
    auto& a = _cfg->Assets;
    Open("templates/units.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"DeathAnimType", "FadeDuration", "Scale"});
        auto t = std::make_unique<TemplateUnit>();
        t->Id = id;
        t->DeathAnimType = EnumFrom<EDeathAnimType>(n.Field("DeathAnimType"), DeathAnimNames);
        t->FadeDuration = n.Float("FadeDuration", 1.f);
        if (n.Has("FadeDuration")) ExpectPositive(n.Field("FadeDuration"), t->FadeDuration);
        t->Scale = n.Float("Scale", 1.f);
        if (n.Has("Scale")) ExpectPositive(n.Field("Scale"), t->Scale);
        a.Units.emplace(id, std::move(t));
    });
    Open("templates/bullets.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"Sprite"});
        auto t = std::make_unique<TemplateBullet>();
        t->Id = id;
        t->Sprite = Ref(a.Sprites, n.Field("Sprite"), "a sprite");
        a.Bullets.emplace(id, std::move(t));
    });
    Open("templates/ranges.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"Sprite"});
        auto t = std::make_unique<TemplateRange>();
        t->Id = id;
        t->Sprite = Ref(a.Sprites, n.Field("Sprite"), "a sprite");
        a.Ranges.emplace(id, std::move(t));
    });
    Open("templates/effects.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"Particles"});
        auto t = std::make_unique<TemplateEffect>();
        t->Id = id;
        const auto list = n.Field("Particles");
        const auto count = list.ArraySize();
        if (count == 0) list.Fail("at least one particle burst");
        for (std::size_t i = 0; i < count; ++i) {
            const auto p = list.At(i);
            p.ExpectObject({"Count", "Lifetime", "Speed", "Size", "Tint"});
            ParticleBurstDesc b;
            b.Count = p.Int("Count");
            if (b.Count <= 0 || b.Count > 256) p.Field("Count").Fail("a particle count from 1 to 256");
            b.Lifetime = p.Float("Lifetime");
            ExpectPositive(p.Field("Lifetime"), b.Lifetime);
            b.Speed = p.Float("Speed");
            ExpectNonNegative(p.Field("Speed"), b.Speed);
            b.Size = p.Float("Size");
            ExpectPositive(p.Field("Size"), b.Size);
            b.Tint = p.Field("Tint").AsColor();
            t->Particles.push_back(b);
        }
        a.Effects.emplace(id, std::move(t));
    });
    Open("templates/skeletons.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"Figure", "Size", "Skins", "Clips"});
        auto t = std::make_unique<SkeletonAsset>();
        t->Id = id;
        t->Figure = n.Int("Figure");
        if (t->Figure < 0) n.Field("Figure").Fail("an integer of 0 or more");
        t->Size = n.Float("Size");
        ExpectPositive(n.Field("Size"), t->Size);
        const auto skins = n.Field("Skins");
        for (std::size_t i = 0, c = skins.ArraySize(); i < c; ++i) {
            const auto s = skins.At(i);
            s.ExpectObject({"Name", "Tint"});
            SkeletonAsset::Skin skin{s.String("Name"), s.Field("Tint").AsColor()};
            if (skin.Name.empty()) s.Field("Name").Fail("a skin name");
            if (t->FindSkin(skin.Name) != nullptr) s.Field("Name").Fail("a skin name not used before");
            t->Skins.push_back(std::move(skin));
        }
        if (t->Skins.empty()) skins.Fail("at least one skin");
        const auto clips = n.Field("Clips");
        for (std::size_t i = 0, c = clips.ArraySize(); i < c; ++i)
            t->Clips.push_back(clips.At(i).AsString());
        if (!t->HasClip("walk")) clips.Fail("the clip \"walk\"");
        a.Skeletons.emplace(id, std::move(t));
    });
}

void DataLoader::LoadBattle() {
    const auto n = Open("config/battle.json");
    n.ExpectObject({"LineWidthToRemove", "CantBuildLineColor", "PlayerIdToColor", "PlayerIdToUnitSkinName",
                    "ChangeThreshold", "TowerLvlToMaxUnitsCount", "TowerBulletSpeed",
                    "EnemyDistanceTolerance", "UnitRangeArrive", "TowerMagnetRadius", "UnitSurvivalChanceSub",
                    "UnitSurvivalChanceMult", "UnitSpeed"});
    auto& b = _cfg->Battle;
    b.LineWidthToRemove = n.Float("LineWidthToRemove", 0.f);
    b.CantBuildLineColor = n.Field("CantBuildLineColor").AsColor();
    const auto colors = n.Field("PlayerIdToColor");
    for (std::size_t i = 0, c = colors.ArraySize(); i < c; ++i)
        b.PlayerIdToColor.push_back(colors.At(i).AsColor());
    if (b.PlayerIdToColor.size() < 2)
        colors.Fail("a colour for the neutral owner and the player (2 or more)");
    const auto skins = n.Field("PlayerIdToUnitSkinName");
    for (std::size_t i = 0, c = skins.ArraySize(); i < c; ++i)
        b.PlayerIdToUnitSkinName.push_back(skins.At(i).AsString());
    if (b.PlayerIdToUnitSkinName.size() != b.PlayerIdToColor.size())
        skins.Fail(
            fmt::format("one skin name per player id ({}, as PlayerIdToColor)", b.PlayerIdToColor.size()));
    b.ChangeThreshold = n.Float("ChangeThreshold");
    ExpectPositive(n.Field("ChangeThreshold"), b.ChangeThreshold);
    const auto levels = n.Field("TowerLvlToMaxUnitsCount");
    b.TowerLvlToMaxUnitsCount = ReadIntArray(levels);
    bool increasing = b.TowerLvlToMaxUnitsCount.size() >= 3 && b.TowerLvlToMaxUnitsCount.front() > 0;
    for (std::size_t i = 1; i < b.TowerLvlToMaxUnitsCount.size(); ++i)
        increasing = increasing && b.TowerLvlToMaxUnitsCount[i] > b.TowerLvlToMaxUnitsCount[i - 1];
    if (!increasing) levels.Fail("at least 3 increasing garrison thresholds above 0");
    b.TowerBulletSpeed = n.Float("TowerBulletSpeed");
    ExpectPositive(n.Field("TowerBulletSpeed"), b.TowerBulletSpeed);
    b.EnemyDistanceTolerance = n.Float("EnemyDistanceTolerance");
    ExpectNonNegative(n.Field("EnemyDistanceTolerance"), b.EnemyDistanceTolerance);
    b.UnitRangeArrive = n.Float("UnitRangeArrive");
    ExpectNonNegative(n.Field("UnitRangeArrive"), b.UnitRangeArrive);
    b.TowerMagnetRadius = n.Float("TowerMagnetRadius");
    ExpectPositive(n.Field("TowerMagnetRadius"), b.TowerMagnetRadius);
    b.UnitSurvivalChanceSub = n.Float("UnitSurvivalChanceSub");
    b.UnitSurvivalChanceMult = n.Float("UnitSurvivalChanceMult");
    ExpectPositive(n.Field("UnitSurvivalChanceMult"), b.UnitSurvivalChanceMult);
    b.UnitSpeed = n.Int("UnitSpeed");
    if (b.UnitSpeed <= 0) n.Field("UnitSpeed").Fail("an integer above 0");
}

void DataLoader::LoadSpriteLists() {
    const auto root = Open("config/sprite-lists.json");
    root.ExpectObject({"Towers", "Floors"});
    const auto players = static_cast<std::size_t>(_cfg->Battle.PlayerIdsCount());
    const auto levels = _cfg->Battle.TowerLvlToMaxUnitsCount.size();
    // Reads [outer][unit type][level] of sprite ids, with at least `outerLeast` outer entries.
    const auto readTable = [&](const JsonNode& table, std::size_t outerLeast, std::string_view outerWhat) {
        std::vector<std::vector<std::vector<const SpriteAsset*>>> out;
        const auto outer = table.ArraySize();
        if (outer < outerLeast)
            table.Fail(fmt::format("an entry for every {} ({} or more)", outerWhat, outerLeast));
        for (std::size_t o = 0; o < outer; ++o) {
            const auto types = table.At(o);
            if (types.ArraySize() != static_cast<std::size_t>(UnitTypeCount))
                types.Fail(fmt::format("one entry per unit type ({})", UnitTypeCount));
            auto& byType = out.emplace_back();
            for (std::size_t t = 0; t < types.ArraySize(); ++t) {
                const auto lv = types.At(t);
                if (lv.ArraySize() < levels)
                    lv.Fail(fmt::format("a sprite for every tower level ({} or more)", levels));
                auto& byLevel = byType.emplace_back();
                for (std::size_t l = 0; l < lv.ArraySize(); ++l)
                    byLevel.push_back(Ref(_cfg->Assets.Sprites, lv.At(l), "a sprite"));
            }
        }
        return out;
    };
    root.Field("Towers").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"PlayerIdToTypes"});
        auto list = std::make_unique<ConfigTowerSpritesList>();
        list->Id = id;
        for (auto& types : readTable(n.Field("PlayerIdToTypes"), players, "player id")) {
            auto& pair = list->EditPlayerIdToTypes().emplace_back();
            for (auto& lv : types)
                pair.TypeToLevels.push_back({std::move(lv)});
        }
        _cfg->Assets.TowerSpriteLists.emplace(id, std::move(list));
    });
    root.Field("Floors").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"AreaToTypes"});
        auto list = std::make_unique<ConfigAreaSpritesList>();
        list->Id = id;
        // Coverage of every area is checked once the areas are known.
        for (auto& types : readTable(n.Field("AreaToTypes"), 1, "area")) {
            auto& pair = list->EditAreaToTypes().emplace_back();
            for (auto& lv : types)
                pair.TypeToLevels.push_back({std::move(lv)});
        }
        _cfg->Assets.AreaSpriteLists.emplace(id, std::move(list));
    });
}

void DataLoader::LoadTowers() {
    const auto levels = _cfg->Battle.TowerLvlToMaxUnitsCount.size();
    auto& a = _cfg->Assets;
    Open("config/towers.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        const auto kind = n.String("Kind");
        std::unique_ptr<ConfigTowerBase> tower;
        if (kind == "Fab") {
            n.ExpectObject({"Kind", "TowersSpritesList", "AreaFloorSpriteList", "TowerPrefab", "UnitPrefab",
                            "SpawnDefaultInterval"});
            auto fab = std::make_unique<ConfigTowerFab>();
            fab->UnitPrefab = Ref(a.Units, n.Field("UnitPrefab"), "a unit template");
            fab->SpawnDefaultInterval = n.Float("SpawnDefaultInterval", 0.5f);
            if (n.Has("SpawnDefaultInterval"))
                ExpectPositive(n.Field("SpawnDefaultInterval"), fab->SpawnDefaultInterval);
            tower = std::move(fab);
        } else if (kind == "Turret") {
            n.ExpectObject({"Kind", "TowersSpritesList", "AreaFloorSpriteList", "TowerPrefab",
                            "AttackRangePrefab", "BulletPrefab", "AttackCooldownPerLvl", "RangeByLevel"});
            auto turret = std::make_unique<ConfigTowerTurret>();
            turret->AttackRangePrefab = Ref(a.Ranges, n.Field("AttackRangePrefab"), "a range template");
            turret->BulletPrefab = Ref(a.Bullets, n.Field("BulletPrefab"), "a bullet template");
            for (const auto key : {"AttackCooldownPerLvl", "RangeByLevel"}) {
                const auto arr = n.Field(key);
                auto values = ReadFloatArray(arr);
                if (values.size() != levels)
                    arr.Fail(
                        fmt::format("one value per tower level ({}, as TowerLvlToMaxUnitsCount)", levels));
                for (std::size_t i = 0; i < values.size(); ++i)
                    ExpectPositive(arr.At(i), values[i]);
                (std::string_view(key) == "RangeByLevel" ? turret->RangeByLevel
                                                         : turret->AttackCooldownPerLvl) = std::move(values);
            }
            tower = std::move(turret);
        } else {
            n.Field("Kind").Fail("one of Fab, Turret, found \"" + kind + "\"");
        }
        tower->Id = id;
        tower->TowersSpritesList =
            Ref(a.TowerSpriteLists, n.Field("TowersSpritesList"), "a tower sprite list");
        tower->_areaFloorSpriteList =
            Ref(a.AreaSpriteLists, n.Field("AreaFloorSpriteList"), "a floor sprite list");
        tower->TowerPrefab = n.String("TowerPrefab", "");
        a.Towers.emplace(id, std::move(tower));
    });
}

void DataLoader::LoadPlayerUnits() {
    Open("config/player-units.json").ForEachMember([&](const std::string& id, const JsonNode& n) {
        n.ExpectObject({"Lvls"});
        auto unit = std::make_unique<ConfigPlayerUnit>();
        unit->Id = id;
        const auto lvls = n.Field("Lvls");
        const auto count = lvls.ArraySize();
        if (count == 0) lvls.Fail("at least one level");
        for (std::size_t i = 0; i < count; ++i) {
            const auto l = lvls.At(i);
            l.ExpectObject({"CostMs", "Damage"});
            LvlDesc d{l.Int("CostMs"), l.Int("Damage")};
            ExpectAuthoredAmount(l.Field("CostMs"), d.CostMs, false);
            ExpectAuthoredAmount(l.Field("Damage"), d.Damage, true);
            unit->Lvls.push_back(d);
        }
        _cfg->Assets.PlayerUnits.emplace(id, std::move(unit));
    });
}

void DataLoader::LoadPath() {
    const auto n = Open("config/path.json");
    n.ExpectObject({"SpawnIntervalDesc"});
    const auto rows = n.Field("SpawnIntervalDesc");
    const int levels = static_cast<int>(_cfg->Battle.TowerLvlToMaxUnitsCount.size());
    for (std::size_t i = 0, c = rows.ArraySize(); i < c; ++i) {
        const auto r = rows.At(i);
        r.ExpectObject({"Level", "ActivePaths", "Interval"});
        SpawnIntervals row{r.Int("Level"), r.Int("ActivePaths"), r.Float("Interval")};
        if (row.Level < 0 || row.Level >= levels)
            r.Field("Level").Fail(fmt::format("a tower level from 0 to {}", levels - 1));
        // A tower of level L has at most L + 1 active paths.
        if (row.ActivePaths < 0 || row.ActivePaths > row.Level + 1)
            r.Field("ActivePaths").Fail(fmt::format("a path count from 0 to {}", row.Level + 1));
        ExpectPositive(r.Field("Interval"), row.Interval);
        _cfg->Path.SpawnIntervalDesc.push_back(row);
    }
}

void DataLoader::LoadPlayer() {
    const auto n = Open("config/player.json");
    n.ExpectObject({"MsAtStart", "IsStarFromAreaLoc", "AreaIdIfTutorComplite", "LocIdIfTutorComplite"});
    auto& p = _cfg->Player;
    p.MsAtStart = n.Float("MsAtStart");
    ExpectNonNegative(n.Field("MsAtStart"), p.MsAtStart);
    p.IsStarFromAreaLoc = n.Bool("IsStarFromAreaLoc");
    p.AreaIdIfTutorComplite = n.Int("AreaIdIfTutorComplite");
    p.LocIdIfTutorComplite = n.Int("LocIdIfTutorComplite");
}

void DataLoader::LoadEffects() {
    const auto n = Open("config/effects.json");
    n.ExpectObject({"UpTowerPS", "DownTowerPS", "PoofTowerPS"});
    auto& e = _cfg->Effects;
    e.UpTowerPS = Ref(_cfg->Assets.Effects, n.Field("UpTowerPS"), "an effect template");
    e.DownTowerPS = Ref(_cfg->Assets.Effects, n.Field("DownTowerPS"), "an effect template");
    e.PoofTowerPS = Ref(_cfg->Assets.Effects, n.Field("PoofTowerPS"), "an effect template");
}

void DataLoader::LoadAreas() {
    const auto n = Open("config/areas.json");
    n.ExpectObject({"All", "UnitTypeToSkeletAssetData"});
    auto& areas = _cfg->Areas;
    const auto skeletons = n.Field("UnitTypeToSkeletAssetData");
    if (skeletons.ArraySize() != static_cast<std::size_t>(UnitTypeCount))
        skeletons.Fail(fmt::format("one skeleton per unit type ({})", UnitTypeCount));
    for (std::size_t i = 0; i < skeletons.ArraySize(); ++i)
        areas.UnitTypeToSkeletAssetData.push_back(Ref(_cfg->Assets.Skeletons, skeletons.At(i), "a skeleton"));
    const auto all = n.Field("All");
    if (all.ArraySize() == 0) all.Fail("at least one area");
    for (std::size_t i = 0; i < all.ArraySize(); ++i)
        areas.All.push_back(LoadArea(all.At(i)));
    // The tutorial's end spawns Locs[2] of the area then current, which is area 0.
    if (areas.All[0].Locs.size() < 3)
        throw DataError(
            _areaFiles[0], "/Locs",
            "at least 3 locations in the first area (two tutorial battles, then the first real one)");
}

ConfigArea DataLoader::LoadArea(const JsonNode& idNode) {
    const auto id = FileId(idNode);
    const auto file = "config/areas/" + id + ".json";
    if (std::find(_areaFiles.begin(), _areaFiles.end(), file) != _areaFiles.end())
        idNode.Fail("an area not listed before");
    _areaFiles.push_back(file);
    _locFiles.emplace_back();
    const auto n = Open(file);
    n.ExpectObject({"AreaId", "AreaBonusSpawnSpeed", "UnitTypeToPlayerUnit", "UpgradeSpawnTimeLvls", "Locs"});
    ConfigArea area;
    area.AreaId = n.String("AreaId");
    area.AreaBonusSpawnSpeed = n.Float("AreaBonusSpawnSpeed");
    const auto units = n.Field("UnitTypeToPlayerUnit");
    if (units.ArraySize() > static_cast<std::size_t>(UnitTypeCount))
        units.Fail(fmt::format("at most one level table per unit type ({})", UnitTypeCount));
    for (std::size_t i = 0; i < units.ArraySize(); ++i) {
        const auto u = units.At(i);
        area.UnitTypeToPlayerUnit.push_back(
            u.IsNull() ? nullptr : Ref(_cfg->Assets.PlayerUnits, u, "a unit level table"));
    }
    const auto ups = n.Field("UpgradeSpawnTimeLvls");
    if (ups.ArraySize() == 0) ups.Fail("at least one spawn-time level");
    for (std::size_t i = 0; i < ups.ArraySize(); ++i) {
        const auto u = ups.At(i);
        u.ExpectObject({"CostMs", "Time"});
        ConfigArea::UpgradeSpawnTimeLvlDesc d{u.Int("CostMs"), u.Float("Time")};
        ExpectAuthoredAmount(u.Field("CostMs"), d.CostMs, false);
        ExpectNonNegative(u.Field("Time"), d.Time);
        area.UpgradeSpawnTimeLvls.push_back(d);
    }
    // Buying at the last level is accepted and raises nothing, so a price there is spent for nothing.
    if (area.UpgradeSpawnTimeLvls.back().CostMs != 0)
        _data.Warnings.push_back(
            fmt::format("{}: /UpgradeSpawnTimeLvls/{}/CostMs: expected 0 at the last spawn-time level "
                        "(there is no next level to buy)",
                        file, area.UpgradeSpawnTimeLvls.size() - 1));
    const auto locs = n.Field("Locs");
    if (locs.ArraySize() == 0) locs.Fail("at least one location");
    for (std::size_t i = 0; i < locs.ArraySize(); ++i)
        area.Locs.push_back(LoadLoc(locs.At(i), area));
    return area;
}

ConfigLoc DataLoader::LoadLoc(const JsonNode& idNode, const ConfigArea& area) {
    const auto id = FileId(idNode);
    const auto file = "config/locs/" + id + ".json";
    _locFiles.back().push_back(file);
    const auto n = Open(file);
    n.ExpectObject({"EnemyFirstActionDelayTime", "EnemyTimeBeforeCreatePath", "EnemySpawnIntervalBonus",
                    "EnemyUnityTypeToDamage", "NeutralTowerTypeToDamage", "LocPrefab", "TowerRewardMs",
                    "Towers"});
    ConfigLoc loc;
    loc.Id = id;
    loc.EnemyFirstActionDelayTime = n.Float("EnemyFirstActionDelayTime");
    ExpectNonNegative(n.Field("EnemyFirstActionDelayTime"), loc.EnemyFirstActionDelayTime);
    loc.EnemyTimeBeforeCreatePath = n.Float("EnemyTimeBeforeCreatePath");
    ExpectNonNegative(n.Field("EnemyTimeBeforeCreatePath"), loc.EnemyTimeBeforeCreatePath);
    loc.EnemySpawnIntervalBonus = n.Float("EnemySpawnIntervalBonus");
    for (const auto key : {"EnemyUnityTypeToDamage", "NeutralTowerTypeToDamage"}) {
        const auto arr = n.Field(key);
        auto values = ReadIntArray(arr);
        if (values.size() != static_cast<std::size_t>(UnitTypeCount))
            arr.Fail(fmt::format("one strength per unit type ({})", UnitTypeCount));
        for (std::size_t i = 0; i < values.size(); ++i)
            ExpectCount(arr.At(i), values[i], true);
        (std::string_view(key) == "EnemyUnityTypeToDamage" ? loc.EnemyUnityTypeToDamage
                                                           : loc.NeutralTowerTypeToDamage) =
            std::move(values);
    }
    loc.LocPrefab = LoadLayout(n.Field("LocPrefab"));
    loc.TowerRewardMs = n.Int("TowerRewardMs");
    ExpectCount(n.Field("TowerRewardMs"), loc.TowerRewardMs, false);

    const auto towers = n.Field("Towers");
    const int players = _cfg->Battle.PlayerIdsCount();
    bool hasPlayer = false;
    bool hasOther = false;
    std::set<int> ids;
    for (std::size_t i = 0; i < towers.ArraySize(); ++i) {
        const auto t = towers.At(i);
        t.ExpectObject({"TowerBase", "UnitType", "LocTowerId", "PlayerId", "StartUnitsCount"});
        TowerLocDesc d;
        d.TowerBase = Ref(_cfg->Assets.Towers, t.Field("TowerBase"), "a tower");
        d.UnitType = EnumFrom<EUnitType>(t.Field("UnitType"), UnitTypeNames);
        d.LocTowerId = t.Int("LocTowerId");
        if (!ids.insert(d.LocTowerId).second)
            t.Field("LocTowerId").Fail("a tower id not used before in this location");
        if (loc.LocPrefab->FindTower(d.LocTowerId) == nullptr)
            t.Field("LocTowerId")
                .Fail(fmt::format("the id of a tower view of layout \"{}\"", loc.LocPrefab->Id));
        d.PlayerId = t.Int("PlayerId");
        if (d.PlayerId < 0 || d.PlayerId >= players)
            t.Field("PlayerId")
                .Fail(fmt::format("a player id from 0 to {} (one per PlayerIdToColor entry)", players - 1));
        d.StartUnitsCount = t.Int("StartUnitsCount");
        if (d.StartUnitsCount < 0) t.Field("StartUnitsCount").Fail("an integer of 0 or more");
        // A captured tower of a type without a table would field units of strength 0.
        const auto ti = Index(d.UnitType);
        if (ti >= area.UnitTypeToPlayerUnit.size() || area.UnitTypeToPlayerUnit[ti] == nullptr)
            t.Field("UnitType")
                .Fail(fmt::format("a unit type with a level table in area \"{}\"", area.AreaId));
        // Turrets send no units: without a producing tower the player could never capture anything.
        hasPlayer =
            hasPlayer || (d.PlayerId == 1 && dynamic_cast<const ConfigTowerFab*>(d.TowerBase) != nullptr);
        hasOther = hasOther || d.PlayerId != 1;
        loc.Towers.push_back(d);
    }
    if (!hasPlayer || !hasOther)
        towers.Fail("at least one producing tower of the player (id 1) and one tower of another owner");
    for (std::size_t i = 0; i < loc.LocPrefab->Towers.size(); ++i) {
        const int viewId = loc.LocPrefab->Towers[i].Id;
        if (ids.count(viewId) == 0)
            towers.Fail(fmt::format("a tower for every tower view of layout \"{}\" (none for view id {})",
                                    loc.LocPrefab->Id, viewId));
    }
    return loc;
}

const LocLayout* DataLoader::LoadLayout(const JsonNode& idNode) {
    const auto id = FileId(idNode);
    auto& layouts = _cfg->Assets.Layouts;
    if (const auto it = layouts.find(id); it != layouts.end()) return it->second.get();
    const auto n = Open("layouts/" + id + ".json");
    n.ExpectObject({"Background", "Towers", "Obstacles", "TutorObstacles"});
    auto layout = std::make_unique<LocLayout>();
    layout->Id = id;
    layout->Background = Ref(_cfg->Assets.Sprites, n.Field("Background"), "a sprite");
    const auto half = layout->Background->SizeWorld();
    const auto inside = [&](const JsonNode& at, Vec2 p) {
        if (std::fabs(p.X) > half.X / 2.f || std::fabs(p.Y) > half.Y / 2.f)
            at.Fail(fmt::format("a position inside the background ({} x {} world units around 0, 0)", half.X,
                                half.Y));
    };
    const auto towers = n.Field("Towers");
    for (std::size_t i = 0; i < towers.ArraySize(); ++i) {
        const auto t = towers.At(i);
        t.ExpectObject({"Id", "Position", "StartEndPoint", "Collider"});
        LayoutTower tower;
        tower.Id = t.Int("Id");
        if (tower.Id < 0) t.Field("Id").Fail("an integer of 0 or more");
        if (layout->FindTower(tower.Id) != nullptr)
            t.Field("Id").Fail("a tower view id not used before in this layout");
        tower.Position = t.Field("Position").AsVec2();
        inside(t.Field("Position"), tower.Position);
        if (t.Has("StartEndPoint")) tower.StartEndPoint = t.Field("StartEndPoint").AsVec2();
        tower.Collider = ReadCollider(t.Field("Collider"));
        // Towers closer than their circles overlap: the pointer and the path casts could not tell them apart.
        if (tower.Collider.Shape == EColliderShape::Circle)
            for (const auto& other : layout->Towers) {
                if (other.Collider.Shape != EColliderShape::Circle) continue;
                const float dx = other.Position.X - tower.Position.X;
                const float dy = other.Position.Y - tower.Position.Y;
                const float reach = other.Collider.Radius + tower.Collider.Radius;
                if (dx * dx + dy * dy < reach * reach)
                    t.Field("Position")
                        .Fail(fmt::format("a position whose collider does not overlap tower view {}",
                                          other.Id));
            }
        layout->Towers.push_back(std::move(tower));
    }
    const auto readObstacles = [&](const JsonNode& list, std::vector<LayoutObstacle>& out) {
        for (std::size_t i = 0; i < list.ArraySize(); ++i) {
            const auto o = list.At(i);
            o.ExpectObject({"Position", "Sprite", "Scale", "Collider"});
            LayoutObstacle obstacle;
            obstacle.Position = o.Field("Position").AsVec2();
            inside(o.Field("Position"), obstacle.Position);
            if (o.Has("Sprite")) obstacle.Sprite = Ref(_cfg->Assets.Sprites, o.Field("Sprite"), "a sprite");
            if (o.Has("Scale")) obstacle.Scale = o.Field("Scale").AsVec2();
            obstacle.Collider = ReadCollider(o.Field("Collider"));
            out.push_back(std::move(obstacle));
        }
    };
    readObstacles(n.Field("Obstacles"), layout->Obstacles);
    if (n.Has("TutorObstacles")) readObstacles(n.Field("TutorObstacles"), layout->TutorObstacles);
    return layouts.emplace(id, std::move(layout)).first->second.get();
}

void DataLoader::CheckCrossRules() {
    const auto& areas = _cfg->Areas.All;
    const auto areaCount = areas.size();
    for (const auto& [id, list] : _cfg->Assets.AreaSpriteLists)
        if (list->AreaToTypes().size() < areaCount)
            throw DataError("config/sprite-lists.json", "/Floors/" + JsonNode::EscapeKey(id) + "/AreaToTypes",
                            fmt::format("an entry for every area ({} or more)", areaCount));
    const auto& p = _cfg->Player;
    if (p.IsStarFromAreaLoc) {
        if (p.AreaIdIfTutorComplite < 0 || static_cast<std::size_t>(p.AreaIdIfTutorComplite) >= areaCount)
            throw DataError("config/player.json", "/AreaIdIfTutorComplite",
                            fmt::format("an area index from 0 to {}", areaCount - 1));
        const auto locs = areas[static_cast<std::size_t>(p.AreaIdIfTutorComplite)].Locs.size();
        if (p.LocIdIfTutorComplite < 0 || static_cast<std::size_t>(p.LocIdIfTutorComplite) >= locs)
            throw DataError("config/player.json", "/LocIdIfTutorComplite",
                            fmt::format("a location index from 0 to {}", locs - 1));
    }
    // Every owner's skin and every unit template's death clip exist on every unit skeleton.
    const auto& skins = _cfg->Battle.PlayerIdToUnitSkinName;
    for (const auto* skeleton : _cfg->Areas.UnitTypeToSkeletAssetData) {
        for (std::size_t i = 0; i < skins.size(); ++i)
            if (skeleton->FindSkin(skins[i]) == nullptr)
                throw DataError("config/battle.json", "/PlayerIdToUnitSkinName/" + std::to_string(i),
                                fmt::format("a skin of skeleton \"{}\"", skeleton->Id));
        for (const auto& [id, unit] : _cfg->Assets.Units) {
            const auto clip = DeathAnimNames[static_cast<std::size_t>(unit->DeathAnimType)];
            if (!skeleton->HasClip(clip))
                throw DataError("templates/units.json", "/" + JsonNode::EscapeKey(id) + "/DeathAnimType",
                                fmt::format("a clip of skeleton \"{}\"", skeleton->Id));
        }
    }
}

void DataLoader::WarnOnIntervals() {
    float shortest = std::numeric_limits<float>::max();
    for (const auto& row : _cfg->Path.SpawnIntervalDesc)
        shortest = std::min(shortest, row.Interval);
    for (const auto& [id, tower] : _cfg->Assets.Towers)
        if (const auto* fab = dynamic_cast<const ConfigTowerFab*>(tower.get()))
            shortest = std::min(shortest, fab->SpawnDefaultInterval);
    if (shortest == std::numeric_limits<float>::max()) return;
    for (std::size_t a = 0; a < _cfg->Areas.All.size(); ++a) {
        const auto& area = _cfg->Areas.All[a];
        // The player's bonus and an enemy's bonus never apply to one tower together.
        float owner = 0.f;
        for (const auto& lvl : area.UpgradeSpawnTimeLvls)
            owner = std::max(owner, lvl.Time);
        for (const auto& loc : area.Locs)
            owner = std::max(owner, loc.EnemySpawnIntervalBonus);
        const float largest = owner + area.AreaBonusSpawnSpeed;
        if (shortest - largest <= 0.f)
            _data.Warnings.push_back(fmt::format(
                "{}: /AreaBonusSpawnSpeed: expected production intervals to stay above 0 after the largest "
                "bonuses (shortest interval {:.2f} s, largest bonus {:.2f} s)",
                _areaFiles[a], shortest, largest));
    }
}

void DataLoader::LoadStrings() {
    const auto readTable = [&](std::string_view locale, std::string_view table, const auto& keys) {
        const auto n = Open(fmt::format("strings/{}/{}.json", locale, table));
        StringTables::Table entries;
        n.ForEachMember(
            [&](const std::string& key, const JsonNode& v) { entries.emplace(key, v.AsString()); });
        for (const auto key : keys) {
            const auto it = entries.find(key);
            if (it == entries.end() || it->second.empty()) n.FailAt(key, "a text for this key");
        }
        _data.Strings.Set(std::string(locale), std::string(table), std::move(entries));
    };
    for (const auto locale : Locales) {
        readTable(locale, MainStringTable, MainStringKeys);
        readTable(locale, TutorStringTable, TutorStringKeys);
    }
}

void DataLoader::LoadSettings() {
    auto& s = _data.Settings;
    {
        const auto n = Open("settings/game.json");
        n.ExpectObject({"IsSavesOn", "IsSkipTutorial", "IsQA"});
        s.Game = {n.Bool("IsSavesOn"), n.Bool("IsSkipTutorial"), n.Bool("IsQA")};
    }
    {
        const auto n = Open("settings/logger.json");
        n.ExpectObject({"MinimalLogType", "IsWriteIntoFile", "WriteIntoFileInterval"});
        s.Logger.MinimalLogType = static_cast<int>(EnumFrom<int>(n.Field("MinimalLogType"), LogTypeNames));
        s.Logger.IsWriteIntoFile = n.Bool("IsWriteIntoFile");
        s.Logger.WriteIntoFileInterval = n.Float("WriteIntoFileInterval");
        ExpectNonNegative(n.Field("WriteIntoFileInterval"), s.Logger.WriteIntoFileInterval);
    }
    {
        const auto n = Open("settings/modules.json");
        n.ExpectObject({"AbVersion", "UseAbServerMap", "DummyProcessingTime", "ForceTester",
                        "IsAnalyticsDummyOn", "UseOfflineManagerFallbackInEditor", "IsAdsProduction",
                        "IsAnalyticsProduction", "IsPaymentsProduction", "IsXsollaOn", "ModulesLogLevel",
                        "MaxLogLevel", "PlayOnLogLevel", "XsollaLogLevel", "DtdLogLevel", "AdjustLogLevel"});
        auto& m = s.Modules;
        m.AbVersion = n.String("AbVersion");
        m.UseAbServerMap = n.Bool("UseAbServerMap");
        m.DummyProcessingTime = n.Float("DummyProcessingTime");
        ExpectNonNegative(n.Field("DummyProcessingTime"), m.DummyProcessingTime);
        m.ForceTester = n.Bool("ForceTester");
        m.IsAnalyticsDummyOn = n.Bool("IsAnalyticsDummyOn");
        m.UseOfflineManagerFallbackInEditor = n.Bool("UseOfflineManagerFallbackInEditor");
        m.IsAdsProduction = n.Bool("IsAdsProduction");
        m.IsAnalyticsProduction = n.Bool("IsAnalyticsProduction");
        m.IsPaymentsProduction = n.Bool("IsPaymentsProduction");
        m.IsXsollaOn = n.Bool("IsXsollaOn");
        const auto level = [&](std::string_view key) {
            return EnumFrom<int>(n.Field(key), ModulesLogLevelNames);
        };
        m.ModulesLogLevel = level("ModulesLogLevel");
        m.MaxLogLevel = level("MaxLogLevel");
        m.PlayOnLogLevel = level("PlayOnLogLevel");
        m.XsollaLogLevel = level("XsollaLogLevel");
        m.DtdLogLevel = level("DtdLogLevel");
        m.AdjustLogLevel = level("AdjustLogLevel");
    }
    {
        const auto n = Open("settings/deploy.json");
        n.ExpectObject({"DtdAppKey", "CountryBaseUrl", "TesterBaseUrl", "TimeBaseUrl", "TermsOfUseUrl",
                        "PrivacyPolicyUrl"});
        auto& d = s.Deploy;
        d.DtdAppKey = n.String("DtdAppKey");
        if (d.DtdAppKey.size() != 36) n.Field("DtdAppKey").Fail("a key in UUID form (36 characters)");
        const auto url = [&](std::string_view key) {
            auto v = n.String(key);
            // https only; plain http is for loopback test servers.
            const bool ok = v.rfind("https://", 0) == 0 || v.rfind("http://127.0.0.1", 0) == 0 ||
                            v.rfind("http://localhost", 0) == 0;
            if (!ok) n.Field(key).Fail("an https:// address");
            return v;
        };
        d.CountryBaseUrl = url("CountryBaseUrl");
        d.TesterBaseUrl = url("TesterBaseUrl");
        d.TimeBaseUrl = url("TimeBaseUrl");
        d.TermsOfUseUrl = url("TermsOfUseUrl");
        d.PrivacyPolicyUrl = url("PrivacyPolicyUrl");
    }
}

} // namespace Game
