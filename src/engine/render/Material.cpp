/*
 * Stores a material as a list of named properties, each holding one current kind (colour, float or
 * texture), plus a list of roles that says which property supplies the tint, glow, fade, cutoff or
 * main texture. Setters go through Ensure or Find to reach a property, and the typed getters check
 * its kind. Tint, Fade, MainTexture and their siblings resolve roles when called, so a changed
 * property or binding shows at the next call. FromJson fills a material through these same
 * setters.
 */
#include "engine/render/Material.h"

#include "engine/core/Check.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

namespace zn {

namespace {

// The property a role falls back to in ForRole when no bound one serves it.
const char* DefaultProperty(MaterialRole role) {
    switch (role) {
        case MaterialRole::Tint:
            return "_Color";
        case MaterialRole::Glow:
            return "_EmissionColor";
        case MaterialRole::Fade:
            return "_Alpha";
        case MaterialRole::Cutoff:
            return "_Cutoff";
        case MaterialRole::Texture:
            return "_MainTex";
    }
    return "";
}

// Text must be 7 or 9 characters long with the '#', so the short form #rgb is refused. List
// numbers are taken as they are, without clamping to 0..1.
Color ColorFromJson(const Json& j, std::string_view what) {
    if (j.IsString()) {
        const std::string& s = j.AsString();
        if (s.size() >= 7 && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            uint32_t v = 0;
            for (size_t i = 1; i < s.size(); ++i) {
                const char c = s[i];
                const int d = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
                if (d < 0) Fail("colour {} of {} is not hexadecimal", s, what);
                v = (v << 4) | static_cast<uint32_t>(d);
            }
            // Six digits get an opaque alpha: #ff8000 becomes 0xff8000ff, which reads as 1, 0.502,
            // 0, 1.
            if (s.size() == 7) v = (v << 8) | 0xFF;
            return {((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
        }
        Fail("colour {} of {} is not #rrggbb or #rrggbbaa", s, what);
    }
    if (j.IsArray() && (j.Size() == 3 || j.Size() == 4))
        return {j[0].AsFloat(), j[1].AsFloat(), j[2].AsFloat(), j.Size() == 4 ? j[3].AsFloat() : 1.f};
    Fail("colour of {} must be text or a list of 3 or 4 numbers", what);
}

Vec2 Vec2FromJson(const Json& j, std::string_view what) {
    if (!j.IsArray() || j.Size() != 2) Fail("{} must be a list of two numbers", what);
    return {j[0].AsFloat(), j[1].AsFloat()};
}

}  // namespace

std::shared_ptr<Material> Material::Create(ShaderKind shader, std::string name) {
    auto m = std::make_shared<Material>();
    m->shader_ = shader;
    m->name_ = std::move(name);
    return m;
}

// Strict on purpose of content: an unknown key, shader or role, or a texture that cannot be
// loaded, fails with the material's name rather than being skipped. Without a "shader" key the
// material is Lit.
std::shared_ptr<Material> Material::FromJson(const Json& json, std::string name) {
    if (!json.IsObject()) Fail("material {} is not a JSON object", name);
    // The name is copied, not moved, because the messages below still use it.
    auto m = Create(ShaderKind::Lit, name);
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "shader") {
            if (!m->SetShader(value.AsString())) Fail("material {} names an unknown shader {}", name, value.AsString());
        } else if (key == "colors") {
            for (const auto& [prop, c] : value.AsObject()) m->SetColor(prop, ColorFromJson(c, prop));
        } else if (key == "floats") {
            for (const auto& [prop, f] : value.AsObject()) m->SetFloat(prop, f.AsFloat());
        } else if (key == "textures") {
            for (const auto& [prop, t] : value.AsObject()) {
                // A texture is either plain text, the address itself, or an object with "address"
                // and optional "offset" and "scale".
                const Json* address = t.IsString() ? &t : t.Find("address");
                if (!address) Fail("texture {} of material {} has no address", prop, name);
                auto tex = Assets::Load<Texture>(address->AsString());
                if (!tex) Fail("texture {} of material {} is missing", address->AsString(), name);
                m->SetTexture(prop, std::move(tex));
                if (t.IsObject()) {
                    if (const Json* o = t.Find("offset")) m->SetTextureOffset(prop, Vec2FromJson(*o, prop));
                    if (const Json* s = t.Find("scale")) m->SetTextureScale(prop, Vec2FromJson(*s, prop));
                }
            }
        } else if (key == "roles") {
            for (const auto& [prop, r] : value.AsObject()) {
                MaterialRole role;
                if (!ParseEnum(r.AsString(), role))
                    Fail("material {} binds {} to an unknown role {}", name, prop, r.AsString());
                m->BindRole(prop, role);
            }
        } else {
            Fail("material {} has an unknown key {}", name, key);
        }
    }
    return m;
}

// The copy has its own properties and roles, so changing them leaves the source alone, but both
// point to the same textures.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    m->instance_ = true;
    return m;
}

bool Material::SetShader(std::string_view name) { return ParseEnum(name, shader_); }

Material::Prop* Material::Find(std::string_view name) {
    for (auto& p : props_)
        if (p.name == name) return &p;
    return nullptr;
}
const Material::Prop* Material::Find(std::string_view name) const { return const_cast<Material*>(this)->Find(name); }

// Finds or adds the property and sets its kind. A name holds one kind at a time: after SetFloat on
// a former colour, GetColor answers white and HasColor false.
Material::Prop& Material::Ensure(std::string_view name, Prop::Kind kind) {
    if (Prop* p = Find(name)) {
        p->kind = kind;
        return *p;
    }
    Prop p;
    p.name = std::string(name);
    p.kind = kind;
    props_.push_back(std::move(p));
    return props_.back();
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }
bool Material::HasColor(std::string_view name) const {
    const Prop* p = Find(name);
    return p && p->kind == Prop::Kind::Color;
}
bool Material::HasFloat(std::string_view name) const {
    const Prop* p = Find(name);
    return p && p->kind == Prop::Kind::Float;
}
// A missing property and one of another kind both read as 0; HasFloat tells them from a stored 0.
// GetColor and GetTexture follow the same pattern with white and null.
float Material::GetFloat(std::string_view name) const {
    const Prop* p = Find(name);
    return p && p->kind == Prop::Kind::Float ? p->f : 0.f;
}
void Material::SetFloat(std::string_view name, float v) { Ensure(name, Prop::Kind::Float).f = v; }
Color Material::GetColor(std::string_view name) const {
    const Prop* p = Find(name);
    return p && p->kind == Prop::Kind::Color ? p->c : Color::White();
}
void Material::SetColor(std::string_view name, Color c) { Ensure(name, Prop::Kind::Color).c = c; }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Prop* p = Find(name);
    return p && p->kind == Prop::Kind::Texture ? p->texture : nullptr;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    Ensure(name, Prop::Kind::Texture).texture = std::move(t);
}
void Material::SetTextureOffset(std::string_view name, Vec2 o) {
    Prop* p = Find(name);
    // Ensure is called only for a missing name, as it would turn an existing property into a
    // texture. The new entry has its offset set before any texture is given.
    if (!p) p = &Ensure(name, Prop::Kind::Texture);
    p->offset = o;
}
void Material::SetTextureScale(std::string_view name, Vec2 s) {
    Prop* p = Find(name);
    if (!p) p = &Ensure(name, Prop::Kind::Texture);
    p->scale = s;
}

// A property has at most one role. Binding it again changes the role but keeps its place in the
// list, and ForRole searches by that place.
void Material::BindRole(std::string property, MaterialRole role) {
    for (auto& r : roles_)
        if (r.property == property) {
            r.role = role;
            return;
        }
    roles_.push_back({std::move(property), role});
}

// A role shows the last bound property that the material has, else the default name.
const Material::Prop* Material::ForRole(MaterialRole role, Prop::Kind kind) const {
    // Walks backwards so that later bindings win; a binding whose property is absent or of the
    // wrong kind is passed over, not treated as an answer.
    for (auto it = roles_.rbegin(); it != roles_.rend(); ++it)
        if (it->role == role)
            if (const Prop* p = Find(it->property); p && p->kind == kind) return p;
    const Prop* p = Find(DefaultProperty(role));
    return p && p->kind == kind ? p : nullptr;
}

Color Material::Tint() const {
    // The default tint and every property bound to the role multiply: a material may keep its colour in one and
    // a fade in another's alpha.
    Color c = Color::White();
    auto apply = [&c](const Prop* p) {
        if (p && p->kind == Prop::Kind::Color) c = {c.r * p->c.r, c.g * p->c.g, c.b * p->c.b, c.a * p->c.a};
    };
    const char* def = DefaultProperty(MaterialRole::Tint);
    apply(Find(def));
    // The default name was applied above, so a binding to it is skipped; otherwise its colour
    // would count twice and an alpha of 0.5 would become 0.25.
    for (const auto& r : roles_)
        if (r.role == MaterialRole::Tint && r.property != def) apply(Find(r.property));
    return c;
}
Color Material::Glow() const {
    const Prop* p = ForRole(MaterialRole::Glow, Prop::Kind::Color);
    return p ? p->c : Color::Clear();
}
float Material::Fade() const {
    const Prop* p = ForRole(MaterialRole::Fade, Prop::Kind::Float);
    return p ? p->f : 1.f;
}
// An explicit value wins whatever the shader; only without one does the shader choose.
float Material::Cutoff() const {
    const Prop* p = ForRole(MaterialRole::Cutoff, Prop::Kind::Float);
    if (p) return p->f;
    return shader_ == ShaderKind::Cutout ? 0.5f : 0.f;
}
// The pointer is borrowed: it holds only as long as something, such as this material, keeps the
// texture.
const Texture* Material::MainTexture() const {
    const Prop* p = ForRole(MaterialRole::Texture, Prop::Kind::Texture);
    return p ? p->texture.get() : nullptr;
}
// Packed as scale in x and y, offset in z and w; without a texture property it is the identity.
Vec4 Material::MainTextureTransform() const {
    const Prop* p = ForRole(MaterialRole::Texture, Prop::Kind::Texture);
    return p ? Vec4{p->scale.x, p->scale.y, p->offset.x, p->offset.y} : Vec4{1, 1, 0, 0};
}
bool Material::IsTransparent() const {
    if (shader_ == ShaderKind::Sprite || shader_ == ShaderKind::Additive) return true;
    if (shader_ == ShaderKind::Cutout) return false;
    // The margin absorbs rounding in the product, yet one step of 8-bit alpha still counts:
    // 254/255 is about 0.996 and makes the material transparent.
    return Tint().a * Fade() < 0.999f;
}

// Answers a single property, unlike Tint, which multiplies. With _Color red and a bound white of
// alpha 0.5, this gives the white one and Tint gives red at alpha 0.5.
Color Material::GetMainColor() const {
    const Prop* p = ForRole(MaterialRole::Tint, Prop::Kind::Color);
    return p ? p->c : Color::White();
}
void Material::SetMainColor(Color c) {
    // Writes to the very property GetMainColor reads, so the two agree; the cast is sound because
    // this method is not const. With no tint property yet, the default one is created.
    if (Prop* p = const_cast<Prop*>(ForRole(MaterialRole::Tint, Prop::Kind::Color)))
        p->c = c;
    else
        SetColor(DefaultProperty(MaterialRole::Tint), c);
}

}  // namespace zn
