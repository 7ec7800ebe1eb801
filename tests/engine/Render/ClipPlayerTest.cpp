/*
 * Checks how a ClipPlayer keeps time and shares its look. Time advances through
 * Scene::UpdateComponents, wraps or stops at the clip's length, and stands still while the player
 * is not live or has no valid clip. Skeleton data, skin and clip name form a look that players in
 * a scene share through scene.Looks(), while a player outside a scene holds its own.
 */
#include "engine/Render/ClipPlayer.h"

#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>
#include <memory>

namespace Engine {
namespace {

// Two clips of different length, 0.5 and 0.3 seconds, so a wrong clip shows in the time at which
// it wraps or stops.
std::shared_ptr<const SkeletonData> TwoClips() {
    auto d = std::make_shared<SkeletonData>();
    d->clips.push_back({"walk", 0.5f, EClipPose::Walk});
    d->clips.push_back({"die", 0.3f, EClipPose::Die});
    return d;
}

struct ClipFixture : ::testing::Test {
    Scene scene;
    ObjectHandle h = scene.Create("figure");
    ClipPlayer& clip = scene.Get(h)->AddComponent<ClipPlayer>();

    void SetUp() override {
        clip.SetSkeletonData(TwoClips());
        clip.SetAnimation("walk", true);
    }
};

TEST_F(ClipFixture, TimeFollowsTheUpdatesWrapsWhenLoopingAndStopsAtTheEndOfAOneShot) {
    scene.UpdateComponents(0.2f);
    EXPECT_NEAR(clip.ClipTime(), 0.2f, 1e-6);
    scene.UpdateComponents(0.4f);
    EXPECT_NEAR(clip.ClipTime(), 0.1f, 1e-6) << "0.6 round a 0.5 s loop";

    clip.SetAnimation("die", false);
    // Rewinds to 0. SetAnimation by itself keeps the time, as the next test relies on.
    clip.Initialize();
    EXPECT_FLOAT_EQ(clip.ClipTime(), 0.f);
    scene.UpdateComponents(0.2f);
    EXPECT_FALSE(clip.IsComplete());
    // 0.2 + 0.2 passes the end at 0.3, so the time is held there and the clip counts as complete.
    scene.UpdateComponents(0.2f);
    EXPECT_FLOAT_EQ(clip.ClipTime(), 0.3f);
    EXPECT_TRUE(clip.IsComplete());
}

TEST_F(ClipFixture, TimeStandsWhileNotLiveOrWithoutAClipAndACopyCarriesIt) {
    scene.UpdateComponents(0.1f);
    scene.Get(h)->SetActive(false);
    scene.UpdateComponents(0.3f);
    EXPECT_NEAR(clip.ClipTime(), 0.1f, 1e-6) << "inactive";
    scene.Get(h)->SetActive(true);
    clip.SetEnabled(false);
    scene.UpdateComponents(0.3f);
    EXPECT_NEAR(clip.ClipTime(), 0.1f, 1e-6) << "disabled";
    clip.SetEnabled(true);

    // An unknown name is accepted without an error; time just stops until a known clip is set.
    clip.SetAnimation("none", true);
    scene.UpdateComponents(0.3f);
    EXPECT_NEAR(clip.ClipTime(), 0.1f, 1e-6) << "no such clip";
    clip.SetAnimation("walk", true);
    scene.UpdateComponents(0.1f);
    EXPECT_NEAR(clip.ClipTime(), 0.2f, 1e-6) << "picks up where it stood";

    const ObjectHandle copy = scene.Instantiate(h, {});
    auto& copied = *scene.Get(copy)->GetComponent<ClipPlayer>();
    EXPECT_NEAR(copied.ClipTime(), 0.2f, 1e-6);
    // The copy started with the original's 0.2 and now runs on by itself to 0.3.
    scene.UpdateComponents(0.1f);
    EXPECT_NEAR(copied.ClipTime(), 0.3f, 1e-6);
}

TEST(ClipLooks, FiguresShowingTheSameShareOneLookKeptForTheNextOnes) {
    Scene scene;
    const auto data = TwoClips();
    auto show = [&](const char* skin, const char* clip) -> ClipPlayer& {
        auto& p = scene.Get(scene.Create("figure"))->AddComponent<ClipPlayer>();
        p.SetSkeletonData(data);
        p.SetSkin(skin);
        p.SetAnimation(clip, true);
        return p;
    };
    show("red", "walk");
    // Sizes are compared with each other and not with fixed numbers, because setting data, skin
    // and clip one after another may pass through looks of its own.
    const std::size_t looks = scene.Looks().Size();
    for (int i = 0; i < 10; ++i)
        show("red", "walk");
    EXPECT_EQ(scene.Looks().Size(), looks);

    ClipPlayer& blue = show("blue", "die");
    EXPECT_EQ(blue.Data(), data);
    EXPECT_EQ(blue.Skin(), "blue");
    EXPECT_EQ(blue.ClipName(), "die");
    const std::size_t more = scene.Looks().Size();
    EXPECT_GT(more, looks);
    scene.Destroy(blue.Handle());
    scene.FlushDestroyed();
    // The same skin and clip as the destroyed figure must find the kept look, so the count below
    // does not grow.
    EXPECT_EQ(show("blue", "die").ClipName(), "die");
    EXPECT_EQ(scene.Looks().Size(), more) << "kept while nobody shows it";
}

TEST(ClipLooks, AFigureOutsideAnySceneKeepsALookOfItsOwn) {
    ClipPlayer loose;
    loose.SetSkeletonData(TwoClips());
    loose.SetSkin("red");
    loose.SetAnimation("die", false);
    const ClipPlayer copy(loose);
    // Changing one player after the copy must not reach the other, although both still point to
    // the same skeleton data.
    loose.SetAnimation("walk", true);
    EXPECT_EQ(copy.ClipName(), "die");
    EXPECT_EQ(copy.Skin(), "red");
    EXPECT_EQ(loose.ClipName(), "walk");
    EXPECT_EQ(loose.Data(), copy.Data());
}

} // namespace
} // namespace Engine
