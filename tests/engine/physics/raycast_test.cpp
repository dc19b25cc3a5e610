/*
 * Casts rays at box colliders placed in a headless world and checks which box is hit, where, and
 * with what normal. The fixture owns the world, so every test starts with its own scene, and its
 * helpers place a box or cast a ray along +z. Expected distances follow from box geometry: a unit
 * box centred at z = 5 shows its near face at 4.5. The later tests cover parent transforms, the
 * cases that must miss, and hits that outlive their collider.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_support::ExpectNear;

namespace {

struct RaycastWorld : ::testing::Test {
    HeadlessWorld world;

    // The position is local, so under a parent the box lands wherever the parent's turn and scale
    // put it. The collider is centred on its object, and the size is given before any scaling.
    BoxCollider* Box(const char* name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                     Transform* parent = nullptr) {
        auto* go = CreateGameObject(name, parent);
        go->GetTransform()->SetLocalPosition(position);
        return go->AddComponent<BoxCollider>(glm::vec3(0.0f), size);
    }

    static std::optional<RaycastHit> Forward(glm::vec3 from) {
        return Physics::Raycast(Ray(from, {0, 0, 1}));
    }
};

} // namespace

TEST_F(RaycastWorld, PicksTheNearestOfTwoBoxesWhicheverWasMadeFirst) {
    // Both creation orders run, so a cast that simply returned the first or last collider made
    // would fail one pass.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        BoxCollider* farBox = nullptr;
        BoxCollider* nearBox = nullptr;
        if (nearFirst) {
            nearBox = Box("near", {0, 0, 5});
            farBox = Box("far", {0, 0, 9});
        } else {
            farBox = Box("far", {0, 0, 9});
            nearBox = Box("near", {0, 0, 5});
        }
        nearBox->GetGameObject()->SetTag("Building");
        auto hit = Forward({0, 0, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->GetCollider(), nearBox);
        EXPECT_EQ(hit->GetGameObject()->Tag(), "Building");
        EXPECT_FLOAT_EQ(hit->distance, 4.5f);
        ExpectNear(hit->point, {0, 0, 4.5f});
        ExpectNear(hit->normal, {0, 0, -1});
        // Both boxes must be gone at once, because the next pass puts new ones in the same places.
        DestroyImmediate(nearBox->GetGameObject());
        DestroyImmediate(farBox->GetGameObject());
    }
}

TEST_F(RaycastWorld, IgnoresDisabledCollidersAndInactiveObjects) {
    BoxCollider* disabled = Box("disabled", {0, 0, 2});
    auto* parent = CreateGameObject("parent");
    Box("under inactive parent", {0, 0, 4}, glm::vec3(1.0f), parent->GetTransform());
    BoxCollider* inactive = Box("inactive", {0, 0, 6});
    BoxCollider* back = Box("back", {0, 0, 8});
    disabled->SetEnabled(false);
    parent->SetActive(false);
    inactive->GetGameObject()->SetActive(false);
    // The three boxes at z = 2, 4 and 6 stand in the ray's way, so reaching the one at 8 proves
    // that each was skipped, including the one switched off through its parent.
    EXPECT_EQ(Forward({0, 0, 0})->GetCollider(), back);

    disabled->SetEnabled(true);
    EXPECT_EQ(Forward({0, 0, 0})->GetCollider(), disabled);
    // A template outside the running scene is never hit.
    Scene store("templates", false);
    store.CreateGameObject("template")->AddComponent<BoxCollider>();
    // The ray starts at z = -3 so that a template at the origin would lie ahead of it, nearer than
    // the box at 2. From the origin itself the ray would start inside the template and miss it
    // anyway.
    EXPECT_EQ(Forward({0, 0, -3})->GetCollider(), disabled);
}

TEST_F(RaycastWorld, HitsARotatedBoxOnItsTurnedFace) {
    BoxCollider* box = Box("diamond", {0, 0, 0}, {2, 2, 2});
    box->GetTransform()->SetEulerAngles({0, 45, 0});
    const float r = std::sqrt(0.5f);

    auto hit = Forward({0.5f, 0, -10});
    ASSERT_TRUE(hit);
    // The turned +x face: x - z = sqrt(2) in world space.
    EXPECT_NEAR(hit->point.z, 0.5f - std::sqrt(2.0f), 1e-4f);
    // At x = 0.5 the turned face lies at z = 0.5 - 1.414 = -0.914, about 9.086 from the start at z
    // = -10.
    EXPECT_NEAR(hit->distance, 10.0f + 0.5f - std::sqrt(2.0f), 1e-4f);
    ExpectNear(hit->normal, {r, 0, -r});
    // Past the unturned box's side, still within the turned one's corner.
    EXPECT_TRUE(Forward({1.3f, 0, -10}));
    // The corner of the turned box reaches x = sqrt(2), about 1.414, so 1.3 still hits and 1.5
    // passes by.
    EXPECT_FALSE(Forward({1.5f, 0, -10}));
}

TEST_F(RaycastWorld, FollowsScaledAndTurnedParents) {
    auto* board = CreateGameObject("board")->GetTransform();
    board->SetPosition({10, 0, 0});
    board->SetEulerAngles({0, 90, 0}); // local +z is world +x
    board->SetLocalScale({2, 1, 3});
    BoxCollider* piece = Box("piece", {0, 0, 1}, {1, 1, 1}, board);
    // Raising the centre by half a unit makes the box span y from 0 to 1, which is why a ray at
    // 0.75 hits and one at 1.1 misses.
    piece->SetCenter({0, 0.5f, 0});

    // The piece sits at world (10 + 3, 0, 0); its local x (scaled by 2) runs along world -z.
    auto hit = Physics::Raycast(Ray({13, 0.75f, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider(), piece);
    // The local x size of 1, scaled by 2, spans world z from -1 to 1, so the face is 9 away from z
    // = -10.
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_FALSE(Physics::Raycast(Ray({13, 1.1f, -10}, {0, 0, 1})));
    // The box spans x from 11.5 to 14.5, so 14.6 is just outside and 14.4 just inside.
    EXPECT_FALSE(Physics::Raycast(Ray({14.6f, 0.5f, -10}, {0, 0, 1}))); // scale 3 makes it 3 wide in x
    EXPECT_TRUE(Physics::Raycast(Ray({14.4f, 0.5f, -10}, {0, 0, 1})));

    board->SetLocalScale({0, 1, 3}); // flattened: nothing to hit
    EXPECT_FALSE(Physics::Raycast(Ray({13, 0.75f, -10}, {0, 0, 1})));
}

TEST_F(RaycastWorld, MissesBehindInsideAndBeyondTheLimit) {
    LogCapture log;
    ScopedQuietLog quiet;
    Box("box", {0, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, 1})));      // behind the ray
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1})));       // starts inside
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.0f)); // out of reach
    // The near face is exactly 4.5 away, so the limit is inclusive.
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.5f));  // just in reach
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0})));       // no direction
    // The one warning comes from the ray without a direction; ordinary misses are silent.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // Setting the field directly leaves the direction at length 7. The distance must still be in
    // world units, 4.5, not a multiple of that length.
    Ray unnormalised;
    unnormalised.direction = {0, 0, 7};
    EXPECT_FLOAT_EQ(Physics::Raycast(unnormalised)->distance, 4.5f);
}

TEST_F(RaycastWorld, AHitKeptPastItsColliderReadsAsNoCollider) {
    BoxCollider* box = Box("box", {0, 0, 5});
    auto hit = Forward({0, 0, 0});
    ASSERT_TRUE(hit);
    Destroy(box->GetGameObject());
    EXPECT_EQ(hit->GetCollider(), box); // a queued destroy leaves it standing until the flush
    world.Step();
    // The hit must notice that its collider is gone and return null, not a dangling pointer.
    EXPECT_EQ(hit->GetCollider(), nullptr);
    EXPECT_EQ(hit->GetGameObject(), nullptr);
    EXPECT_FALSE(Forward({0, 0, 0}));
}

TEST_F(RaycastWorld, ManySiblingsUnderSharedParentsAreEachTestedWhereTheyStand) {
    // A turned pivot above a scaled root means a piece's world place depends on its whole chain of
    // parents. Spacing becomes 2 * 1.5 = 3 and pieces 1.5 wide, so a ray down through one centre
    // cannot touch a neighbour.
    auto* pivot = CreateGameObject("pivot")->GetTransform();
    pivot->SetEulerAngles({0, 30, 0});
    auto* root = CreateGameObject("root", pivot)->GetTransform();
    root->SetLocalScale({1.5f, 1.0f, 1.5f});
    root->SetLocalPosition({0, 0, 3});
    std::vector<BoxCollider*> pieces;
    for (int row = 0; row < 4; ++row) {
        auto* slotRow = CreateGameObject("row", root)->GetTransform();
        slotRow->SetLocalPosition({row * 2.0f, 0, 0});
        for (int column = 0; column < 4; ++column) {
            pieces.push_back(Box("piece", {0, 0, column * 2.0f}, glm::vec3(1.0f), slotRow));
        }
    }
    // Disabling one in the middle reorders the list; every piece must still be found by a ray at it.
    pieces[5]->SetEnabled(false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == 5) {
            continue;
        }
        glm::vec3 centre = pieces[i]->GetTransform()->Position();
        auto hit = Physics::Raycast(Ray(centre + glm::vec3(0, 10, 0), {0, -1, 0}));
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->GetCollider(), pieces[i]) << i;
        // Height is unscaled, so the top is 0.5 above the centre and 9.5 below a start 10 up.
        EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    }
}
