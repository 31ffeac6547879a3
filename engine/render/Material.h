#pragma once
// Named float and colour properties a renderer draws with (our renderers have no shaders; the
// device reads the few properties it understands, e.g. "_OneColorStrength" and "_OneColor").
// Renderers share a material until one asks for its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {

class Material {
public:
    static constexpr const char* kOneColorStrength = "_OneColorStrength";
    static constexpr const char* kOneColor = "_OneColor";

    explicit Material(std::string name = "Default");

    const std::string& Name() const { return name_; }
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property, const Color& fallback = Color::White()) const;
    bool HasProperty(std::string_view property) const;

    // A copy that can change without touching the original (named "<name> (Instance)").
    std::shared_ptr<Material> Instantiate() const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
