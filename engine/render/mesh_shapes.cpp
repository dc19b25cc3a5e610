/*
 * Builds solids and flat shapes, and merges placed meshes into one. Each shape raises its measures
 * to sound minimums, adds vertices to a local MeshBuilder and lets the facing helpers settle the
 * winding from an outward direction, so quad corners here need only go round the face. Sphere and
 * Plane share vertices across their grid, while the other shapes give each face or segment its
 * own. Combine works on finished meshes and writes the arrays itself, so it has to look after
 * winding and normals on its own.
 */
#include "engine/render/mesh_shapes.h"

#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::meshes {
namespace {

// The floor for lengths: a box side of 0 becomes 0.0001, which keeps the half sizes that
// ProjectedUv divides by above zero.
constexpr float kSmallest = 1e-4f;

// A measure below `least` (NaN included) is raised to it, with one warning line.
template <class T> T AtLeast(T value, T least, const char* what, const char* shape) {
    // Asked this way round because every comparison with NaN is false; a test for value < least
    // would let NaN through.
    if (value >= least) {
        return value;
    }
    LogWarning(std::string("RENDER: ") + shape + " " + what + " " + std::to_string(value) + " raised to " +
               std::to_string(least));
    return least;
}

float Positive(float value, const char* what, const char* shape) {
    return AtLeast(value, kSmallest, what, shape);
}

glm::vec3 Positive(glm::vec3 size, const char* shape) {
    return {Positive(size.x, "width", shape), Positive(size.y, "height", shape),
            Positive(size.z, "depth", shape)};
}

// The outward direction at fraction t of the way round a ring about the y axis.
glm::vec3 RingDirection(float t) {
    // Fraction 0 is +x and 0.25 is +z.
    const float angle = t * glm::two_pi<float>();
    return {std::cos(angle), 0, std::sin(angle)};
}

// One wedge of a flat cap at height side * h, between ring directions d0 and d1, facing along side
// (up for +1, down for -1); its uvs map the disc onto the unit square.
void AddCapWedge(MeshBuilder& b, glm::vec3 d0, glm::vec3 d1, float radius, float h, float side) {
    const glm::vec3 n(0, side, 0);
    // The normal already carries the sign, so n * h puts the rim at the same height as side * h
    // does the centre. In the uvs, direction +x lands on (1, 0.5) and +z on (0.5, 1).
    const uint32_t centre = b.AddVertex({0, side * h, 0}, n, {0.5f, 0.5f});
    const uint32_t r0 = b.AddVertex(d0 * radius + n * h, n, {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f});
    const uint32_t r1 = b.AddVertex(d1 * radius + n * h, n, {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f});
    b.AddFacingTriangle({centre, r0, r1}, n);
}

// The two axes that span a face looking along `normal` (an axis), with u x v = normal, so the
// corners c - u - v, c + u - v, c + u + v, c - u + v run counter-clockwise seen from outside.
void FaceAxes(glm::vec3 normal, glm::vec3& u, glm::vec3& v) {
    // Faces looking up or down take z as v, because the cross product of y with itself would be
    // zero. For normal +x, v is +y and u is -z.
    v = std::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    u = glm::cross(v, normal);
}

// Box projection: the two coordinates across the dominant axis of the normal, as 0..1 over the size.
glm::vec2 ProjectedUv(glm::vec3 p, glm::vec3 normal, glm::vec3 half) {
    glm::vec3 a = glm::abs(normal);
    glm::vec3 u;
    glm::vec3 v;
    // Ties go to x, then y: a bevel strip with normal (0.71, 0.71, 0) is projected as if it were
    // part of the x face.
    glm::vec3 axis = a.x >= a.y && a.x >= a.z ? glm::vec3(glm::sign(normal.x), 0, 0)
                     : a.y >= a.z             ? glm::vec3(0, glm::sign(normal.y), 0)
                                              : glm::vec3(0, 0, glm::sign(normal.z));
    FaceAxes(axis, u, v);
    // Maps -half..+half onto 0..1: a coordinate of -1 with a half size of 2 gives 0.25. The abs
    // keeps the divisor positive when u points down an axis; without it the uv would come out
    // mirrored.
    return {glm::dot(p, u) / (2.0f * glm::dot(glm::abs(u), half)) + 0.5f,
            glm::dot(p, v) / (2.0f * glm::dot(glm::abs(v), half)) + 0.5f};
}

const glm::vec3 kFaceNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

} // namespace

std::shared_ptr<Mesh> Box(glm::vec3 size) {
    glm::vec3 half = Positive(size, "box") * 0.5f;
    MeshBuilder b;
    for (glm::vec3 n : kFaceNormals) {
        glm::vec3 u;
        glm::vec3 v;
        FaceAxes(n, u, v);
        // Only one component of n is non-zero, so this is the centre of the face. For size (2, 4,
        // 6) and normal +x, c is (1, 0, 0), u becomes (0, 0, -3) and v (0, 2, 0).
        glm::vec3 c = n * half;
        u *= half;
        v *= half;
        b.AddFlatQuad({c - u - v, c + u - v, c + u + v, c - u + v}, n, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    }
    return b.Build("Box");
}

std::shared_ptr<Mesh> BevelledBox(glm::vec3 size, float bevel) {
    glm::vec3 half = Positive(size, "bevelled box") * 0.5f;
    float most = std::min({half.x, half.y, half.z});
    // Negated so that NaN fails it too. NaN is replaced before the clamp, which would hand it back
    // unchanged. A box of 2 by 4 by 6 allows a bevel of at most 1, so 5 becomes 1.
    if (!(bevel >= 0.0f && bevel <= most)) {
        float kept = std::clamp(std::isnan(bevel) ? 0.0f : bevel, 0.0f, most);
        LogWarning("RENDER: bevelled box bevel " + std::to_string(bevel) + " set to " + std::to_string(kept));
        bevel = kept;
    }
    // With a bevel of 0 this equals half; the edge strips and corner triangles then have no area
    // and AddFacingTriangle leaves them out, though their vertices stay in the mesh.
    glm::vec3 inner = half - glm::vec3(bevel);
    MeshBuilder b;
    // Takes three corners or four, given in order round the face. Each call adds its own vertices,
    // so neighbouring faces keep separate normals and the edges between them stay hard.
    auto flat = [&](std::initializer_list<glm::vec3> corners, glm::vec3 normal) {
        std::vector<uint32_t> ids;
        for (glm::vec3 p : corners) {
            ids.push_back(b.AddVertex(p, normal, ProjectedUv(p, normal, half)));
        }
        if (ids.size() == 3) {
            b.AddFacingTriangle({ids[0], ids[1], ids[2]}, normal);
        } else {
            b.AddFacingQuad({ids[0], ids[1], ids[2], ids[3]}, normal);
        }
    };
    // Faces, shrunk by the bevel across both of their axes.
    for (glm::vec3 n : kFaceNormals) {
        glm::vec3 u;
        glm::vec3 v;
        FaceAxes(n, u, v);
        glm::vec3 c = n * half;
        u *= inner;
        v *= inner;
        flat({c - u - v, c + u - v, c + u + v, c - u + v}, n);
    }
    // Edge strips: between the faces on axes a and b, running along the third axis.
    for (int a = 0; a < 3; ++a) {
        for (int bAxis = a + 1; bAxis < 3; ++bAxis) {
            // The axis numbers 0, 1 and 2 add up to 3, so this is the one left over: axes 0 and 2
            // leave 1. Three axis pairs with four sign pairs each make the twelve edges.
            int along = 3 - a - bAxis;
            for (float sa : {-1.0f, 1.0f}) {
                for (float sb : {-1.0f, 1.0f}) {
                    glm::vec3 onA(0.0f);
                    glm::vec3 onB(0.0f);
                    // onA lies on the border of the face on axis a, onB on that of the face on
                    // bAxis. With half sizes of 1 and a bevel of 0.2 they are (1, 0.8) and (0.8,
                    // 1), so the strip leans at 45 degrees, as its normal does.
                    onA[a] = sa * half[a];
                    onA[bAxis] = sb * inner[bAxis];
                    onB[a] = sa * inner[a];
                    onB[bAxis] = sb * half[bAxis];
                    glm::vec3 end(0.0f);
                    end[along] = inner[along];
                    glm::vec3 normal(0.0f);
                    normal[a] = sa;
                    normal[bAxis] = sb;
                    flat({onA - end, onA + end, onB + end, onB - end}, glm::normalize(normal));
                }
            }
        }
    }
    // Corner triangles.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                // Mirrors the corner at +x +y +z into all eight places. Some of these mirrorings
                // reverse the order of the points, which AddFacingTriangle puts right.
                glm::vec3 s(sx, sy, sz);
                flat({s * glm::vec3(half.x, inner.y, inner.z), s * glm::vec3(inner.x, half.y, inner.z),
                      s * glm::vec3(inner.x, inner.y, half.z)},
                     glm::normalize(s));
            }
        }
    }
    return b.Build("BevelledBox");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    radius = Positive(radius, "radius", "cylinder");
    float h = Positive(height, "height", "cylinder") * 0.5f;
    segments = AtLeast(segments, 3, "segments", "cylinder");
    MeshBuilder b;
    for (int i = 0; i < segments; ++i) {
        // The last segment ends at t1 = 1 and does not wrap to 0: with 4 segments it runs from
        // 0.75 to 1. Sharing the first segment's vertices there would squeeze the whole texture
        // backwards into that segment.
        float t0 = static_cast<float>(i) / segments;
        float t1 = static_cast<float>(i + 1) / segments;
        glm::vec3 d0 = RingDirection(t0);
        glm::vec3 d1 = RingDirection(t1);
        // The normals are the ring directions, not the flat face's, so neighbouring segments have
        // equal normals where they meet and shade as one round wall.
        uint32_t b0 = b.AddVertex(d0 * radius + glm::vec3(0, -h, 0), d0, {t0, 0});
        uint32_t b1 = b.AddVertex(d1 * radius + glm::vec3(0, -h, 0), d1, {t1, 0});
        uint32_t u1 = b.AddVertex(d1 * radius + glm::vec3(0, h, 0), d1, {t1, 1});
        uint32_t u0 = b.AddVertex(d0 * radius + glm::vec3(0, h, 0), d0, {t0, 1});
        // The sum points through the middle of the segment. Two segments would make the directions
        // opposite and the sum zero, hence the minimum of 3.
        b.AddFacingQuad({b0, b1, u1, u0}, d0 + d1);
        for (float side : {-1.0f, 1.0f}) {
            AddCapWedge(b, d0, d1, radius, h, side);
        }
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    radius = Positive(radius, "radius", "cone");
    height = Positive(height, "height", "cone");
    segments = AtLeast(segments, 3, "segments", "cone");
    float h = height * 0.5f;
    MeshBuilder b;
    // The normal stands at right angles to the line from base to apex: (height, radius) against
    // (-radius, height) gives a dot product of 0. Radius 3 and height 4 give 0.8 outward and 0.6
    // up.
    auto slope = [&](float t) { return glm::normalize(RingDirection(t) * height + glm::vec3(0, radius, 0)); };
    for (int i = 0; i < segments; ++i) {
        float t0 = static_cast<float>(i) / segments;
        float t1 = static_cast<float>(i + 1) / segments;
        glm::vec3 d0 = RingDirection(t0);
        glm::vec3 d1 = RingDirection(t1);
        glm::vec3 base0 = d0 * radius + glm::vec3(0, -h, 0);
        glm::vec3 base1 = d1 * radius + glm::vec3(0, -h, 0);
        uint32_t s0 = b.AddVertex(base0, slope(t0), {t0, 0});
        uint32_t s1 = b.AddVertex(base1, slope(t1), {t1, 0});
        // Each segment has its own apex vertex, because one shared point could hold only one
        // normal; it takes the direction and u halfway between the segment's two edges.
        uint32_t apex = b.AddVertex({0, h, 0}, slope((t0 + t1) * 0.5f), {(t0 + t1) * 0.5f, 1});
        b.AddFacingTriangle({s0, s1, apex}, d0 + d1);
        AddCapWedge(b, d0, d1, radius, h, -1.0f);
    }
    return b.Build("Cone");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    radius = Positive(radius, "radius", "sphere");
    segments = AtLeast(segments, 3, "segments", "sphere");
    rings = AtLeast(rings, 2, "rings", "sphere");
    MeshBuilder b;
    const int columns = segments + 1; // the seam has two columns, so uvs can wrap
    for (int j = 0; j <= rings; ++j) {
        float v = static_cast<float>(j) / rings;
        // The latitude, from -90 degrees at v = 0 to +90 at v = 1; two rings put rows at -90, 0
        // and +90.
        float polar = (v - 0.5f) * glm::pi<float>();
        for (int i = 0; i <= segments; ++i) {
            float u = static_cast<float>(i) / segments;
            float azimuth = u * glm::two_pi<float>();
            // A point on the unit sphere is its own normal. In the first and last rows all columns
            // meet at a pole, but each keeps its own u.
            glm::vec3 n(std::cos(polar) * std::cos(azimuth), std::sin(polar),
                        std::cos(polar) * std::sin(azimuth));
            b.AddVertex(n * radius, n, {u, v});
        }
    }
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            // Relies on the vertices having been added row by row. With 24 segments a row holds
            // 25, so cell j = 1, i = 2 has a = 27 and c = 52.
            uint32_t a = static_cast<uint32_t>(j * columns + i);
            uint32_t c = a + static_cast<uint32_t>(columns);
            // The sphere is centred on the origin, so the sum of two opposite corners points
            // outward through the cell.
            glm::vec3 outward = b.Position(a) + b.Position(c + 1);
            // At the poles one side of the quad has shrunk to a point: only its other triangle is drawn.
            if (j > 0) {
                // The pole rows are skipped by index because the area test may not catch them: the
                // cosine at a pole can round to a tiny non-zero value, and that test is relative
                // to the edge lengths.
                b.AddFacingTriangle({a, a + 1, c + 1}, outward);
            }
            if (j < rings - 1) {
                b.AddFacingTriangle({a, c + 1, c}, outward);
            }
        }
    }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Plane(glm::vec2 size, int subdivisions) {
    glm::vec2 half(Positive(size.x, "width", "plane") * 0.5f, Positive(size.y, "depth", "plane") * 0.5f);
    subdivisions = AtLeast(subdivisions, 1, "subdivisions", "plane");
    MeshBuilder b;
    const glm::vec3 up(0, 1, 0);
    for (int j = 0; j <= subdivisions; ++j) {
        for (int i = 0; i <= subdivisions; ++i) {
            glm::vec2 uv(static_cast<float>(i) / subdivisions, static_cast<float>(j) / subdivisions);
            // Maps uv 0..1 onto -half..+half: for a width of 4, u = 0.25 lands on x = -1.
            b.AddVertex({(uv.x * 2.0f - 1.0f) * half.x, 0, (uv.y * 2.0f - 1.0f) * half.y}, up, uv);
        }
    }
    // A row has one vertex more than it has cells. With 2 subdivisions there are 9 vertices, and
    // the last cell has corners 4, 5, 8, 7.
    const uint32_t row = static_cast<uint32_t>(subdivisions + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(subdivisions); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(subdivisions); ++i) {
            uint32_t a = j * row + i;
            b.AddFacingQuad({a, a + 1, a + row + 1, a + row}, up);
        }
    }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> Quad(glm::vec2 size) {
    glm::vec2 half(Positive(size.x, "width", "quad") * 0.5f, Positive(size.y, "height", "quad") * 0.5f);
    MeshBuilder b;
    // These corners run counter-clockwise seen from +z, so the normal of -z makes
    // AddFacingTriangle turn both triangles: they are stored as 0, 2, 1 and 0, 3, 2.
    b.AddFlatQuad({glm::vec3(-half.x, -half.y, 0), glm::vec3(half.x, -half.y, 0),
                   glm::vec3(half.x, half.y, 0), glm::vec3(-half.x, half.y, 0)},
                  {0, 0, -1}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    return b.Build("Quad");
}

std::shared_ptr<Mesh> Combine(std::span<const MeshPart> parts) {
    // Looked up before merging because Mesh::Set wants normals and uvs for all vertices or none:
    // one part that has them obliges the rest to be filled in.
    bool anyNormals = false;
    bool anyUvs = false;
    for (const MeshPart& part : parts) {
        if (part.mesh) {
            anyNormals |= !part.mesh->Normals().empty();
            anyUvs |= !part.mesh->Uvs().empty();
        }
    }
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> triangles;
    for (const MeshPart& part : parts) {
        if (!part.mesh) {
            LogWarning("RENDER: a mesh part without a mesh is left out of the combined mesh");
            continue;
        }
        const Mesh* mesh = part.mesh.get();
        // Normals are worked out on a copy, as the part's mesh is const and may be shared. The
        // copy is declared outside the if because mesh may point to it for the rest of this pass.
        Mesh smoothed;
        if (anyNormals && mesh->Normals().empty()) {
            smoothed.Set(mesh->Vertices(), {}, mesh->Uvs(), mesh->Triangles());
            smoothed.RecalculateNormals();
            mesh = &smoothed;
        }
        // Shifts the part's indices past the vertices already merged: after a part of 8 vertices,
        // index 2 becomes 10.
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly: a scale of 2 along x turns (0.71, 0.71, 0) into (0.45, 0.89, 0) once
        // normalized. Taking the mat3 leaves the translation out, which must not affect
        // directions. It needs a placement that can be inverted.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.placement)));
        for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
            vertices.push_back(glm::vec3(part.placement * glm::vec4(mesh->Vertices()[i], 1.0f)));
            if (anyNormals) {
                normals.push_back(glm::normalize(normalMatrix * mesh->Normals()[i]));
            }
            if (anyUvs) {
                uvs.push_back(mesh->Uvs().empty() ? glm::vec2(0.0f) : mesh->Uvs()[i]);
            }
        }
        // A mirroring placement turns every triangle inside out unless its winding is turned too.
        const bool mirrors = glm::determinant(glm::mat3(part.placement)) < 0.0f;
        const std::vector<uint32_t>& tris = mesh->Triangles();
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            triangles.push_back(first + tris[i]);
            // Swapping the last two corners reverses the winding: 0, 1, 2 is stored as 0, 2, 1.
            triangles.push_back(first + tris[mirrors ? i + 2 : i + 1]);
            triangles.push_back(first + tris[mirrors ? i + 1 : i + 2]);
        }
    }
    // With no usable parts the arrays are empty, which Set accepts, so the caller gets an empty
    // mesh and not null.
    auto combined = Mesh::Create("Combined");
    combined->Set(std::move(vertices), std::move(normals), std::move(uvs), std::move(triangles));
    return combined;
}

} // namespace engine::meshes
