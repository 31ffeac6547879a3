/*
 * Builds the whole sea map window in code: the map with its stacked layers, the ship, the fog, the
 * buttons fixed to the screen and the island panel. Small factories make the pieces that are
 * created many times, such as island icons, sea tiles, markers and panel entries. They are
 * registered under string names, and the build looks the same names up to fill the window's prefab
 * fields. Map pieces are anchored to the lower-left corner of the map, so their anchored position
 * is a map position. The order in which the layers are created is their drawing order, which
 * decides what the fog hides. The sea events are added last, to a window that is already filled.
 */
#include "seamap/layout/MapWindowLayout.h"

#include <array>
#include <vector>

#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "seamap/FogOfWar.h"
#include "seamap/IslandDescriptor.h"
#include "seamap/display/MapIcon.h"
#include "seamap/display/MapSurface.h"
#include "seamap/MapWindow.h"
#include "seamap/display/CaravanMapShip.h"
#include "seamap/display/ObjectFollower.h"
#include "seamap/display/ObjectivePointer.h"
#include "seamap/Revealer.h"
#include "seamap/display/ShipIcon.h"
#include "seamap/display/UIMapTile.h"
#include "seamap/layout/FogOfWarLayout.h"
#include "seamap/layout/SeaEventsLayout.h"
#include "ui/animation/AnimatedLineRenderer.h"
#include "ui/effects/ScalePing.h"
#include "ui/hud/CostPanels.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Type = IslandMapStruct::IslandType;

// Shared by the registration and the lookup in Build, so the two cannot drift apart.
constexpr const char* ICON = "seamap/icon";
// Side of one square sea tile. The frame pieces and the click helper are sized from it too, so
// they line up with the tiles.
constexpr float kCell = 198.f;

// A map piece: anchored by `pivot` to the lower-left corner of its parent, as map positions are.
RectTransform* MapPiece(const std::string& name, engine::GameObject::ParentRef parent, Vector2 size, Vector2 pivot) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return rect;
}

// An empty sprite name leaves the image without a picture, as sea tiles and the click helper need.
// With `raycast` false the pointer passes through to whatever lies beneath.
engine::Image* Picture(GameObject* object, const std::string& sprite, bool raycast) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetRaycastTarget(raycast);
    return image;
}

// A layer of the map: as large as the map, sharing its lower-left corner.
RectTransform* Layer(const std::string& name, GameObject* map) {
    // Stretching makes the layer follow the map when the map is resized. As the corners coincide,
    // a piece keeps its place on the map when it is put at the same position in another layer.
    RectTransform* rect = RectTransform::Create(name, map);
    rect->StretchToParent();
    rect->SetPivot({0.f, 0.f});
    return rect;
}

// A plain picture that never catches the pointer, so it cannot block clicks on the island or the
// sea under it. The pivot may lie outside 0 to 1 to shift the picture away from its position.
GameObject* Marker(engine::Transform* parent, const char* name, const char* sprite, Vector2 size, Vector2 pivot) {
    RectTransform* rect = MapPiece(name, parent, size, pivot);
    Picture(rect->GetGameObject(), sprite, false);
    return rect->GetGameObject();
}

GameObject* IslandIcon(engine::Transform* parent) {
    // Hangs from its upper-left corner at the island's map position.
    RectTransform* rect = MapPiece("Island", parent, {64.f, 64.f}, {0.f, 1.f});
    GameObject* go = rect->GetGameObject();
    go->SetTag(MapWindow::MAP_PART_TAG);
    // A starting picture, the same one that IslandIconName gives for a type it does not know. It
    // takes the pointer, while the name label below does not.
    auto* image = Picture(go, "seamap/island_none", true);
    image->SetPreserveAspect(true);
    auto* icon = go->AddComponent<MapIcon>();
    icon->icon = image;
    // The offset (32, -32) is the middle of the 64 by 64 icon seen from its upper-left pivot. At
    // 96 the box reaches 16 past the icon on each side, from -16 to 80 across. A change of icon
    // size or pivot needs a new offset.
    go->AddComponent<engine::BoxCollider2D>(Vector2{96.f, 96.f}, Vector2{32.f, -32.f});
    RectTransform* name = RectTransform::Create("Name", go);
    // Hung by its top middle from the bottom middle of the icon and raised by 2, so the name
    // slightly overlaps the picture. It is 150 wide against the icon's 64 and so sticks out 43 to
    // both sides.
    name->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    name->SetPivot({0.5f, 1.f});
    name->SetSizeDelta({150.f, 22.f});
    name->SetAnchoredPosition({0.f, 2.f});
    auto* label = name->GetGameObject()->AddComponent<engine::Label>();
    label->SetFontSize(15);
    label->SetColor(HudStyle::LightText());
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetWrap(false);
    label->SetRaycastTarget(false);
    icon->islandName = label;
    return go;
}

// A caravan's route line over the whole map; its point markers pulse when a caravan is done there.
GameObject* CaravanLine(engine::Transform* parent) {
    RectTransform* rect = MapPiece("CaravanRoute", parent, {kCell, kCell}, {0.f, 0.f});
    auto* line = rect->GetGameObject()->AddComponent<AnimatedLineRenderer>();
    // RegisterTemplates registers the segment and point templates ahead of this one; keep that
    // order so that both names can be found here.
    line->segmentTemplate = engine::Prefab::Find("seamap/route_segment");
    line->pointTemplate = engine::Prefab::Find("seamap/caravan_point");
    return rect->GetGameObject();
}

GameObject* CaravanIcon(engine::Transform* parent) {
    RectTransform* rect = MapPiece("Caravan", parent, {48.f, 48.f}, {0.5f, 0.5f});
    GameObject* go = rect->GetGameObject();
    RectTransform* glow = MapPiece("Highlight", go, {56.f, 56.f}, {0.5f, 0.5f});
    // MapPiece anchors to the lower-left corner, so the glow is anchored again to the middle of
    // the caravan. At 56 against 48 it shows a rim of 4 all round. It starts hidden and is handed
    // to CaravanMapShip as its highlight.
    glow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Picture(glow->GetGameObject(), "seamap/caravan_highlight", false);
    glow->GetGameObject()->SetActive(false);
    auto* image = Picture(go, "seamap/caravan_0", true);
    image->SetPreserveAspect(true);
    auto* ship = go->AddComponent<CaravanMapShip>();
    ship->highlight = glow->GetGameObject();
    return go;
}

GameObject* SeaTile(engine::Transform* parent, int32_t zone) {
    RectTransform* rect = MapPiece("Sea", parent, {kCell, kCell}, {0.f, 0.f});
    GameObject* go = rect->GetGameObject();
    go->SetTag(MapWindow::MAP_PART_TAG);
    auto* tile = go->AddComponent<UIMapTile>();
    // Starts without a picture; the candidates are in the table below. It takes the pointer, so
    // open sea can be clicked as well as islands.
    tile->target = Picture(go, "", true);
    // Two rows of two variants, so no two neighbours of a zone match.
    tile->possibleSprites = {
        {{engine::SpriteRegistry::Find(MapWindowLayout::SeaTileName(zone, 0)), engine::SpriteRegistry::Find(MapWindowLayout::SeaTileName(zone, 1))}},
        {{engine::SpriteRegistry::Find(MapWindowLayout::SeaTileName(zone, 1)), engine::SpriteRegistry::Find(MapWindowLayout::SeaTileName(zone, 0))}},
    };
    return go;
}

GameObject* Pointer(engine::Transform* parent) {
    // The pivot lies 1.2 heights below the picture, so the arrow's lower edge is 38.4 units away
    // from its position. Turning the object swings the arrow in a circle around that point instead
    // of spinning it on the spot.
    RectTransform* rect = MapPiece("Pointer", parent, {24.f, 32.f}, {0.5f, -1.2f});
    auto* pointer = rect->GetGameObject()->AddComponent<ObjectivePointer>();
    pointer->image = Picture(rect->GetGameObject(), "seamap/pointer_arrow", false);
    return rect->GetGameObject();
}

// A dashed strip that repeats along the route.
engine::TexturePtr DashTexture() {
    static engine::TexturePtr texture;
    static uint32_t generation = 0;
    // The texture is kept between calls and made again when the graphics device has been
    // recreated, since a texture belongs to the device that made it. If creation returned null,
    // the next call tries again.
    if (texture && generation == engine::Graphics::DeviceGeneration()) return texture;
    constexpr int kW = 16, kH = 4;
    // Zeroed bytes are fully transparent. The loop colours just the first 10 of the 16 columns,
    // and the 6 left over form the gap between two dashes.
    std::vector<uint8_t> rgba(kW * kH * 4, 0);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Four bytes per pixel, row by row: x 3 in row 2 starts at byte (2 * 16 + 3) * 4 =
            // 140.
            uint8_t* p = &rgba[static_cast<size_t>((y * kW + x) * 4)];
            p[0] = 0xff;
            p[1] = 0xf6;
            p[2] = 0xe0;
            p[3] = 0xff;
        }
    }
    texture = engine::Graphics::Device().CreateTexture(kW, kH, rgba, engine::TextureFilter::Point);
    generation = engine::Graphics::DeviceGeneration();
    return texture;
}

GameObject* RouteSegment(engine::Transform* parent) {
    // One unit long with its pivot at the middle of the left end, so stretching or turning the
    // segment leaves its starting point where it is.
    RectTransform* rect = MapPiece("Segment", parent, {1.f, 6.f}, {0.f, 0.5f});
    auto* raw = rect->GetGameObject()->AddComponent<engine::RawImage>();
    raw->SetTexture(DashTexture());
    raw->SetRaycastTarget(false);
    return rect->GetGameObject();
}

// Common base of the entries in the island panel, hanging from the upper-left corner. It is 30
// narrower than the panel, while the view there is 28 narrower, so an entry fits with 2 to spare.
GameObject* Entry(engine::Transform* parent, const char* name, float height) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetSizeDelta({MapWindowLayout::PANEL_W - 30.f, height});
    return rect->GetGameObject();
}

GameObject* NotVisitedEntry(engine::Transform* parent) {
    GameObject* go = Entry(parent, "NotVisited", 60.f);
    engine::Label* text = HudStyle::Text(go, "Text", {0, 0}, {MapWindowLayout::PANEL_W - 30.f, 60.f}, 16, false);
    text->SetText(TranslationHandler::Translate("map_island_not_visited"));
    text->SetWrap(true);
    return go;
}

GameObject* QuestEntry(engine::Transform* parent) {
    GameObject* go = Entry(parent, "Quest", 96.f);
    HudStyle::Sliced(go, "ui/frame_light_b8")->SetColor(Color::White().WithAlpha(0.8f));
    auto* display = go->AddComponent<QuestDataDisplay>();
    const float w = MapWindowLayout::PANEL_W - 30.f;
    display->questName = HudStyle::Text(go, "Name", {8, -4}, {w - 16, 24}, 16, true);
    display->description = HudStyle::Text(go, "Description", {8, -28}, {w - 16, 40}, 13, false);
    display->description->SetWrap(true);
    // Marker measures from the lower edge of the entry, the texts from its upper edge. In a 96
    // high entry, 24 up is 72 down, which puts the 20 high coin beside the reward text that starts
    // at 70. If the height changes, the coin and the ticket move against their texts.
    Marker(go->GetTransform(), "Coin", "hud/coin", {20, 20}, {0.f, 1.f})->GetComponent<RectTransform>()->SetAnchoredPosition({8, 24});
    display->reward = HudStyle::Text(go, "Gold", {32, -70}, {70, 22}, 15, true);
    Marker(go->GetTransform(), "Ticket", "hud/ticket", {20, 20}, {0.f, 1.f})->GetComponent<RectTransform>()->SetAnchoredPosition({110, 24});
    display->ticketReward = HudStyle::Text(go, "Tickets", {134, -70}, {70, 22}, 15, true);
    return go;
}

GameObject* UpgradeCostEntry(engine::Transform* parent) {
    GameObject* go = Entry(parent, "UpgradeCost", 64.f);
    auto* panel = go->AddComponent<ResourceCostDisplays>();
    // The entry is PANEL_W - 30 wide, so a header of PANEL_W - 46 that starts at 8 leaves 8 free
    // on the right as well.
    panel->header = HudStyle::Text(go, "Header", {8, -2}, {MapWindowLayout::PANEL_W - 46, 22}, 14, true);
    panel->lineItem = HudLayout::CostLineTemplate();
    return go;
}

// Sets the size but neither anchors nor pivot nor a click handler; the callers in Build add what
// they need. The picture takes the pointer, as the button would otherwise get no clicks.
engine::Button* MapButton(const std::string& name, GameObject* parent, Vector2 size, const char* sprite) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* image = Picture(rect->GetGameObject(), sprite, true);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// A wooden button with a caption.
engine::Button* CaptionButton(const std::string& name, GameObject* parent, Vector2 size, const std::string& caption,
                              engine::Label** captionLabel) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* image = HudStyle::Sliced(rect->GetGameObject(), "ui/button_wood_b16");
    image->SetRaycastTarget(true);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    engine::Label* label = HudStyle::Text(rect->GetGameObject(), "Text", {8, 0}, {size.x - 16, size.y}, 18, true, true);
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetText(caption);
    // The caption label is handed out on request. The tow button starts with an empty caption and
    // keeps the label so that its text can be set later, while the visit button passes nullptr
    // because its caption is fixed.
    if (captionLabel) *captionLabel = label;
    return button;
}

// Links each island type to the last part of its sprite name. The 25 must match the number of
// entries: with more entries it does not compile, and with fewer there are blank pairs at the end,
// which Build would add to the window as further icons.
const std::array<std::pair<Type, const char*>, 25> kIslandIcons{{
    {Type::None, "none"},          {Type::Market, "market"},       {Type::City, "city"},
    {Type::Forest, "forest"},      {Type::LumberCamp, "lumbercamp"}, {Type::GemMine, "gemmine"},
    {Type::StoneMine, "stonemine"}, {Type::Giants, "giants"},       {Type::Lake, "lake"},
    {Type::IronMine, "ironmine"},  {Type::HugeFish, "hugefish"},   {Type::Apples, "apples"},
    {Type::Sand, "sand"},          {Type::Bank, "bank"},           {Type::Carrot, "carrot"},
    {Type::GiantHands, "gianthands"}, {Type::TradeHub, "tradehub"}, {Type::Wheat, "wheat"},
    {Type::Tea, "tea"},            {Type::Spices, "spices"},       {Type::Mansion, "mansion"},
    {Type::Wisemen, "wisemen"},    {Type::HiddenTreasure, "hiddentreasure"}, {Type::Shipwreck, "shipwreck"},
    {Type::Botanical, "botanical"},
}};

}  // namespace

// Takes the first entry that matches, so Wheat gives "seamap/island_wheat". A type that is not in
// the table falls back to the "none" picture instead of failing.
std::string MapWindowLayout::IslandIconName(Type type) {
    for (const auto& [kind, name] : kIslandIcons)
        if (kind == type) return std::string("seamap/island_") + name;
    return "seamap/island_none";
}

// The tests run in order and a later match replaces an earlier one, so yellow wins over red and
// lightblue over both; a zone that matches nothing is central. The variant is reduced to 0 or 1,
// so 3 gives the suffix "_1". It must not be negative, as -1 % 2 is -1 in C++.
std::string MapWindowLayout::SeaTileName(int32_t zone, int32_t variant) {
    const char* region = "central";
    if (GameMap::TileIsRedZone(zone) || zone == GameMap::LIGHTBLUE_RED_ZONE_MASK) region = "red";
    if (GameMap::TileIsYellowZone(zone)) region = "yellow";
    if (GameMap::TileIsLightblueZone(zone) || zone == GameMap::LIGHTBLUE_YELLOW_ZONE_MASK) region = "lightblue";
    return std::string("seamap/sea_") + region + "_" + std::to_string(variant % 2);
}

// Runs at the start of each Build. The names are a contract with the Prefab::Find calls there and
// in CaravanLine, so change both sides together.
void MapWindowLayout::RegisterTemplates() {
    engine::Prefab::Register(ICON, IslandIcon);
    // One template per zone number, the last one included. The zone is captured by value, because
    // the loop variable is gone by the time a tile is made.
    for (int32_t zone = 0; zone <= GameMap::LIGHTBLUE_RED_ZONE_MASK; ++zone)
        engine::Prefab::Register("seamap/sea_" + std::to_string(zone), [zone](engine::Transform* p) { return SeaTile(p, zone); });
    // The frame is made of strips 30 thick and one cell long, upright here and lying flat for the
    // bottom, with a 30 by 30 corner piece to join them.
    engine::Prefab::Register("seamap/frame_edge", [](engine::Transform* p) {
        RectTransform* rect = MapPiece("Edge", p, {30.f, kCell}, {0.f, 0.f});
        Picture(rect->GetGameObject(), "seamap/frame_edge", false);
        return rect->GetGameObject();
    });
    engine::Prefab::Register("seamap/frame_bottom", [](engine::Transform* p) {
        RectTransform* rect = MapPiece("Edge", p, {kCell, 30.f}, {0.f, 0.f});
        Picture(rect->GetGameObject(), "seamap/frame_bottom", false);
        return rect->GetGameObject();
    });
    engine::Prefab::Register("seamap/frame_corner", [](engine::Transform* p) {
        RectTransform* rect = MapPiece("Corner", p, {30.f, 30.f}, {0.f, 0.f});
        Picture(rect->GetGameObject(), "seamap/frame_corner", false);
        return rect->GetGameObject();
    });
    // The star's lower-left corner is its position, while an island icon hangs below its own.
    // Placed at the same point, the star therefore sits on top of the icon's upper-left corner.
    engine::Prefab::Register("seamap/quest_star", [](engine::Transform* p) {
        return Marker(p, "QuestStar", "seamap/quest_star", {28.f, 28.f}, {0.f, 0.f});
    });
    engine::Prefab::Register("seamap/quest_star_following", [](engine::Transform* p) {
        GameObject* star = Marker(p, "QuestStar", "seamap/quest_star", {28.f, 28.f}, {0.f, 0.f});
        // The follower has no target yet; whoever creates this star has to set one.
        star->AddComponent<ObjectFollower>();
        return star;
    });
    engine::Prefab::Register("seamap/owned", [](engine::Transform* p) { return Marker(p, "Owned", "seamap/owned_flag", {24.f, 28.f}, {0.f, 0.f}); });
    // A pivot of -1 moves the picture right by its own width. At the same position the owned flag
    // covers 0 to 24 and this one 24 to 48, so the two stand side by side.
    engine::Prefab::Register("seamap/goal", [](engine::Transform* p) { return Marker(p, "Goal", "seamap/goal_flag", {24.f, 28.f}, {-1.f, 0.f}); });
    engine::Prefab::Register("seamap/bank_debt", [](engine::Transform* p) { return Marker(p, "BankDebt", "seamap/bank_debt", {28.f, 28.f}, {-1.f, 0.f}); });
    engine::Prefab::Register("seamap/pointer", Pointer);
    engine::Prefab::Register("seamap/click_helper", [](engine::Transform* p) {
        RectTransform* rect = MapPiece("ClickHelper", p, {kCell, kCell}, {0.5f, 0.5f});
        rect->GetGameObject()->SetTag(MapWindow::MAP_PART_TAG);
        // Fully transparent but still a raycast target: an invisible area, one cell in size, that
        // catches the pointer.
        Picture(rect->GetGameObject(), "", true)->SetColor(Color::Clear());
        return rect->GetGameObject();
    });
    engine::Prefab::Register("seamap/octopus", [](engine::Transform* p) { return Marker(p, "Octopus", "seamap/octopus", {64.f, 64.f}, {0.5f, 0.3f}); });
    engine::Prefab::Register("seamap/route_segment", RouteSegment);
    engine::Prefab::Register("seamap/caravan_point", [](engine::Transform* p) {
        // Same picture and size as the plain route point registered further down; it differs by
        // the pulse component.
        GameObject* point = Marker(p, "CaravanPoint", "seamap/route_point", {14.f, 14.f}, {0.5f, 0.5f});
        point->AddComponent<ScalePing>();
        return point;
    });
    engine::Prefab::Register("seamap/caravan_line", CaravanLine);
    engine::Prefab::Register("seamap/caravan_ship", CaravanIcon);
    engine::Prefab::Register("seamap/route_point", [](engine::Transform* p) { return Marker(p, "Point", "seamap/route_point", {14.f, 14.f}, {0.5f, 0.5f}); });
    engine::Prefab::Register("seamap/not_visited", NotVisitedEntry);
    engine::Prefab::Register("seamap/quest_entry", QuestEntry);
    engine::Prefab::Register("seamap/upgrade_cost", UpgradeCostEntry);
}

// The canvas must not be null. The returned window is a component on a new object under that
// canvas, so it lives and dies with that object.
MapWindow* MapWindowLayout::Build(engine::Canvas* canvas) {
    RegisterTemplates();
    // Objects made here wake after the build, so components can be added first and given their
    // fields afterwards. The fog relies on this, as its revealer is added after its own build has
    // returned.
    engine::BuildScope build;
    RectTransform* root = RectTransform::Create("MapWindow", canvas->GetGameObject());
    root->StretchToParent();
    auto* window = root->GetGameObject()->AddComponent<MapWindow>();
    window->mainCanvas = canvas;
    window->uiScaler = canvas;

    RectTransform* panel = RectTransform::Create("Panel", root->GetGameObject());
    panel->StretchToParent();
    // No backdrop of its own: the camera clears to deep water around the map.
    window->mapWindow = panel;

    // One cell is just a starting size. The layers below stretch with the map, so they follow when
    // it is resized.
    RectTransform* map = MapPiece("Map", panel->GetGameObject(), {kCell, kCell}, {0.f, 0.f});
    window->mapDisplay = map;
    map->GetGameObject()->AddComponent<MapSurface>()->window = window;
    // Later siblings are drawn above earlier ones. From the bottom up: tiles, icons, markers,
    // route, caravans, ship, effects below the fog, the fog itself, the layer above the fog, ship
    // pointers and map buttons. Moving a creation line changes what the fog covers.
    window->tileContainer = Layer("Tiles", map->GetGameObject());
    window->mapPointContainer = Layer("Icons", map->GetGameObject());
    window->mapPointOverlayContainer = Layer("Markers", map->GetGameObject());

    RectTransform* route = Layer("Route", map->GetGameObject());
    auto* line = route->GetGameObject()->AddComponent<AnimatedLineRenderer>();
    line->segmentTemplate = engine::Prefab::Find("seamap/route_segment");
    line->pointTemplate = engine::Prefab::Find("seamap/route_point");
    line->color = Color::FromBytes(0xff, 0xf6, 0xe0);
    // Hidden at first, as there is no route to show yet.
    route->GetGameObject()->SetActive(false);
    window->playerPathRenderer = line;
    window->caravanOverlayContainer = Layer("Caravans", map->GetGameObject());
    window->caravanLineRendererPrefab = engine::Prefab::Find("seamap/caravan_line");
    window->caravanShipPrefab = engine::Prefab::Find("seamap/caravan_ship");

    RectTransform* ship = MapPiece("Ship", map->GetGameObject(), {38.f, 31.f}, {0.5f, 0.3f});
    // Doubles the 38 by 31 picture to 76 by 62 on the map. The pivot at 0.3 of the height puts the
    // ship's position near the hull rather than in the middle of the picture.
    ship->SetLocalScale({2.f, 2.f, 2.f});
    ship->GetGameObject()->SetTag(MapIcon::SHIP_TAG);
    window->shipImage = Picture(ship->GetGameObject(), "ships/ship_sloop", false);
    window->shipImage->SetPreserveAspect(true);
    // The fog is given this component further down through GetComponent, so it has to be added
    // before that line.
    ship->GetGameObject()->AddComponent<Revealer>()->sight = static_cast<int32_t>(SHIP_SIGHT);
    ship->GetGameObject()->AddComponent<engine::CircleCollider2D>(10.f);
    auto* shipIcon = ship->GetGameObject()->AddComponent<ShipIcon>();
    shipIcon->image = window->shipImage;
    shipIcon->sizeFactor = 0.25f;
    for (const char* name : {"ships/ship_very_small", "ships/ship_small", "ships/ship_medium", "ships/ship_large",
                             "ships/ship_huge", "ships/ship_sloop", "ships/ship_tiny", "ships/ship_yellowzone",
                             "ships/ship_redzone", "ships/ship_bluezone", "ships/ship_turtle"})
        shipIcon->spriteVariations.push_back(engine::SpriteRegistry::Find(name));

    window->uiEffectHolder = Layer("BelowFog", map->GetGameObject());
    // Without a second argument the fog covers the map of the active session. It is created here,
    // after the ship and the effects layer, so that it is drawn over them.
    FogOfWar* fog = FogOfWarLayout::Build(map);
    fog->_revealers.push_back(ship->GetGameObject()->GetComponent<Revealer>());
    window->fogOfWar = fog;
    window->fogOverlayContainer = Layer("AboveFog", map->GetGameObject());
    RectTransform* pointers = MapPiece("ShipPointers", map->GetGameObject(), {1.f, 1.f}, {0.5f, 0.5f});
    // Keeps the small holder on the ship, so that pointers placed inside it move along with the
    // ship without being updated one by one.
    pointers->GetGameObject()->AddComponent<ObjectFollower>()->target = ship->GetGameObject();
    window->shipPointerHolder = pointers;

    // Created last among the map's own layers, so the selection rings, the target cross and the
    // buttons stay visible above the fog.
    RectTransform* mapUi = Layer("MapUi", map->GetGameObject());
    window->mapUiContainer = mapUi;
    RectTransform* selector = MapPiece("Selector", mapUi->GetGameObject(), {96.f, 96.f}, {0.5f, 0.5f});
    window->islandSelector = Picture(selector->GetGameObject(), "seamap/island_selector", false);
    selector->GetGameObject()->SetActive(false);
    RectTransform* cross = MapPiece("TargetCross", mapUi->GetGameObject(), {40.f, 40.f}, {0.5f, 0.5f});
    window->targetCross = Picture(cross->GetGameObject(), "seamap/target_cross", false);
    cross->GetGameObject()->SetActive(false);
    RectTransform* caravanRing = MapPiece("CaravanSelector", mapUi->GetGameObject(), {64.f, 64.f}, {0.5f, 0.5f});
    window->caravanSelector = Picture(caravanRing->GetGameObject(), "seamap/caravan_selector", false);
    caravanRing->GetGameObject()->SetActive(false);
    engine::Button* sailHere = MapButton("SailHere", mapUi->GetGameObject(), {40.f, 48.f}, "seamap/sail_here");
    RectTransform* sailRect = sailHere->GetGameObject()->GetComponent<RectTransform>();
    // MapButton leaves the default anchors. With these the button is placed by map position like
    // the other pieces, and the pivot makes it stand on that point, 20 to each side.
    sailRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    sailRect->SetPivot({0.5f, 0.f});
    // The handler keeps a plain pointer to the window. The button sits below the window's object
    // in the tree, so it goes away together with it.
    sailHere->OnClick().AddListener([window] { window->OnConfirmMovement(); });
    sailHere->GetGameObject()->SetActive(false);
    window->ConfirmMovementButton = sailRect;
    engine::Button* visit = CaptionButton("Visit", mapUi->GetGameObject(), {120.f, 44.f},
                                          TranslationHandler::Translate("map_visit_island"), nullptr);
    RectTransform* visitRect = visit->GetGameObject()->GetComponent<RectTransform>();
    visitRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    // Hangs from its top edge under the island's icon.
    visitRect->SetPivot({0.5f, 1.f});
    visit->OnClick().AddListener([window] { window->ConfirmVisit(); });
    window->visitButton = visit;

    // Screen-fixed buttons of the window.
    engine::Button* ff = MapButton("FastForward", panel->GetGameObject(), {72.f, 72.f}, "seamap/btn_fast_forward");
    RectTransform* ffRect = ff->GetGameObject()->GetComponent<RectTransform>();
    ffRect->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    ffRect->SetPivot({1.f, 0.f});
    ffRect->SetAnchoredPosition({-24.f, 120.f});
    window->ffButton = ff->GetGameObject();
    // Held down to fast-forward: press and release drive it, not the click.
    auto* ffTrigger = ff->GetGameObject()->AddComponent<engine::EventTrigger>();
    ffTrigger->Add(engine::EventTrigger::Type::PointerDown, [window](engine::PointerEventData&) { window->FFEnable(); });
    ffTrigger->Add(engine::EventTrigger::Type::PointerUp, [window](engine::PointerEventData&) { window->FFDisable(); });
    // Sliding off the button ends the fast-forward too, not just letting go. FFDisable can
    // therefore run twice for one press, or without any press when the pointer merely passes over,
    // and has to bear both.
    ffTrigger->Add(engine::EventTrigger::Type::PointerExit, [window](engine::PointerEventData&) { window->FFDisable(); });

    engine::Label* towText = nullptr;
    // Fills `towText`, which is stored in the window below; until that text is set the button has
    // no caption.
    engine::Button* tow = CaptionButton("Tow", panel->GetGameObject(), {380.f, 56.f}, "", &towText);
    RectTransform* towRect = tow->GetGameObject()->GetComponent<RectTransform>();
    towRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    towRect->SetPivot({0.5f, 0.f});
    towRect->SetAnchoredPosition({0.f, 200.f});
    tow->OnClick().AddListener([window] { window->TowToPort(); });
    tow->GetGameObject()->SetActive(false);
    window->towButton = tow;
    window->towButtonText = towText;

    engine::Button* quickNav = MapButton("QuickNav", panel->GetGameObject(), {64.f, 64.f}, "seamap/btn_quick_nav");
    RectTransform* quickRect = quickNav->GetGameObject()->GetComponent<RectTransform>();
    quickRect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    quickRect->SetPivot({0.f, 0.5f});
    // The button covers 16 to 80 from the left edge, and the quick navigation list starts at 96,
    // so the two do not overlap.
    quickRect->SetAnchoredPosition({16.f, 0.f});
    // The menu this opens is put into the window by MapNavigationLayout::Build, which is a
    // separate call and needs the window made here.
    quickNav->OnClick().AddListener([window] { window->ShowQuickNavMenu(); });
    window->quickNavButton = quickNav->GetGameObject();

    // The island panel along the right edge.
    RectTransform* info = RectTransform::Create("IslandInfo", panel->GetGameObject());
    info->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    info->SetPivot({1.f, 0.5f});
    info->SetSizeDelta({PANEL_W, 560.f});
    info->SetAnchoredPosition({-12.f, 40.f});
    HudStyle::Panel(info->GetGameObject());
    auto* descriptor = info->GetGameObject()->AddComponent<IslandDescriptor>();
    RectTransform* header = RectTransform::Create("Header", info->GetGameObject());
    header->StretchToParent();
    descriptor->islandName = HudStyle::Text(header->GetGameObject(), "Name", {16, -12}, {PANEL_W - 32, 32}, 22, true);
    engine::Label* buildings = HudStyle::Text(header->GetGameObject(), "Buildings", {16, -46}, {PANEL_W - 32, 22}, 15, false);
    buildings->SetText(TranslationHandler::Translate("map_island_buildings"));
    descriptor->buildingHeader = buildings->GetGameObject();
    RectTransform* view = RectTransform::Create("View", info->GetGameObject());
    view->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    view->SetOffsetMin({14.f, 14.f});
    // Leaves 72 free at the top for the two header texts, the lower of which ends at 46 + 22 = 68.
    // With a 560 high panel the view is 560 - 14 - 72 = 474 high.
    view->SetOffsetMax({-14.f, -72.f});
    // Cuts off entries that scroll past the view, which would otherwise be drawn over the header
    // and beyond the panel.
    view->GetGameObject()->AddComponent<engine::RectMask>();
    RectTransform* content = RectTransform::Create("Content", view->GetGameObject());
    // As tall as the view plus its size delta, which grows with the entries.
    content->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the pivot at the top, the content grows downward and its first entry stays in place. A
    // size delta of 100 makes it 574 high in the 474 high view, with the extra 100 below.
    content->SetPivot({0.f, 1.f});
    content->SetOffsetMin({0.f, 0.f});
    content->SetOffsetMax({0.f, 0.f});
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    descriptor->islandDescriptorTransform = content;
    descriptor->scrollableRect = scroll;
    descriptor->resourceCostPrefab = engine::Prefab::Find("seamap/upgrade_cost");
    descriptor->questDisplayPrefab = engine::Prefab::Find("seamap/quest_entry");
    info->GetGameObject()->SetActive(false);
    window->islandInfoDisplay = descriptor;

    // A child of the panel and not of the map, so it does not shift when the map is moved.
    RectTransform* toShip = RectTransform::Create("ToShip", panel->GetGameObject());
    toShip->SetSizeDelta({24.f, 32.f});
    auto* toShipPointer = toShip->GetGameObject()->AddComponent<ObjectivePointer>();
    toShipPointer->image = Picture(toShip->GetGameObject(), "seamap/pointer_arrow", false);
    RectTransform* hint = RectTransform::Create("Hint", toShip->GetGameObject());
    hint->SetSizeDelta({28.f, 20.f});
    hint->SetAnchoredPosition({0.f, -26.f});
    Picture(hint->GetGameObject(), "seamap/pointer_ship_hint", false);
    // Set for this pointer alone; the arrows made by the pointer template leave returnHint unset.
    toShipPointer->returnHint = hint->GetGameObject();
    toShip->GetGameObject()->SetActive(false);
    window->toShipPointer = toShip->GetGameObject();

    window->mapPoint = engine::Prefab::Find(ICON);
    window->octopusAppearance = engine::Prefab::Find("seamap/octopus");
    window->starMarkPrefab = engine::Prefab::Find("seamap/quest_star");
    window->starMarkPrefabFollowing = engine::Prefab::Find("seamap/quest_star_following");
    window->ownedIslandPrefab = engine::Prefab::Find("seamap/owned");
    window->mainObjectiveIslandPrefab = engine::Prefab::Find("seamap/goal");
    window->bankTargetPrefab = engine::Prefab::Find("seamap/bank_debt");
    window->notVisitedYetPrefab = engine::Prefab::Find("seamap/not_visited");
    window->clickHelperPrefab = engine::Prefab::Find("seamap/click_helper");
    window->objectivePointerPrefab = engine::Prefab::Find("seamap/pointer");
    window->leftBorderPrefab = engine::Prefab::Find("seamap/frame_edge");
    window->bottomBorderPrefab = engine::Prefab::Find("seamap/frame_bottom");
    window->cornerPrefab = engine::Prefab::Find("seamap/frame_corner");
    // Pushed in the order of the zone numbers, with the same bounds as the registration loop, so
    // the index in tilePrefabs is the zone.
    for (int32_t zone = 0; zone <= GameMap::LIGHTBLUE_RED_ZONE_MASK; ++zone)
        window->tilePrefabs.push_back(engine::Prefab::Find("seamap/sea_" + std::to_string(zone)));
    // Resolves the sprites once, so the window can go from an island type to its picture without
    // building names.
    for (const auto& [type, name] : kIslandIcons)
        window->islandIcons.push_back({type, engine::SpriteRegistry::Find(IslandIconName(type))});
    // Comes last because it receives the window itself, whose layers and prefabs have been filled
    // by now.
    SeaEventsLayout::Build(*window);
    return window;
}

}  // namespace velmora
