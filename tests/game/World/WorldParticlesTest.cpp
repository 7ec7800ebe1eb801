/*
 * Checks the life of particle effects, first as single copies and then as copies the world keeps
 * for reuse. A copy made by Spawn waits until PlayEffects, then destroys itself when its last
 * burst has ended. A copy played through the world is set aside instead and comes back for the
 * same template. The last tests count heap allocations to show that reserving beforehand makes
 * later plays free of them.
 */
#include "game/World/WorldParticles.h"

#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Configs/TemplateEffect.h"
#include "game/World/WorldCtx.h"
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace Game;
using namespace Game::World;

namespace {

// The bursts live 0.2 s and 0.5 s, and the step counts in the tests are chosen around these times.
// Each call returns a separate template with the same id and contents, which lets a test tell a
// match by object from a match by value.
TemplateEffect TwoBursts() {
    TemplateEffect tpl;
    tpl.Id = "fx";
    tpl.Particles.push_back({6, 0.2f, 2.f, 0.3f, Color{1.f, 0.f, 0.f, 1.f}});
    tpl.Particles.push_back({4, 0.5f, 1.f, 0.1f, Color{0.f, 0.f, 1.f, 0.5f}});
    return tpl;
}

// The handle must name a live object that has a particle system, as neither step is checked.
Engine::ParticleSystem& SystemOf(Engine::Scene& scene, Engine::ObjectHandle h) {
    return *scene.Get(h)->GetComponent<Engine::ParticleSystem>();
}

TEST(WorldParticles, ACopyHasOneSystemPerBurstOfItsTemplate) {
    Engine::Scene scene;
    const TemplateEffect tpl = TwoBursts();
    WorldParticles& fx = WorldParticles::Spawn(scene, tpl, {2.f, 3.f, 0.f});
    EXPECT_FALSE(fx.Object().Parent().IsSet());
    EXPECT_FLOAT_EQ(fx.Object().Position().x, 2.f);
    EXPECT_FLOAT_EQ(fx.Object().Position().y, 3.f);
    EXPECT_FLOAT_EQ(fx.Object().Rotation(), 0.f);
    ASSERT_EQ(fx.Particles().size(), 2u);
    // Systems come in the order of the template's bursts, and Spawn fills in their settings
    // without starting them.
    const auto& first = SystemOf(scene, fx.Particles()[0]);
    const auto& second = SystemOf(scene, fx.Particles()[1]);
    EXPECT_EQ(first.Settings().burst, 6);
    EXPECT_FLOAT_EQ(first.Settings().lifetime, 0.2f);
    EXPECT_FLOAT_EQ(first.Settings().startColor.r, 1.f);
    EXPECT_EQ(second.Settings().burst, 4);
    EXPECT_FLOAT_EQ(second.Settings().startColor.a, 0.5f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
}

TEST(WorldParticles, APlayedCopyGoesOnceItsLongestBurstHasEnded) {
    Engine::Scene scene;
    const TemplateEffect tpl = TwoBursts();
    WorldParticles& fx = WorldParticles::Spawn(scene, tpl, {0.f, 0.f, 0.f});
    // The handles are taken now because the copy destroys itself below, and fx must not be used
    // after that.
    const Engine::ObjectHandle root = fx.Handle();
    const auto systems = fx.Particles();
    fx.PlayEffects();
    EXPECT_TRUE(SystemOf(scene, systems[0]).IsPlaying());
    EXPECT_TRUE(SystemOf(scene, systems[1]).IsPlaying());

    scene.UpdateComponents(0.1f);
    EXPECT_EQ(SystemOf(scene, systems[0]).ParticleCount(), 6);
    // Together with the first step this makes 0.4 s, past the 0.2 s burst and short of the 0.5 s
    // one.
    for (int i = 0; i < 3; ++i)
        scene.UpdateComponents(0.1f);
    // The short burst is over, the long one still flies.
    ASSERT_TRUE(scene.Exists(root));
    EXPECT_FALSE(SystemOf(scene, systems[0]).IsPlaying());
    EXPECT_TRUE(SystemOf(scene, systems[1]).IsPlaying());
    for (int i = 0; i < 3; ++i)
        scene.UpdateComponents(0.1f);
    // The scene denies the objects as soon as they are destroyed, before the flush below.
    EXPECT_FALSE(scene.Exists(root));
    EXPECT_FALSE(scene.Exists(systems[1]));
    scene.FlushDestroyed();
}

TEST(WorldParticles, ACopyThatIsNeverPlayedStays) {
    Engine::Scene scene;
    const TemplateEffect tpl = TwoBursts();
    const Engine::ObjectHandle root = WorldParticles::Spawn(scene, tpl, {0.f, 0.f, 0.f}).Handle();
    // One second is twice the longest burst. Having no system playing is not enough to end a copy,
    // or it would vanish between Spawn and PlayEffects.
    for (int i = 0; i < 10; ++i)
        scene.UpdateComponents(0.1f);
    EXPECT_TRUE(scene.Exists(root));
}

TEST(WorldParticles, AnEmptyTemplateIsGoneAfterItsFirstFrame) {
    Engine::Scene scene;
    TemplateEffect tpl;
    WorldParticles& fx = WorldParticles::Spawn(scene, tpl, {0.f, 0.f, 0.f});
    const Engine::ObjectHandle root = fx.Handle();
    // With no bursts there is nothing to wait for, so the first update after playing ends the
    // copy.
    fx.PlayEffects();
    scene.UpdateComponents(0.1f);
    EXPECT_FALSE(scene.Exists(root));
    scene.FlushDestroyed();
}

} // namespace

// The world's effects: a copy that has played leaves the world (no query finds it) and plays the next
// effect of its template; one still playing is left alone.
TEST(WorldParticles, TheWorldPlaysAPlayedCopyAgain) {
    Engine::Scene scene;
    WorldCtx world(scene);
    const TemplateEffect tpl = TwoBursts();
    // Equal to tpl in id and contents but a different object, so a copy made for one must not
    // serve the other.
    const TemplateEffect other = TwoBursts();
    WorldParticles& first = world.PlayEffect(tpl, {1.f, 0.f, 0.f});
    const Engine::ObjectHandle h = first.Handle();
    EXPECT_TRUE(SystemOf(scene, first.Particles()[0]).IsPlaying());
    EXPECT_NE(world.PlayEffect(tpl, {2.f, 0.f, 0.f}).Handle(), h) << "the first still plays";
    // 0.8 s outlasts the 0.5 s burst, so both copies have finished and are ready again.
    for (int i = 0; i < 8; ++i)
        scene.UpdateComponents(0.1f);
    scene.FlushDestroyed();
    // Unlike a copy made by Spawn directly, this one survives its end and the flush, and its
    // handle stays valid.
    ASSERT_TRUE(scene.Exists(h));
    std::vector<WorldParticles*> found;
    scene.FindAll(found, true);
    EXPECT_TRUE(found.empty()) << "played copies are out of the world";
    EXPECT_NE(world.PlayEffect(other, {0.f, 0.f, 0.f}).Handle(), h) << "another template's copy";

    WorldParticles& again = world.PlayEffect(tpl, {3.f, 4.f, 0.f});
    // Two copies are ready at this point, and the one made first is taken.
    EXPECT_EQ(again.Handle(), h);
    EXPECT_TRUE(again.Object().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(again.Object().Position().y, 4.f);
    EXPECT_EQ(scene.Roots().back(), h) << "last among the roots, as a new copy";
    EXPECT_TRUE(SystemOf(scene, again.Particles()[1]).IsPlaying());
    scene.UpdateComponents(0.1f);
    // A full burst of 6 shows that the systems start afresh on the second play.
    EXPECT_EQ(SystemOf(scene, again.Particles()[0]).ParticleCount(), 6);
}

// Ready copies play again in the order they were first made, and a new copy takes the place of the
// last one gone: with the second and third of four gone, the two new ones come second and third.
TEST(WorldParticles, ANewCopyTakesThePlaceOfTheLastOneGone) {
    Engine::Scene scene;
    WorldCtx world(scene);
    const TemplateEffect tpl = TwoBursts();
    const auto playOut = [&scene] {
        for (int i = 0; i < 8; ++i)
            scene.UpdateComponents(0.1f);
    };
    std::vector<Engine::ObjectHandle> made;
    // No update runs between these plays, so no copy is finished and four different ones are made.
    for (int i = 0; i < 4; ++i)
        made.push_back(world.PlayEffect(tpl, {}).Handle());
    playOut();
    // The copies are destroyed behind the world's back, so PlayEffect has to notice that two of
    // its ready ones are gone and pass over them.
    scene.Destroy(made[1]);
    scene.Destroy(made[2]);
    scene.FlushDestroyed();
    EXPECT_EQ(world.PlayEffect(tpl, {}).Handle(), made[0]);
    EXPECT_EQ(world.PlayEffect(tpl, {}).Handle(), made[3]);
    // Both surviving copies are busy again, so new ones are made. The gap left last is filled
    // first: this copy takes the place of made[2] and the next one that of made[1].
    const Engine::ObjectHandle third = world.PlayEffect(tpl, {}).Handle();
    const Engine::ObjectHandle second = world.PlayEffect(tpl, {}).Handle();
    EXPECT_EQ(std::find(made.begin(), made.end(), third), made.end()) << "a new copy";
    playOut();
    // Once all have played out, the order is by place and not by age: the newest copy, second,
    // comes before third.
    const std::vector<Engine::ObjectHandle> order{made[0], second, third, made[3]};
    for (const Engine::ObjectHandle h : order)
        EXPECT_EQ(world.PlayEffect(tpl, {}).Handle(), h);
}

namespace {

// Room made for copies: more of them, made in the slots of freed objects and played, ask the heap for
// nothing.
TEST(WorldParticles, CopiesWithRoomMadeForThemCostTheHeapNothing) {
    Engine::Scene scene;
    WorldCtx world(scene);
    const TemplateEffect tpl = TwoBursts();
    world.PlayEffect(tpl, {0.f, 0.f, 0.f});
    std::vector<Engine::ObjectHandle> freed;
    // Creating all six before destroying any means six separate slots come free at the flush.
    for (int i = 0; i < 6; ++i)
        freed.push_back(scene.Create("Freed"));
    for (const auto h : freed)
        scene.Destroy(h);
    scene.FlushDestroyed();
    const TemplateEffect* templates[] = {&tpl};
    // The copy played above is still busy, so the two plays below need two more, and this call
    // provides them.
    world.ReserveEffects(templates, 2);
    // Read after the reservation, so its own allocations do not count. The span up to the next
    // reading also covers an update, so emitting the particles must not allocate either.
    const auto before = TestSupport::AllocationCount();
    world.PlayEffect(tpl, {1.f, 0.f, 0.f});
    WorldParticles& third = world.PlayEffect(tpl, {2.f, 0.f, 0.f});
    scene.UpdateComponents(0.1f);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(SystemOf(scene, third.Particles()[0]).ParticleCount(), 6);
}

// Copies are made when room is made for them: objects with children made in between (a path's lines)
// cannot take their lists, and reserving again for the same number ready makes none.
TEST(WorldParticles, ReservedCopiesAreReadyWhateverIsMadeAfterThem) {
    Engine::Scene scene;
    WorldCtx world(scene);
    const TemplateEffect tpl = TwoBursts();
    const TemplateEffect* templates[] = {&tpl};
    world.ReserveEffects(templates, 2);
    const auto reserved = TestSupport::AllocationCount();
    world.ReserveEffects(templates, 2);
    EXPECT_EQ(TestSupport::AllocationCount(), reserved) << "two are ready already: nothing more is made";
    // Each pass makes a parent with one child, putting other objects between the reservation and
    // the plays that use it.
    for (int i = 0; i < 4; ++i)
        scene.Create("Line", scene.Create("Path"));
    const auto before = TestSupport::AllocationCount();
    world.PlayEffect(tpl, {1.f, 0.f, 0.f});
    WorldParticles& second = world.PlayEffect(tpl, {2.f, 0.f, 0.f});
    scene.UpdateComponents(0.1f);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(SystemOf(scene, second.Particles()[0]).ParticleCount(), 6);
    // A reserved copy takes its position when it is played, since none was given when it was made.
    EXPECT_FLOAT_EQ(second.Object().Position().x, 2.f);
}

} // namespace
