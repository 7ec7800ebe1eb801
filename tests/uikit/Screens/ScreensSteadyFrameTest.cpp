/*
 * Runs a World through a repeating four-frame script and checks that, after 40 warm-up frames, 400
 * more allocate nothing. The script covers stacked opens, a replacement of the stack, and plain
 * screens.
 */
#include "ScreensFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace ScreensFixture {
namespace {

// Screens opening and closing every frame, once warmed up, allocate nothing.
TEST(ScreensSteadyFrameTest, ShowAndHideFramesAllocateNothing) {
    World w;
    w.Screen<A>().Accept<B>();
    int frame = 0;
    int shown = 0;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            // One captured int fits the small buffer of the usual std::function implementations,
            // so setting the script does not itself allocate.
            w.writerBefore->Script = [f = frame](CommandWriter& c) {
                switch (f % 4) {
                case 0:
                    World::Show<A>(c);
                    World::Show<P>(c);
                    break;
                case 1:
                    World::Show<B>(c);
                    break;
                case 2:
                    World::Show<C>(c, true);
                    World::Hide<P>(c);
                    break;
                default:
                    World::Hide<C>(c);
                    break;
                }
            };
            w.hooks.clear(); // the fake screens' own log
            // World::Step would return copies of the logs, which allocate.
            w.ecs.Run();
            shown += static_cast<int>(w.reader->Shown.size());
        }
    };
    run(40);
    const std::size_t before = TestSupport::AllocationCount();
    const int shownBefore = shown;
    run(400);
    EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);
    // Each cycle opens A and P, then B, then C, then nothing: 2 + 1 + 1 + 0 = 4 events in four
    // frames.
    EXPECT_EQ(shown - shownBefore, 400) << "every frame opened a screen";
}

} // namespace
} // namespace ScreensFixture
