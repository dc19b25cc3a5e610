#include "content/kit/kit_cache.h"

#include "engine/services/resources.h"

namespace skyline::content {

std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key,
                                         const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    const std::string path = "Kit/Meshes/" + key;
    if (auto mesh = engine::Resources::LoadShared<engine::Mesh>(path)) {
        return mesh;
    }
    std::shared_ptr<engine::Mesh> mesh = make();
    mesh->SetName(key);
    engine::Resources::Register(path, mesh);
    return mesh;
}

std::shared_ptr<engine::Material> SharedMaterial(const std::string& name, const Look& look) {
    const std::string path = "Kit/Materials/" + name;
    if (auto material = engine::Resources::LoadShared<engine::Material>(path)) {
        return material;
    }
    auto material = engine::Material::Create(name, look.unlit ? "Unlit" : engine::Material::kStandardShader);
    material->SetColor(glm::vec4(look.colour, look.alpha));
    if (look.emission != glm::vec3(0.0f)) {
        material->SetColor(engine::Material::kEmissionColor, glm::vec4(look.emission, 1.0f));
    }
    material->SetTransparent(look.alpha < 1.0f);
    engine::Resources::Register(path, material);
    return material;
}

} // namespace skyline::content
