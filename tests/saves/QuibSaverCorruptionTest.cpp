/*
 * Feeds the loader twelve kinds of broken file and checks that it logs the exact reason, then
 * falls back or gives up. A table row builds its bytes from a good save, from a hand-written body
 * or from scratch, and both tests run on every row: one with a good, older backup beside the file,
 * one without. Between them the rows stop the reading at different stages: size, header, length,
 * checksum and contents.
 */
#include "engine/Preferences.h"
#include "saves/QuibSaver.h"
#include "tests/saves/SavesTestSupport.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace SavesTests;
using Quib::ELoadResult;
using Quib::QuibSerializer;

namespace {

std::vector<std::byte> Good() {
    return QuibSerializer::Serialize(TestModel::State(3));
}

// A well-framed file (valid checksum) whose body is written by `write`.
std::vector<std::byte> Crafted(const std::function<void(cereal::PortableBinaryOutputArchive&)>& write) {
    return QuibSerializer::Encode(write);
}

// Make runs inside the test, not while the table is set up. Name becomes part of the test name, so
// it must be unique and use only letters, digits or underscores.
struct Corruption {
    const char* Name;
    std::function<std::vector<std::byte>()> Make;
    const char* Error; // what the log says after "fail: "
};

const Corruption Corruptions[] = {
    {"TruncatedAtHalf",
     [] {
         auto b = Good();
         // The cut leaves the header whole: it still announces 50 body bytes while only 18 remain.
         b.resize(b.size() / 2);
         return b;
     },
     "body length 50 does not match the 18 bytes present"},
    {"OneByteFlipped",
     [] {
         auto b = Good();
         // The third byte from the end lies in the body. Flipping one bit keeps the length right,
         // so the checksum has to notice.
         b[b.size() - 3] ^= std::byte{0x10};
         return b;
     },
     "checksum mismatch"},
    {"HeaderZeroed",
     [] {
         auto b = Good();
         std::fill(b.begin(), b.begin() + QuibSerializer::HEADER_BYTES, std::byte{0});
         return b;
     },
     "not a save file"},
    {"Empty", [] { return std::vector<std::byte>{}; }, "file too short (0 bytes)"},
    {"HugeLengthInHeader",
     [] {
         auto b = Good();
         // Bytes 6 to 9 hold the body length; all ones read as 4294967295 in either byte order.
         std::fill(b.begin() + 6, b.begin() + 10, std::byte{0xFF});
         return b;
     },
     "body length 4294967295 does not match the 50 bytes present"},
    {"HugeStringLengthWithValidChecksum",
     [] { return Crafted([](auto& ar) { ar(std::uint64_t{1} << 40); }); },
     "length 1099511627776 exceeds the file's size limit"},
    {"HugeListLengthWithValidChecksum",
     [] {
         return Crafted([](auto& ar) {
             ar(std::uint64_t{0}, std::int32_t{1}, std::uint8_t{0}, std::uint64_t{1} << 30);
         });
     },
     "length 1073741824 exceeds the file's size limit"},
    {"BodyCutShortWithValidChecksum", [] { return Crafted([](auto& ar) { ar(std::uint64_t{2}); }); },
     "Failed to read 2 bytes from input stream! Read 0"},
    {"BadBoolWithValidChecksum",
     [] {
         return Crafted([](auto& ar) {
             ar(std::uint64_t{0}, std::int32_t{1}, std::uint8_t{1}, std::int32_t{5}, std::uint8_t{7});
         });
     },
     "bad bool value 7"},
    {"BytesLeftOver",
     [] {
         return Crafted([](auto& ar) {
             TestModel m;
             m.serialize(ar);
             // The model decodes without error, so the reader has to check that the body is used
             // up.
             ar(std::uint8_t{1});
         });
     },
     "1 bytes left after the model"},
    {"RandomBytes",
     [] {
         std::mt19937 gen(7);
         std::vector<std::byte> b(1000);
         for (auto& x : b)
             x = static_cast<std::byte>(gen() & 0xFF);
         return b;
     },
     "not a save file"},
    {"OverTheCap",
     [] {
         auto b = Good();
         // One byte past the cap of 1048576. The added zeros also break the body length, so this
         // message shows that the size is checked first.
         b.resize(QuibSerializer::MAX_FILE_BYTES + 1);
         return b;
     },
     "file too large (1048577 bytes)"},
};

// GoogleTest finds this by argument type when it prints a parameter; without it a row would show
// as raw bytes.
void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.Name;
}

class QuibSaverCorruption : public ::testing::TestWithParam<Corruption> {
protected:
    TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    Quib::QuibSaver saver{dir.Path(), prefs};
    std::filesystem::path main = dir.Path() / "saves" / "save.qsv";
    std::filesystem::path backup = dir.Path() / "saves" / "b_save.qsv";
};

} // namespace

TEST_P(QuibSaverCorruption, MainFailsAndTheBackupIsUsed) {
    WriteBytes(main, GetParam().Make());
    WriteBytes(backup, QuibSerializer::Serialize(TestModel::State(8)));
    // Written last, the backup would otherwise be the newer file and load first, and the damaged
    // main would go unread.
    SetWriteTime(backup, -60);

    std::unique_ptr<TestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainFailedBackupLoaded);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Value, 8);
    EXPECT_EQ(log, std::string("main; fail: ") + GetParam().Error + "; backup; success; \npatch; done; ");
}

TEST_P(QuibSaverCorruption, WithoutBackupTheSaveIsLost) {
    // Without this mark the same failure would end as NoSaves, without "saves lost".
    prefs.SetInt("SaveFileCreated", 1);
    WriteBytes(main, GetParam().Make());

    std::unique_ptr<TestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainFailedBackupFailed);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(log, std::string("main; fail: ") + GetParam().Error + "; no backup; saves lost");
}

INSTANTIATE_TEST_SUITE_P(Files, QuibSaverCorruption, ::testing::ValuesIn(Corruptions),
                         [](const auto& info) { return std::string(info.param.Name); });
