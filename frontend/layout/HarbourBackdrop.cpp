/*
 * Builds the harbour picture on its own canvas in layers: an optional sky, the sea band, then a
 * scenery object holding the island. Later siblings draw over earlier ones, so the order of
 * creation in Build is the order of depth. Callers add more through Picture and Title, usually
 * under the returned scenery. Nothing here takes the pointer, so the backdrop can't block the
 * controls.
 */
#include "frontend/layout/HarbourBackdrop.h"

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

engine::Color HarbourBackdrop::SkyColor() { return engine::Color::FromBytes(0x9c, 0xd9, 0xe4); }

// Both anchors are the same point, so size is the real size and not an addition to the parent's.
// The position runs from that anchor to the picture's pivot.
engine::Image* HarbourBackdrop::Picture(const std::string& name, engine::GameObject* parent, const char* sprite,
                                        engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                                        engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// An anchor of {0.5, 1} with position {0, -300} puts the name 300 units below the middle of the
// top edge.
engine::Label* HarbourBackdrop::Title(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create("Title", parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({1200.0f, 180.0f});
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetText(TranslationHandler::Translate("game_title"));
    label->SetFontSize(132);
    label->SetStyle(engine::FontStyle::Bold);
    label->SetColor(MenuLayouts::InkColor());
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

HarbourBackdrop::Parts HarbourBackdrop::Build(bool withSky) {
    Parts parts;
    parts.canvas = MenuLayouts::BuildCanvas(CANVAS_NAME, 0);
    engine::GameObject* root = parts.canvas->GetGameObject();
    if (withSky) {
        engine::RectTransform* sky = engine::RectTransform::Create("Sky", root);
        sky->StretchToParent();
        auto* image = sky->GetGameObject()->AddComponent<engine::Image>();
        image->SetSprite(engine::SpriteRegistry::Get("frontmenu/menu_sky"));
        image->SetRaycastTarget(false);
    }
    engine::RectTransform* sea = engine::RectTransform::Create("Sea", root);
    // Anchored along the whole bottom edge, so a width of 0 means no difference from the parent:
    // the sea spans any screen while its height stays at HORIZON.
    sea->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    sea->SetPivot({0.5f, 0.0f});
    sea->SetAnchoredPosition({0.0f, 0.0f});
    sea->SetSizeDelta({0.0f, HORIZON});
    auto* water = sea->GetGameObject()->AddComponent<engine::Image>();
    water->SetSprite(engine::SpriteRegistry::Get("frontmenu/menu_sea"));
    water->SetRaycastTarget(false);

    engine::RectTransform* scenery = engine::RectTransform::Create("Scenery", root);
    scenery->StretchToParent();
    parts.scenery = scenery->GetGameObject();
    // The pivot is at the island's foot, which lands at 380 - 34 = 346, so its lowest 34 units
    // reach below the horizon and no gap shows at the waterline.
    Picture("Island", parts.scenery, "frontmenu/menu_island", {0.72f, 0.0f}, {0.5f, 0.0f}, {0.0f, HORIZON - 34.0f},
            {780.0f, 330.0f});
    return parts;
}

}  // namespace velmora
