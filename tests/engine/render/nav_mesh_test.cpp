/*
 * Checks that a navigation triangulation can be stored and read back while a world exists, that
 * bad data never replaces it, and that the next world starts without it.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/render/nav_mesh.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NavMesh, KeepsTheTriangulationContentSetsForItsRuntimeOnly) {
    {
        HeadlessWorld world;
        EXPECT_TRUE(NavMesh::CalculateTriangulation().indices.empty());
        ASSERT_TRUE(
            NavMesh::SetTriangulation({{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {0, 1, 2, 2, 1, 3}}));
        NavMeshTriangulation t = NavMesh::CalculateTriangulation();
        EXPECT_EQ(t.vertices.size(), 4u);
        EXPECT_EQ(t.indices, (std::vector<int>{0, 1, 2, 2, 1, 3}));

        LogCapture log;
        ScopedQuietLog quiet;
        // Refused in turn: an incomplete triangle, an index equal to the vertex count and a
        // negative index. The six earlier indices must survive all three.
        EXPECT_FALSE(NavMesh::SetTriangulation({{{0, 0, 0}}, {0, 0}}));
        EXPECT_FALSE(NavMesh::SetTriangulation({{{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}}));
        EXPECT_FALSE(NavMesh::SetTriangulation({{{0, 0, 0}, {1, 0, 0}}, {0, 1, -1}}));
        EXPECT_EQ(log.Count(LogLevel::Error), 3);
        EXPECT_EQ(NavMesh::CalculateTriangulation().indices.size(), 6u);
    }
    HeadlessWorld next;
    EXPECT_TRUE(NavMesh::CalculateTriangulation().vertices.empty());
}
