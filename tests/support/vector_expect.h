// Component-wise closeness of vectors, for tests of placement and projection.
#pragma once

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace testing_support {

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace testing_support
