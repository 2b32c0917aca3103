/*
 * Stores a material's named properties and the tiling of its main texture. Reads and writes look
 * the name up in one list; an unknown name reads as a default and ignores writes, so a property
 * must be added before it can be set. Successful colour and float writes are counted, and texture
 * scale and offset changes are not.
 */
#include "platform/render/Material.h"

namespace Platform {

Material::Material(std::string name, std::vector<std::string> properties, std::string mainTexture)
    : name_(std::move(name)), mainTexture_(std::move(mainTexture)) {
    for (auto& p : properties) AddProperty(std::move(p));
}

// The instance takes the current values but counts its own writes from zero. Instancing an
// instance adds the suffix again, as in "Stone (Instance) (Instance)".
std::shared_ptr<Material> Material::MakeInstance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->writes_ = 0;
    return copy;
}

const Material::Value* Material::Find(std::string_view name) const {
    for (const auto& v : values_) {
        if (v.Name == name) return &v;
    }
    return nullptr;
}

Material::Value* Material::Find(std::string_view name) {
    for (auto& v : values_) {
        if (v.Name == name) return &v;
    }
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    // "_MainTex" can be reported here without being in the list; SetColor and SetFloat still
    // ignore it then.
    return Find(name) != nullptr || (name == "_MainTex" && HasMainTexture());
}

void Material::AddProperty(std::string name) {
    // A repeated name is skipped, so an existing property keeps its values.
    if (Find(name) == nullptr) values_.push_back(Value{std::move(name)});
}

Color Material::GetColor(std::string_view name) const {
    const Value* v = Find(name);
    return v != nullptr ? v->ColorValue : Color(0, 0, 0, 0);
}

void Material::SetColor(std::string_view name, const Color& value) {
    // One entry holds both a colour and a float under the same name, so setting one leaves the
    // other alone.
    if (Value* v = Find(name)) {
        v->ColorValue = value;
        ++writes_;
    }
}

float Material::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    return v != nullptr ? v->FloatValue : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name)) {
        v->FloatValue = value;
        ++writes_;
    }
}

Vector2 Material::GetTextureScale(std::string_view texture) const {
    // Other textures read as untransformed: scale (1, 1) here and offset (0, 0) in
    // GetTextureOffset.
    return texture == "_MainTex" ? mainTextureScale_ : Vector2(1, 1);
}

void Material::SetTextureScale(std::string_view texture, const Vector2& scale) {
    if (texture == "_MainTex") mainTextureScale_ = scale;
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
    return texture == "_MainTex" ? mainTextureOffset_ : Vector2(0, 0);
}

void Material::SetTextureOffset(std::string_view texture, const Vector2& offset) {
    if (texture == "_MainTex") mainTextureOffset_ = offset;
}

}  // namespace Platform
