/*
 * Exercises a counting lock that keeps its own object active while the count is above zero. Every
 * check pairs the counter with the object's active flag, since the two must change together.
 */
#include "uikit/Screens/UiScreenLocker.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"

#include <gtest/gtest.h>

namespace {

using KestroUiKit::Screens::UiScreenLocker;

TEST(UiScreenLockerTest, ObjectIsActiveWhileAnyLockIsHeld) {
    Engine::Scene scene;
    Engine::SceneObject& blocker = *scene.Get(scene.Create("blocker"));
    auto& locker = blocker.AddComponent<UiScreenLocker>();
    struct Step {
        bool lock;
        int counter;
        bool active;
    };
    // Two locks need two unlocks: the count runs 1, 2, 1, 0 and the object goes inactive only at
    // 0. The last step locks again from there.
    const Step steps[] = {
        {true, 1, true}, {true, 2, true}, {false, 1, true}, {false, 0, false}, {true, 1, true}};
    for (const Step& s : steps) {
        locker.SetLock(s.lock);
        EXPECT_EQ(locker.Counter(), s.counter);
        EXPECT_EQ(blocker.ActiveSelf(), s.active);
    }
}

TEST(UiScreenLockerTest, UnlockBelowZeroThrowsAndChangesNothing) {
    Engine::Scene scene;
    Engine::SceneObject& blocker = *scene.Get(scene.Create("blocker"));
    auto& locker = blocker.AddComponent<UiScreenLocker>();
    try {
        locker.SetLock(false);
        FAIL() << "no exception";
    } catch (const Quib::Error& e) {
        EXPECT_STREQ(e.what(), "counter: -1");
    }
    EXPECT_EQ(locker.Counter(), 0);
    // Still active as created: the refused unlock, which would have made the count -1, touches
    // neither the count nor the object.
    EXPECT_TRUE(blocker.ActiveSelf());
    // The stray unlock does not swallow the next lock.
    locker.SetLock(true);
    EXPECT_EQ(locker.Counter(), 1);
    locker.SetLock(false);
    EXPECT_FALSE(blocker.ActiveSelf());
}

} // namespace
