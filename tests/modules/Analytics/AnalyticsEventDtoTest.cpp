/*
 * Checks the reusable event record that keeps parameter names, types and values in parallel
 * arrays. Parameters marked persistent form a prefix that survives StartNew, while the rest are
 * replaced with each event.
 */
#include "modules/Analytics/AnalyticsEventDto.h"

#include <gtest/gtest.h>

using KestroModules::Analytics::AnalyticsEventDto;
using T = AnalyticsEventDto::EParamType;

TEST(AnalyticsEventDto, PersistentParamsStayAheadOfEachEventsOwn) {
    AnalyticsEventDto dto;
    dto.AddParam("event_game_ver", "1.4");
    dto.MakeCurrParamsPersistent();
    dto.StartNew("a");
    dto.AddParam("x", 1);
    dto.AddParam("y", 2.5f);
    dto.StartNew("b");
    dto.AddParam("z", true);
    // One persistent parameter plus z; x and y went away with event "a".
    ASSERT_EQ(dto.ParamsCount(), 2);
    EXPECT_EQ(dto.Name(), "b");
    EXPECT_EQ(dto.ParamsNames[0], "event_game_ver");
    EXPECT_EQ(*dto.ParamsStrings[0], "1.4");
    EXPECT_EQ(dto.ParamsNames[1], "z");
    EXPECT_EQ(dto.ParamsTypes[1], T::Bool);
    EXPECT_TRUE(dto.ParamsBools[1]);
}

TEST(AnalyticsEventDto, GrowsByDoublingAndKeepsWhatItHolds) {
    AnalyticsEventDto dto;
    dto.StartNew("big");
    EXPECT_EQ(dto.Capacity(), 16);
    for (int i = 0; i < 16; ++i)
        dto.AddParam("p" + std::to_string(i), i);
    // The arrays double as soon as they are full, not on the next add: 16 parameters already give
    // 32. Then 1 + 15 more make 32 and give 64.
    EXPECT_EQ(dto.Capacity(), 32);
    dto.AddParam("p16", "text");
    for (int i = 16; i < 31; ++i)
        dto.AddParam("q", 0.5f);
    EXPECT_EQ(dto.Capacity(), 64);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dto.ParamsTypes[i], T::Int);
        EXPECT_EQ(dto.ParamsInts[i], i);
    }
    EXPECT_EQ(*dto.ParamsStrings[16], "text");
    EXPECT_EQ(dto.ParamsCount(), 32);
}

TEST(AnalyticsEventDto, MissingStringAndEmptyPersistence) {
    AnalyticsEventDto dto;
    dto.StartNew("e");
    dto.MakeCurrParamsPersistent(); // nothing added: the prefix stays empty
    // A missing string still takes a slot and keeps the String type; only its value is empty.
    dto.AddParam("s", std::nullopt);
    EXPECT_EQ(dto.PersistentParamsCount(), 0);
    EXPECT_FALSE(dto.ParamsStrings[0].has_value());
    EXPECT_EQ(dto.ParamsTypes[0], T::String);
}

TEST(AnalyticsEventDto, HashFollowsNameAndValues) {
    AnalyticsEventDto a, b;
    a.StartNew("e");
    a.AddParam("x", 1);
    b.StartNew("e");
    b.AddParam("x", 1);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    // StartNew drops x=1, so the hashes differ by the value alone.
    b.StartNew("e");
    b.AddParam("x", 2);
    EXPECT_NE(a.GetHash(), b.GetHash());
}
