/*
 * Checks generated shapes by their geometry rather than by stored vertex lists, then the rules of
 * the mesh container itself. One helper proves a surface has no holes by pairing its edges, the
 * other proves that faces and normals point away from an inner point. Both are run on the closed
 * shapes and on combined parts; open shapes have a border, so their facing is tested separately.
 * The container tests cover refused data, the revision counter and recalculated normals.
 */
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <map>
#include <tuple>

using namespace engine;

namespace {

using Key = std::tuple<long, long, long>;

// Rounds to steps of 1/10000, so 0.5 becomes 5000. Corners that are stored several times, with
// different normals or UVs, then give the same key despite small rounding differences, and edges
// can be matched across faces.
Key Quantised(glm::vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Closed and consistently wound: every edge, taken by position, is used once in each direction.
void ExpectClosed(const Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> directed;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            // The corner after the last wraps to the first, so indices 0, 1, 2 give the edges 0-1,
            // 1-2 and 2-0. Direction is kept because two neighbours wound the same way cross their
            // common edge in opposite directions.
            ++directed[{Quantised(v[t[i + e]]), Quantised(v[t[i + (e + 1) % 3]])}];
        }
    }
    int faults = 0;
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        // A missing reverse means a hole or a flipped neighbour; a count above one means doubled
        // faces or more than two faces on an edge.
        if (count != 1 || reverse == directed.end() || reverse->second != 1) {
            ++faults;
        }
    }
    EXPECT_EQ(faults, 0) << "edges used other than once each way";
}

// Every triangle winds counter-clockwise seen from outside (`centre` lies inside a convex shape)
// and agrees with its vertex normals, which are unit length.
void ExpectOutwardFaces(const Mesh& mesh, glm::vec3 centre) {
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& t = mesh.Triangles();
    ASSERT_EQ(n.size(), v.size());
    int inward = 0;
    int disagreeing = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // For counter-clockwise corners the cross product points to the viewer. It isn't
        // normalised since only the sign of the dot products matters; a triangle without area
        // gives zero and is counted as a failure by both tests below.
        glm::vec3 face = glm::cross(b - a, c - a);
        // Compares the face direction with the line from the centre to the middle of the triangle,
        // which is reliable only for a convex shape around that centre.
        inward += glm::dot(face, (a + b + c) / 3.0f - centre) <= 0.0f;
        for (int k = 0; k < 3; ++k) {
            disagreeing += glm::dot(face, n[t[i + k]]) <= 0.0f;
        }
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(disagreeing, 0);
    for (glm::vec3 normal : n) {
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    }
}

// The expected size is the full extent along each axis, so a cylinder of radius 0.5 and height 2
// is listed as {1, 2, 1}. Flat shapes have a zero extent and are not closed.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 size;
    bool closed;
};

} // namespace

TEST(MeshShapes, AreCentredSizedAndWoundOutwards) {
    const ShapeCase cases[] = {
        {"box",
         [] {
             return meshes::Box({1, 2, 3});
         },
         {1, 2, 3},
         true},
        {"bevelled box",
         [] {
             return meshes::BevelledBox({2, 1, 1}, 0.2f);
         },
         {2, 1, 1},
         true},
        {"cylinder", [] { return meshes::Cylinder(0.5f, 2.0f, 16); }, {1, 2, 1}, true},
        {"cone", [] { return meshes::Cone(1.0f, 3.0f, 12); }, {2, 3, 2}, true},
        {"sphere", [] { return meshes::Sphere(1.5f, 20, 10); }, {3, 3, 3}, true},
        {"plane",
         [] {
             return meshes::Plane({4, 2}, 3);
         },
         {4, 0, 2},
         false},
        {"quad",
         [] {
             return meshes::Quad({2, 1});
         },
         {2, 1, 0},
         false},
    };
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        auto mesh = shape.make();
        ASSERT_GT(mesh->TriangleCount(), 0);
        Bounds b = mesh->GetBounds();
        // A box centred on the origin together with the right size fixes both of its corners.
        EXPECT_NEAR(glm::length(b.Center()), 0.0f, 1e-4f);
        EXPECT_NEAR(b.Size().x, shape.size.x, 1e-4f);
        EXPECT_NEAR(b.Size().y, shape.size.y, 1e-4f);
        EXPECT_NEAR(b.Size().z, shape.size.z, 1e-4f);
        EXPECT_EQ(mesh->Uvs().size(), mesh->Vertices().size());
        for (glm::vec2 uv : mesh->Uvs()) {
            EXPECT_TRUE(uv.x >= -1e-4f && uv.x <= 1.0001f && uv.y >= -1e-4f && uv.y <= 1.0001f);
        }
        if (shape.closed) {
            ExpectClosed(*mesh);
            ExpectOutwardFaces(*mesh, glm::vec3(0.0f));
        }
    }
}

TEST(MeshShapes, OpenShapesFaceTheWayTheySay) {
    // Takes the direction from the first triangle alone, which is enough for a flat shape if its
    // triangles are wound alike.
    auto facing = [](const Mesh& mesh) {
        const auto& v = mesh.Vertices();
        const auto& t = mesh.Triangles();
        return glm::normalize(glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]));
    };
    EXPECT_EQ(facing(*meshes::Plane({1, 1})), glm::vec3(0, 1, 0));
    EXPECT_EQ(facing(*meshes::Quad({1, 1})), glm::vec3(0, 0, -1));
}

TEST(MeshShapes, UnsoundSizesAreRaisedWithAWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto cylinder = meshes::Cylinder(-1.0f, 1.0f, 1);
    auto bevelled = meshes::BevelledBox({1, 1, 1}, 5.0f);
    // The negative radius, the single segment and the bevel too large for its box each give one
    // warning, and both shapes are still built.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(cylinder->TriangleCount(), 3 * 4); // three segments: side quads and two caps each
    ExpectClosed(*bevelled);
    EXPECT_NEAR(bevelled->GetBounds().Size().x, 1.0f, 1e-4f);
}

TEST(MeshShapes, CombinedPartsKeepFacesOutwardEvenWhenMirrored) {
    auto box = meshes::Box({1, 1, 1});
    auto bare = Mesh::Create("bare");
    bare->SetVertices(box->Vertices());
    bare->SetTriangles(box->Triangles()); // no normals: the combination makes smooth ones
    // The parts stand apart, so no edge of one can match an edge of another by position. Scaling x
    // by -1 mirrors the second box and would turn its faces inward unless the combination reverses
    // their winding.
    const meshes::MeshPart parts[] = {
        {box, glm::translate(glm::mat4(1.0f), {-2, 0, 0})},
        {box, glm::scale(glm::translate(glm::mat4(1.0f), {2, 0, 0}), {-1, 2, 1})},
        {bare, glm::translate(glm::mat4(1.0f), {0, 5, 0})},
    };
    auto combined = meshes::Combine(parts);
    ASSERT_EQ(combined->VertexCount(), 3 * box->VertexCount());
    ExpectClosed(*combined);

    // Cuts one part out again, relying on parts being appended in order and on a box having 24
    // vertices (four for each of six faces) and 36 indices.
    auto part = [&](int index) {
        auto piece = Mesh::Create();
        std::vector<glm::vec3> v(combined->Vertices().begin() + index * 24,
                                 combined->Vertices().begin() + (index + 1) * 24);
        std::vector<glm::vec3> n(combined->Normals().begin() + index * 24,
                                 combined->Normals().begin() + (index + 1) * 24);
        std::vector<uint32_t> t(combined->Triangles().begin() + index * 36,
                                combined->Triangles().begin() + (index + 1) * 36);
        for (uint32_t& i : t) {
            // Indices in the combined mesh count from its first vertex; for part 1, index 24
            // becomes 0 again.
            i -= static_cast<uint32_t>(index * 24);
        }
        piece->Set(v, n, {}, t);
        return piece;
    };
    // Each part is tested around its own middle, as the combined mesh is not convex.
    ExpectOutwardFaces(*part(0), {-2, 0, 0});
    ExpectOutwardFaces(*part(1), {2, 0, 0});
    ExpectOutwardFaces(*part(2), {0, 5, 0});
}

TEST(Mesh, RefusesDataThatDoesNotFitItsVertices) {
    LogCapture log;
    ScopedQuietLog quiet;
    Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    const uint32_t revision = mesh.Revision();

    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    mesh.SetNormals({{0, 0, 1}});
    mesh.SetUvs({{0, 0}, {1, 1}});
    // The five refusals are an index past the last vertex, an incomplete triangle, one normal for
    // three vertices, two UVs for three vertices, and a whole set whose index 1 has no vertex.
    // None may alter the triangles or the revision.
    EXPECT_FALSE(mesh.Set({{0, 0, 0}}, {}, {}, {0, 0, 1}));
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_EQ(mesh.Triangles(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.Revision(), revision);

    // Unlike the refused calls, this one is accepted: the triangles that no longer fit are dropped
    // with a warning, and the revision moves.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}}); // the triangle's third vertex is gone
    EXPECT_EQ(mesh.TriangleCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_GT(mesh.Revision(), revision);
}

TEST(Mesh, RecalculatedNormalsAreAreaWeightedMeans) {
    Mesh mesh;
    // Two triangles sharing vertex 0: a large one facing +z and a small one facing +x.
    mesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, -1}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 3, 4});
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.Normals()[1], glm::vec3(0, 0, 1));
    EXPECT_EQ(mesh.Normals()[3], glm::vec3(1, 0, 0));
    glm::vec3 shared = mesh.Normals()[0];
    // The cross products are (0, 0, 4) and (1, 0, 0), twice each area, so their sum has z / x = 4.
    // Scaling it to unit length keeps that ratio.
    EXPECT_NEAR(shared.z / shared.x, 4.0f, 1e-4f); // area 2 against area 0.5
}
