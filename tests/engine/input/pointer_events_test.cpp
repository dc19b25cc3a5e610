// A platform's pointer events into the runtime's input, a frame at a time: what belongs to a frame.
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// Values copied out of Input after one frame's events, since the next BeginFrame changes what
// Input reports.
struct Frame {
    bool down, held, up;
    glm::vec2 position;
};

// Applies the events frame after frame, as a backend's polling does, until none is left.
std::vector<Frame> Frames(std::vector<PointerEvent> events) {
    InputState::Reset();
    std::vector<Frame> frames;
    // The guard ends the loop after ten frames if events stop being consumed, so the test fails on
    // the frame count instead of hanging.
    for (int guard = 0; !events.empty() && guard < 10; ++guard) {
        InputState::BeginFrame();
        // ApplyPointerFrame returns how many events from the front it used; the rest stay queued
        // for the next frame.
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(ApplyPointerFrame(events)));
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::MousePosition()});
    }
    InputState::Reset();
    return frames;
}

TEST(PointerEvents, AQuickTapIsSpreadOverTwoFramesForMouseAndFinger) {
    for (const auto& [press, release] :
         {std::pair{Kind::Press, Kind::Release}, {Kind::FingerDown, Kind::FingerUp}}) {
        // The first frame takes the press alone. The second takes the release and the move, so it
        // ends at (50, 60) and not at the release's (12, 22).
        const auto frames =
            Frames({{press, 0, 7, {10, 20}}, {release, 0, 7, {12, 22}}, {Kind::Move, 0, 0, {50, 60}}});
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_TRUE(frames[0].down && frames[0].held && !frames[0].up);
        EXPECT_EQ(frames[0].position, glm::vec2(10, 20));
        EXPECT_TRUE(frames[1].up && !frames[1].held) << "the release waits, with what came after it";
        EXPECT_EQ(frames[1].position, glm::vec2(50, 60));
    }
}

TEST(PointerEvents, AReleaseOfAnEarlierPressAndMovesAllBelongToTheFrame) {
    InputState::Reset();
    InputState::BeginFrame();
    const std::vector<PointerEvent> first{{Kind::Press, 0, 0, {1, 1}}};
    ASSERT_EQ(ApplyPointerFrame(first), 1u);
    InputState::BeginFrame();
    const std::vector<PointerEvent> next{{Kind::Move, 0, 0, {5, 5}},
                                         {Kind::Release, 0, 0, {6, 6}},
                                         {Kind::Press, 0, 0, {7, 7}},
                                         {Kind::Release, 0, 0, {8, 8}}};
    // The first release ends a press from the frame before, so it may share this frame with the
    // new press. That is why up and down both read true below, with the position left at the
    // press, (7, 7).
    EXPECT_EQ(ApplyPointerFrame(next), 3u) << "only the second release, of a press in this frame, waits";
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(7, 7));
    InputState::Reset();
}

TEST(PointerEvents, APressStartsWhereItHappensSoTheWayThereIsNoDrag) {
    InputState::Reset();
    // Plays one frame and returns the mouse movement it reports. Input state carries over between
    // calls, so their order matters.
    const auto frame = [](std::vector<PointerEvent> events) {
        InputState::BeginFrame();
        ApplyPointerFrame(events);
        return glm::vec2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    };
    frame({{Kind::Move, 0, 0, {0, 0}}});
    EXPECT_EQ(frame({{Kind::Move, 0, 0, {40, 0}}, {Kind::Press, 0, 0, {40, 0}}}), glm::vec2(0, 0))
        << "moved, then pressed, in one frame";
    // From the press at (40, 0) to (60, 10) is 20 and 10 pixels, read as 2 and 1: ten pixels make
    // one axis unit.
    EXPECT_EQ(frame({{Kind::Move, 0, 0, {60, 10}}}), glm::vec2(2, 1)) << "the drag counts from the press";
    EXPECT_EQ(frame({{Kind::Move, 0, 0, {70, 10}}, {Kind::Press, 1, 0, {70, 10}}}), glm::vec2(1, 0))
        << "a second button pressed during the drag keeps its movement";
    InputState::Reset();
}

} // namespace
} // namespace engine
