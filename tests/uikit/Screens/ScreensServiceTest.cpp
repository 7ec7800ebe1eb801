/*
 * Exercises ScreensService alone, with no scene or ECS: plain structs serve as screen types.
 * Covered are its record of shown screens, the flag marking some as stacked, and the optional
 * allow list.
 */
#include "uikit/Screens/ScreenSystems/ScreensService.h"

#include <gtest/gtest.h>

namespace {

using KestroUiKit::Screens::ScreenSystems::ScreensService;
using KestroUiKit::Screens::ScreenSystems::ScreenTypeSet;

struct X {};
struct Y {};

TEST(ScreensServiceTest, MirrorsShownScreensAndTheStackedOnes) {
    ScreensService s;
    EXPECT_FALSE(s.IsAnyScreenShown());
    s.AddShownScreen(typeid(X), false);
    EXPECT_TRUE(s.IsScreenShown<X>());
    EXPECT_FALSE(s.IsAnyHierarchicalScreenShown());
    s.AddShownScreen(typeid(Y), true);
    // A repeated add is not counted: the single remove below is enough to clear Y.
    s.AddShownScreen(typeid(Y), true);
    EXPECT_TRUE(s.IsAnyHierarchicalScreenShown());
    s.RemoveShownScreen(typeid(Y));
    EXPECT_FALSE(s.IsAnyHierarchicalScreenShown());
    EXPECT_FALSE(s.IsScreenShown(typeid(Y)));
    s.RemoveShownScreen(typeid(X));
    EXPECT_FALSE(s.IsAnyScreenShown());
}

TEST(ScreensServiceTest, AllowListIsSharedWithItsOwner) {
    ScreensService s;
    EXPECT_TRUE(s.IsScreenAllowed(typeid(X)));
    auto allowed = std::make_shared<ScreenTypeSet>();
    s.SetTemporallyAllowedScreens(allowed);
    // No list allows everything, but an empty list allows nothing.
    EXPECT_FALSE(s.IsScreenAllowed(typeid(X)));
    // The service sees this insert without being given the set again.
    allowed->insert(typeid(X));
    EXPECT_TRUE(s.IsScreenAllowed(typeid(X)));
    EXPECT_FALSE(s.IsScreenAllowed(typeid(Y)));
    s.ResetTemporallyAllowedScreens();
    EXPECT_TRUE(s.IsScreenAllowed(typeid(Y)));
}

} // namespace
