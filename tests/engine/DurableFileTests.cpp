/*
 * Exercises DurableFile on real files, folders, links and FIFOs inside a temporary folder. Opening
 * a FIFO can wait for ever for a peer, so calls that touch one go through ExpectNoWait, which
 * turns a hang into a reported failure. The other tests cover the size limit, atomic replacement
 * and how paths are classified. Files are prepared and read back with plain streams, so
 * DurableFile is not checked against itself.
 */
#include "engine/DurableFile.h"
#include "tests/engine/TestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using Engine::DurableFile;
using EngineTests::TempDir;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& p, std::string_view text) {
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the function returns.
    std::ofstream(p, std::ios::binary) << text;
}

// Only a view: the text must outlive it. A temporary string passed within one call lasts until
// that full statement ends.
std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Runs `f` on another thread; a call that would block for ever is released by opening
// the FIFO's other end, and reported.
template <class F> void ExpectNoWait(const fs::path& fifo, F f) {
    // The async policy is named because a deferred task would not start by itself, and wait_for
    // would then never report a timeout.
    auto done = std::async(std::launch::async, f);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "blocked on " << fifo;
        // Opened for both reading and writing, this end serves as the missing peer whether the
        // stuck call is a reader or a writer.
        const int other = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        // The descriptor stays open until the stuck call has come back; closing it sooner could
        // leave that call without its peer.
        done.wait();
        ::close(other);
    }
    // Rethrows whatever escaped from `f`, so an unexpected exception fails the test instead of
    // being lost.
    done.get();
}

} // namespace

TEST(DurableFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    const auto fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(dir.Path() / "folder");
    for (const auto& path : {fifo, dir.Path() / "folder", fs::path("/dev/null")}) {
        // Capturing by reference works because ExpectNoWait does not return until the other thread
        // has finished.
        ExpectNoWait(fifo, [&] {
            try {
                DurableFile::Read(path, 1024);
                ADD_FAILURE() << "read " << path;
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
            }
        });
    }
    ExpectNoWait(fifo, [&] {
        std::string pending = "line\n";
        EXPECT_THROW(DurableFile::Append(fifo, pending), std::runtime_error);
        EXPECT_EQ(pending, "line\n"); // kept for a later try
    });
}

TEST(DurableFile, ReadsARegularFileThroughALinkAndRefusesOneTooLarge) {
    TempDir dir;
    WriteText(dir.Path() / "real", "hello");
    fs::create_symlink(dir.Path() / "real", dir.Path() / "link");
    // The limit is inclusive: the 5 bytes of "hello" pass with 5 and are refused with 4.
    EXPECT_EQ(DurableFile::ReadText(dir.Path() / "link", 5), "hello");
    EXPECT_THROW(DurableFile::ReadText(dir.Path() / "real", 4), std::runtime_error);
}

TEST(DurableFile, AtomicWritesUseAFreshTemporaryAndLeaveNothingBehind) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    const auto outside = dir.Path() / "outside";
    WriteText(outside, "theirs");
    // Whatever stands at a predictable temporary name is neither written through nor in the way.
    fs::create_symlink(outside, dir.Path() / "prefs.json.tmp");
    // The first write creates the file and the next two replace it, so both cases are covered.
    for (int i = 0; i < 3; ++i)
        DurableFile::WriteAtomically(file, Bytes("v" + std::to_string(i)));
    EXPECT_EQ(ReadText(file), "v2");
    EXPECT_EQ(ReadText(outside), "theirs");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        names.push_back(e.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    // Exactly the three known names: the link planted above is still there, and no temporary of
    // the writes remains.
    EXPECT_EQ(names, (std::vector<std::string>{"outside", "prefs.json", "prefs.json.tmp"}));
}

TEST(DurableFile, AnythingButARegularFileCountsAsOther) {
    TempDir dir;
    WriteText(dir.Path() / "file", "x");
    fs::create_directory(dir.Path() / "folder");
    fs::create_symlink(dir.Path() / "file", dir.Path() / "link");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0644), 0);
    EXPECT_FALSE(DurableFile::IsOtherThanRegular(dir.Path() / "file"));
    // A missing path is not "other"; only something that exists and is not a regular file counts.
    EXPECT_FALSE(DurableFile::IsOtherThanRegular(dir.Path() / "missing"));
    EXPECT_TRUE(DurableFile::IsOtherThanRegular(dir.Path() / "folder"));
    // The link itself is judged, not its target, whereas ReadText follows a link to a regular
    // file.
    EXPECT_TRUE(DurableFile::IsOtherThanRegular(dir.Path() / "link"));
    EXPECT_TRUE(DurableFile::IsOtherThanRegular(dir.Path() / "fifo"));
}
