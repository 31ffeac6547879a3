#pragma once
// Small pieces every building info card shares: reaching an object's rectangle, writing a label
// that may be missing from a template, a good's catalogue icon, numbers as the cards print them.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class InfoCardParts {
public:
    static engine::RectTransform* RectOf(engine::GameObject* object);
    // The rectangle's height; 0 for a missing object.
    static float HeightOf(engine::GameObject* object);
    // Sets the height keeping the width (cards grow with their lines).
    static void SetHeight(engine::GameObject* object, float height);
    // Writes the text when the template has the label.
    static void Write(engine::Label* label, std::string_view text);
    // The catalogue icon of a good; empty when no catalogue is loaded or the key is unknown.
    static engine::SpritePtr IconOf(const std::string& resourceKey);
    // A number as cards show it: at most two decimals, trailing zeros dropped.
    static std::string Number(double value);
    // The first label under the object, its own included (a line's amount or price word).
    static engine::Label* FirstLabel(engine::GameObject* object);
};

}  // namespace velmora
