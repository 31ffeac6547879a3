/*
 * Describes the events met at sea and adds their layer and interaction button to the map window.
 * RegisterTemplates stores a builder for each storm, wind, crate and scrap under a name, and those
 * builders share EventObject for picture, collider and event component. Build registers them
 * first, then looks the same names up to fill the event factory. Finally it makes the button with
 * its progress bar and caption, and leaves both factory and button on the window.
 */
#include "seamap/layout/SeaEventsLayout.h"

#include <vector>

#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "seamap/MapWindow.h"
#include "seamap/events/EventFactory.h"
#include "seamap/events/EventInteractionButton.h"
#include "seamap/events/ResourceGatherEvent.h"
#include "seamap/events/StormEvent.h"
#include "seamap/events/WindEvent.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Addon = ShipData::SHIP_ADDON;

// Colliders cover the middle of the picture, so a ship brushing a corner sails past, and small
// enough that an event fits in the water between two neighbouring islands.
constexpr float kColliderShare = 0.55f;
// During the landing check the collider reaches a little further, so events keep clear of islands.
constexpr float kLandingCheckGrowth = 1.2f;

// One row per floating good. A row in the table is enough to both register a template and offer it
// to the factory, since both loops walk the same table.
struct Crate {
    const char* good;
    const char* sprite;
    // Goes unchanged into the event's charge range; each row keeps the minimum at or below the
    // maximum.
    int32_t minCharge;
    int32_t maxCharge;
    // Also decides the look: anything but NONE gets the heavy name and size, so the sprite in the
    // same row has to match.
    Addon needs;
};

// Light crates are hauled in by hand; heavy ones need a crane.
constexpr Crate kCrates[] = {
    {"res_wood", "seamap/event_crate", 3, 6, Addon::NONE},
    {"res_tea", "seamap/event_crate", 2, 4, Addon::NONE},
    {"res_spices", "seamap/event_crate", 1, 3, Addon::NONE},
    {"res_stone", "seamap/event_crate_heavy", 3, 5, Addon::CRANE},
    {"res_iron", "seamap/event_crate_heavy", 2, 4, Addon::CRANE},
};

// An event's object: its picture, hanging from its upper-left corner at the event's map
// position like the island icons, and its collider over the middle of the picture.
template <class Event>
Event* EventObject(engine::Transform* parent, const char* name, const char* sprite, Vector2 size,
                   float colliderShare = kColliderShare) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Positions count from the parent's lower-left corner to the picture's upper-left corner. A
    // breeze of 88 by 61 placed at (500, 300) covers x 500 to 588 and y 239 to 300.
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetSizeDelta(size);
    GameObject* go = rect->GetGameObject();
    // The map's edge scrolling treats the event as part of the map.
    go->SetTag(MapWindow::MAP_PART_TAG);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(true);
    // The offset is measured from the pivot in the upper-left corner, so the middle lies half a
    // width right and half a height down. For the breeze that gives a box of 48.4 by 33.55 centred
    // on (44, -30.5). It follows the given size, not the sprite's own proportions.
    auto* collider = go->AddComponent<engine::BoxCollider2D>(size * colliderShare, Vector2{size.x / 2.f, -size.y / 2.f});
    // Event can be any component that has icon, collider and sizeIncreaseForInitialCheck; the
    // caller sets the rest on the returned pointer.
    auto* mapEvent = go->AddComponent<Event>();
    mapEvent->icon = image;
    mapEvent->collider = collider;
    mapEvent->sizeIncreaseForInitialCheck = kLandingCheckGrowth;
    return mapEvent;
}

// Looks the templates up by name, so RegisterTemplates must have run before.
std::vector<engine::Prefab> WindTemplates() {
    return {engine::Prefab::Find(SeaEventsLayout::WIND_BREEZE), engine::Prefab::Find(SeaEventsLayout::WIND_GALE)};
}

}  // namespace

std::string SeaEventsLayout::CrateTemplate(const std::string& goodKey) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. "res_wood" and "wood" both give "seamap/event_crate_wood", so two goods differing only
    // in the prefix would share one template name.
    const std::string bare = goodKey.rfind("res_", 0) == 0 ? goodKey.substr(4) : goodKey;
    return "seamap/event_crate_" + bare;
}

// Creates no objects itself: each lambda builds its event under the parent it is given, when it is
// called.
void SeaEventsLayout::RegisterTemplates() {
    engine::Prefab::Register(STORM, [](engine::Transform* p) {
        // A storm looms larger than the water it churns.
        auto* storm = EventObject<StormEvent>(p, "Storm", "seamap/event_storm", {150.f, 130.f}, 0.44f);
        storm->minCharge = 2;
        storm->maxCharge = 4;
        storm->necessaryAddon = Addon::LIGHTNING_CATCHER;
        storm->module_wearoff_per_piece = 0.02f;
        return storm->GetGameObject();
    });
    engine::Prefab::Register(WIND_BREEZE, [](engine::Transform* p) {
        auto* wind = EventObject<WindEvent>(p, "Breeze", "seamap/event_wind", {88.f, 61.f});
        // The breeze's range ends at 0.5, where the gale's begins. Both share one sprite, and only
        // the size, in nearly the same proportions, tells them apart.
        wind->minBoost = 0.25f;
        wind->maxBoost = 0.5f;
        return wind->GetGameObject();
    });
    engine::Prefab::Register(WIND_GALE, [](engine::Transform* p) {
        auto* wind = EventObject<WindEvent>(p, "Gale", "seamap/event_wind", {104.f, 72.f});
        wind->minBoost = 0.5f;
        wind->maxBoost = 0.8f;
        return wind->GetGameObject();
    });
    for (const Crate& crate : kCrates) {
        // The row is captured by value, so the builder carries its own copy when it runs after the
        // loop has ended.
        engine::Prefab::Register(CrateTemplate(crate.good), [crate](engine::Transform* p) {
            const bool heavy = crate.needs != Addon::NONE;
            auto* event = EventObject<ResourceGatherEvent>(p, heavy ? "HeavyCrate" : "Crate", crate.sprite,
                                                           heavy ? Vector2{80.f, 72.f} : Vector2{72.f, 68.f});
            event->res_key = crate.good;
            event->minCharge = crate.minCharge;
            event->maxCharge = crate.maxCharge;
            event->necessaryAddon = crate.needs;
            return event->GetGameObject();
        });
    }
    engine::Prefab::Register(SCRAP, [](engine::Transform* p) {
        auto* scrap = EventObject<ResourceGatherEvent>(p, "Scrap", "seamap/event_scrap", {76.f, 60.f});
        // Scrap reuses the gathering event under a special key in place of a good. No addon is
        // set, so the class's default applies.
        scrap->res_key = ResourceGatherEvent::MODULE_REPAIR_RESOUCE;
        scrap->minCharge = 2;
        scrap->maxCharge = 4;
        return scrap->GetGameObject();
    });
}

void SeaEventsLayout::Build(MapWindow& window) {
    // Has to come before the lookups below, which find templates by name.
    RegisterTemplates();
    engine::BuildScope build;
    // Without the map or its interface container nothing is built and the window's eventFactory
    // and eventInteractButton stay as they were, though the templates are registered by then.
    if (!window.mapDisplay || !window.mapUiContainer) return;

    RectTransform* layer = RectTransform::Create("Events", window.mapDisplay->GetGameObject());
    layer->StretchToParent();
    // Puts the layer's origin in its lower-left corner, the same corner the events are anchored
    // to.
    layer->SetPivot({0.f, 0.f});
    // Above the island icons and their markers, below the route and the ship.
    if (window.mapPointOverlayContainer) layer->SetSiblingIndex(window.mapPointOverlayContainer->GetSiblingIndex() + 1);
    auto* factory = layer->GetGameObject()->AddComponent<EventFactory>();
    factory->stormEventPrefab = engine::Prefab::Find(STORM);
    factory->windEventPrefabs = WindTemplates();
    for (const Crate& crate : kCrates) factory->resourceEventPrefabs.push_back(engine::Prefab::Find(CrateTemplate(crate.good)));
    factory->scrapEventPrefabs = {engine::Prefab::Find(SCRAP)};
    window.eventFactory = factory;

    // Sits in the map's interface container rather than the event layer, and is placed by its
    // centre.
    RectTransform* rect = RectTransform::Create("EventInteract", window.mapUiContainer->GetGameObject());
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({72.f, 72.f});
    GameObject* go = rect->GetGameObject();
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find("seamap/btn_harvest"));
    image->SetRaycastTarget(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* interaction = go->AddComponent<EventInteractionButton>();
    // The triggers hold a handle and ask it for the component on each event, so a pointer event
    // arriving after the component is gone does nothing.
    engine::Handle<EventInteractionButton> handle(interaction);
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    // Press and release are passed on separately because the action is held, which a single click
    // callback could not express.
    trigger->Add(engine::EventTrigger::Type::PointerDown, [handle](engine::PointerEventData&) {
        if (EventInteractionButton* b = handle.Get()) b->OnBtnDown();
    });
    trigger->Add(engine::EventTrigger::Type::PointerUp, [handle](engine::PointerEventData&) {
        if (EventInteractionButton* b = handle.Get()) b->OnBtnUp();
    });

    RectTransform* bar = RectTransform::Create("Progress", go);
    bar->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    // Hangs from its upper edge, 6 below the button, so it reaches from -6 to -24; the caption
    // starts at -28, which leaves a gap of 4. At 104 wide it stands out 16 on either side of the
    // 72 wide button.
    bar->SetPivot({0.5f, 1.f});
    bar->SetSizeDelta({104.f, 18.f});
    bar->SetAnchoredPosition({0.f, -6.f});
    HudStyle::Sliced(bar->GetGameObject(), "ui/frame_light_b8")->SetRaycastTarget(false);
    RectTransform* fill = RectTransform::Create("Fill", bar->GetGameObject());
    fill->StretchToParent();
    // An inset of 4 on every side leaves a fill area of 96 by 10 inside the frame.
    fill->SetOffsetMin({4.f, 4.f});
    fill->SetOffsetMax({-4.f, -4.f});
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(engine::Color::FromBytes(0x3f, 0x9a, 0x4a));
    // A filled image shows progress by its fill amount, so the rectangle keeps its size.
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetRaycastTarget(false);
    interaction->progressBar = bar->GetGameObject();
    interaction->progressBarFill = fillImage;

    // The caption hangs under the bar on a dark plate, readable over any water.
    RectTransform* caption = RectTransform::Create("Caption", go);
    caption->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    caption->SetPivot({0.5f, 1.f});
    caption->SetSizeDelta({170.f, 30.f});
    caption->SetAnchoredPosition({0.f, -28.f});
    HudStyle::Sliced(caption->GetGameObject(), "ui/notice_b20")->SetRaycastTarget(false);
    // 6 of margin on either side of 158 makes up the plate's width of 170.
    engine::Label* label = HudStyle::Text(caption->GetGameObject(), "Text", {6.f, 0.f}, {158.f, 30.f}, 16, true, true);
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetWrap(false);
    label->SetRaycastTarget(false);
    // Translated once, while the window is being built.
    label->SetText(TranslationHandler::Translate("map_event_hold"));

    // Stays hidden until something activates it; the bar and caption are its children and hide
    // with it.
    go->SetActive(false);
    window.eventInteractButton = button;
}

}  // namespace velmora
