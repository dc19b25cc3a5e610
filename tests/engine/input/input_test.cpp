/*
 * Feeds mouse and finger events into the engine's input state and checks what game code reads back
 * through Input. Some tests go through a headless world, where a Step turns the events given since
 * the last one into a frame. Others call InputState directly and open each frame themselves with
 * BeginFrame, which ends the previous frame's edges and movement. That state is shared by the
 * process, so the direct tests reset it before and after.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ButtonReading {
    bool down, held, up;
    friend bool operator==(const ButtonReading&, const ButtonReading&) = default;
};

ButtonReading Read(int button = 0) {
    return {Input::GetMouseButtonDown(button), Input::GetMouseButton(button),
            Input::GetMouseButtonUp(button)};
}

// Drives InputState directly, frame by frame, the way a backend does.
class InputStateTest : public testing::Test {
protected:
    void SetUp() override { InputState::Reset(); }
    void TearDown() override { InputState::Reset(); }
};

} // namespace

TEST(Input, ButtonEdgesLastOneFrameAndHeldLastsUntilRelease) {
    HeadlessWorld world;
    std::vector<ButtonReading> seen;
    // Takes one reading per Step, inside the frame and just after its input has been applied,
    // which is when game code would see it.
    world.GetRuntime().AddHook(FramePhase::AfterInput, [&] { seen.push_back(Read()); });

    world.PointerDown({10, 10});
    world.Step();
    world.Step();
    world.PointerUp();
    world.Step();
    world.Step();
    // A press and release inside one frame: both edges, never held.
    world.PointerDown({10, 10});
    // The release does not wait for the next frame here, so the reading is down and up together
    // with held already false.
    world.PointerUp();
    world.Step();

    EXPECT_EQ(seen, (std::vector<ButtonReading>{{true, true, false},
                                                {false, true, false},
                                                {false, false, true},
                                                {false, false, false},
                                                {true, false, true}}));
}

TEST(Input, MouseAxesAreLastFrameMovementInTenthsOfAPixelWithYUp) {
    HeadlessWorld world;
    world.PointerMove({100, 100});
    // Settles the starting position, so that the next frame's movement is measured from (100,
    // 100).
    world.Step();
    world.PointerMove({130, 80});
    world.PointerMove({150, 60}); // several moves in one frame add up
    // The frame's total movement is (50, -40), and a tenth of it gives 5 and -4.
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -4.0f);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(150, 60));
    world.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

TEST(Input, UnknownAxisReadsZeroWithOneWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    EXPECT_EQ(Input::GetAxis("Horizontal wobble"), 0.0f);
    // The second read repeats the zero but must not repeat the warning.
    EXPECT_EQ(Input::GetAxis("Horizontal wobble"), 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Horizontal wobble"), 1);
}

TEST_F(InputStateTest, ButtonOutsideTheThreeReadsFalseWithOneWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    InputState::BeginFrame();
    InputState::PressButton(7);
    // Read asks three questions about button 7, and the press came before them, yet only one
    // warning may be logged for that number.
    EXPECT_EQ(Read(7), (ButtonReading{false, false, false}));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "no pointer button 7"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "no pointer button -1"), 1);
}

TEST_F(InputStateTest, FirstFingerIsButtonZeroAndOtherFingersAreIgnored) {
    InputState::BeginFrame();
    InputState::FingerDown(11, {200, 300});
    EXPECT_EQ(Read(), (ButtonReading{true, true, false}));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(200, 300));

    InputState::BeginFrame();
    // Finger 11 is still down, so nothing finger 12 does may move the pointer or cause an edge.
    InputState::FingerDown(12, {900, 900});
    InputState::FingerMove(12, {950, 950});
    InputState::FingerUp(12);
    EXPECT_EQ(Read(), (ButtonReading{false, true, false}));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(200, 300));

    InputState::BeginFrame();
    InputState::FingerUp(11);
    EXPECT_EQ(Read(), (ButtonReading{false, false, true}));

    // Once the first finger has lifted, the next one to land takes over.
    InputState::BeginFrame();
    // Having been ignored earlier does not count against finger 12; what matters is that no finger
    // is being followed when it lands.
    InputState::FingerDown(12, {500, 500});
    EXPECT_EQ(Read(), (ButtonReading{true, true, false}));
}

TEST_F(InputStateTest, AFingerLandingFarAwayIsNotADrag) {
    InputState::BeginFrame();
    InputState::SetPointerPosition({100, 100});
    InputState::BeginFrame();
    // Landing moves the pointer by (800, 1900), which would read as 80 and 190 on the axes if it
    // counted as movement.
    InputState::FingerDown(1, {900, 2000});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    // Movement after landing, within the same frame, still counts.
    InputState::FingerMove(1, {910, 1990});
    // Only the (10, -10) moved since landing counts.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
}
