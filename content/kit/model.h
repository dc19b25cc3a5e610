// Model: a detailed object put together from placed parts (boxes, cylinders, roofs...) and built
// into a hierarchy of one renderer per material, each drawing the combined mesh of all the parts
// that share that material. A building of forty parts then draws as three or four meshes, and every
// copy of its template draws those same meshes.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace skyline::content {

using MaterialPtr = std::shared_ptr<engine::Material>;

class Model {
public:
    explicit Model(std::string name) : _name(std::move(name)) {}

    void Add(std::shared_ptr<const engine::Mesh> mesh, const glm::mat4& placement,
             const MaterialPtr& material);

    // Parts by their centre and size; yaw in degrees about the vertical.
    void Box(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float yaw = 0.0f);
    void BevelBox(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float bevel);
    void Cylinder(const MaterialPtr& material, glm::vec3 centre, float radius, float height,
                  int segments = 12);
    void Cone(const MaterialPtr& material, glm::vec3 centre, float radius, float height, int segments = 12);
    void Sphere(const MaterialPtr& material, glm::vec3 centre, glm::vec3 radii);
    // A flat panel (windows, signs) of width x height, facing `outward` (horizontal): two triangles.
    void Panel(const MaterialPtr& material, glm::vec3 centre, glm::vec2 size, glm::vec3 outward);
    // A coarse sphere for clumps (ivy, bushes) seen many at a time.
    void Blob(const MaterialPtr& material, glm::vec3 centre, glm::vec3 radii);
    // A gabled roof: ridge along local x at the top, eaves along the z sides.
    void Prism(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float yaw = 0.0f);
    // A pyramid with a square base (hipped roofs, obelisk caps).
    void Pyramid(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float yaw = 0.0f);

    // Placed under `parent` in scene: a root named after the model with one child per material.
    engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent = nullptr) const;
    // The same parts added to an existing object.
    void BuildInto(engine::GameObject& root) const;

    [[nodiscard]] bool Empty() const { return _groups.empty(); }

private:
    struct Group {
        MaterialPtr material;
        std::vector<engine::meshes::MeshPart> parts;
    };

    std::string _name;
    std::vector<Group> _groups;
};

[[nodiscard]] glm::mat4 Place(glm::vec3 centre, glm::vec3 size, float yawDegrees = 0.0f);

} // namespace skyline::content
