/*
 * Checks that an advertising id is read from the device bridge once, stored in the preferences and
 * reused, while an unusable id is returned but not stored. The fake bridge supplies the id and
 * counts the reads, and the log recorder shows what is written about it.
 */
#include "modules/Common/Utils/DeviceUtils.h"

#include "tests/modules/support/FakeDeviceBridge.h"
#include "tests/modules/support/ModulesTestSupport.h"

#include <gtest/gtest.h>

using KestroModules::Common::Utils::DeviceUtils;
using namespace ModulesTests;

namespace {

class DeviceUtilsTest : public ::testing::Test {
protected:
    LogRecorder log;
    TempPrefs prefs;
    FakeDeviceBridge bridge;
    // Built from the two members above it, so it has to stay declared after them.
    DeviceUtils device{prefs.Prefs, bridge};
};

TEST_F(DeviceUtilsTest, ReadsOnceThenUsesTheStoredIdWithoutLogging) {
    EXPECT_EQ(device.GetAdvertisementID(), *bridge.Id);
    EXPECT_EQ(prefs.Prefs.GetString(DeviceUtils::PREFS_DEVICE_ID_KEY), *bridge.Id);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Advertising ID: <hidden, 36 chars>"});
    log.Clear();
    // With a different id on the bridge, getting the old value shows that the bridge is not asked
    // again.
    bridge.Id = "another";
    EXPECT_EQ(device.GetAdvertisementID(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(bridge.Reads, 1);
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(DeviceUtilsTest, UnusableIdsAreNotKept) {
    const std::optional<std::string> ids[] = {std::nullopt, "", "00000000-0000-0000-0000-000000000000"};
    for (const auto& id : ids) {
        bridge.Id = id;
        // A missing id comes back as an empty string, the others unchanged.
        EXPECT_EQ(device.GetAdvertisementID(), id.value_or(""));
        EXPECT_FALSE(prefs.Prefs.HasKey(DeviceUtils::PREFS_DEVICE_ID_KEY));
    }
    EXPECT_TRUE(
        log.Has("Error with getting Advertising ID for Android: advertising id client not available"));
    // Read again at the next start, and kept once it is a real id.
    bridge.Id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    EXPECT_EQ(device.GetAdvertisementID(), *bridge.Id);
    EXPECT_TRUE(prefs.Prefs.HasKey(DeviceUtils::PREFS_DEVICE_ID_KEY));
}

} // namespace
