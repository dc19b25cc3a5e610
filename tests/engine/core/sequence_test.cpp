/*
 * Runs coroutines on components in a headless world and checks when they resume, how nested ones
 * interleave and what ends them. The sequences report through pointers to locals of the test, and
 * a counted token shows whether a stopped sequence's own locals were destroyed. Time moves only
 * when a test steps the world, so each resume can be pinned to a frame. StartCoroutine itself
 * already runs the body up to its first wait, which several tests check before any step.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

class Host : public Component {};

// Counts how many of its kind are alive, to prove a stopped sequence's locals were destroyed.
struct LiveToken {
    // Shared by every test in the process, so a test that left a sequence alive would upset the
    // exact counts in the next one.
    static inline int live = 0;
    LiveToken() { ++live; }
    ~LiveToken() { --live; }
};

// Only the pointer is copied into the coroutine frame; the vector must outlive the sequence.
// Recording the game time rather than a flag shows by how much the wait overshot.
Sequence WaitThenMark(double seconds, std::vector<double>* marks) {
    co_await WaitForSeconds(seconds);
    marks->push_back(Time::GameTime());
}

Sequence HoldTokenForever(bool* resumed) {
    // Lives in the coroutine frame. The loop has no exit, so its destructor can run only when the
    // suspended frame is destroyed from outside.
    LiveToken token;
    for (;;) {
        co_await WaitForNextFrame{};
        *resumed = true;
    }
}

Sequence Child(std::vector<std::string>* log) {
    log->push_back("child.begin");
    co_await WaitForSeconds(0.5);
    log->push_back("child.end");
}

Sequence Parent(std::vector<std::string>* log) {
    log->push_back("parent.begin");
    // Nothing after this line runs until the child has finished, so "parent.after" must follow
    // "child.end".
    co_await Child(log);
    log->push_back("parent.after");
}

Sequence ImmediateChild(std::vector<std::string>* log) {
    log->push_back("instant");
    // Makes this function a coroutine although it never waits; without it there would be no
    // Sequence to return.
    co_return;
}

Sequence ParentOfImmediate(std::vector<std::string>* log) {
    co_await ImmediateChild(log);
    log->push_back("parent.same-frame");
}

} // namespace

TEST(Sequence, TwoSecondWaitResumesOnFirstFrameAtOrAfterTwoSeconds) {
    struct Case {
        float delta;
        double expected;
    };
    // The wait ends on a whole frame: steps of 0.3 give 1.8 after six and 2.1 after seven, so it
    // resumes at 2.1, while 0.7 gets there in three. With 0.1 and 1/60 the sum should land on 2.0,
    // and rounding in the added floats must not cost an extra frame. The tolerance of 1e-4 is far
    // below one frame, so being a frame early or late fails.
    for (Case c : {Case{0.1f, 2.0}, Case{0.3f, 2.1}, Case{0.7f, 2.1}, Case{1.0f / 60.0f, 2.0}}) {
        // A new world for each case, because the expected marks are absolute game times counted
        // from zero.
        HeadlessWorld world;
        std::vector<double> marks;
        auto* host = CreateGameObject("host")->AddComponent<Host>();
        host->StartCoroutine(WaitThenMark(2.0, &marks));
        // The smallest delta needs about 120 frames; the cap of 200 ends the loop if the sequence
        // never resumes.
        for (int i = 0; i < 200 && marks.empty(); ++i) {
            world.Step(c.delta);
        }
        ASSERT_EQ(marks.size(), 1u) << "delta " << c.delta;
        EXPECT_NEAR(marks[0], c.expected, 1e-4) << "delta " << c.delta;
    }
}

TEST(Sequence, RunsSynchronouslyToItsFirstWait) {
    HeadlessWorld world;
    std::vector<std::string> log;
    auto* host = CreateGameObject("host")->AddComponent<Host>();
    host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent.begin", "child.begin"}));
    // 0.6 seconds is past the child's 0.5, so the child ends and the parent carries on within this
    // stretch.
    world.StepSeconds(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.after"}));
}

TEST(Sequence, AwaitingAChildThatEndsAtOnceDoesNotSuspend) {
    HeadlessWorld world;
    std::vector<std::string> log;
    auto* host = CreateGameObject("host")->AddComponent<Host>();
    host->StartCoroutine(ParentOfImmediate(&log));
    // No step has been taken, so both entries must have been written inside StartCoroutine.
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "parent.same-frame"}));
}

TEST(Sequence, DeactivatingOrDestroyingTheOwnerStopsItForGoodAndFreesItsLocals) {
    for (bool destroy : {false, true}) {
        HeadlessWorld world;
        auto* go = CreateGameObject("host");
        auto* host = go->AddComponent<Host>();
        bool resumed = false;
        SequenceHandle handle = host->StartCoroutine(HoldTokenForever(&resumed));
        // The sequence has already run to its first wait, so its token exists before any frame.
        EXPECT_EQ(LiveToken::live, 1);
        EXPECT_TRUE(handle.IsRunning());

        if (destroy) {
            Destroy(go);
            // Destroy gets a Step to take effect before the checks below, whereas deactivation is
            // expected to free the locals at once.
            world.Step();
        } else {
            go->SetActive(false);
        }
        EXPECT_EQ(LiveToken::live, 0) << (destroy ? "destroyed" : "deactivated");
        EXPECT_FALSE(handle.IsRunning());
        if (!destroy) {
            go->SetActive(true); // never resumed after reactivation
        }
        // The Step in the destroy case may have resumed the sequence once before its owner went;
        // only what happens from here on counts.
        resumed = false;
        world.StepFrames(3);
        EXPECT_FALSE(resumed);
    }
}

TEST(Sequence, DisablingTheComponentAloneKeepsItRunning) {
    HeadlessWorld world;
    auto* host = CreateGameObject("host")->AddComponent<Host>();
    bool resumed = false;
    host->StartCoroutine(HoldTokenForever(&resumed));
    host->SetEnabled(false);
    world.StepFrames(2);
    EXPECT_TRUE(resumed);
    // Ends the endless sequence while the flag it writes to still exists; that local goes out of
    // scope before the world does.
    host->StopAllCoroutines();
}

TEST(Sequence, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    HeadlessWorld world;
    LogCapture log;
    ScopedQuietLog quiet;
    auto* go = CreateGameObject("asleep");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    bool resumed = false;
    SequenceHandle handle = host->StartCoroutine(HoldTokenForever(&resumed));
    EXPECT_FALSE(handle);
    // A refused start must leave no coroutine frame behind with live locals in it.
    EXPECT_EQ(LiveToken::live, 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "asleep"), 1);
}

TEST(Sequence, WaitUntilResumesOnTheFrameTheConditionHolds) {
    HeadlessWorld world;
    auto* host = CreateGameObject("host")->AddComponent<Host>();
    int counter = 0;
    long resumedAt = -1;
    // The pointers are passed as parameters because those are copied into the coroutine frame,
    // while captures would stay in the lambda object.
    auto seq = [](int* c, long* at) -> Sequence {
        co_await WaitUntil{[c] { return *c >= 3; }};
        *at = Time::FrameCount();
    };
    host->StartCoroutine(seq(&counter, &resumedAt));
    for (int i = 0; i < 6; ++i) {
        // Raised before each Step, so the counter reaches 3 ahead of the third frame, and the
        // sequence must resume in that very frame, not in the fourth.
        ++counter;
        world.Step();
    }
    EXPECT_EQ(resumedAt, 3);
}

TEST(Sequence, StoppingItselfFromInsideEndsAtItsNextWait) {
    HeadlessWorld world;
    auto* go = CreateGameObject("host");
    auto* host = go->AddComponent<Host>();
    std::vector<std::string> log;
    auto seq = [](GameObject* self, std::vector<std::string>* log) -> Sequence {
        // Moves the deactivation into a later frame, so that the sequence is stopped by its own
        // code while it is being resumed.
        co_await WaitForNextFrame{};
        self->SetActive(false);
        // Still runs: a running coroutine can't be destroyed under its own feet, so the stop takes
        // effect at the wait below.
        log->push_back("after deactivation");
        co_await WaitForNextFrame{};
        log->push_back("never");
    };
    host->StartCoroutine(seq(go, &log));
    world.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after deactivation"}));
}
