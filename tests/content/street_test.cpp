// The block around the board: the car route closes round the ring in short steps on the road, and
// the tree markers stand apart from one another and off the road and the board.
#include "content/city_kit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace skyline::content;

namespace {

// Distance from the middle of the road, which runs round a square of half side RingHalfExtent.
float FromRoadMiddle(glm::vec3 p, int boardSize) {
    const float r = RingHalfExtent(boardSize);
    const float ax = std::abs(p.x), az = std::abs(p.z);
    if (ax <= r && az <= r) {
        return r - std::max(ax, az); // inside the ring
    }
    return glm::length(glm::vec2(std::max(ax - r, 0.0f), std::max(az - r, 0.0f)));
}

} // namespace

TEST(StreetRing, TheCarRouteIsAClosedLoopOnTheRoadForEveryBoardSize) {
    for (int n = 1; n <= skyline::kTallestBlock; ++n) {
        SCOPED_TRACE(n);
        const auto points = WayPointPositions(n);
        ASSERT_GE(points.size(), 24u);
        for (size_t i = 0; i < points.size(); ++i) {
            const glm::vec3 next = points[(i + 1) % points.size()];
            const float step = glm::length(next - points[i]);
            EXPECT_GT(step, 0.2f) << "point " << i;
            EXPECT_LT(step, 1.0f) << "point " << i;
            EXPECT_LT(FromRoadMiddle(points[i], n), kRoadWidth / 2) << "point " << i;
            // Anticlockwise seen from above: the turn from one step to the next never flips sign.
            const glm::vec3 after = points[(i + 2) % points.size()];
            const float turn =
                (next.x - points[i].x) * (after.z - next.z) - (next.z - points[i].z) * (after.x - next.x);
            EXPECT_GE(turn, -1e-4f) << "point " << i;
        }
    }
}

TEST(StreetRing, TreeMarkersStandApartOffTheRoadAndOffTheBoard) {
    for (int n = 1; n <= skyline::kTallestBlock; ++n) {
        SCOPED_TRACE(n);
        const auto markers = TreeMarkerPositions(n);
        ASSERT_GE(markers.size(), 12u);
        for (size_t i = 0; i < markers.size(); ++i) {
            EXPECT_GT(FromRoadMiddle(markers[i], n), kRoadWidth / 2) << "marker " << i;
            EXPECT_GT(std::max(std::abs(markers[i].x), std::abs(markers[i].z)),
                      static_cast<float>(n) / 2 + 0.8f)
                << "marker " << i << " is among the board or its signs";
            for (size_t j = 0; j < i; ++j) {
                EXPECT_GT(glm::length(markers[i] - markers[j]), 0.5f) << i << " and " << j;
            }
        }
    }
}

TEST(StreetRing, DecorationSpotsKeepClearOfTheBoardItsSignsAndTheRoad) {
    for (int n = 1; n <= skyline::kTallestBlock; ++n) {
        SCOPED_TRACE(n);
        const auto spots = DecorationPositions(n);
        ASSERT_EQ(spots.size(), 8u);
        for (const glm::vec3& spot : spots) {
            // Signs stand up to 0.3 past the board's edge plus their own half width.
            EXPECT_GT(std::max(std::abs(spot.x), std::abs(spot.z)), static_cast<float>(n) / 2 + 0.45f);
            EXPECT_GT(FromRoadMiddle(spot, n), kRoadWidth / 2 + 0.3f);
        }
    }
}
