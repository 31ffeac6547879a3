/*
 * Gives the cards null-tolerant helpers, so a template may lack a part without each display
 * testing for it. The height helpers both go through RectOf, and icons come from whichever
 * catalogue is active at the time of the call.
 */
#include "buildings/info/InfoCardParts.h"

#include <cmath>

#include "core/Resource.h"
#include "core/ResourceLoader.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// An object with a plain transform gives nullptr just as a missing object does, so callers must
// test the result.
engine::RectTransform* InfoCardParts::RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

float InfoCardParts::HeightOf(engine::GameObject* object) {
    engine::RectTransform* rect = RectOf(object);
    return rect ? rect->Size().y : 0.0f;
}

void InfoCardParts::SetHeight(engine::GameObject* object, float height) {
    if (engine::RectTransform* rect = RectOf(object))
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void InfoCardParts::Write(engine::Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

// A known good whose entry names no icon also gives nullptr, and the registry is not asked.
engine::SpritePtr InfoCardParts::IconOf(const std::string& resourceKey) {
    const ResourceLoader* catalogue = ResourceLoader::activeLoader;
    const ResourceLoader::Resource* entry = catalogue ? catalogue->GetResource(resourceKey) : nullptr;
    if (!entry || entry->icon.empty()) return nullptr;
    return engine::SpriteRegistry::Find(entry->icon);
}

std::string InfoCardParts::Number(double value) { return Resource::FormatTwoDecimals(value); }

engine::Label* InfoCardParts::FirstLabel(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::Label>(true) : nullptr;
}

}  // namespace velmora
