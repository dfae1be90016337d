/*
 * Stores named shader-style parameters in one map per type, while the main colour's name is routed
 * to the public colour field. Reading a missing name gives a neutral value and adds no entry.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string n, Color c) : name(std::move(n)), color(c) {}

void Material::SetColor(const std::string& property, Color value) {
    if (property == kColor)
        color = value;
    else
        colors_[property] = value;
}

// A missing colour comes back as clear, so callers that must tell unset from transparent need
// HasProperty.
Color Material::GetColor(const std::string& property) const {
    if (property == kColor) return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

Vector4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? Vector4{} : it->second;
}

Matrix4x4 Material::GetMatrix(const std::string& property) const {
    auto it = matrices_.find(property);
    return it == matrices_.end() ? Matrix4x4::Identity() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// The main colour always counts as present, even if it was never set.
bool Material::HasProperty(const std::string& property) const {
    return property == kColor || colors_.count(property) || vectors_.count(property) || matrices_.count(property) ||
           floats_.count(property);
}

}  // namespace engine
