#include "framework/Reflection/QuibReflection.h"
#include "framework/Systems/QuibFeatureBase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// This binary names no feature of the game, as the types a registry finds need not be named by
// anyone: it links the game as the executable does, and every feature must still have joined.
TEST(GameTypesLink, TheGameLinkedLikeTheAppKeepsEveryFeature) {
    std::vector<std::string> features;
    for (const auto& type : Quib::QuibReflection::EnumerateGameTypes())
        if (type.DirectBase == typeid(Quib::QuibFeatureBase)) features.push_back(type.FullName);
    EXPECT_EQ(features.size(), 14u);
    const auto first = Quib::QuibReflection::InstantiateGameTypeWithBaseType<Quib::QuibFeatureBase>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Systems().empty());
}

} // namespace
