/*
 * Checks how LogStream hands lines to its subscribers: in order of subscription, while subscribers
 * change the list or log again from inside a call, and from another thread. LogCapture collects
 * the lines for comparison. A write on the main thread is delivered before it returns, while one
 * from a worker waits in MainThreadDispatcher until the next Drain. Subscriptions are
 * process-wide, so tests remove the ones they add.
 */
#include "engine/LogStream.h"
#include "engine/MainThreadDispatcher.h"
#include "tests/engine/TestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Engine;
using EngineTests::LogCapture;

TEST(LogStream, SubscribersReceiveMessageStackAndTypeInOrder) {
    LogCapture capture;
    std::vector<std::string> order;
    const int a = LogStream::Subscribe([&](auto, auto, auto) { order.push_back("a"); });
    const int b = LogStream::Subscribe([&](auto, auto, auto) { order.push_back("b"); });
    LogStream::Write(ELogType::Error, "boom", "at frame 3");
    LogStream::Unsubscribe(a);
    LogStream::Unsubscribe(b);
    // Written after both have unsubscribed: the capture gets this second line, while `order` must
    // stay at two entries.
    LogStream::Write(ELogType::Log, "quiet");

    // An ASSERT, because the lines are indexed below.
    ASSERT_EQ(capture.Lines.size(), 2u);
    EXPECT_EQ(capture.Lines[0].Message, "boom");
    EXPECT_EQ(capture.Lines[0].Stack, "at frame 3");
    EXPECT_EQ(capture.Lines[0].Type, ELogType::Error);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST(LogStream, SubscriberMayUnsubscribeItselfAndAddOthersWhileWriting) {
    LogCapture capture;
    int selfCalls = 0;
    int addedCalls = 0;
    int added = 0;
    // Declared ahead of the subscriber, which reads it by reference when called; by then Subscribe
    // has returned and filled in the id.
    int self = 0;
    self = LogStream::Subscribe([&](auto, auto, auto) {
        ++selfCalls;
        LogStream::Unsubscribe(self);
        // The list grows in the middle of a delivery. The newcomer must not receive the line being
        // delivered, so it is called for "second" alone.
        added = LogStream::Subscribe([&](auto, auto, auto) { ++addedCalls; });
    });
    LogStream::Write(ELogType::Log, "first");
    LogStream::Write(ELogType::Log, "second");
    LogStream::Unsubscribe(added);

    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 1); // saw "second" only
    EXPECT_EQ(capture.Lines.size(), 2u);
}

TEST(LogStream, SubscriberMayLogFromInsideAWrite) {
    LogCapture capture;
    const int id = LogStream::Subscribe([](std::string_view m, auto, auto) {
        // The nested write comes back to this subscriber as well; the test for "outer" is what
        // ends the recursion.
        if (m == "outer") LogStream::Write(ELogType::Warning, "inner");
    });
    LogStream::Write(ELogType::Log, "outer");
    LogStream::Unsubscribe(id);

    ASSERT_EQ(capture.Lines.size(), 2u);
    EXPECT_EQ(capture.Lines[0].Message, "outer");
    // The capture was subscribed first, so it has "outer" before this subscriber starts the nested
    // write.
    EXPECT_EQ(capture.Lines[1].Message, "inner");
    EXPECT_EQ(capture.Lines[1].Type, ELogType::Warning);
}

TEST(LogStream, UnknownIdsAndEmptySubscribersAreHarmless) {
    LogStream::Unsubscribe(-5);
    // A null callback is accepted and given an id; the write below must pass over it and still
    // reach the capture.
    const int id = LogStream::Subscribe(nullptr);
    LogCapture capture;
    LogStream::Write(ELogType::Log, "x");
    LogStream::Unsubscribe(id);
    EXPECT_EQ(capture.Lines.size(), 1u);
}

TEST(LogStream, LinesFromAnotherThreadArriveOnTheMainThreadAtTheNextDrain) {
    // Drops work left over from earlier, which the Drain below could otherwise run and so add
    // lines to the count.
    MainThreadDispatcher::Clear();
    LogCapture capture;
    std::thread worker([] { LogStream::Write(ELogType::Warning, "from a worker", "stack"); });
    // Joined before looking, so an empty capture means that delivery was put off, not that the
    // worker had yet to run.
    worker.join();
    EXPECT_TRUE(capture.Lines.empty());
    MainThreadDispatcher::Drain();
    ASSERT_EQ(capture.Lines.size(), 1u);
    EXPECT_EQ(capture.Lines[0].Message, "from a worker");
    EXPECT_EQ(capture.Lines[0].Stack, "stack");
    EXPECT_EQ(capture.Lines[0].Type, ELogType::Warning);
}
