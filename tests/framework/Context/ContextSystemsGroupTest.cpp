/*
 * Tests a single systems group and the context that switches between groups, without entities,
 * pools or services. Recording systems append "Pass:name" to a shared log, and the clear callback
 * appends "Clear", so one list shows the order of pause, wipe, init, resume and run. A group goes
 * from not inited to inactive to active, and each call is accepted only in the fitting state. In
 * the context, a request is merely remembered and takes effect at the next Run.
 */
#include "framework/Common/Error.h"
#include "framework/Systems/QuibSystemsContext.h"
#include "tests/framework/Context/ContextRecordingSystems.h"

#include <gtest/gtest.h>

namespace {

using namespace ContextFixture;
using Quib::QuibSystemsContext;
using Quib::QuibSystemsGroup;

// Turns a Quib::Error into its text so that it can be compared in one line. Other exception types
// pass through and fail the test.
template <class F> std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const Quib::Error& error) {
        return error.what();
    }
    return "no error";
}

// Carries nothing, because the recording systems get their log at construction.
struct InitData : Quib::IQuibSystemsInitData {};

TEST(SystemsGroup, FilesSystemsByPassInAddOrder) {
    Log log;
    AllPasses all(log, "all");
    RunOnly run(log, "run");
    InitRunResume irr(log, "irr");
    QuibSystemsGroup group;
    // The group keeps the addresses of these objects, as the check on AllSystem shows below, so
    // they have to outlive its use.
    group.AddSystem(all).AddSystem(run).AddSystem(irr);
    InitData data;
    group.TryInitSystems(data);
    group.ResumeSystems(data);
    group.RunSystems();
    group.PauseSystems();
    group.TryInitSystems(data); // only once per group
    // A system appears only under the passes it implements: run has no Init entry, and all is the
    // only one with a Pause entry. The second TryInitSystems leaves no trace.
    EXPECT_EQ(log, (Log{"Init:all", "Init:irr", "Resume:all", "Resume:irr", "Run:all", "Run:run", "Run:irr",
                        "Pause:all"}));
    ASSERT_EQ(group.AllSystem().size(), 3u);
    EXPECT_EQ(group.AllSystem()[1], &run);
}

// Walks one empty group through its states. Before init every pass is refused; after init it is
// inactive, so Run and Pause fail; once resumed, a second Resume fails. The refused system never
// gets in, so the log stays empty.
TEST(SystemsGroup, MisuseRaisesFixedMessages) {
    Log log;
    RunOnly run(log, "run");
    InitData data;
    QuibSystemsGroup fresh;
    EXPECT_EQ(ErrorOf([&] { fresh.RunSystems(); }), "Group is not inited!");
    EXPECT_EQ(ErrorOf([&] { fresh.PauseSystems(); }), "Group is not inited!");
    EXPECT_EQ(ErrorOf([&] { fresh.ResumeSystems(data); }), "Group is not inited!");
    fresh.TryInitSystems(data);
    EXPECT_EQ(ErrorOf([&] { fresh.AddSystem(run); }),
              "Impossible to add system if systems of the group is already inited.");
    EXPECT_EQ(ErrorOf([&] { fresh.RunSystems(); }), "Group is inactive!");
    EXPECT_EQ(ErrorOf([&] { fresh.PauseSystems(); }), "Group is already inactive!");
    fresh.ResumeSystems(data);
    EXPECT_EQ(ErrorOf([&] { fresh.ResumeSystems(data); }), "Group is already active!");
    EXPECT_TRUE(log.empty());
}

// Members are built in declaration order, so log and data stand before the objects constructed
// from them.
class SystemsContextSwitch : public testing::Test {
protected:
    Log log;
    InitData data;
    int clears = 0;
    QuibSystemsContext systems{data, [this] {
                                   ++clears;
                                   log.push_back("Clear");
                               }};
    AllPasses a{log, "a"};
    AllPasses b{log, "b"};

    void SetUp() override {
        systems.AddGroup(0).AddSystem(a);
        systems.AddGroup(1).AddSystem(b);
    }
};

// The wipe sits between the old group's pause and the new group's init, and it also happens on the
// very first activation, when there is nothing to pause.
TEST_F(SystemsContextSwitch, FirstActivationInitsThenResumesLaterOnlyResume) {
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    systems.RequestSwitchOnNextRun(1);
    systems.Run();
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    EXPECT_EQ(log, (Log{"Clear", "Init:a", "Resume:a", "Run:a",            //
                        "Pause:a", "Clear", "Init:b", "Resume:b", "Run:b", //
                        "Pause:b", "Clear", "Resume:a", "Run:a"}));
    EXPECT_EQ(systems.ActiveGroupId(), 0);
}

TEST_F(SystemsContextSwitch, RequestingTheActiveGroupDoesNothing) {
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    log.clear();
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    EXPECT_EQ(log, (Log{"Run:a"}));
}

TEST_F(SystemsContextSwitch, RequestsCollapseToTheLast) {
    systems.RequestSwitchOnNextRun(0);
    systems.RequestSwitchOnNextRun(0);
    // Replaces the two requests for 0. The result equals the current state, so this Run has no
    // switch to make.
    systems.RequestSwitchOnNextRun(std::nullopt);
    systems.Run();
    EXPECT_TRUE(log.empty()) << "no group was active: no pause, no clearing";
    EXPECT_EQ(systems.ActiveGroupId(), std::nullopt);

    systems.RequestSwitchOnNextRun(1);
    // Overrides the request for 1, so b is never inited and the log mentions only a.
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    systems.RequestSwitchOnNextRun(std::nullopt);
    systems.Run();
    EXPECT_EQ(log, (Log{"Clear", "Init:a", "Resume:a", "Run:a", "Pause:a", "Clear"}));
    EXPECT_EQ(systems.ActiveGroupId(), std::nullopt);
}

// Pause and wipe are done before the error, and the id is already 7 by then. That is why a
// repeated request for 7 is no change and does not throw again.
TEST_F(SystemsContextSwitch, SwitchToAMissingGroupLeavesNoGroupActive) {
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    log.clear();
    systems.RequestSwitchOnNextRun(7);
    EXPECT_EQ(ErrorOf([&] { systems.Run(); }), "group 7 does not exist");
    EXPECT_EQ(log, (Log{"Pause:a", "Clear"}));
    EXPECT_EQ(systems.ActiveGroupId(), 7);
    log.clear();
    systems.Run();
    systems.RequestSwitchOnNextRun(7);
    systems.Run();
    EXPECT_TRUE(log.empty()) << "the request was handled; asking again changes nothing";
    systems.RequestSwitchOnNextRun(0);
    systems.Run();
    // No "Pause:a" here, since a was paused by the failed switch, and no "Init:a", since its init
    // still counts.
    EXPECT_EQ(log, (Log{"Clear", "Resume:a", "Run:a"})) << "the old group stayed paused";
}

TEST_F(SystemsContextSwitch, GroupIdsAreUnique) {
    EXPECT_EQ(ErrorOf([&] { systems.AddGroup(1); }), "Group with id 1 already exists.");
    // The refused AddGroup(1) did not replace the existing group, which still holds its one
    // system.
    EXPECT_EQ(systems.GetAllSystems(1).size(), 1u);
    EXPECT_EQ(ErrorOf([&] { systems.GetAllSystems(5); }),
              "The given key '5' was not present in the dictionary.");
}

// Having no systems does not make a group missing: it becomes active, and the second Run neither
// clears again nor throws.
TEST_F(SystemsContextSwitch, EmptyGroupCanBeActivated) {
    systems.AddGroup(2);
    systems.RequestSwitchOnNextRun(2);
    systems.Run();
    systems.Run();
    EXPECT_EQ(log, (Log{"Clear"}));
    EXPECT_EQ(systems.ActiveGroupId(), 2);
}

} // namespace
