#include "framework/Common/TypeNames.h"

#include <gtest/gtest.h>
#include <map>

namespace NamesFixture {
struct Plain {};
template <class A, class B> struct Pair {};
namespace Inner {
struct Nested {};
} // namespace Inner
} // namespace NamesFixture

TEST(TypeNames, FullAndShortNames) {
    using namespace NamesFixture;
    EXPECT_EQ(Quib::NamesOf<Plain>().Full, "NamesFixture::Plain");
    EXPECT_EQ(Quib::NamesOf<Plain>().Short, "Plain");
    EXPECT_EQ(Quib::NamesOf<Inner::Nested>().Full, "NamesFixture::Inner::Nested");
    EXPECT_EQ(Quib::NamesOf<Inner::Nested>().Short, "Nested");
    using Both = Pair<Plain, Inner::Nested>;
    EXPECT_EQ(Quib::NamesOf<Both>().Short, "Pair<NamesFixture::Plain, NamesFixture::Inner::Nested>");
    EXPECT_EQ(Quib::NamesOf<int>().Short, "int");
}

TEST(TypeNames, CachedReferenceIsStable) {
    const auto& first = Quib::NamesOf<NamesFixture::Plain>();
    for (int i = 0; i < 100; ++i)
        (void)Quib::NamesOf(std::type_index(typeid(std::map<int, int>)));
    EXPECT_EQ(&first, &Quib::NamesOf<NamesFixture::Plain>());
}
