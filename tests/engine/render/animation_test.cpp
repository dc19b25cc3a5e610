/*
 * Plays keyframe clips on a small object tree and checks the transforms they write. A clip holds
 * curves addressed by child path and property; the animation component advances its time with the
 * world's steps and writes the interpolated values. The fixture supplies an object with a child
 * named Star, which the shared sample clip addresses by name. The tests follow playback from start
 * to end, through looping, disabling, copying and a missing target, and finish with the clip's own
 * checks on its keys.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/animation.h"
#include "support/on_update.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using testing_support::ExpectNear;

namespace {

using Property = AnimationClip::Property;

// Slides its object 10 units along x in one second and pops the child "Star" to 1.2 and back to 1.
std::shared_ptr<AnimationClip> Pop() {
    auto clip = AnimationClip::Create("Pop");
    clip->SetCurve("", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}});
    clip->SetCurve("Star", Property::LocalScale,
                   {{0.0f, {0, 0, 0}}, {0.5f, {1.2f, 1.2f, 1.2f}}, {1.0f, {1, 1, 1}}});
    return clip;
}

using testing_support::OnUpdate;

// Members are initialised in the order declared, so the world has to stay first and the object
// must precede the child and the component that use it.
struct AnimationWorld : ::testing::Test {
    HeadlessWorld world;
    GameObject* object = CreateGameObject("flyer");
    Transform* star = CreateGameObject("Star", object->GetTransform())->GetTransform();
    Animation* animation = object->AddComponent<Animation>();
};

} // namespace

TEST_F(AnimationWorld, DefaultClipPlaysOnceOnRequestAndEndsOnItsLastKeys) {
    animation->SetClip(Pop());
    world.StepFrames(2, 0.25f);
    ExpectNear(object->GetTransform()->LocalPosition(), {0, 0, 0}); // nothing plays unasked

    ASSERT_TRUE(animation->Play());
    ExpectNear(star->LocalScale(), {0, 0, 0}); // the first keys show at once
    world.Step(0.25f);
    ExpectNear(object->GetTransform()->LocalPosition(), {2.5f, 0, 0});
    // 0.25 s is halfway to the key at 0.5 s, so the scale is half of 1.2.
    ExpectNear(star->LocalScale(), glm::vec3(0.6f));
    world.Step(0.5f);
    // At 0.75 s the scale is midway between 1.2 and 1.
    ExpectNear(star->LocalScale(), glm::vec3(1.1f));
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    // This step carries the time to 1.25 s, past the end. The last keys must still be written
    // exactly, with no overshoot to 12.5.
    world.Step(0.5f);
    EXPECT_FALSE(animation->IsPlaying());
    ExpectNear(object->GetTransform()->LocalPosition(), {10, 0, 0});
    ExpectNear(star->LocalScale(), glm::vec3(1.0f));

    object->GetTransform()->SetLocalPosition({-1, 0, 0});
    world.Step(0.25f);
    ExpectNear(object->GetTransform()->LocalPosition(), {-1, 0, 0}); // ended: no longer written
}

TEST_F(AnimationWorld, StartedDuringAFrameFirstAdvancesOnTheNext) {
    animation->SetClip(Pop());
    auto* starter = CreateGameObject("starter")->AddComponent<OnUpdate>();
    world.Step(0.25f); // the starter's first Update comes next frame
    starter->action = [&] { animation->Play(); };
    // Play is called inside this frame's update. The frame's 0.25 s must not count towards the
    // clip, or the object would already be at 2.5.
    world.Step(0.25f);
    ExpectNear(object->GetTransform()->LocalPosition(), {0, 0, 0});
    world.Step(0.25f);
    ExpectNear(object->GetTransform()->LocalPosition(), {2.5f, 0, 0});
}

TEST_F(AnimationWorld, LoopingClipWrapsAndEulerKeysTurnAllTheWayRound) {
    auto spin = AnimationClip::Create("Spin");
    spin->SetWrapMode(WrapMode::Loop);
    // The keys are interpolated as angles. As rotations, 0 and 360 degrees are the same, and the
    // object would not turn at all.
    spin->SetCurve("", Property::LocalRotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}});
    animation->AddClip(spin);
    ASSERT_TRUE(animation->Play("Spin"));
    world.StepFrames(5, 0.25f); // 1.25 s: a quarter into the second turn
    ExpectNear(object->GetTransform()->Forward(), {1, 0, 0});
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    world.Step(0.25f);
    // 1.5 s is half a turn into the second round, so forward points along -z.
    ExpectNear(object->GetTransform()->Forward(), {0, 0, -1});
    animation->Stop();
    world.Step(0.25f);
    // Stopping leaves the last pose in place instead of restoring the first.
    ExpectNear(object->GetTransform()->Forward(), {0, 0, -1});
}

TEST_F(AnimationWorld, DisablingStopsItAndPlayIsRefusedWhereItCannotRun) {
    LogCapture log;
    ScopedQuietLog quiet;
    EXPECT_FALSE(animation->Play()); // no default clip
    EXPECT_FALSE(animation->Play("Missing"));
    animation->SetClip(Pop());
    ASSERT_TRUE(animation->Play());
    world.Step(0.25f);
    animation->SetEnabled(false);
    EXPECT_FALSE(animation->IsPlaying());
    world.Step(0.25f);
    // Disabling keeps the pose that was reached at 0.25 s.
    ExpectNear(object->GetTransform()->LocalPosition(), {2.5f, 0, 0});
    EXPECT_FALSE(animation->Play());
    // The three warnings are for no default clip, an unknown name and playing while disabled.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);

    animation->SetEnabled(true);
    DestroyImmediate(star->GetGameObject());
    EXPECT_TRUE(animation->Play()); // the star is gone: warned, the rest still plays
    EXPECT_TRUE(log.Contains("Star"));
    world.Step(0.25f);
    // Play started again from zero; resuming from the earlier 0.25 s would have given 5.
    ExpectNear(object->GetTransform()->LocalPosition(), {2.5f, 0, 0});
    Destroy(object);
    world.Step(0.25f); // an animation destroyed while playing drops out quietly
    // The fourth warning is the one about the missing star, so the destruction added none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST_F(AnimationWorld, PlaysAutomaticallyWhenItsObjectBecomesActive) {
    animation->SetClip(Pop());
    animation->SetPlayAutomatically(true);
    // The object was already active when the setting was made, so it is switched off and on to
    // produce an activation.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying());
    // A copy of a playing object starts afresh, with the clips.
    auto* copy = Instantiate(*animation);
    world.Step(0.25f);
    EXPECT_TRUE(copy->IsPlaying("Pop"));
    EXPECT_NEAR(copy->Time(), 0.25f, 1e-6f);
}

TEST(AnimationClip, RefusesKeysOutOfOrderAndMeasuresItsLength) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto clip = Pop();
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    // The times run backwards, and the next call has no keys. Both are refused as errors, not
    // warnings.
    EXPECT_FALSE(clip->SetCurve("", Property::LocalScale, {{1.0f, {1, 1, 1}}, {0.5f, {2, 2, 2}}}));
    EXPECT_FALSE(clip->SetCurve("", Property::LocalScale, {}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(clip->SetCurve("Tail", Property::LocalScale, {{2.5f, {1, 1, 1}}}));
    // The length is the latest key time over the clip's curves, so a single key at 2.5 s extends
    // it.
    EXPECT_FLOAT_EQ(clip->Length(), 2.5f);
    EXPECT_EQ(clip->Paths(), (std::vector<std::string>{"", "Star", "Tail"}));
}
