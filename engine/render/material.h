// Material: how a surface looks, as a shader name and a table of named properties (colours,
// floats, ints, textures) that can be listed by index with their type and name.
//
// Materials are shared: every renderer that shows one holds the same object, so a change shows on
// all of them. Copy() makes an independent one (a new identity, the same name and table).
//
// What the renderer reads, by the standard names:
//   "_Color"          colour, multiplies everything (alpha below 1 draws the surface blended)
//   "_MainTex"        texture, sampled across the mesh's uvs (none: plain white)
//   "_EmissionColor"  colour added unlit (when the material has it)
// A shader name that starts with "Unlit" draws without lighting; any other draws lit ("Standard").
// An overlay material draws after the rest of its camera's picture and over it, so nothing drawn
// before hides it (labels that must always read); overlays still hide each other by depth.
#pragma once

#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Texture2D;

enum class MaterialPropertyType { Color, Float, Int, Texture };

class Material final : public Object {
public:
    static constexpr const char* kStandardShader = "Standard";
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    // Starts with "_Color" white and "_MainTex" none.
    explicit Material(std::string name = {}, std::string shaderName = kStandardShader);
    Material(const Material& other) = default;
    [[nodiscard]] static std::shared_ptr<Material> Create(std::string name,
                                                          std::string shaderName = kStandardShader);
    [[nodiscard]] std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    [[nodiscard]] const std::string& ShaderName() const { return _shaderName; }
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }
    [[nodiscard]] bool Unlit() const { return _shaderName.starts_with("Unlit"); }
    // Drawn blended after the opaque surfaces, whatever the colour's alpha.
    [[nodiscard]] bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent) { _transparent = transparent; }
    [[nodiscard]] bool Overlay() const { return _overlay; }
    void SetOverlay(bool overlay) { _overlay = overlay; }

    // The property table, in the order the properties were first set.
    [[nodiscard]] int PropertyCount() const { return static_cast<int>(_properties.size()); }
    // Out of range: "" and Color, with one warning line.
    [[nodiscard]] const std::string& PropertyName(int index) const;
    [[nodiscard]] MaterialPropertyType PropertyType(int index) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const { return Find(name) >= 0; }

    // A setter adds the property when the table lacks it; one that names a property of another type
    // changes nothing, with one warning line. A getter for a missing property (or one of another
    // type) reads the type's zero (black, 0, none), with one warning line.
    void SetColor(std::string_view name, glm::vec4 colour);
    [[nodiscard]] glm::vec4 GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    [[nodiscard]] int GetInt(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

    // "_Color".
    [[nodiscard]] glm::vec4 Color() const { return GetColor(kColor); }
    void SetColor(glm::vec4 colour) { SetColor(kColor, colour); }
    // "_MainTex".
    [[nodiscard]] std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTex, std::move(texture)); }

private:
    using Value = std::variant<glm::vec4, float, int, std::shared_ptr<Texture2D>>; // in type order

    struct Property {
        std::string name;
        Value value;
    };

    [[nodiscard]] int Find(std::string_view name) const;
    // False, with one warning line, for an index outside the table.
    [[nodiscard]] bool InTable(int index) const;
    void Set(std::string_view name, Value value);
    [[nodiscard]] const Value* Get(std::string_view name, MaterialPropertyType type) const;

    std::string _shaderName;
    bool _transparent = false;
    bool _overlay = false;
    std::vector<Property> _properties;
};

} // namespace engine
