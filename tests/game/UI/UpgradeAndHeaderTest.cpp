/*
 * Tests buying upgrades and the header's texts with the upgrade screen system and the header
 * system in one rig. The purchases are a table: a row sets a start level and a balance, the button
 * is pressed twice in one frame, and the balance, level, recorded events and screen texts are
 * compared. The header test goes step by step through a single rig, so each check builds on the
 * balance and unlocked units left by the one before. Signals written through the rig take effect
 * at the next Frames call.
 */
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/HeaderPanel/Systems/UiHeaderSystem.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Upgrades/Commands/UpgradeButtonCmd.h"
#include "game/Features/Upgrades/Commands/UpgradeSpawnTImeCmd.h"
#include "game/Features/Upgrades/Services/UnitsService.h"
#include "game/Features/Upgrades/Services/UpgradesService.h"
#include "game/Features/Upgrades/Systems/UpgradeScreenSystem.h"
#include "game/Globals/ESource.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"
#include "game/UI/Upgrade/UnitInfoView.h"
#include "tests/game/UI/SmallUiRig.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace Game;
using Features::Currency::Events::MsChangedEv;
using Features::Upgrades::Commands::UpgradeButtonCmd;
using Features::Upgrades::Commands::UpgradeSpawnTImeCmd;
using UI::Upgrade::UiUpgradeScreen;

namespace {

using Rig = Testing::SmallUiRig<Features::Upgrades::Systems::UpgradeScreenSystem,
                                Features::HeaderPanel::UiHeaderSystem>;

// Area 0 of FillSmallConfigs: Easy costs 20 then 45 (strength 2, 3, 5); no Middle table; an empty Hard
// table; the spawn-time ladder costs 30 then 60 (0, 0.1, 0.25 s). The balance starts at 5.
struct Row {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* Name;
    // The unit type bought, or the spawn-time upgrade when empty.
    std::optional<EUnitType> Unit;
    // Levels given for free before the test, not bought.
    int StartLvl;
    float Balance;
    float WantMs;
    int WantLvl;
    // The price in the event, or none when nothing is bought.
    std::optional<int> WantPrice;
    // The two events count differently: a unit's first purchase has 0, the level before it, while
    // the first spawn-time purchase has 1, the level after it. Not compared when nothing is
    // bought.
    int WantUpgradeN;
    // The card afterwards.
    std::string WantStrength, WantPrice2;
    // WantLocked is compared in the unit rows.
    bool WantMax, WantLocked;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in Row's namespace; a failure
// then names the row instead of dumping its bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.Name;
}

class UpgradePurchaseTest : public ::testing::TestWithParam<Row> {};

TEST_P(UpgradePurchaseTest, BuysOnlyWhatThereIsToBuyAndCanBePaid) {
    const Row& row = GetParam();
    // Location 1 is the LocId expected in the unit event below.
    Rig rig(0, 1);
    rig.Service<UnitsService>().UnlockUnit(0);
    auto& units = rig.Service<UnitsService>();
    auto& upgrades = rig.Service<UpgradesService>();
    // Raised through the services and not by commands, so the levels cost nothing and the balance
    // set below is the whole sum to spend.
    for (int i = 0; i < row.StartLvl; ++i) {
        if (row.Unit)
            units.IncLvl(*row.Unit);
        else
            upgrades.IncSpawnTimeBonusLvl();
    }
    auto ms = rig.Writer<MsChangedEv>();
    // Starting from 5, a change of Balance - 5 lands on the row's balance: 95 for 100.
    rig.Service<CurrencyService>().ChangeMs(row.Balance - 5.f, ESource::EndGame, ms);
    rig.Frames();
    // Drops the balance event of the set-up, so the count at the end is of the purchase alone.
    rig.Rec().Ms.clear();

    // Two presses in one frame buy once.
    for (int i = 0; i < 2; ++i) {
        if (row.Unit)
            rig.Writer<UpgradeButtonCmd>().Add().Set(*row.Unit);
        else
            rig.Writer<UpgradeSpawnTImeCmd>().Add().Set();
    }
    rig.Frames();

    EXPECT_FLOAT_EQ(rig.Service<CurrencyService>().Ms(), row.WantMs);
    const auto& unitEvs = rig.Rec().UnitUpgrades;
    const auto& timeEvs = rig.Rec().TimeUpgrades;
    if (row.Unit) {
        EXPECT_EQ(units.GetLevelDamage(*row.Unit), row.WantLvl);
        EXPECT_TRUE(timeEvs.empty());
        // Asserted, because a wrong count has to stop the test before it reads element 0.
        ASSERT_EQ(unitEvs.size(), row.WantPrice ? 1u : 0u);
        if (row.WantPrice) {
            EXPECT_EQ(unitEvs[0].Price, *row.WantPrice);
            EXPECT_EQ(unitEvs[0].UpgradeN, row.WantUpgradeN);
            EXPECT_EQ(unitEvs[0].UnitType, *row.Unit);
            EXPECT_EQ(unitEvs[0].LocId, 1);
        }
        const auto* card = rig.Screen<UiUpgradeScreen>().GetUnitInfoView(static_cast<int>(*row.Unit));
        // The strength is the current value and the gain of the next level: after the first
        // purchase 3 + 2, since the last level gives 5. At the last level the gain is left out.
        EXPECT_EQ(card->StrengthText(), row.WantStrength);
        // The text can outlive its use: after buying the last level it is still 45, while a card
        // that starts there has an empty one. The buy part is hidden in both cases.
        EXPECT_EQ(card->PriceText(), row.WantPrice2);
        EXPECT_EQ(card->IsMaxShown(), row.WantMax);
        EXPECT_EQ(card->IsLockedShown(), row.WantLocked);
        EXPECT_EQ(card->IsBuyShown(), !row.WantMax && !row.WantLocked)
            << "no price where there is nothing to buy";
    } else {
        EXPECT_EQ(upgrades.GetSpawnTimeBonusLvl(), row.WantLvl);
        EXPECT_TRUE(unitEvs.empty());
        ASSERT_EQ(timeEvs.size(), row.WantPrice ? 1u : 0u);
        if (row.WantPrice) {
            EXPECT_EQ(timeEvs[0].Price, *row.WantPrice);
            EXPECT_EQ(timeEvs[0].UpgradeN, row.WantUpgradeN);
        }
        auto& screen = rig.Screen<UiUpgradeScreen>();
        EXPECT_EQ(screen.TimeBonusText(), row.WantStrength);
        EXPECT_EQ(screen.IsTimeBonusMaxShown(), row.WantMax);
        // With the ladder at its end there is no next price to compare.
        if (!row.WantMax) {
            EXPECT_EQ(screen.TimeBonusPriceText(), row.WantPrice2);
        }
    }
    EXPECT_EQ(rig.Rec().Ms.size(), row.WantPrice ? 1u : 0u) << "a refused purchase writes nothing";
}

// EasyNextLevel pays 20 of 100 and keeps 80. The next level costs 45, so the second press could be
// paid, and money is not what stops it. The same holds for SpawnTimeNextLevel: 100 - 30 = 70, and
// the next step costs 60.
INSTANTIATE_TEST_SUITE_P(
    Purchases, UpgradePurchaseTest,
    ::testing::Values(
        Row{"EasyNextLevel", EUnitType::Easy, 0, 100.f, 80.f, 1, 20, 0, "3 + <color=#00FF00>2</color>", "45",
            false, false},
        Row{"EasyToTheLastLevel", EUnitType::Easy, 1, 100.f, 55.f, 2, 45, 1, "5", "45", true, false},
        Row{"EasyTooPoor", EUnitType::Easy, 0, 10.f, 10.f, 0, std::nullopt, 0, "2 + <color=#00FF00>1</color>",
            "20", false, false},
        Row{"EasyAtTheLastLevel", EUnitType::Easy, 2, 100.f, 100.f, 2, std::nullopt, 0, "5", "", true, false},
        Row{"MiddleLockedWithoutATable", EUnitType::Middle, 0, 100.f, 100.f, 0, std::nullopt, 0, "", "",
            false, true},
        Row{"HardLockedWithAnEmptyTable", EUnitType::Hard, 0, 100.f, 100.f, 0, std::nullopt, 0, "", "", false,
            true},
        Row{"SpawnTimeNextLevel", std::nullopt, 0, 100.f, 70.f, 1, 30, 1, "0.1/s", "60", false, false},
        Row{"SpawnTimeTooPoor", std::nullopt, 0, 20.f, 20.f, 0, std::nullopt, 0, "0/s", "30", false, false},
        Row{"SpawnTimeAtTheLastLevelChargesNothing", std::nullopt, 2, 100.f, 100.f, 2, std::nullopt, 0,
            "0.25/s", "", true, false}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.Name); });

// The balance as the float's text, whole amounts without a point; the strength is the sum over the
// unlocked types, written on a location spawn and on an upgrade press.
TEST(HeaderTexts, BalanceAndStrength) {
    Rig rig(1, 0);
    auto& header = rig.Screen<UI::HeaderPanel::UiHeaderPanel>();
    rig.Frames();
    EXPECT_EQ(header.MsText(), "5");
    EXPECT_EQ(header.DmgText(), "") << "not at start: the first location writes it";

    auto ms = rig.Writer<MsChangedEv>();
    // 5 + 145 makes 150, a whole amount; the later 0.5 brings the point into the text.
    rig.Service<CurrencyService>().ChangeMs(145.f, ESource::EndGame, ms);
    rig.Frames();
    EXPECT_EQ(header.MsText(), "150");
    rig.Service<CurrencyService>().ChangeMs(0.5f, ESource::EndGame, ms);
    rig.Frames();
    EXPECT_EQ(header.MsText(), "150.5");

    // Area 1: Easy 3, Middle 6; only the unlocked count.
    rig.Service<UnitsService>().UnlockUnit(0);
    rig.Writer<Features::Loc::Events::LocSpawnEv>().Add();
    rig.Frames();
    EXPECT_EQ(header.DmgText(), "3");
    rig.Service<UnitsService>().UnlockUnit(1);
    // Needs Middle unlocked first. With the old level the sum would be 3 + 6 = 9, so the 11
    // expected below also shows that the header added up after the purchase, within the same
    // frame.
    rig.Writer<UpgradeButtonCmd>().Add().Set(EUnitType::Middle);
    rig.Frames();
    // The press bought Middle's next level (50 of 150.5): 3 + 8.
    EXPECT_EQ(header.DmgText(), "11");
    EXPECT_EQ(header.MsText(), "100.5");
}

} // namespace
