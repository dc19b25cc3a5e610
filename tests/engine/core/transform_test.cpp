/*
 * Sets placements on one side, local or world, and reads them back on the other, through parents
 * that are moved, turned and scaled. Most tests use a fixture that owns a headless world and build
 * a small hierarchy in it; the LookRotation test is pure arithmetic and needs none. Expected
 * values rest on one convention: forward is +z, right is +x, up is +y, and Euler angles are in
 * degrees.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::ExpectNear;

namespace {

struct TransformWorld : ::testing::Test {
    HeadlessWorld world;
};

} // namespace

TEST_F(TransformWorld, PositiveYawTurnsForwardTowardsPlusX) {
    auto* t = CreateGameObject("t")->GetTransform();
    t->SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t->Forward(), {1, 0, 0});
    ExpectNear(t->Right(), {0, 0, -1});
}

TEST_F(TransformWorld, EulerAnglesRoundTrip) {
    // Angles are compared as plain numbers, so each must come back in the form it went in: 350 as
    // 350, not -10, although both are the same turn.
    for (glm::vec3 e :
         {glm::vec3(30, 45, 60), glm::vec3(0, 350, 0), glm::vec3(80, 10, 200), glm::vec3(300, 0, 15)}) {
        ExpectNear(QuatToEuler(EulerToQuat(e)), e, 1e-2f);
    }
}

TEST_F(TransformWorld, SetParentKeepsWorldPlacementOrLocalPlacementAsAsked) {
    auto* parent = CreateGameObject("p")->GetTransform();
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});

    auto* kept = CreateGameObject("kept")->GetTransform();
    kept->SetLocalPosition({1, 2, 3});
    // Keeping the world placement means solving for new local values. The offset from the parent
    // is (-4, 2, 3); undoing the yaw gives (-3, 2, -4), and halving gives a local position of
    // (-1.5, 1, -2) with a local scale of 0.5.
    kept->SetParent(parent, true);
    ExpectNear(kept->Position(), {1, 2, 3});
    ExpectNear(kept->LossyScale(), {1, 1, 1});

    auto* local = CreateGameObject("local")->GetTransform();
    local->SetLocalPosition({1, 0, 0});
    local->SetParent(parent, false);
    ExpectNear(local->LocalPosition(), {1, 0, 0});
    // yaw 90 takes local +x to world -z, scaled by 2
    ExpectNear(local->Position(), {5, 0, -2});
    ExpectNear(parent->InverseTransformPoint(local->Position()), {1, 0, 0});
}

TEST_F(TransformWorld, FindWalksSlashSeparatedPathsAndSiblingOrderCanChange) {
    auto* root = CreateGameObject("root")->GetTransform();
    auto* a = CreateGameObject("a", root)->GetTransform();
    auto* b = CreateGameObject("b", root)->GetTransform();
    auto* leaf = CreateGameObject("leaf", a)->GetTransform();
    EXPECT_EQ(root->Find("a/leaf"), leaf);
    EXPECT_EQ(root->Find("b"), b);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(1), a);
}

TEST_F(TransformWorld, ParentingUnderAnInactiveHolderDeactivatesInHierarchy) {
    auto* holder = CreateGameObject("holder");
    holder->SetActive(false);
    auto* piece = CreateGameObject("piece");
    piece->GetTransform()->SetParent(holder->GetTransform(), false);
    EXPECT_FALSE(piece->ActiveInHierarchy());
    // A null parent makes the piece a root again. Its own active flag was never changed, so
    // leaving the inactive holder is enough to bring it back.
    piece->GetTransform()->SetParent(nullptr, false);
    EXPECT_TRUE(piece->ActiveInHierarchy());
}

TEST_F(TransformWorld, LookAtAndRotateInWorldAndSelfSpace) {
    auto* t = CreateGameObject("eye")->GetTransform();
    t->SetPosition({0, 0, 0});
    t->LookAt(glm::vec3(0, 0, -5));
    ExpectNear(t->Forward(), {0, 0, -1});
    ExpectNear(t->Up(), {0, 1, 0});

    auto* pivot = CreateGameObject("pivot")->GetTransform();
    pivot->SetLocalEulerAngles({0, 90, 0});
    pivot->Rotate({90, 0, 0}, Space::World); // pitch about world x
    ExpectNear(pivot->Forward(), {1, 0, 0}); // forward (+x) lies on the world x axis: unchanged
    // The world-space turn left forward alone but rolled the pivot about it, so the second case
    // has to start from a fresh yaw.
    pivot->SetLocalEulerAngles({0, 90, 0});
    pivot->Rotate({90, 0, 0}, Space::Self); // pitch about its own x (world -z)
    ExpectNear(pivot->Forward(), {0, -1, 0});
}

// Directions about the compass, up and down, and near the poles where the world's up no longer
// gives a side.
TEST(LookRotation, TurnsForwardAlongTheDirectionWithItsSideLevel) {
    const glm::vec3 directions[] = {{0, 0, 1},          {0, 0, -1},     {-0.0f, 0, -1},  {1, 0, 0},
                                    {-1, 0, 0},         {1e-4f, 0, -1}, {-1e-4f, 0, -1}, {3, 0, -4},
                                    {-0.02f, 0, 0.01f}, {1, 2, -3},     {-2, -5, 1},     {0.001f, 1, 0},
                                    {0, -1, 0.0004f}};
    for (glm::vec3 direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
        const glm::quat q = LookRotation(direction);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(direction), 1e-5f);
        // The same quaternion, sign and all, that converting the rotation's matrix gives.
        const glm::quat cast = glm::quat_cast(glm::mat3_cast(q));
        // Compared as four plain numbers, because q and -q turn alike but lie 2 apart here. The
        // sign is easiest to get wrong near -z, where w is close to 0; hence the directions just
        // either side of it.
        EXPECT_NEAR(glm::distance(glm::vec4(q.x, q.y, q.z, q.w), glm::vec4(cast.x, cast.y, cast.z, cast.w)),
                    0.0f, 1e-5f);
        const glm::vec3 side = q * glm::vec3(1, 0, 0);
        // Skips directions within about a hundredth of vertical: (0.001, 1, 0) has a level part of
        // 0.001, below the limit of 0.01, while (1, 2, -3) has 3.16 against 0.04 and is checked.
        if (glm::length(glm::vec2(direction.x, direction.z)) > 0.01f * glm::length(direction)) {
            EXPECT_NEAR(side.y, 0.0f, 1e-5f) << "the side stays level";
            EXPECT_GT((q * glm::vec3(0, 1, 0)).y, 0.0f) << "the top stays up";
        }
    }
    EXPECT_EQ(LookRotation(glm::vec3(1e-7f, 0, 0)), glm::quat(1, 0, 0, 0)) << "too short to give a direction";
    ExpectNear(LookRotation({0, 0, 1}, {1, 0, 0}) * glm::vec3(0, 1, 0), {1, 0, 0}); // another up
}

TEST_F(TransformWorld, WorldPlacementReadsBackThroughPlainAndTurnedParents) {
    auto* holder = CreateGameObject("holder")->GetTransform(); // at the origin, unturned, unscaled
    auto* turned = CreateGameObject("turned", holder)->GetTransform();
    turned->SetLocalPosition({1, 2, 3});
    turned->SetLocalEulerAngles({0, 90, 0});
    turned->SetLocalScale({2, 2, 2});
    for (Transform* parent : {holder, turned}) {
        SCOPED_TRACE(parent->GetGameObject()->Name());
        auto* car = CreateGameObject("car", parent)->GetTransform();
        car->SetPosition({4, 0, -2});
        ExpectNear(car->Position(), {4, 0, -2});
        ExpectNear(car->TransformVector({1, -2, 3}),
                   car->TransformPoint({1, -2, 3}) - car->TransformPoint({0, 0, 0}));
        car->LookAlong({-1, 0, -1});
        ExpectNear(car->Forward(), glm::normalize(glm::vec3(-1, 0, -1)));
        // The setter has to bring the quaternion back to unit length and take out the parent's
        // turn: under the parent with yaw 90, a world yaw of 30 is stored as a local yaw of -60.
        car->SetRotation(EulerToQuat({0, 30, 0}) * 2.0f); // not unit length
        ExpectNear(car->EulerAngles(), {0, 30, 0}, 1e-3f);
        EXPECT_NEAR(glm::length(car->LocalRotation()), 1.0f, 1e-6f);
    }
    // The offset from turned is (0, 0, 2); undoing yaw 90 makes it (-2, 0, 0), and undoing the
    // scale of 2 gives (-1, 0, 0).
    ExpectNear(turned->InverseTransformPoint({1, 2, 5}), {-1, 0, 0}); // +z of the world is -x of turned
}

TEST_F(TransformWorld, ParentingUnderItsOwnDescendantIsRefused) {
    auto* a = CreateGameObject("a")->GetTransform();
    auto* b = CreateGameObject("b", a)->GetTransform();
    ScopedQuietLog quiet;
    // Accepting this would close a ring, a under b under a, and a walk up the parents would never
    // reach a root. Both links must stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}
