/*
 * Checks how pieces are copied, put away and handed out again. A pool copies its template when it
 * has nothing stored, keeps returned pieces under a holder object, and hands those back before
 * making new ones. The manager keeps one pool per type, makes the holders itself and has to be
 * told of a type through CreatePool before Get or Store can use it. Templates live in a scene of
 * their own, apart from the active scene where copies and holders appear, which lets the tests
 * look at the active scene's roots or destroy the templates without touching the copies.
 */
#include "game/flow/object_pool.h"
#include "game/flow/object_pool_mgr.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

#include <gtest/gtest.h>

using namespace skyline;

namespace {

// A template store with one piece template placed off the origin, so a copy that keeps the
// template's placement shows.
struct PoolWorld {
    // `store` has to be declared before `block`, whose initialiser creates an object in it.
    engine::HeadlessWorld world;
    engine::Scene store{"templates", false};
    engine::GameObject* block = MakeTemplate("Block");

    engine::GameObject* MakeTemplate(const std::string& name) {
        engine::GameObject* t = store.CreateGameObject(name);
        t->GetTransform()->SetLocalPosition({3, 4, 5});
        t->GetTransform()->SetLocalEulerAngles({0, 45, 0});
        t->GetTransform()->SetLocalScale({2, 2, 2});
        return t;
    }
};

// The dot product of two unit quaternions is 1 when they are equal. A copy that kept the
// template's 45 degree turn would give cos(22.5°), about 0.924, and fail. Scale is left out
// because pieces are meant to keep theirs.
void ExpectAtLocalOrigin(const engine::GameObject* obj) {
    const engine::Transform* t = obj->GetTransform();
    EXPECT_EQ(t->LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(glm::dot(t->LocalRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f) << "no local rotation";
}

} // namespace

TEST(ObjectPool, AnEmptyPoolCopiesTheTemplateToTheOriginAndHandsBackWhatWasStored) {
    PoolWorld w;
    engine::GameObject* holder = engine::CreateGameObject("holder");
    // The holder is switched off so that whatever is stored under it disappears from view without
    // its own flag being touched.
    holder->SetActive(false);
    ObjectPool pool(holder->GetTransform(), w.block);

    engine::GameObject* first = pool.Get(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Block(Clone)");
    // The copy belongs to the active scene although its template sits in `store`. Otherwise it
    // would share the fate of the template's scene.
    EXPECT_EQ(first->GetScene(), &engine::Runtime::Current().Scenes().ActiveScene());
    EXPECT_EQ(first->GetTransform()->Parent(), nullptr);
    ExpectAtLocalOrigin(first);

    pool.Store(first);
    EXPECT_EQ(first->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_TRUE(first->ActiveSelf()) << "hidden by the holder, not by its own flag";
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(pool.Get(nullptr), first);
}

// The pool works as a queue. After a, b and c are stored, the first Get gives a; b is then
// destroyed while still queued, so the next Get passes over it to c; the queue is now empty and
// the last Get makes a new copy.
TEST(ObjectPool, HandsOutTheLongestStoredFirstAndSkipsDestroyedOnes) {
    PoolWorld w;
    engine::GameObject* holder = engine::CreateGameObject("holder");
    ObjectPool pool(holder->GetTransform(), w.block);
    engine::GameObject* a = pool.Get(nullptr);
    engine::GameObject* b = pool.Get(nullptr);
    engine::GameObject* c = pool.Get(nullptr);
    ASSERT_NE(a, b);
    pool.Store(a);
    pool.Store(b);
    pool.Store(c);

    EXPECT_EQ(pool.Get(nullptr), a);
    engine::Destroy(b);
    // Destroy() takes effect with the frame, so a step is needed before the pool can find b gone.
    w.world.Step();
    EXPECT_EQ(pool.Get(nullptr), c) << "the destroyed one is dropped, not handed out";
    engine::GameObject* fresh = pool.Get(nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, c);
}

// The slot is moved, turned and shrunk, so a piece placed in world terms would show other local
// values. Position and rotation go to zero, while the local scale stays at the template's 2. Under
// a slot of scale 0.5 the piece is thus drawn at 2 x 0.5 = 1.
TEST(ObjectPool, PlacesAPieceAtTheParentsOriginKeepingItsLocalScale) {
    PoolWorld w;
    engine::GameObject* holder = engine::CreateGameObject("holder");
    engine::GameObject* slot = engine::CreateGameObject("slot");
    slot->GetTransform()->SetLocalPosition({7, 0, -1});
    slot->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    slot->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    ObjectPool pool(holder->GetTransform(), w.block);

    engine::GameObject* piece = pool.Get(slot->GetTransform());
    EXPECT_EQ(piece->GetTransform()->Parent(), slot->GetTransform());
    ExpectAtLocalOrigin(piece);
    EXPECT_EQ(piece->GetTransform()->LocalScale(), glm::vec3(2.0f));

    // Taken again without a parent, a stored piece stays under the holder, at its origin.
    piece->GetTransform()->SetLocalPosition({1, 1, 1});
    pool.Store(piece);
    // A null parent means "leave it where it is" for a stored piece, but "no parent" for a new
    // copy, as the first test shows. With a hidden holder, the caller has to move such a piece
    // before it can be seen.
    EXPECT_EQ(pool.Get(nullptr), piece);
    EXPECT_EQ(piece->GetTransform()->Parent(), holder->GetTransform());
    ExpectAtLocalOrigin(piece);
}

TEST(ObjectPool, AnEmptyPoolWhoseTemplateIsGoneHandsOutNothing) {
    engine::HeadlessWorld world;
    engine::GameObject* holder = engine::CreateGameObject("holder");
    engine::GameObject* piece;
    {
        engine::Scene store("templates", false);
        ObjectPool pool(holder->GetTransform(), store.CreateGameObject("Gone"));
        piece = pool.Get(nullptr);
        pool.Store(piece);
        // Destroys the template alone: the piece was copied into the active scene and lives on
        // under its holder.
        store.DestroyAll();
        EXPECT_EQ(pool.Get(nullptr), piece) << "stored pieces still serve";

        engine::ScopedQuietLog quiet;
        engine::LogCapture log;
        // The Get above took the last stored piece, so now a copy would be needed and there is
        // nothing to copy. The caller gets null and one error is logged.
        EXPECT_EQ(pool.Get(nullptr), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST(ObjectPoolMgr, MakesOneHiddenHolderPerTypeAndKeepsTheFirstTemplate) {
    PoolWorld w;
    engine::GameObject* other = w.store.CreateGameObject("Other");
    ObjectPoolMgr mgr;
    mgr.CreatePool(PoolType::Building0, w.block);
    mgr.CreatePool(PoolType::Building1, w.block);
    mgr.CreatePool(PoolType::Building1, other);

    std::vector<std::string> holders;
    // Has to run before the first Get: a piece taken without a parent is itself an active root and
    // would break both the name list and the check that the roots are hidden.
    for (engine::GameObject* root : engine::Runtime::Current().Scenes().ActiveScene().RootObjects()) {
        holders.push_back(root->Name());
        EXPECT_FALSE(root->ActiveSelf()) << root->Name();
    }
    EXPECT_EQ(holders, (std::vector<std::string>{"Building0_recycle", "Building1_recycle"}));

    engine::GameObject* piece = mgr.Get(PoolType::Building1, nullptr);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Name(), "Block(Clone)") << "the second template for a type is ignored";
    mgr.Store(PoolType::Building1, piece);
    EXPECT_EQ(piece->GetTransform()->Parent()->GetGameObject()->Name(), "Building1_recycle");
}

TEST(ObjectPoolMgr, AMissingPoolLogsItsNameAndAClearedManagerStartsOver) {
    PoolWorld w;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    ObjectPoolMgr mgr;
    mgr.CreatePool(PoolType::Building2, w.block);
    engine::GameObject* piece = mgr.Get(PoolType::Building2, nullptr);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(mgr.Get(PoolType::Building3, nullptr), nullptr);
    // Exactly one line: creating the pool and taking a piece from it log nothing, so the message
    // belongs to the missing Building3.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "对象池未初始化: Building3");

    // Clear() forgets the pools but does not destroy their holders, which is why two holders of
    // the same name are counted at the end.
    mgr.Clear();
    EXPECT_EQ(mgr.Get(PoolType::Building2, nullptr), nullptr);
    EXPECT_EQ(log.Lines().back().text, "对象池未初始化: Building2");

    mgr.CreatePool(PoolType::Building2, w.block);
    engine::GameObject* again = mgr.Get(PoolType::Building2, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, piece) << "a new pool starts empty";
    int holders = 0;
    for (engine::GameObject* root : engine::Runtime::Current().Scenes().ActiveScene().RootObjects()) {
        holders += root->Name() == "Building2_recycle" ? 1 : 0;
    }
    EXPECT_EQ(holders, 2) << "the new pool has a holder of its own; the old one is left alone";
}

TEST(ObjectPoolMgr, StoringIntoAMissingPoolRemovesThePiece) {
    PoolWorld w;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    ObjectPoolMgr mgr;
    engine::GameObject* loose = engine::CreateGameObject("loose");
    // The handle turns false when its object is destroyed. The raw pointer could not show that and
    // must not be used after the step.
    engine::Ref<engine::GameObject> handle(loose);
    // With no pool to take it, the piece would otherwise stay in the scene with nobody to return
    // it to, so Store destroys it as well as logging the error.
    mgr.Store(PoolType::Building4, loose);
    w.world.Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains("对象池未初始化: Building4"));
}

TEST(PoolType, NamesItsMembersAndNumbersAnythingElse) {
    EXPECT_EQ(ToString(PoolType::Building0), "Building0");
    EXPECT_EQ(ToString(PoolType::Building6), "Building6");
    // The named members run from 0 to 6, so 7 and -1 lie just outside on either side and come back
    // as plain numbers.
    EXPECT_EQ(ToString(static_cast<PoolType>(7)), "7");
    EXPECT_EQ(ToString(static_cast<PoolType>(-1)), "-1");
}
