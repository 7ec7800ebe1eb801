/*
 * Round-trips a model through the serializer and checks the framing on its own. Serialize and
 * Deserialize must undo each other, absent data must stay absent, and a body over the size limit
 * must be refused at writing time. The header test calls Frame and Unframe directly and so needs
 * no model.
 */
#include "saves/QuibSerializer.h"

#include "tests/saves/SavesTestSupport.h"

#include <gtest/gtest.h>

using namespace SavesTests;
using Quib::QuibSerializer;

TEST(QuibSerializer, RoundTripsEveryFieldShape) {
    auto original = TestModel::State(12);
    // The explicit length 9 (4 + 1 + 4) keeps the embedded zero; built from the literal alone the
    // string would end at "with".
    original.Name = std::string("with\0zero", 9);
    auto bytes = QuibSerializer::Serialize(original);
    auto copy = QuibSerializer::Deserialize<TestModel>(bytes);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name, original.Name);
    EXPECT_EQ(copy->Value, 12);
    ASSERT_NE(copy->Part, nullptr);
    EXPECT_EQ(copy->Part->Count, 12);
    EXPECT_TRUE(copy->Part->Flag);
    // State(12) makes 12 % 7 = 5 parts.
    EXPECT_EQ(copy->Parts.size(), 5u);
}

TEST(QuibSerializer, AbsentSubRecordStaysAbsent) {
    TestModel original;
    auto copy = QuibSerializer::Deserialize<TestModel>(QuibSerializer::Serialize(original));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Part, nullptr);
    EXPECT_TRUE(copy->Parts.empty());
}

TEST(QuibSerializer, NoObjectFileGivesNull) {
    auto bytes = QuibSerializer::Encode(nullptr);
    EXPECT_EQ(QuibSerializer::Deserialize<TestModel>(bytes), nullptr);
}

TEST(QuibSerializer, FrameHoldsMagicVersionLengthAndChecksum) {
    auto body = Text("123456789");
    auto file = QuibSerializer::Frame(body);
    ASSERT_EQ(file.size(), QuibSerializer::HEADER_BYTES + 9);
    EXPECT_EQ(file[0], std::byte{'Q'});
    EXPECT_EQ(file[3], std::byte{'V'});
    EXPECT_EQ(file[4], std::byte{1}); // format version, little-endian
    EXPECT_EQ(file[6], std::byte{9}); // body length
    // The standard CRC-32 check value of "123456789".
    EXPECT_EQ(QuibSerializer::Crc32(body), 0xCBF43926u);
    auto unframed = QuibSerializer::Unframe(file);
    EXPECT_EQ(unframed.size(), 9u);
}

TEST(QuibSerializer, RefusesToWriteWhatCouldNotBeReadBack) {
    TestModel huge;
    // The name alone fills the limit, so the header already takes the file past it.
    huge.Name.assign(QuibSerializer::MAX_FILE_BYTES, 'x');
    EXPECT_THROW(QuibSerializer::Serialize(huge), std::length_error);
}
