/*
 * Gathers placed parts by material and bakes them into renderers. The shape methods fetch a mesh
 * from the shared cache, mostly of unit size, and pass it to Add with a matrix from Place.
 * BuildInto then combines each group's parts; groups of plain colour are given palette uvs and
 * combined once more into a single mesh, while the others keep their own material and child
 * object. Building leaves the parts in the model and combines them afresh on each call.
 */
#include "content/kit/model.h"

#include "content/kit/kit_cache.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdio>

namespace skyline::content {
namespace {

// Fills a unit cube centred on the origin, so the scale in Place is the roof's real size. Faces do
// not share vertices, which keeps the edges hard. The slope normals hold for the unit shape: the
// front rises by (0, 1, 0.5), which is at right angles to (0, 0.5, -1).
std::shared_ptr<engine::Mesh> UnitPrism() {
    return SharedMesh("kit/prism", [] {
        engine::MeshBuilder b;
        const glm::vec3 l0(-0.5f, -0.5f, -0.5f), l1(-0.5f, -0.5f, 0.5f), lt(-0.5f, 0.5f, 0.0f);
        const glm::vec3 r0(0.5f, -0.5f, -0.5f), r1(0.5f, -0.5f, 0.5f), rt(0.5f, 0.5f, 0.0f);
        const glm::vec3 front = glm::normalize(glm::vec3(0, 0.5f, -1.0f));
        const glm::vec3 back = glm::normalize(glm::vec3(0, 0.5f, 1.0f));
        b.AddFlatQuad({l0, r0, rt, lt}, front, {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}});
        b.AddFlatQuad({l1, r1, rt, lt}, back, {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}});
        b.AddFlatQuad({l0, r0, r1, l1}, {0, -1, 0}, {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}});
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 n(side, 0, 0);
            const glm::vec3 a = side < 0 ? l0 : r0, c = side < 0 ? l1 : r1, t = side < 0 ? lt : rt;
            b.AddFacingTriangle({b.AddVertex(a, n), b.AddVertex(c, n, {1, 0}), b.AddVertex(t, n, {0.5f, 1})},
                                n);
        }
        return b.Build("kit/prism");
    });
}

std::shared_ptr<engine::Mesh> UnitPyramid() {
    return SharedMesh("kit/pyramid", [] {
        engine::MeshBuilder b;
        const glm::vec3 apex(0, 0.5f, 0);
        const glm::vec3 c[4] = {
            {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 a = c[i], d = c[(i + 1) % 4];
            const glm::vec3 n = glm::normalize(glm::cross(d - a, apex - a));
            // The origin lies inside the pyramid, so a normal that points outwards has a positive
            // dot product with its face's centre. For i = 0 the cross product runs along (0, -0.5,
            // 1) and the centre is (0, -1/6, -1/3); the product is negative, so the normal is
            // flipped.
            const glm::vec3 out = glm::dot(n, (a + d + apex) / 3.0f) > 0 ? n : -n;
            b.AddFacingTriangle(
                {b.AddVertex(a, out), b.AddVertex(d, out, {1, 0}), b.AddVertex(apex, out, {0.5f, 1})}, out);
        }
        b.AddFlatQuad({c[0], c[1], c[2], c[3]}, {0, -1, 0}, {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}});
        return b.Build("kit/pyramid");
    });
}

// Sizes that agree to three decimals share a mesh: the plane's fuselage gives
// "kit/bevel/0.100/0.090/0.420/0.025".
std::string Key(const char* kind, glm::vec3 v, float extra) {
    char text[96];
    std::snprintf(text, sizeof text, "kit/%s/%.3f/%.3f/%.3f/%.3f", kind, v.x, v.y, v.z, extra);
    return text;
}

} // namespace

// A point is scaled first, then turned, then moved, so size is measured along the part's own axes
// and the yaw turns it about its own centre.
glm::mat4 Place(glm::vec3 centre, glm::vec3 size, float yawDegrees) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

// Groups are matched by material pointer, not by look, so two materials of the same colour stay in
// separate groups until BuildInto.
void Model::Add(std::shared_ptr<const engine::Mesh> mesh, const glm::mat4& placement,
                const MaterialPtr& material) {
    for (Group& group : _groups) {
        if (group.material == material) {
            group.parts.push_back({std::move(mesh), placement});
            return;
        }
    }
    _groups.push_back({material, {{std::move(mesh), placement}}});
}

void Model::Box(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float yaw) {
    Add(SharedMesh("kit/box", [] { return engine::meshes::Box(glm::vec3(1.0f)); }), Place(centre, size, yaw),
        material);
}

void Model::BevelBox(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float bevel) {
    // Bevels keep their width only at their own size, so bevelled boxes are cached per size.
    auto mesh =
        SharedMesh(Key("bevel", size, bevel), [&] { return engine::meshes::BevelledBox(size, bevel); });
    // The size is already in the mesh, so the placement must keep a scale of 1 or it would be
    // applied twice.
    Add(mesh, Place(centre, glm::vec3(1.0f)), material);
}

void Model::Cylinder(const MaterialPtr& material, glm::vec3 centre, float radius, float height,
                     int segments) {
    auto mesh = SharedMesh("kit/cylinder/" + std::to_string(segments),
                           [&] { return engine::meshes::Cylinder(0.5f, 1.0f, segments); });
    // The unit mesh has radius 0.5, so the scale across is the diameter: a radius of 0.17 scales
    // by 0.34.
    Add(mesh, Place(centre, {radius * 2, height, radius * 2}), material);
}

void Model::Cone(const MaterialPtr& material, glm::vec3 centre, float radius, float height, int segments) {
    auto mesh = SharedMesh("kit/cone/" + std::to_string(segments),
                           [&] { return engine::meshes::Cone(0.5f, 1.0f, segments); });
    Add(mesh, Place(centre, {radius * 2, height, radius * 2}), material);
}

void Model::Sphere(const MaterialPtr& material, glm::vec3 centre, glm::vec3 radii) {
    // Few facets on purpose: the low-poly look.
    auto mesh = SharedMesh("kit/sphere", [] { return engine::meshes::Sphere(0.5f, 10, 6); });
    Add(mesh, Place(centre, radii * 2.0f), material);
}

// Only the direction of outward in the ground plane counts; its length and height have no effect.
// Facing +x gives atan2(-1, 0), a yaw of -90 degrees, which carries -z round to +x.
void Model::Panel(const MaterialPtr& material, glm::vec3 centre, glm::vec2 size, glm::vec3 outward) {
    // The quad faces -z; turn it so that -z becomes `outward`.
    const float yaw = glm::degrees(std::atan2(-outward.x, -outward.z));
    Add(SharedMesh("kit/quad", [] { return engine::meshes::Quad(glm::vec2(1.0f)); }),
        Place(centre, {size.x, size.y, 1.0f}, yaw), material);
}

void Model::Blob(const MaterialPtr& material, glm::vec3 centre, glm::vec3 radii) {
    Add(SharedMesh("kit/blob", [] { return engine::meshes::Sphere(0.5f, 6, 3); }),
        Place(centre, radii * 2.0f), material);
}

void Model::Prism(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float yaw) {
    Add(UnitPrism(), Place(centre, size, yaw), material);
}

void Model::Pyramid(const MaterialPtr& material, glm::vec3 centre, glm::vec3 size, float yaw) {
    Add(UnitPyramid(), Place(centre, size, yaw), material);
}

engine::GameObject* Model::Build(engine::Scene& scene, engine::Transform* parent) const {
    engine::GameObject* root = scene.CreateGameObject(_name, parent);
    BuildInto(*root);
    return root;
}

// The root must already belong to a scene, since the children are created there. An empty model
// adds nothing.
void Model::BuildInto(engine::GameObject& root) const {
    engine::Scene& scene = *root.GetScene();
    auto place = [&](std::shared_ptr<engine::Mesh> mesh, const MaterialPtr& material,
                     const std::string& name) {
        mesh->SetName(_name + "/" + name);
        engine::GameObject* part = scene.CreateGameObject(name, root.GetTransform());
        part->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
    };
    std::vector<engine::meshes::MeshPart> painted;
    for (const Group& group : _groups) {
        std::shared_ptr<engine::Mesh> mesh = engine::meshes::Combine(group.parts);
        if (!Paintable(*group.material)) {
            place(std::move(mesh), group.material, group.material->Name());
            continue;
        }
        // One uv for all vertices replaces those the shapes came with. Nothing is lost, because a
        // paintable material has no texture, and the colour now comes from the swatch.
        mesh->SetUvs(std::vector<glm::vec2>(mesh->Vertices().size(), PaletteUv(group.material->Color())));
        // The placements were baked in by the first Combine, so the second one needs the identity.
        painted.push_back({std::move(mesh), glm::mat4(1.0f)});
    }
    if (!painted.empty()) {
        place(engine::meshes::Combine(painted), PaletteMaterial(), "Painted");
    }
}

} // namespace skyline::content
