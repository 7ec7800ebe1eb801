/*
 * Feeds presses and releases straight into Input and steps frames by hand with BeginFrame, without
 * a window or SDL events. What happened this frame is cleared by that call, while the held state
 * and the position carry over.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

// Input's state is shared by the whole process, so it is reset on both sides of a test to keep a
// held pointer from leaking into the next.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressAndReleaseLastOneFrameHeldLastsUntilRelease) {
    Input::PressPointer(5, 6);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerX(), 5);
    EXPECT_EQ(Input::PointerY(), 6);
    Input::ReleasePointer(7, 8);
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, AReleaseWithoutAPressIsIgnored) {
    // The position still follows the ignored release, as the X check shows.
    Input::ReleasePointer(1, 1);
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerX(), 1);
}

TEST_F(InputTest, KeysDownThisFrameAreListedOnce) {
    Input::PressKey(SDLK_a);
    // The repeated press must not add a second entry: three calls, two keys.
    Input::PressKey(SDLK_a);
    Input::PressKey(SDLK_BACKQUOTE);
    EXPECT_EQ(Input::KeysDown().size(), 2u);
    EXPECT_TRUE(Input::KeyDown(SDLK_BACKQUOTE));
    EXPECT_EQ(Input::KeyName(SDLK_a), "A");
    // No key was released, yet KeyDown turns false: it tells of keys that went down this frame,
    // not of keys being held.
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeysDown().empty());
    EXPECT_FALSE(Input::KeyDown(SDLK_a));
}
