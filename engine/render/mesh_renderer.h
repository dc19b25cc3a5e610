// MeshRenderer: draws a mesh with a material at its object's placement, while it is enabled and its
// object active. Mesh and material are shared resources: a copy of the object (Instantiate) draws
// the same ones, and a change to the material shows on every renderer that holds it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>

namespace engine {

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    [[nodiscard]] const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // Without a material the renderer draws nothing.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    [[nodiscard]] bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    // Enabled on an active object, with a mesh and a material.
    [[nodiscard]] bool Draws() const { return IsActiveAndEnabled() && _mesh && _material; }

    void Fields(FieldVisitor& visit) override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _castShadows = true;
};

} // namespace engine
