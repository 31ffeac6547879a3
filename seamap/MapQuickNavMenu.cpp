/*
 * Lists visited islands by distance and lets the player pick one to look at or sail to. Show
 * stores the map window and the point distances are measured from, then draws the rows; the filter
 * methods all go through Filter, which refills selectedIslands, sorts it and calls Refresh.
 * Refresh rebuilds the rows from pooled prefabs and gives each row its index in selectedIslands,
 * which IslandClick and IslandHover use to find the island again. For that reason any change to
 * selectedIslands must be followed by Refresh.
 */
#include "seamap/MapQuickNavMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "seamap/MapFilterMenu.h"
#include "seamap/MapWindow.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/MusicHolder.h"
#include "ui/ToastPanel.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// Hides the indicator by scaling it to nothing, so the object stays active. Its place is refreshed
// only when it is shown.
void ShowIndicator(GamepadMultiRowMenu* menu, bool shown) {
    engine::RectTransform* indicator = menu ? menu->selectionIndicator.Get() : nullptr;
    if (!indicator) return;
    indicator->SetLocalScale(shown ? engine::Vector3::One() : engine::Vector3{0.f, 0.f, 1.f});
    if (shown) menu->RefreshIndicator();
}

}  // namespace

const std::vector<std::string>& MapQuickNavMenu::SPECIAL_BUILDINGS() {
    static const std::vector<std::string> keys{"velmora_hugefish", "velmora_postoffice", "velmora_hands",
                                               "velmora_lighthouse", "velmora_shipwreck", "velmora_wisemen",
                                               "velmora_botanical", "velmora_mansion", "velmora_carrot"};
    return keys;
}

bool MapQuickNavMenu::TownRowDistanceComparer::operator()(const IslandMapStruct* a, const IslandMapStruct* b) const {
    return engine::Vector2::Distance(a->mapPos, referencePoint) < engine::Vector2::Distance(b->mapPos, referencePoint);
}

int32_t MapQuickNavMenu::DistanceLabelValue(engine::Vector2 from, engine::Vector2 to) {
    // Rounds to the nearest whole number, with halves going to the even one by default: 2.5 gives
    // 2 and 3.5 gives 4. The value is for the label only; sorting compares unrounded distances.
    return static_cast<int32_t>(std::nearbyint(engine::Vector2::Distance(from, to)));
}

bool MapQuickNavMenu::HoldsBuilding(IslandMapStruct& island, const std::string& buildingType) {
    // STATUES_FILTER is not looked up as a building type itself. It stands for a group of four,
    // and one of them on the island is enough.
    if (buildingType == STATUES_FILTER) {
        for (const char* statue : {"velmora_griette_builder", "velmora_griette_explorer", "velmora_griette_merchant",
                                   "velmora_griette_musician"})
            if (island.GetFirstTileWithType(statue, false)) return true;
        return false;
    }
    return island.GetFirstTileWithType(buildingType, false) != nullptr;
}

void MapQuickNavMenu::OnEnable() {
    // Measured once, when no usable height has been set. Refresh compares the rows with it to
    // decide whether the list scrolls.
    if (baseHeight < 1.f && listContainer) {
        if (auto* view = scrollableRect ? dynamic_cast<engine::RectTransform*>(scrollableRect->GetTransform()) : nullptr)
            baseHeight = view->Size().y;
    }
}

void MapQuickNavMenu::Show(MapWindow* window, engine::GameObject* quickNavButton, engine::Vector2 centre) {
    if (MusicHolder* clips = MusicHolder::instance()) clips->PlayButtonConfirm();
    centerDistancePoint = centre;
    mapWindow = window;
    navBtn = quickNavButton;
    // Kept from the first opening, because on later ones the container may still be at its shifted
    // position.
    if (!basePosSet && slideContainer) {
        basePos = slideContainer->AnchoredPosition();
        basePosSet = true;
    }
    ShowIndicator(menu, false);
    open_ = true;
    engine::Handle<MapQuickNavMenu> self(this);
    MenuManager::OpenWithOverlay(
        menuOverlay, slideContainer, menu, {basePos.x - SLIDE_OFFSET, basePos.y},
        [self] {
            MapQuickNavMenu* list = self.Get();
            // With no rows there is nothing for the indicator to point at, so it stays hidden.
            if (list && !list->selectedIslands.empty()) ShowIndicator(list->menu, true);
        },
        basePos, true, true, true);
    // Draws what the last filter left in selectedIslands, with labels measured from the new
    // centre. It comes after the window and centre are stored because the rows need both.
    Refresh();
}

void MapQuickNavMenu::Close(std::function<void()> callback) {
    // On a list that is not open the callback is dropped, not run.
    if (!open_) return;
    open_ = false;
    if (menu) menu->SetInteractable(false);
    engine::Handle<MapQuickNavMenu> self(this);
    MenuManager::CloseWithOverlay(
        menuOverlay, slideContainer, menu, {basePos.x - SLIDE_OFFSET, basePos.y},
        [self, callback = std::move(callback)] {
            // Runs when the slide has ended. The navigation button comes back first, then the
            // caller's callback runs, even if the list itself no longer exists.
            if (MapQuickNavMenu* list = self.Get(); list && list->navBtn) list->navBtn->SetActive(true);
            if (callback) callback();
        },
        MenuManager::SLIDE_TIME, true, true);
}

void MapQuickNavMenu::SelectFilter() {
    if (mapFilter) mapFilter->Show(this);
}

template <class Keep>
void MapQuickNavMenu::Filter(Keep keep) {
    // selectedIslands holds plain pointers to islands owned by the map, so they are valid only as
    // long as the map keeps those islands. Without an active map the list ends up empty and the
    // message below appears.
    selectedIslands.clear();
    if (GameMap* map = ActiveSession::Map()) {
        for (auto& island : map->islands)
            if (island && island->visited && keep(*island)) selectedIslands.push_back(island.get());
    }
    SortByDistance();
    Refresh();
    if (selectedIslands.empty()) {
        if (ToastPanel* toast = ToastPanel::activeToastPanel())
            toast->Show(TranslationHandler::Translate(NOTHING_FOUND_KEY), false, false);
    }
}

void MapQuickNavMenu::FilterOwnership(IslandMapStruct::Ownership ownership) {
    // The predicate is handed only islands that exist and have been visited, so it need not check
    // either.
    Filter([ownership](IslandMapStruct& island) { return island.ownership == ownership; });
}

void MapQuickNavMenu::FilterByBuilding(const std::string& buildingType) {
    // Capturing by reference works because Filter has finished with the predicate by the time it
    // returns.
    Filter([&buildingType](IslandMapStruct& island) { return HoldsBuilding(island, buildingType); });
}

void MapQuickNavMenu::FilterBySpecials() {
    GameMap* map = ActiveSession::Map();
    // On a map 1000 units wide the edge lies at 900. Without a map the 0 has no effect, since
    // Filter then has no islands to test.
    const float eastEdge = map ? 0.9f * static_cast<float>(map->GetMapW()) : 0.f;
    Filter([eastEdge](IslandMapStruct& island) {
        for (const std::string& key : SPECIAL_BUILDINGS()) {
            if (!island.GetFirstTileWithType(key, false)) continue;
            // The huge fish far in the east cannot be reached yet.
            if (key == "velmora_hugefish" && island.mapPos.x >= eastEdge) continue;
            return true;
        }
        return false;
    });
}

void MapQuickNavMenu::FilterByCities() {
    Filter([](IslandMapStruct& island) { return island.islandType == IslandMapStruct::IslandType::City; });
}

// Islands at exactly the same distance keep the order they have in the map's island list, so the
// rows do not swap between runs of the same filter.
void MapQuickNavMenu::SortByDistance() {
    // The exact distance, not a rounded difference: a rounded difference makes islands within
    // half a unit equal to both their neighbours, which no sort can order consistently.
    std::stable_sort(selectedIslands.begin(), selectedIslands.end(), TownRowDistanceComparer{centerDistancePoint});
}

// Returns null when the prefab is invalid or there is no parent, so callers test the result before
// using it. The local scale is set again because a pooled copy may bring an old one.
engine::GameObject* MapQuickNavMenu::Place(const engine::Prefab& prefab, engine::RectTransform* parent, engine::Vector2 at) {
    if (!prefab.IsValid() || !parent) return nullptr;
    engine::GameObject* copy = VelmoraPoolManager::Create(prefab, {}, 0.f);
    engine::RectTransform* rect = RectOf(copy);
    if (!rect) return copy;
    rect->SetParent(parent, false);
    rect->SetAnchoredPosition(at);
    rect->SetLocalScale(engine::Vector3::One());
    return copy;
}

void MapQuickNavMenu::ReturnLines() {
    if (!listContainer) return;
    engine::RectTransform* indicator = menu ? menu->selectionIndicator.Get() : nullptr;
    engine::Transform* indicatorParent = indicator ? indicator->Parent() : nullptr;
    // The indicator can be a child of the same container as the rows. It is taken out for the
    // duration of the loop, or it would be returned to the pool like a row, and it is put back
    // afterwards.
    if (indicator && indicatorParent == listContainer) indicator->SetParent(nullptr, false);
    const std::vector<engine::Transform*> lines = listContainer->Children();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // The cells go back before their row, so the row enters the pool empty and does not bring
        // old cells along when it is used again.
        Util::ReturnAllChildren(*it);
        VelmoraPoolManager::Return((*it)->GetGameObject());
    }
    if (indicator && indicatorParent == listContainer) indicator->SetParent(listContainer, false);
    // The menu still refers to buttons on the returned rows, so its entries are cleared before
    // Refresh adds new ones.
    if (menu) menu->ClearButtons(false, false);
}

void MapQuickNavMenu::Refresh() {
    ReturnLines();
    float height = 0.f;
    for (size_t n = 0; n < selectedIslands.size(); ++n) {
        IslandMapStruct* island = selectedIslands[n];
        const auto index = static_cast<int32_t>(n);
        // Rows go downwards by their index: the first is at y -1 and the third at -1 minus two
        // line heights.
        engine::GameObject* line = Place(islandLinePrefab, listContainer, {BASE_X, -1.f - LINE_HEIGHT * static_cast<float>(n)});
        // "Line_0", "Line_1": lines shown together need names that tell them apart.
        if (line) VelmoraPoolManager::NameByPlace(*line, std::to_string(n));
        engine::RectTransform* lineRect = RectOf(line);
        // A row that could not be placed adds no height, but the rows after it keep their own
        // index and still match selectedIslands.
        if (!lineRect) continue;
        height += lineRect->SizeDelta().y;
        if (engine::GameObject* icon = Place(cityIconPrefab, lineRect, {ISLAND_X, 0.f})) {
            if (auto* image = icon->GetComponent<engine::Image>()) {
                engine::SpritePtr sprite = mapWindow ? mapWindow->getIcon(island->islandType) : nullptr;
                image->SetSprite(sprite);
                if (sprite) RectOf(icon)->SetSizeDelta(sprite->Size());
            }
        }
        if (engine::GameObject* name = Place(cityNamePrefab, lineRect, {CITY_X, -1.f})) {
            if (auto* label = name->GetComponentInChildren<engine::Label>()) label->SetText(island->Name());
            if (auto* button = name->GetComponent<engine::Button>()) {
                // A pooled cell may still carry the listener from its last use. Without this, one
                // click would also fire for the old index.
                button->OnClick().RemoveAllListeners();
                button->OnClick().AddListener([this, index] { IslandClick(index); });
                if (menu) menu->Add(button, index);
            }
            if (auto* trigger = name->GetComponent<engine::EventTrigger>()) {
                trigger->ClearAll();
                auto hover = [this, index](engine::PointerEventData&) { IslandHover(index); };
                trigger->Add(engine::EventTrigger::Type::PointerEnter, hover);
                // Gamepad or keyboard selection triggers the same preview as the mouse pointer.
                trigger->Add(engine::EventTrigger::Type::Select, hover);
            }
        }
        if (engine::GameObject* distance = Place(cityDistancePrefab, lineRect, {CITY_DISTANCE_X, 0.f})) {
            if (auto* label = distance->GetComponentInChildren<engine::Label>())
                label->SetText(std::to_string(DistanceLabelValue(centerDistancePoint, island->mapPos)));
        }
    }
    if (selectedIslands.empty()) {
        ShowIndicator(menu, false);
    } else if (menu) {
        menu->SetX(0);
        ShowIndicator(menu, true);
    }
    // With a view of 500, twelve rows of 50 make 600, so the list scrolls and the container grows
    // by 100. Eight rows make 400, and the extra size is 0.
    adjustable = height > baseHeight;
    if (listContainer) {
        const engine::Vector2 size = listContainer->SizeDelta();
        listContainer->SetSizeDelta({size.x, adjustable ? height - baseHeight : 0.f});
    }
    Util::ScrollUp(scrollableRect, 1.f);
}

void MapQuickNavMenu::AdjustElement() {
    if (adjustable && menu) menu->ScrollwithButtonPress(scrollableRect, listContainer);
}

void MapQuickNavMenu::IslandClick(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(selectedIslands.size()) || !mapWindow) return;
    // The id is taken now because the callbacks below run after the closing slide, when
    // selectedIslands may have been filled anew.
    const int32_t id = selectedIslands[static_cast<size_t>(n)]->islandId;
    engine::Handle<MapWindow> window(mapWindow);
    // When an island is being chosen for a caravan, the click sets the caravan's target and
    // returns before any of the ship code.
    if (mapWindow->CurrentMapMode() == MapWindow::MapMode::CaravanIslandChoice) {
        Close([window, id] {
            MapWindow* w = window.Get();
            if (!w) return;
            w->FocusMap(id);
            w->MarkIsland(id);
            w->SetCaravanActiveIsland(id);
        });
        return;
    }
    // While a caravan is shown the list only looks; the ship stays.
    if (mapWindow->HasSelectedCaravan()) return;
    Close([window, id] {
        MapWindow* w = window.Get();
        ShipData* ship = w ? w->PlayerShip() : nullptr;
        // Ship and fuel are checked when the slide has ended, not at the click. Without fuel the
        // list still closes, but the ship does not move and the map is not focused.
        if (!ship || !ship->hasFuel()) return;
        w->MoveTowardsWithRouteDrawn(w->IslandRoutePoint(id));
        w->FocusMap(id);
    });
}

// Previews the island while the list stays open. The bounds check covers an index from a row that
// no longer matches the list.
void MapQuickNavMenu::IslandHover(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(selectedIslands.size()) || !mapWindow) return;
    const int32_t id = selectedIslands[static_cast<size_t>(n)]->islandId;
    mapWindow->FocusIslandWithGamepad(id);
    mapWindow->DisplayIslandInfo(id, false, false);
    mapWindow->FocusMap(id);
}

}  // namespace velmora
