#include "engine/ui/UiKinds.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectMask.h"

namespace engine {

uint8_t UiKinds::Of(const Component& component) {
    // A game has a few dozen component classes: a short list keyed by the class's type record
    // is found faster than any map. The record of a class is one object, so its address will do.
    thread_local std::vector<std::pair<const std::type_info*, uint8_t>> known;
    const std::type_info* type = &typeid(component);
    for (const auto& [t, kinds] : known)
        if (t == type) return kinds;
    uint8_t kinds = 0;
    if (dynamic_cast<const Graphic*>(&component)) kinds |= GRAPHIC;
    if (dynamic_cast<const CanvasGroup*>(&component)) kinds |= CANVAS_GROUP;
    if (dynamic_cast<const RectMask*>(&component)) kinds |= RECT_MASK;
    if (dynamic_cast<const LayoutSource*>(&component)) kinds |= LAYOUT_SOURCE;
    if (dynamic_cast<const LayoutGroup*>(&component)) kinds |= LAYOUT_GROUP;
    if (dynamic_cast<const LayoutElement*>(&component)) kinds |= LAYOUT_ELEMENT;
    if (dynamic_cast<const ContentSizeFitter*>(&component)) kinds |= CONTENT_SIZE_FITTER;
    known.emplace_back(type, kinds);
    return kinds;
}

}  // namespace engine
