/*
 * Checks the queue that carries work from any thread to the one that calls Drain. Posting only
 * stores a callable; a drain runs what was queued when it began, and work posted meanwhile waits
 * for the next one. The tests cover order, nested calls, exceptions and posting in parallel with
 * draining. Posted lambdas refer to locals of the test, so the queue must be emptied before those
 * go out of scope.
 */
#include "engine/MainThreadDispatcher.h"
#include "tests/engine/TestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Engine;
using EngineTests::LogCapture;

// The queue is shared by the whole process; clearing it before and after keeps the tests from
// running each other's work.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};

TEST_F(DispatcherTest, WorkFromOtherThreadsRunsOnTheDrainingThreadInPostingOrder) {
    constexpr int Threads = 4;
    constexpr int PerThread = 250;
    // One list per posting thread, because the threads interleave freely and only the order within
    // each one can be predicted.
    std::vector<std::vector<int>> seen(Threads);
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([t, &seen, &ranOn] {
            for (int i = 0; i < PerThread; ++i) {
                MainThreadDispatcher::Post([t, i, &seen, &ranOn] {
                    seen[t].push_back(i);
                    // Needs no lock: the posted items run one after another on the draining
                    // thread, after the workers have been joined.
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& w : workers)
        w.join();
    // All 4 * 250 = 1000 items are still waiting, so none ran on the thread that posted it.
    EXPECT_EQ(MainThreadDispatcher::Pending(), static_cast<std::size_t>(Threads * PerThread));
    MainThreadDispatcher::Drain();

    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i)
            EXPECT_EQ(seen[t][i], i);
    }
    for (auto id : ranOn)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(DispatcherTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    std::vector<int> order;
    MainThreadDispatcher::Post([&] {
        order.push_back(1);
        MainThreadDispatcher::Post([&] { order.push_back(3); });
        MainThreadDispatcher::Drain(); // re-entrant drain does nothing
    });
    // Posted before the drain starts, so it belongs to the first batch and runs ahead of the 3
    // that the first item posts.
    MainThreadDispatcher::Post([&] { order.push_back(2); });
    MainThreadDispatcher::Drain();
    // The nested Drain must not run the newly posted item; if it did, 3 would come before 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    MainThreadDispatcher::Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, AThrowingItemIsLoggedAndTheRestStillRun) {
    LogCapture log;
    bool after = false;
    MainThreadDispatcher::Post([] { throw std::runtime_error("posted failure"); });
    MainThreadDispatcher::Post([&] { after = true; });
    MainThreadDispatcher::Drain();
    EXPECT_TRUE(after);
    // The exception does not leave Drain; it becomes one log line whose message is the text from
    // what().
    ASSERT_EQ(log.Count(ELogType::Exception), 1u);
    EXPECT_EQ(log.Lines[0].Message, "posted failure");
}

TEST_F(DispatcherTest, PostingWhileAnotherThreadDrainsLosesNothing) {
    std::atomic<bool> done{false};
    std::atomic<int> ran{0};
    std::thread producer([&] {
        for (int i = 0; i < 2000; ++i)
            MainThreadDispatcher::Post([&] { ++ran; });
        // Set after the last Post, so once the loop below sees it, no more items will arrive.
        done = true;
    });
    while (!done)
        MainThreadDispatcher::Drain();
    producer.join();
    // Items posted after the loop's last drain began are still queued when it ends; this call
    // picks them up.
    MainThreadDispatcher::Drain();
    EXPECT_EQ(ran.load(), 2000);
}
