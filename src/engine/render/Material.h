#pragma once
// A material: a shader from the built-in set and properties by name. Materials are shared through shared
// pointers; a renderer that changes its material works on its own copy (see Renderer::GetMaterial).
//
// Files "<address>.material" are JSON:
//   { "shader": "Lit", "colors": {"_Color": "#ff8040"}, "floats": {"_Cutoff": 0.5},
//     "textures": {"_MainTex": {"address": "Pictures/Stone", "offset": [0, 0], "scale": [1, 1]}},
//     "roles": {"_Opacity": "Fade"} }
// A shader shows five roles: Tint (colour, alpha included), Glow (colour added after lighting), Fade (float
// multiplying alpha), Cutoff (alpha below it is not drawn) and Texture (with its offset and scale). By default
// they are the properties "_Color", "_EmissionColor", "_Alpha", "_Cutoff" and "_MainTex"; "roles" binds more
// property names to a role, so a material's own names show too.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/render/AssetField.h"

namespace zn {

class Texture;

#define ZN_SHADER_KIND(X) X(Unlit, 0) X(Lit, 1) X(Sprite, 2) X(Additive, 3) X(Cutout, 4)
ZN_ENUM(ShaderKind, int, ZN_SHADER_KIND)
#define ZN_MATERIAL_ROLE(X) X(Tint, 0) X(Glow, 1) X(Fade, 2) X(Cutoff, 3) X(Texture, 4)
ZN_ENUM(MaterialRole, int, ZN_MATERIAL_ROLE)

class Material {
public:
    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit, std::string name = {});
    // Throws zn::Error naming the fault.
    static std::shared_ptr<Material> FromJson(const Json& json, std::string name);
    // An instance copy: same shader and properties, its own from now on.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    ShaderKind Shader() const { return shader_; }
    void SetShader(ShaderKind s) { shader_ = s; }
    // By name: "Unlit", "Lit", "Sprite", "Additive", "Cutout"; false for an unknown name.
    bool SetShader(std::string_view name);
    bool IsInstance() const { return instance_; }

    bool HasProperty(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name) const;  // 0 when absent
    void SetFloat(std::string_view name, float v);
    Color GetColor(std::string_view name) const;  // white when absent
    void SetColor(std::string_view name, Color c);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    void SetTextureOffset(std::string_view name, Vec2 o);
    void SetTextureScale(std::string_view name, Vec2 s);

    void BindRole(std::string property, MaterialRole role);

    // What the shader shows, after the role bindings.
    Color Tint() const;
    Color Glow() const;
    float Fade() const;
    float Cutoff() const;
    const Texture* MainTexture() const;
    Vec4 MainTextureTransform() const;  // scale x, y, offset x, y
    // Drawn after opaque things, blended, far to near.
    bool IsTransparent() const;

    // The main colour, the Tint role's first property.
    Color GetMainColor() const;
    void SetMainColor(Color c);

private:
    struct Prop {
        std::string name;
        enum class Kind { Float, Color, Texture } kind = Kind::Float;
        float f = 0;
        Color c;
        std::shared_ptr<Texture> texture;
        Vec2 offset{0}, scale{1};
    };
    struct RoleBinding {
        std::string property;
        MaterialRole role;
    };
    Prop* Find(std::string_view name);
    const Prop* Find(std::string_view name) const;
    Prop& Ensure(std::string_view name, Prop::Kind kind);
    const Prop* ForRole(MaterialRole role, Prop::Kind kind) const;

    std::string name_;
    ShaderKind shader_ = ShaderKind::Lit;
    bool instance_ = false;
    std::vector<Prop> props_;
    std::vector<RoleBinding> roles_;
};

// Material fields (renderers' lists, cameras' effect passes) name the material's address.
template <>
struct FieldTypeOf<std::shared_ptr<Material>> {
    using Type = detail::AssetType<Material>;
};

}  // namespace zn
