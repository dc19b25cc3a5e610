/*
 * Keeps a material's properties in one ordered table of typed values. The public setters all go
 * through Set and the getters through Get, so the type checks and warnings live in those two. A
 * property's type is fixed when it is first added, and nothing here removes one, so an index stays
 * good for the life of the material.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const char* TypeName(MaterialPropertyType type) {
    switch (type) {
    case MaterialPropertyType::Color:
        return "colour";
    case MaterialPropertyType::Float:
        return "float";
    case MaterialPropertyType::Int:
        return "int";
    case MaterialPropertyType::Texture:
        return "texture";
    }
    return "?";
}

} // namespace

Material::Material(std::string name, std::string shaderName)
    : Object(std::move(name)), _shaderName(std::move(shaderName)) {
    // These two come first, so they hold indices 0 and 1 in every newly constructed material.
    _properties.push_back({kColor, glm::vec4(1.0f)});
    // An empty pointer of the texture type, so the entry already counts as a texture and accepts
    // only textures later.
    _properties.push_back({kMainTex, std::shared_ptr<Texture2D>()});
}

std::shared_ptr<Material> Material::Create(std::string name, std::string shaderName) {
    return std::make_shared<Material>(std::move(name), std::move(shaderName));
}

// A linear search by exact, case-sensitive name; -1 means absent. Set relies on it to keep names
// unique.
int Material::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        if (_properties[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Logs the warning itself, so callers only choose what to return.
bool Material::InTable(int index) const {
    if (index >= 0 && index < PropertyCount()) {
        return true;
    }
    LogWarning("RENDER: material '" + Name() + "' has no property " + std::to_string(index) + " (it has " +
               std::to_string(PropertyCount()) + ")");
    return false;
}

const std::string& Material::PropertyName(int index) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return InTable(index) ? _properties[index].name : none;
}

MaterialPropertyType Material::PropertyType(int index) const {
    // The variant's index is the enum's value, so a float, the second alternative, reads as Float.
    // Reordering either list without the other would misreport types here, in Set and in Get.
    return InTable(index) ? static_cast<MaterialPropertyType>(_properties[index].value.index())
                          : MaterialPropertyType::Color;
}

void Material::Set(std::string_view name, Value value) {
    int index = Find(name);
    if (index < 0) {
        _properties.push_back({std::string(name), std::move(value)});
        return;
    }
    Value& held = _properties[index].value;
    // Types must match exactly, with no conversion: SetInt on a float property is refused.
    if (held.index() != value.index()) {
        LogWarning("RENDER: material '" + Name() + "' property '" + std::string(name) + "' is a " +
                   TypeName(static_cast<MaterialPropertyType>(held.index())) + ", not a " +
                   TypeName(static_cast<MaterialPropertyType>(value.index())) + "; unchanged");
        return;
    }
    held = std::move(value);
}

// The pointer leads into _properties and may dangle once a new property is added. The getters copy
// the value out at once.
const Material::Value* Material::Get(std::string_view name, MaterialPropertyType type) const {
    int index = Find(name);
    if (index >= 0 && _properties[index].value.index() == static_cast<std::size_t>(type)) {
        return &_properties[index].value;
    }
    LogWarning("RENDER: material '" + Name() + "' has no " + TypeName(type) + " property '" +
               std::string(name) + "'");
    return nullptr;
}

void Material::SetColor(std::string_view name, glm::vec4 colour) { Set(name, colour); }
void Material::SetFloat(std::string_view name, float value) { Set(name, value); }
void Material::SetInt(std::string_view name, int value) { Set(name, value); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    // A null texture keeps the entry and its type, so it clears the picture without removing the
    // property.
    Set(name, std::move(texture));
}

glm::vec4 Material::GetColor(std::string_view name) const {
    const Value* v = Get(name, MaterialPropertyType::Color);
    // Get has already matched the type, so std::get cannot throw here or in the getters below.
    return v ? std::get<glm::vec4>(*v) : glm::vec4(0.0f);
}

float Material::GetFloat(std::string_view name) const {
    const Value* v = Get(name, MaterialPropertyType::Float);
    return v ? std::get<float>(*v) : 0.0f;
}

int Material::GetInt(std::string_view name) const {
    const Value* v = Get(name, MaterialPropertyType::Int);
    return v ? std::get<int>(*v) : 0;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    const Value* v = Get(name, MaterialPropertyType::Texture);
    return v ? std::get<std::shared_ptr<Texture2D>>(*v) : nullptr;
}

} // namespace engine
