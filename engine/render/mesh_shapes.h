// Procedural meshes, each centred on its local origin, with normals and uvs. Content builds every
// model of the game from these and from combinations of them.
#pragma once

#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>

namespace engine::meshes {

// Sizes must be positive, radii positive and segment counts at least 3 (2 for a sphere's rings);
// anything less is raised to the smallest sound value, with one warning line.

// Flat faces, uvs 0..1 across each face.
[[nodiscard]] std::shared_ptr<Mesh> Box(glm::vec3 size);
// A box whose edges and corners are cut off by `bevel` (at most half the smallest side); flat
// faces throughout, so the cut edges catch the light.
[[nodiscard]] std::shared_ptr<Mesh> BevelledBox(glm::vec3 size, float bevel);
// Axis along y, from -height/2 to +height/2; smooth sides, flat caps.
[[nodiscard]] std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
// Base at -height/2 facing down, apex at +height/2.
[[nodiscard]] std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
// uv u runs round the equator from +x towards +z, v from the south pole up.
[[nodiscard]] std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
// In the xz plane facing +y, `subdivisions` cells along each side; u along +x, v along +z.
[[nodiscard]] std::shared_ptr<Mesh> Plane(glm::vec2 size, int subdivisions = 1);
// In the xy plane facing -z (towards a camera looking along +z at it); u along +x, v along +y.
[[nodiscard]] std::shared_ptr<Mesh> Quad(glm::vec2 size);

// One mesh out of placed parts, so a model of many pieces draws as one. A part whose placement
// mirrors keeps its faces outward; parts without normals get smooth ones, without uvs zeros.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 placement{1.0f};
};
[[nodiscard]] std::shared_ptr<Mesh> Combine(std::span<const MeshPart> parts);

} // namespace engine::meshes
