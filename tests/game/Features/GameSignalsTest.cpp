// Every game component and signal: kind, default state and the argument order of Set.
#include "game/Features/Analytics/Events/ReportCurrentFirstStepCmd.h"
#include "game/Features/Battle/Commands/BattleEndCmd.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Battle/Events/BattleEndEv.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/Currency/Events/MhChangedEv.h"
#include "game/Features/Currency/Events/MsChangedEv.h"
#include "game/Features/EndGameScreen/Events/AreaCompletedEv.h"
#include "game/Features/GameStats/Commands/ChangeLocRewardCmd.h"
#include "game/Features/GameStats/Commands/ResetLocRewardCmd.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Human/Events/HumanPathEndCreateEv.h"
#include "game/Features/Human/Events/HumanPathStartCreateEv.h"
#include "game/Features/Loc/Commands/LocSpawnCmd.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Path/Events/PathRemoveEv.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Towers/Commands/TowerEffectPoofCmd.h"
#include "game/Features/Towers/Commands/TowerFabSpawnUnitCmd.h"
#include "game/Features/Towers/Commands/TurretChangeRangeCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerPathCountChangeEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Tutorial/Events/TutorDestroyObstacleCmd.h"
#include "game/Features/Units/Commands/ResolveTowerCombatCmd.h"
#include "game/Features/Units/Commands/ResolveUnitCombatCmd.h"
#include "game/Features/Units/Commands/UnitKillCmd.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Units/Events/UnitToTowerResolveEv.h"
#include "game/Features/Units/Events/UnitToUnitResolveEv.h"
#include "game/Features/Upgrades/Commands/UpgradeButtonCmd.h"
#include "game/Features/Upgrades/Commands/UpgradeSpawnTImeCmd.h"
#include "game/Features/Upgrades/Events/UpgradeSpawnTimeEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "game/UI/FooterPanel/Events/FooterOpenPanelEv.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Features;
using namespace Features::Analytics::Events;
using namespace Features::Battle::Commands;
using namespace Features::Battle::Events;
using namespace Features::Currency::Events;
using namespace Features::EndGameScreen::Events;
using namespace Features::GameStats::Commands;
using namespace Features::Human::Events;
using namespace Features::Loc::Commands;
using namespace Features::Loc::Events;
using namespace Features::Path::Commands;
using namespace Features::Path::Components;
using namespace Features::Path::Events;
using namespace Features::Projectile::Components;
using namespace Features::Towers::Commands;
using namespace Features::Towers::Components;
using namespace Features::Towers::Events;
using namespace Features::Tutorial::Events;
using namespace Features::Units::Commands;
using namespace Features::Units::Components;
using namespace Features::Units::Events;
using namespace Features::Upgrades::Commands;
using namespace Features::Upgrades::Events;
using namespace UI::FooterPanel::Events;

// Folds the check over the whole pack with &&, so a single type of the wrong kind makes the
// static_assert fail at compile time. An empty pack gives true.
template <class... T> constexpr bool AllComps = (Quib::IsCompEntry<T> && ...);
template <class... T> constexpr bool AllSignals = (Quib::IsSignalEntry<T> && ...);
// Kept apart from AllSignals because these are written through GetNfSignalWrite and AddNf, and a
// test needs one more run before their effect shows.
template <class... T> constexpr bool AllNfSignals = (Quib::IsNfSignalEntry<T> && ...);

// PathToBeRemovedTag stands among the components because a tag is stored on an entity like the
// others, not sent like a signal.
static_assert(
    AllComps<TowerComp, TowerFabComp, TowerTurretComp, UnitComp, PathComp, PathToBeRemovedTag, BulletComp>);
// These are written through GetSignalWrite and seen in the next run. Moving a type from here to
// the list below changes the frame in which its readers see it, and its writers must then use the
// other pool call.
static_assert(
    AllSignals<BattleStartCmd, BattleEndCmd, BattleStartEv, BattleEndEv, PathCreateCmd, PathRemoveCmd,
               PathFromTowerRemoveCmd, PathCreateEv, PathRemoveEv, TowerOwnerChangedEv,
               TowerUnitsCountChangedEv, TowerLevelChangeEv, TowerPathCountChangeEv, TowerEffectPoofCmd,
               TowerFabSpawnUnitCmd, ResolveUnitCombatCmd, ResolveTowerCombatCmd, UnitKillCmd,
               UnitToTowerResolveEv, UnitToUnitResolveEv, HumanPathStartCreateEv, HumanPathEndCreateEv,
               LocSpawnCmd, LocSpawnEv, ChangeLocRewardCmd, ResetLocRewardCmd, MsChangedEv, MhChangedEv,
               AreaCompletedEv, ReportCurrentFirstStepCmd, UpgradeButtonCmd, UpgradeSpawnTImeCmd,
               UpgradeUnitEv, UpgradeSpawnTimeEv, TutorDestroyObstacleCmd, FooterOpenPanelEv>);
// Handled one frame after they are written.
static_assert(AllNfSignals<TurretChangeRangeCmd, HumanEndGameEv>);

// Makes a handle without a world. The second member is the same for all, so two handles built here
// differ only by their id.
constexpr Quib::QuibEnt E(int id) {
    return {id, 1};
}

// Set operations whose parameters come in another order than the fields.
TEST(GameSignals, SetFillsFieldsInItsOwnParameterOrder) {
    TowerOwnerChangedEv owner;
    // The second argument lands in FromPlayerId and the third in ToPlayerId. Code that wants the
    // new owner from this event therefore reads FromPlayerId, here 1, and the previous owner, 0,
    // is in ToPlayerId.
    owner.Set(E(7), 1, 0); // (tower, new owner, previous owner)
    EXPECT_EQ(owner.Tower, E(7));
    EXPECT_EQ(owner.FromPlayerId, 1);
    EXPECT_EQ(owner.ToPlayerId, 0);

    UpgradeUnitEv unit;
    // Every number is different, so an argument stored in the wrong field shows up in one of the
    // checks. The first four are plain numbers, and the compiler would accept them in any order.
    unit.Set(1, 2, 3, 40, EUnitType::Hard); // (area, loc, upgradeN, price, type)
    EXPECT_EQ(unit.AreaId, 1);
    EXPECT_EQ(unit.LocId, 2);
    EXPECT_EQ(unit.UpgradeN, 3);
    EXPECT_EQ(unit.Price, 40);
    EXPECT_EQ(unit.UnitType, EUnitType::Hard);

    UpgradeSpawnTimeEv spawn;
    // Price comes before the upgrade number here, the other way round than in UpgradeUnitEv.
    // Copying a call from one event to the other would compile and report an upgrade number of 60
    // at a price of 3.
    spawn.Set(1, 2, 60, 3); // (area, loc, price, upgradeN)
    EXPECT_EQ(spawn.Price, 60);
    EXPECT_EQ(spawn.UpgradeN, 3);
    EXPECT_EQ(spawn.LocId, 2);

    HumanEndGameEv end;
    // Tries come third, after area and location, and the captured towers come last. Both are whole
    // numbers, so 2 and 4 are chosen apart to tell them from each other and from the ids 1 and 3.
    end.Set(1, 3, 2, true, 61.5f, 4);
    EXPECT_EQ(end.TriesOnLoc, 2);
    EXPECT_TRUE(end.IsPlayerWin);
    // An exact comparison is fine because 61.5 has an exact binary form and is only stored, not
    // computed with.
    EXPECT_EQ(end.SecsInGameFromLocStart, 61.5f);
    EXPECT_EQ(end.CapturedTowersCount, 4);
}

// The lists are held by shared_ptr, so the command and the path work on the same units. The two
// halves of the test check both effects: a change through the command reaches the path, and the
// list outlives the path.
TEST(GameSignals, CommandsShareTheUnitListsTheyName) {
    PathComp path;
    path.UnitsAtoB = std::make_shared<UnitList>(UnitList{E(1), E(2)});
    path.UnitsBtoA = std::make_shared<UnitList>(UnitList{E(3)});
    ResolveUnitCombatCmd cmd;
    // Hands over the pointers and not the units: PathA is the list of UnitsAtoB and PathB that of
    // UnitsBtoA.
    cmd.Set(E(1), E(3), path.UnitsAtoB, path.UnitsBtoA);
    cmd.PathA->erase(cmd.PathA->begin()); // combat removes the dead unit from its list
    // Read through the path although the erase went through the command. From {1, 2} only {2} is
    // left; had Set copied the units, the path would still hold both.
    EXPECT_EQ(*path.UnitsAtoB, UnitList{E(2)});
    // Assigning a fresh PathComp drops the path's share of both lists. The command's shares keep
    // them alive, so PathB still has its one unit; a raw pointer or reference would dangle here.
    path = PathComp{}; // the path goes; the command still holds a valid list
    EXPECT_EQ(cmd.PathB->size(), 1u);
}

// A component or signal may be read before anything has filled it, so these values are what such a
// reader gets.
TEST(GameSignals, DefaultStateIsEmpty) {
    // Owner 0 is what the tutorial test reads on a neutral tower, while the player is 1. A new
    // tower thus belongs to nobody until an owner is set.
    EXPECT_EQ(TowerComp{}.PlayerId, 0);
    EXPECT_TRUE(TowerComp{}.LvlToSprite.empty());
    // Easy doubles as the unset value, so a unit whose type was forgotten looks like an Easy one.
    EXPECT_EQ(UnitComp{}.UnitType, EUnitType::Easy);
    EXPECT_FALSE(PathComp{}.IsCanSpawnA);
    // Compared with a default handle, which is how a bullet without a target can be told from one
    // that has it.
    EXPECT_EQ(BulletComp{}.ToTarget, Quib::QuibEnt{});
    EXPECT_TRUE(TowerFabComp{}.UnitsCache.empty());
}

} // namespace
} // namespace Game
