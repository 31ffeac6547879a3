/*
 * Holds properties in two separate maps, so one name can carry both a float and a colour. Reads
 * never insert: an unset property yields the caller's fallback. Instantiate copies both maps,
 * after which the two materials change independently.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {}

void Material::SetFloat(std::string_view property, float value) {
    // The transparent comparator lets a string_view be looked up directly; a string is built only
    // when the property is new.
    if (auto it = floats_.find(property); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (auto it = colors_.find(property); it != colors_.end()) {
        it->second = value;
    } else {
        colors_.emplace(std::string(property), value);
    }
}

Color Material::GetColor(std::string_view property, const Color& fallback) const {
    const auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return floats_.contains(property) || colors_.contains(property);
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    // The suffix is added once, so instantiating "Default (Instance)" keeps that name.
    if (!name_.ends_with(" (Instance)")) copy->name_ = name_ + " (Instance)";
    return copy;
}

}  // namespace engine
