/*
 * Checks the registry filled by QUIB_GAME_TYPE: which joined types are listed, in what order, and
 * which one is built when a base type is asked for. The macro lines stand at namespace scope,
 * apart from the tests that query the result. A request matches a type by its direct base only,
 * and name order decides between several matches.
 */
#include "framework/Reflection/QuibGameTypes.h"

#include "framework/Reflection/QuibReflection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace GameTypesTests {

// Name lets a test tell which derived type was created without a cast.
struct Screen {
    virtual ~Screen() = default;
    virtual std::string Name() const = 0;
};
// No joined type has this as its base, so asking for it must give null.
struct Unused {
    virtual ~Unused() = default;
};

// Joined out of name order on purpose.
struct ZebraScreen : Screen {
    std::string Name() const override { return "zebra"; }
};
struct AlphaScreen : Screen {
    std::string Name() const override { return "alpha"; }
};
// Derives from Screen only through AlphaScreen.
struct AlphaChild : AlphaScreen {
    std::string Name() const override { return "alpha child"; }
};

} // namespace GameTypesTests

namespace Quib::Testing {
// Joined like the others, but its Quib namespace keeps it out of the list of game types.
struct FrameworkScreen : GameTypesTests::Screen {
    std::string Name() const override { return "framework"; }
};
} // namespace Quib::Testing

// The second argument is the direct base, so AlphaChild is joined under AlphaScreen even though it
// is also a Screen.
QUIB_GAME_TYPE(GameTypesTests::ZebraScreen, GameTypesTests::Screen)
QUIB_GAME_TYPE(GameTypesTests::AlphaChild, GameTypesTests::AlphaScreen)
QUIB_GAME_TYPE(GameTypesTests::AlphaScreen, GameTypesTests::Screen)
QUIB_GAME_TYPE(Quib::Testing::FrameworkScreen, GameTypesTests::Screen)

namespace {

using Quib::QuibReflection;

TEST(QuibGameTypes, ListsTheJoinedGameTypesInNameOrder) {
    std::vector<std::string> names;
    for (const auto& type : QuibReflection::EnumerateGameTypes())
        names.push_back(type.FullName);
    EXPECT_EQ(names, (std::vector<std::string>{"GameTypesTests::AlphaChild", "GameTypesTests::AlphaScreen",
                                               "GameTypesTests::ZebraScreen"}))
        << "the framework's own type stays out";
}

TEST(QuibGameTypes, InstantiatesTheFirstTypeWhoseDirectBaseIsAsked) {
    // AlphaScreen and ZebraScreen both qualify. ZebraScreen is joined first, so getting
    // AlphaScreen shows that name order wins over joining order.
    const auto screen = QuibReflection::InstantiateGameTypeWithBaseType<GameTypesTests::Screen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "alpha") << "AlphaChild's direct base is AlphaScreen, not Screen";
    const auto child = QuibReflection::InstantiateGameTypeWithBaseType<GameTypesTests::AlphaScreen>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "alpha child");
    // The first object is still alive here, so a new one cannot share its address by chance.
    EXPECT_NE(QuibReflection::InstantiateGameTypeWithBaseType<GameTypesTests::Screen>(), screen)
        << "a new object each time";
    EXPECT_EQ(QuibReflection::InstantiateGameTypeWithBaseType<GameTypesTests::Unused>(), nullptr);
}

TEST(QuibGameTypes, TheEngineTheFrameworkAndTheLibraryAreNotTheGame) {
    struct Case {
        const char* name;
        bool game;
    };
    // QuibHelper is refused although it is outside the Quib namespace, while KestroUiKit counts as
    // game code. An empty name is not a game type.
    for (const Case c :
         {Case{"Game::Features::Path::FeaturePath", true}, Case{"KestroUiKit::Screens::X", true},
          Case{"Engine::Scene", false}, Case{"Quib::QuibEcs", false}, Case{"QuibHelper", false},
          Case{"System::Object", false}, Case{"std::string", false}, Case{"", false}})
        EXPECT_EQ(Quib::QuibGameTypes::IsGameTypeName(c.name), c.game) << c.name;
}

} // namespace
