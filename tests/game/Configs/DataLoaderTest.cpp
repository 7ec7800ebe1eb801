/*
 * Loads the game data from disk and checks both sides of the loader: the shipped files must load
 * without warnings, and damaged ones must be refused with an exact message naming file, JSON path
 * and expectation. Damage is done on a private copy of the data, made by DataCopy and edited
 * through JSON pointers, so the shipped files stay untouched. The rejections are a table of cases
 * run by one parameterised test; faults that only deserve a warning have tests of their own. The
 * last tests cover lookups in the loaded config types.
 */
#include "game/Configs/Loading/DataLoader.h"

#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/Loading/DataError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace Game {
namespace {

// A copy of the shipped data that a test may break.
class DataCopy {
public:
    // The name becomes the directory, so two copies that live at the same time need different
    // names; otherwise one would delete the other's files.
    explicit DataCopy(const std::string& name) {
        // The environment variable takes precedence over the system's temporary directory when it
        // is set.
        const char* tmp = std::getenv("QUIB_TEST_TMP");
        _root = (tmp != nullptr ? fs::path(tmp) : fs::temp_directory_path()) / "game-data" / name;
        // Clears what an interrupted run may have left behind. The copy would otherwise meet old
        // files, and copying over an existing file is an error with these options.
        fs::remove_all(_root);
        // The copy creates the last directory itself but not the ones above it, so the parent has
        // to exist first.
        fs::create_directories(_root.parent_path());
        fs::copy(DataLoader::DefaultRoot(), _root, fs::copy_options::recursive);
    }
    ~DataCopy() { fs::remove_all(_root); }

    const fs::path& Root() const { return _root; }

    // Throws nlohmann's own parse error, not a DataError, if the file is missing or is not JSON.
    json Read(const std::string& file) const {
        std::ifstream in(_root / file);
        return json::parse(in);
    }
    void Write(const std::string& file, const json& doc) const { WriteText(file, doc.dump(2)); }
    // Takes raw text, so a test can also write something that is not valid JSON. The file is
    // replaced as a whole.
    void WriteText(const std::string& file, const std::string& text) const {
        std::ofstream(_root / file) << text;
    }

    // Sets the value at a JSON pointer, or removes it when value is empty.
    void Edit(const std::string& file, const std::string& pointer, const std::optional<json>& value) const {
        auto doc = Read(file);
        // The pointer has to start with a slash, or its construction throws. Numbers in it select
        // array elements when the parent is an array.
        const json::json_pointer ptr(pointer);
        if (value) {
            // Creates what is not there yet: an unknown key is added to an object, and an index
            // one past the end extends an array. The cases for unknown fields and surplus tables
            // use this.
            doc[ptr] = *value;
        } else {
            // Array elements are erased by index and object members by key. Erasing index 3 of
            // four leaves three elements, and elements behind an erased one move up. The cast
            // gives both branches the type void, since only erasing by key returns a count.
            doc[ptr.parent_pointer()].is_array()
                ? doc[ptr.parent_pointer()].erase(static_cast<std::size_t>(std::stoul(ptr.back())))
                : static_cast<void>(doc[ptr.parent_pointer()].erase(ptr.back()));
        }
        Write(file, doc);
    }

private:
    fs::path _root;
};

TEST(DataLoader, ShippedDataLoadsWithoutWarnings) {
    auto data = DataLoader(DataLoader::DefaultRoot()).Load();
    ASSERT_NE(data.Configs, nullptr);
    // The message after the check is evaluated only on failure, so front is not called on an empty
    // list.
    EXPECT_TRUE(data.Warnings.empty()) << data.Warnings.front();

    const auto& cfg = *data.Configs;
    ASSERT_EQ(cfg.Areas.All.size(), 2u);
    EXPECT_GE(cfg.Areas.All[0].Locs.size(), 5u); // two tutorial locations, then three more
    EXPECT_GE(cfg.Areas.All[1].Locs.size(), 3u);
    // The area used by most battle tests offers a level table for each of the three unit types.
    EXPECT_EQ(cfg.Areas.All[1].UnitTypeToPlayerUnit.size(), 3u);
    EXPECT_GE(cfg.Battle.TowerLvlToMaxUnitsCount.size(), 3u);
    // Both lists are indexed by player id, so they have to be equally long.
    EXPECT_EQ(cfg.Battle.PlayerIdToColor.size(), cfg.Battle.PlayerIdToUnitSkinName.size());
    EXPECT_NE(cfg.Effects.PoofTowerPS, nullptr);

    bool hasFab = false;
    bool hasTurret = false;
    for (const auto& area : cfg.Areas.All)
        for (const auto& loc : area.Locs)
            for (const auto& t : loc.Towers) {
                // The kind of a tower shows only in the type of its config object, so a cast that
                // succeeds identifies it. One tower of each kind anywhere in the data is enough.
                hasFab = hasFab || dynamic_cast<const ConfigTowerFab*>(t.TowerBase) != nullptr;
                hasTurret = hasTurret || dynamic_cast<const ConfigTowerTurret*>(t.TowerBase) != nullptr;
                // Every sprite the views will ask for is there.
                for (int level = 0; level < static_cast<int>(cfg.Battle.TowerLvlToMaxUnitsCount.size());
                     ++level)
                    EXPECT_NE(
                        t.TowerBase->GetListTypeToSprite(t.PlayerId, static_cast<int>(t.UnitType))[level],
                        nullptr);
            }
    EXPECT_TRUE(hasFab && hasTurret);

    // Find gives a pointer that is null for an unknown language, table or key. One text is looked
    // up in each of two tables and two languages.
    ASSERT_NE(data.Strings.Find("ru", "TutorStringTable", "step2_2"), nullptr);
    EXPECT_EQ(*data.Strings.Find("en", "MainStringTable", "end_title_win"), "Victory!");
    EXPECT_TRUE(data.Settings.Game.IsSavesOn);
    EXPECT_FALSE(data.Settings.Game.IsSkipTutorial) << "a new game meets the tutorial";
}

// What the tutorial's steps look for in its two locations.
TEST(DataLoader, TutorialLocationsFitTheTutorialSteps) {
    // data owns the configs, and the descriptions copied below still point to tower configs inside
    // it, so it has to stay alive to the end of the test.
    const auto data = DataLoader(DataLoader::DefaultRoot()).Load();
    const auto& locs = data.Configs->Areas.All[0].Locs;
    const auto isTurret = [](const TowerLocDesc& t) {
        return dynamic_cast<const ConfigTowerTurret*>(t.TowerBase) != nullptr;
    };
    // Puts the towers of a location into the order of the layout's views. With views 2, 0, 1 the
    // tower with id 2 comes first, wherever it stands in the location's own list.
    const auto byViewOrder = [](const ConfigLoc& loc) {
        // Entities are made in the order of the layout's tower views.
        std::vector<TowerLocDesc> out;
        for (const auto& view : loc.LocPrefab->Towers)
            for (const auto& t : loc.Towers)
                if (t.LocTowerId == view.Id) out.push_back(t);
        return out;
    };

    const auto first = byViewOrder(locs[0]);
    int playerFabs = 0, turrets = 0, hidden = 0;
    for (const auto& t : first) {
        // Each condition adds 0 or 1. A turret owned by the player does not count as a producing
        // tower here.
        playerFabs += t.PlayerId == 1 && !isTurret(t);
        turrets += isTurret(t);
        // Counts towers of players above 1, turrets included, and neutral producing towers.
        // Neutral turrets and the player's own towers stay out.
        hidden += t.PlayerId > 1 || (t.PlayerId == 0 && !isTurret(t));
    }
    // Exactly one, so that there is no doubt which tower the player starts from.
    EXPECT_EQ(playerFabs, 1);
    EXPECT_GE(turrets, 1);
    EXPECT_GE(hidden, 1); // step 1_0 hides them, 1_3 shows them again
    EXPECT_TRUE(locs[0].LocPrefab->TutorObstacles.empty());

    // Kept in a named variable because firstNeutral points into it.
    const auto second = byViewOrder(locs[1]);
    const TowerLocDesc* firstNeutral = nullptr;
    // The order matters here: the first neutral tower by view order counts, not the one with the
    // lowest id. Turrets are not excluded.
    for (const auto& t : second)
        if (t.PlayerId == 0 && firstNeutral == nullptr) firstNeutral = &t;
    // Stops the test here, because the next line reads through the pointer.
    ASSERT_NE(firstNeutral, nullptr);
    EXPECT_EQ(firstNeutral->LocTowerId, 2); // step 2_1 waits for the capture of view 2
    EXPECT_FALSE(locs[1].LocPrefab->TutorObstacles.empty());
}

// One change to one file of the copy, in the form DataCopy::Edit takes it. File is relative to the
// data root.
struct Edit {
    std::string File;
    std::string Pointer;
    // No value means removal, which differs from a JSON null: a null would stay in the file as a
    // value of the wrong type.
    std::optional<json> Value; // empty: remove
};

// The name is used twice, as the ending of the test's name and as the directory of its data copy.
// It therefore has to be unique and made of letters, digits and underscores, as GoogleTest
// requires.
struct BadCase {
    std::string Name;
    std::vector<Edit> Edits;
    // The whole text of the error, compared for equality, so a change of wording in the loader has
    // to be repeated here.
    std::string Message;
};

// GoogleTest finds this through the namespace of BadCase. Without it, a failing case would be
// printed as a dump of bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.Name;
}

class DataLoaderBad : public testing::TestWithParam<BadCase> {};

TEST_P(DataLoaderBad, IsRejectedWithItsMessage) {
    const auto& c = GetParam();
    // The copy lives until the end of the test body, so the loader reads the edited files and they
    // are removed afterwards, also when a check fails.
    DataCopy copy(c.Name);
    // All edits are made before the one load, so a case can combine changes that only together are
    // wrong.
    for (const auto& e : c.Edits)
        copy.Edit(e.File, e.Pointer, e.Value);
    try {
        DataLoader(copy.Root()).Load();
        // Reached only if the load succeeds; it returns from the test. An exception of another
        // type is not caught here, and GoogleTest reports it as a failure.
        FAIL() << "loaded: " << c.Name;
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), c.Message);
    }
}

// Builds sprite lists for one area: three unit types, each with the given number of levels. With 4
// that is three lists of four ids. The id is repeated and refers to an existing sprite, so that
// the only fault in the case using it is the missing second area.
const json Sprites3(int levels) {
    // Starts as an explicit array, so zero levels would give an empty list and not null.
    json lv = json::array();
    for (int l = 0; l < levels; ++l)
        lv.push_back("tower_fab_p0_t0_l0");
    // A plain braced list could be read as an object: nlohmann does so when all elements are pairs
    // that start with a string, which would happen here with two levels.
    return json::array({lv, lv, lv});
}

// A message reads file, JSON path, expectation. The file named is where the fault shows, not
// always the edited one: removing a clip from templates/skeletons.json is reported at the
// DeathAnimType in templates/units.json that needs it. Numbers in the messages come from the
// shipped data, such as 4 players from PlayerIdToColor and 4 levels from TowerLvlToMaxUnitsCount,
// so extending that data means updating them. A case should break one rule only, since a single
// error is reported. The start location case needs two edits, the flag and the index.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataLoaderBad,
    testing::Values(
        BadCase{"levels_too_few",
                {{"config/battle.json", "/TowerLvlToMaxUnitsCount", json::array({10, 20})}},
                "config/battle.json: /TowerLvlToMaxUnitsCount: expected at least 3 increasing garrison "
                "thresholds above 0"},
        BadCase{"levels_not_increasing",
                {{"config/battle.json", "/TowerLvlToMaxUnitsCount", json::array({10, 30, 20})}},
                "config/battle.json: /TowerLvlToMaxUnitsCount: expected at least 3 increasing garrison "
                "thresholds above 0"},
        BadCase{"skins_short",
                {{"config/battle.json", "/PlayerIdToUnitSkinName/3", std::nullopt}},
                "config/battle.json: /PlayerIdToUnitSkinName: expected one skin name per player id (4, as "
                "PlayerIdToColor)"},
        BadCase{"skin_unknown_to_skeleton",
                {{"config/battle.json", "/PlayerIdToUnitSkinName/3", "green"}},
                "config/battle.json: /PlayerIdToUnitSkinName/3: expected a skin of skeleton \"skel_easy\""},
        BadCase{"colour_out_of_range",
                {{"config/battle.json", "/CantBuildLineColor", json::array({1.5, 0, 0})}},
                "config/battle.json: /CantBuildLineColor/0: expected a colour component from 0 to 1"},
        BadCase{"missing_field",
                {{"config/battle.json", "/UnitSpeed", std::nullopt}},
                "config/battle.json: /UnitSpeed: expected an integer, found nothing"},
        BadCase{"wrong_type",
                {{"config/battle.json", "/UnitSpeed", "fast"}},
                "config/battle.json: /UnitSpeed: expected an integer, found a string"},
        BadCase{
            "unknown_field",
            {{"config/player.json", "/MsAtstart", 1}},
            "config/player.json: /MsAtstart: expected a known field (one of: MsAtStart, IsStarFromAreaLoc, "
            "AreaIdIfTutorComplite, LocIdIfTutorComplite)"},
        BadCase{"sprites_miss_a_player",
                {{"config/sprite-lists.json", "/Towers/sprites_fab/PlayerIdToTypes/3", std::nullopt}},
                "config/sprite-lists.json: /Towers/sprites_fab/PlayerIdToTypes: expected an entry for every "
                "player id (4 or more)"},
        BadCase{"sprites_miss_a_level",
                {{"config/sprite-lists.json", "/Towers/sprites_fab/PlayerIdToTypes/1/2/3", std::nullopt}},
                "config/sprite-lists.json: /Towers/sprites_fab/PlayerIdToTypes/1/2: expected a sprite for "
                "every tower level (4 or more)"},
        BadCase{"sprite_unknown",
                {{"config/sprite-lists.json", "/Towers/sprites_fab/PlayerIdToTypes/0/0/0", "nope"}},
                "config/sprite-lists.json: /Towers/sprites_fab/PlayerIdToTypes/0/0/0: expected the id of a "
                "sprite (no \"nope\")"},
        BadCase{"floors_miss_an_area",
                {{"config/sprite-lists.json", "/Floors/floors_fab/AreaToTypes", json::array({Sprites3(4)})}},
                "config/sprite-lists.json: /Floors/floors_fab/AreaToTypes: expected an entry for every area "
                "(2 or more)"},
        BadCase{"turret_ranges_short",
                {{"config/towers.json", "/tower_turret/RangeByLevel", json::array({2.5, 3.0})}},
                "config/towers.json: /tower_turret/RangeByLevel: expected one value per tower level (4, as "
                "TowerLvlToMaxUnitsCount)"},
        BadCase{"tower_kind_unknown",
                {{"config/towers.json", "/tower_fab/Kind", "Farm"}},
                "config/towers.json: /tower_fab/Kind: expected one of Fab, Turret, found \"Farm\""},
        BadCase{"level_cost_999",
                {{"config/player-units.json", "/a0_easy/Lvls/2/CostMs", 999}},
                "config/player-units.json: /a0_easy/Lvls/2/CostMs: expected a value other than 999, which "
                "means \"no next level\""},
        BadCase{"level_damage_999",
                {{"config/player-units.json", "/a1_hard/Lvls/3/Damage", 999}},
                "config/player-units.json: /a1_hard/Lvls/3/Damage: expected a value other than 999, "
                "which means \"no next level\""},
        BadCase{"spawn_time_cost_999",
                {{"config/areas/desert.json", "/UpgradeSpawnTimeLvls/1/CostMs", 999}},
                "config/areas/desert.json: /UpgradeSpawnTimeLvls/1/CostMs: expected a value other than 999, "
                "which means \"no next level\""},
        BadCase{"neutral_damage_zero",
                {{"config/locs/meadow_3.json", "/NeutralTowerTypeToDamage/0", 0}},
                "config/locs/meadow_3.json: /NeutralTowerTypeToDamage/0: expected an integer above 0"},
        BadCase{"loc_id_not_in_layout",
                {{"config/locs/meadow_2.json", "/Towers/3/LocTowerId", 42}},
                "config/locs/meadow_2.json: /Towers/3/LocTowerId: expected the id of a tower view of layout "
                "\"meadow_2\""},
        BadCase{"loc_id_twice",
                {{"config/locs/meadow_2.json", "/Towers/3/LocTowerId", 2}},
                "config/locs/meadow_2.json: /Towers/3/LocTowerId: expected a tower id not used before in "
                "this location"},
        BadCase{"layout_view_without_tower",
                {{"config/locs/meadow_2.json", "/Towers/5", std::nullopt}},
                "config/locs/meadow_2.json: /Towers: expected a tower for every tower view of layout "
                "\"meadow_2\" (none for view id 5)"},
        BadCase{
            "layout_view_id_twice",
            {{"layouts/meadow_2.json", "/Towers/1/Id", 0}},
            "layouts/meadow_2.json: /Towers/1/Id: expected a tower view id not used before in this layout"},
        BadCase{"layout_tower_outside",
                {{"layouts/meadow_2.json", "/Towers/0/Position", json::array({9, 0})}},
                "layouts/meadow_2.json: /Towers/0/Position: expected a position inside the background (13.72 "
                "x 24.4 world units around 0, 0)"},
        BadCase{
            "layout_towers_overlap",
            {{"layouts/meadow_2.json", "/Towers/1/Position", json::array({-2.5, -7.5})}},
            "layouts/meadow_2.json: /Towers/1/Position: expected a position whose collider does not overlap "
            "tower view 0"},
        BadCase{
            "polygon_clockwise",
            {{"layouts/desert_2.json", "/Obstacles/0/Collider/Points",
              json::array({json::array({0.0, 0.7}), json::array({0.8, -0.7}), json::array({-0.8, -0.7})})}},
            "layouts/desert_2.json: /Obstacles/0/Collider/Points: expected the points of a convex polygon in "
            "counter-clockwise order"},
        BadCase{"player_id_too_high",
                {{"config/locs/meadow_2.json", "/Towers/1/PlayerId", 4}},
                "config/locs/meadow_2.json: /Towers/1/PlayerId: expected a player id from 0 to 3 (one per "
                "PlayerIdToColor entry)"},
        BadCase{"unit_type_without_table",
                {{"config/locs/meadow_2.json", "/Towers/4/UnitType", "Hard"}},
                "config/locs/meadow_2.json: /Towers/4/UnitType: expected a unit type with a level table in "
                "area \"meadow\""},
        BadCase{
            "loc_without_player",
            {{"config/locs/tutor_0.json", "/Towers/0/PlayerId", 2}},
            "config/locs/tutor_0.json: /Towers: expected at least one producing tower of the player (id 1) "
            "and one tower of another owner"},
        BadCase{
            "player_only_turrets",
            {{"config/locs/tutor_0.json", "/Towers/0/TowerBase", "tower_turret"}},
            "config/locs/tutor_0.json: /Towers: expected at least one producing tower of the player (id 1) "
            "and one tower of another owner"},
        BadCase{"first_area_two_locs",
                {{"config/areas/meadow.json", "/Locs", json::array({"tutor_0", "tutor_1"})}},
                "config/areas/meadow.json: /Locs: expected at least 3 locations in the first area (two "
                "tutorial battles, then the first real one)"},
        BadCase{"too_many_unit_tables",
                {{"config/areas/desert.json", "/UnitTypeToPlayerUnit/3", "a1_hard"}},
                "config/areas/desert.json: /UnitTypeToPlayerUnit: expected at most one level table per unit "
                "type (3)"},
        BadCase{"no_spawn_time_levels",
                {{"config/areas/desert.json", "/UpgradeSpawnTimeLvls", json::array()}},
                "config/areas/desert.json: /UpgradeSpawnTimeLvls: expected at least one spawn-time level"},
        BadCase{"area_id_unsafe",
                {{"config/areas.json", "/All/1", "../x"}},
                "config/areas.json: /All/1: expected an id made of letters, digits, '_' or '-' (at most 64)"},
        BadCase{"start_loc_out_of_range",
                {{"config/player.json", "/IsStarFromAreaLoc", true},
                 {"config/player.json", "/LocIdIfTutorComplite", 9}},
                "config/player.json: /LocIdIfTutorComplite: expected a location index from 0 to 4"},
        BadCase{"path_row_too_many_paths",
                {{"config/path.json", "/SpawnIntervalDesc/0/ActivePaths", 3}},
                "config/path.json: /SpawnIntervalDesc/0/ActivePaths: expected a path count from 0 to 1"},
        BadCase{"death_clip_missing",
                {{"templates/skeletons.json", "/skel_hard/Clips", json::array({"walk", "die1"})}},
                "templates/units.json: /unit_basic/DeathAnimType: expected a clip of skeleton \"skel_hard\""},
        BadCase{"string_missing",
                {{"strings/pt/MainStringTable.json", "/end_next", std::nullopt}},
                "strings/pt/MainStringTable.json: /end_next: expected a text for this key"},
        BadCase{"plain_http_address",
                {{"settings/deploy.json", "/CountryBaseUrl", "http://country.example.com"}},
                "settings/deploy.json: /CountryBaseUrl: expected an https:// address"},
        BadCase{"log_level_unknown",
                {{"settings/logger.json", "/MinimalLogType", "Loud"}},
                "settings/logger.json: /MinimalLogType: expected one of Verbose, Info, Warning, Error, found "
                "\"Loud\""}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.Name; });

TEST(DataLoader, RejectsFilesThatAreNotThereOrNotJson) {
    DataCopy copy("files");
    // The file is taken away completely; the case that only removes a key is in the table above.
    fs::remove(copy.Root() / "strings/ru/TutorStringTable.json");
    EXPECT_THROW(
        {
            try {
                DataLoader(copy.Root()).Load();
            } catch (const DataError& e) {
                // The text is checked inside and the error thrown on, so that the outer check
                // still sees it and fails if nothing is thrown at all. The path is shown as a bare
                // slash, since the fault concerns the whole file.
                EXPECT_STREQ(
                    e.what(),
                    "strings/ru/TutorStringTable.json: /: expected the file to exist and be readable");
                throw;
            }
        },
        DataError);
    // The text breaks off inside the array. The strings file is still missing, so the error
    // expected next also shows that config/path.json is read before it.
    copy.WriteText("config/path.json", "{\"SpawnIntervalDesc\": [");
    try {
        DataLoader(copy.Root()).Load();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), "config/path.json");
        // Text that does not parse has no values yet, so there is no path to name.
        EXPECT_EQ(e.Path(), "");
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix. The byte number and the parser's own words after it are left open.
        EXPECT_EQ(e.Expected().rfind("valid JSON (parse error at byte ", 0), 0u) << e.what();
    }
}

TEST(DataLoader, WarnsWhenBonusesCanEatAnInterval) {
    DataCopy copy("warn");
    // The value is allowed in itself; only together with the other figures does it become a
    // problem. The message gives the sum: 0.85 - 0.90 = -0.05 s, so an interval would no longer be
    // above 0.
    copy.Edit("config/areas/desert.json", "/AreaBonusSpawnSpeed", 0.6);
    const auto data = DataLoader(copy.Root()).Load();
    // The load has to succeed: this is a warning, not a DataError, and there must be no second
    // one.
    ASSERT_EQ(data.Warnings.size(), 1u);
    EXPECT_EQ(data.Warnings[0],
              "config/areas/desert.json: /AreaBonusSpawnSpeed: expected production intervals to stay "
              "above 0 after the largest bonuses (shortest interval 0.85 s, largest bonus 0.90 s)");
}

TEST(DataLoader, WarnsOnAPriceAtTheLastSpawnTimeLevel) {
    DataCopy copy("warn_last_cost");
    // Index 3 is the last level, whose price has no use, so the loader accepts it and only points
    // it out.
    copy.Edit("config/areas/meadow.json", "/UpgradeSpawnTimeLvls/3/CostMs", 50);
    const auto data = DataLoader(copy.Root()).Load();
    ASSERT_EQ(data.Warnings.size(), 1u);
    EXPECT_EQ(data.Warnings[0],
              "config/areas/meadow.json: /UpgradeSpawnTimeLvls/3/CostMs: expected 0 at the last "
              "spawn-time level (there is no next level to buy)");
}

TEST(ConfigPath, FirstMatchingRowWinsAndNoRowMeansNone) {
    ConfigPath path;
    // The last two rows have the same key and differ only in their interval, so the result tells
    // which of them was taken.
    path.SpawnIntervalDesc = {{0, 1, 1.5f}, {1, 1, 1.2f}, {1, 1, 0.7f}};
    // Gives 1.2 from the second row, not 0.7 from the third. Exact comparison is fine, since the
    // value is only stored and returned, not calculated.
    EXPECT_EQ(path.FindInterval(1, 1), 1.2f);
    EXPECT_EQ(path.FindInterval(0, 1), 1.5f);
    // No row has these counts, and the result is empty rather than a default or the nearest row.
    EXPECT_FALSE(path.FindInterval(2, 0).has_value());
    // The interval a producing tower has before any data is read into it.
    EXPECT_EQ(ConfigTowerFab{}.SpawnDefaultInterval, 0.5f);
}

TEST(ConfigTowerBase, SpriteLookupsCheckTheirIndices) {
    const auto data = DataLoader(DataLoader::DefaultRoot()).Load();
    // at throws if the id is not in the data, so a renamed tower fails here and not in a lookup
    // below.
    const auto& fab = *data.Configs->Assets.Towers.at("tower_fab");
    // Player 1 and unit type 2 give the full list, one sprite for each of the four tower levels.
    EXPECT_EQ(fab.GetListTypeToSprite(1, 2).size(), 4u);
    // Arguments are area, unit type and level, as the id shows: a1, t0, l3.
    EXPECT_EQ(fab.GetAreaFloorSprite(1, 0, 3)->Id, "floor_a1_t0_l3");
    // One past the end in each position: player ids go from 0 to 3, unit types from 0 to 2 and
    // areas from 0 to 1.
    EXPECT_THROW(fab.GetListTypeToSprite(4, 0), std::out_of_range);
    EXPECT_THROW(fab.GetListTypeToSprite(0, 3), std::out_of_range);
    EXPECT_THROW(fab.GetAreaFloorSprite(2, 0, 0), std::out_of_range);
    // A negative level has to be refused as well and must not turn into some other index.
    EXPECT_THROW(fab.GetAreaFloorSprite(0, 0, -1), std::out_of_range);
}

} // namespace
} // namespace Game
