/*
 * Shows a table of discovered towns against discovered goods, with a price picture in each cell,
 * and sorts it by distance or by one good's price. The first Show calls Build for the columns and
 * rows; later ones only measure distances and lay the rows out again. Sorting reorders townRows
 * alone, while parts_ stays in the order of discoveredTowns, so a row finds its parts through
 * discoveredTownIndex. Clicks and hovers on a town go to the map window, if Show was given one.
 */
#include "trade/PriceComparer.h"

#include <algorithm>
#include <cmath>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/Util.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// An image on the object or, for templates that frame their picture, on its first child.
engine::Image* PictureOf(engine::GameObject* object, int imageIndex) {
    if (!object) return nullptr;
    // The object's own image comes first, followed by those of its direct children. Index 1 is
    // therefore the first child picture if the object has an image itself, and the second one if
    // it has none.
    std::vector<engine::Image*> images;
    if (auto* own = object->GetComponent<engine::Image>()) images.push_back(own);
    for (engine::Transform* child : object->GetTransform()->Children()) {
        if (auto* image = child->GetGameObject()->GetComponent<engine::Image>()) images.push_back(image);
    }
    return imageIndex < static_cast<int>(images.size()) ? images[static_cast<size_t>(imageIndex)] : nullptr;
}

engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& sprites, int32_t index) {
    // A missing index such as -1 gives a null sprite instead of reading outside the list.
    if (index < 0 || index >= static_cast<int32_t>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

engine::SpritePtr GoodIcon(const std::string& key) {
    const ResourceLoader* catalogue = ResourceLoader::activeLoader;
    const ResourceLoader::Resource* entry = catalogue ? catalogue->GetResource(key) : nullptr;
    // A good without a catalogue entry or icon name gets no sprite, and the same holds when no
    // catalogue is active.
    if (!entry || entry->icon.empty()) return nullptr;
    return engine::SpriteRegistry::Find(entry->icon);
}

// Rows with equal keys may come in any order.
template <class Comparer>
void SortRows(std::vector<PriceComparer::TownRowRecord>& rows, const Comparer& order) {
    // Turns the three-way result into the strict less-than that std::sort requires: equal rows
    // must give false in both directions.
    std::sort(rows.begin(), rows.end(), [&order](const auto& x, const auto& y) { return order.Compare(x, y) < 0; });
}

}  // namespace

int32_t PriceComparer::TownRowDistanceComparer::Compare(const TownRowRecord& x, const TownRowRecord& y) const {
    // Ascending, distances 12 and 30 give -18, which puts the nearer town first; descending, the
    // sign flips.
    return asc ? x.distanceValue - y.distanceValue : y.distanceValue - x.distanceValue;
}

int32_t PriceComparer::TownRowPriceComparer::ValueOf(const TownRowRecord& row) const {
    // Each case without a price ends in -1, below the real indexes that start at 0. Such towns
    // come first in ascending order and last in descending order.
    if (!pd || row.discoveredTownIndex < 0 ||
        row.discoveredTownIndex >= static_cast<int32_t>(pd->discoveredTowns.size()))
        return -1;
    const TradePostTileStruct* post = TownPost(map, pd->discoveredTowns[static_cast<size_t>(row.discoveredTownIndex)]);
    // This is the post's own index, while the cells show the perceived index that priceDiscovery
    // derives from it.
    return post ? post->GetPriceIndex(currentlyComparedItem) : -1;
}

int32_t PriceComparer::TownRowPriceComparer::Compare(const TownRowRecord& x, const TownRowRecord& y) const {
    // Values are looked up anew for each comparison, so pd, map and currentlyComparedItem must be
    // set before sorting.
    const int32_t a = ValueOf(x);
    const int32_t b = ValueOf(y);
    return asc ? a - b : b - a;
}

std::string PriceComparer::DistanceText(int32_t distanceValue) {
    // Whole-number division drops the remainder: a distance value of 10 is shown as 2, and 3 as 0.
    return std::to_string(distanceValue / 4) + DISTANCE_UNIT;
}

int32_t PriceComparer::RoundedDistance(engine::Vector2 from, engine::Vector2 to) {
    // In the default rounding mode halves go to the even neighbour, so 2.5 becomes 2 and 3.5
    // becomes 4.
    return static_cast<int32_t>(std::nearbyint(engine::Vector2::Distance(from, to)));
}

// Null without a map, for an unknown island and for an island without a trade post; callers treat
// all three as a town without prices.
const TradePostTileStruct* PriceComparer::TownPost(const GameMap* map, int32_t islandId) {
    const IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (!island) return nullptr;
    return dynamic_cast<const TradePostTileStruct*>(
        island->GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, false));
}

int32_t PriceComparer::IslandAt(int32_t townIndex) const {
    // The -1 returned for a bad index is what the click and hover handlers test for before calling
    // the map window.
    if (!priceDiscovery || townIndex < 0 || townIndex >= static_cast<int32_t>(priceDiscovery->discoveredTowns.size()))
        return -1;
    return priceDiscovery->discoveredTowns[static_cast<size_t>(townIndex)];
}

int32_t PriceComparer::IslandOf(const TownRowRecord& row) const { return IslandAt(row.discoveredTownIndex); }

const std::vector<engine::GameObject*>& PriceComparer::CellsOf(const TownRowRecord& row) const {
    // Gives the function something to return by reference when the row has no parts. A reference
    // into parts_ is valid only until Build assigns that list again.
    static const std::vector<engine::GameObject*> none;
    const auto i = static_cast<size_t>(row.discoveredTownIndex);
    // The sign is tested on the original index, because a negative one turns into a huge number in
    // the cast above.
    return row.discoveredTownIndex >= 0 && i < parts_.size() ? parts_[i].cells : none;
}

engine::GameObject* PriceComparer::DayIconOf(const TownRowRecord& row) const {
    const auto i = static_cast<size_t>(row.discoveredTownIndex);
    return row.discoveredTownIndex >= 0 && i < parts_.size() ? parts_[i].dayIcon : nullptr;
}

engine::GameObject* PriceComparer::MarkerOf(const TownRowRecord& row) const {
    const auto i = static_cast<size_t>(row.discoveredTownIndex);
    return row.discoveredTownIndex >= 0 && i < parts_.size() ? parts_[i].marker : nullptr;
}

engine::GameObject* PriceComparer::Place(const engine::Prefab& prefab, engine::RectTransform* parent,
                                         engine::Vector2 at) const {
    // Callers have to expect null, as a missing prefab or parent simply leaves that piece out of
    // the table.
    if (!prefab.IsValid() || !parent) return nullptr;
    engine::GameObject* copy = prefab.Instantiate(parent->GetGameObject());
    if (engine::RectTransform* rect = RectOf(copy)) {
        rect->SetAnchoredPosition(at);
        rect->SetLocalScale(engine::Vector3::One());
    }
    return copy;
}

void PriceComparer::Show(engine::Vector2 measurablePoint, MapWindowLink* window) {
    engine::RectTransform* indicator = menu ? menu->selectionIndicator.Get() : nullptr;
    // Scaled to nothing while the table slides in; the callback below brings the indicator back
    // and refreshes it.
    if (indicator) indicator->SetLocalScale({0.f, 0.f, 1.f});
    // The callback may run after the menu is gone, so it goes through a handle and stops when that
    // is empty.
    engine::Handle<GamepadMultiRowMenu> menuHandle(menu);
    MenuManager::OpenWithOverlay(
        menuOverlay, slideContainer, menu, HIDDEN_POS,
        [menuHandle] {
            GamepadMultiRowMenu* m = menuHandle.Get();
            if (!m) return;
            if (engine::RectTransform* ind = m->selectionIndicator.Get()) ind->SetLocalScale(engine::Vector3::One());
            m->RefreshIndicator();
        },
        {0.f, 0.f}, true, true, true);
    shown_ = true;
    // Stored before LayRows runs, which reads it to decide whether the town names can be pressed.
    mapWindow = window;
    if (!initialized) {
        // Hover events are bound only here, so they depend on whether the first Show was given a
        // window. Whether names can be pressed is decided again on each Show by LayRows.
        Build(window != nullptr);
        initialized = true;
    }
    measurableCenterPoint = measurablePoint;
    // Needs both the new centre point and the rows from Build, so it follows them.
    MeasureDistances();
    LayRows();
    Util::ScrollUp(scrollableRect, 1.f);
}

void PriceComparer::Build(bool clicksEnabled) {
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    priceDiscovery = session ? &session->priceDiscovery : nullptr;
    // The menu is emptied before the sort buttons go in. LayRows later empties it again and
    // refills it from sortButtons, so a button missing from that list would drop out of the menu.
    if (menu) menu->ClearButtons(false, false);
    sortButtons.clear();
    if (sortByDistanceButton) {
        sortButtons.push_back(sortByDistanceButton);
        if (menu) menu->Add(sortByDistanceButton, 0);
    }

    columns_.clear();
    if (priceDiscovery) {
        for (const auto& [key, info] : priceDiscovery->discoveredPrices) {
            // Taken before the key is added, so the first good gets column 0 and sits exactly at
            // RESOURCE_BASE_X.
            const auto j = static_cast<float>(columns_.size());
            engine::GameObject* header = Place(resourceIconPrefab, iconRow, {RESOURCE_BASE_X + RESOURCE_GAP * j, PANEL_RESOCE_Y});
            // Added even when the header cannot be placed, because BuildRow makes one price cell
            // for each entry and uses the same index for its position.
            columns_.push_back(key);
            if (!header) continue;
            if (engine::Image* icon = PictureOf(header, 1)) icon->SetSprite(GoodIcon(key));
            if (auto* button = header->GetComponent<engine::Button>()) {
                // The listener outlives this loop, so it needs a copy of the key.
                const std::string good = key;
                button->OnClick().AddListener([this, good] { sortByPrice(good); });
                sortButtons.push_back(button);
                if (menu) menu->Add(button, 0);
            }
        }
    }

    const auto goods = static_cast<float>(columns_.size());
    // Each known good widens the table by one RESOURCE_GAP; the right panel's left edge and the
    // bottom panel's right edge both use this width, so they move together.
    const float bottomWidth = RESOURCE_GAP * goods + BOTTOM_PANEL_RESOURCE_X - 6.f;
    if (rightPanel) rightPanel->SetOffsetMin({bottomWidth, 12.f});
    // Fills the remaining columns: with 10 possible goods and 4 known ones, placeholders go into
    // columns 4 to 9.
    for (size_t j = columns_.size(); j < TradePostTileStruct::possible_resource_ids.size(); ++j) {
        if (engine::GameObject* placeholder = Place(missingResourceIconPrefab, iconRow,
                                                    {RESOURCE_BASE_X + RESOURCE_GAP * static_cast<float>(j), PANEL_RESOCE_Y}))
            placeholders_.push_back(placeholder);
    }

    const int32_t towns = priceDiscovery ? static_cast<int32_t>(priceDiscovery->discoveredTowns.size()) : 0;
    // One stripe for every two towns, two row heights apart. Five towns give two stripes, level
    // with rows 0 and 2. They hang on the overlay, so sorting leaves them in place.
    for (int32_t k = 0; k < towns / 2; ++k) {
        if (engine::GameObject* stripe = Place(darkBackgroundPrefab, overlay, {20.f, -1.f - 2.f * ROW_HEIGHT * static_cast<float>(k)}))
            stripes_.push_back(stripe);
    }

    // Sized for all known towns before any row is built, because BuildRow indexes it by town even
    // if earlier towns were skipped.
    parts_.assign(static_cast<size_t>(towns), RowParts{});
    // The position is the number of rows made so far, so a skipped town leaves no gap: if town 1
    // of three has no island, town 2 is laid at position 1.
    for (int32_t n = 0; n < towns; ++n) BuildRow(map, n, static_cast<int32_t>(townRows.size()), clicksEnabled);

    const auto rowCount = static_cast<float>(townRows.size());
    if (overlay) {
        // The content height follows the row count only above MAX_TOWNS_IN_SCROLLBAR; up to that
        // number it keeps sceneContentHeight.
        const float height = townRows.size() > static_cast<size_t>(MAX_TOWNS_IN_SCROLLBAR)
                                 ? ROW_HEIGHT * rowCount - 470.f
                                 : sceneContentHeight;
        overlay->SetSizeDelta({overlay->SizeDelta().x, height});
    }
    // Comes after the resize so that the scroll view works with the new content height.
    if (scrollableRect) scrollableRect->Refresh();
    Util::ScrollUp(scrollableRect, 1.f);
    if (bottomPanel) {
        // The top edge drops by one ROW_HEIGHT per row, so the panel begins below the last row.
        bottomPanel->SetOffsetMax({bottomWidth, BASE_Y - ROW_HEIGHT * rowCount});
        bottomPanel->SetOffsetMin({12.f, 12.f});
    }
    if (rightPanel) rightPanel->SetOffsetMax({-12.f, -12.f});
}

void PriceComparer::BuildRow(GameMap* map, int32_t townIndex, int32_t position, bool clicksEnabled) {
    const int32_t islandId = IslandAt(townIndex);
    IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (!island) {
        // A town the map no longer holds has nothing to show or plot a route to.
        engine::Log::Warning("Price table: no island " + std::to_string(islandId) + " for a known town");
        return;
    }
    // The same formula as in LayRows, which moves this line whenever the order changes; keep the
    // two equal.
    const float y = -1.f - ROW_HEIGHT * static_cast<float>(position);
    engine::GameObject* line = Place(lineBackgroundPrefab, overlay, {0.f, y});
    engine::RectTransform* lineRect = RectOf(line);
    // The name, distance and price cells all hang on this line, so without it the town gets no row
    // at all.
    if (!lineRect) return;

    TownRowRecord row;
    row.rowLine = lineRect;
    row.discoveredTownIndex = townIndex;
    engine::GameObject* name = Place(cityNamePrefab, lineRect, {21.f, 0.f});
    if (name) {
        if (auto* label = name->GetComponentInChildren<engine::Label>())
            label->SetText(island->Name());
        row.cityNameButton = name->GetComponent<engine::Button>();
        // Captures the town's index and not its row position, since sorting changes the position
        // but never the index.
        if (row.cityNameButton) row.cityNameButton->OnClick().AddListener([this, townIndex] { OnTownClick(townIndex); });
        if (auto* trigger = name->GetComponent<engine::EventTrigger>()) {
            // Drops whatever events the template brought along, so a table without a map window
            // has no hover action on its names.
            trigger->ClearAll();
            if (clicksEnabled) {
                auto hover = [this, townIndex](engine::PointerEventData&) { OnTownHover(townIndex); };
                trigger->Add(engine::EventTrigger::Type::PointerEnter, hover);
                // Selecting a name through the menu acts like pointing at it, so both kinds of
                // input focus the map.
                trigger->Add(engine::EventTrigger::Type::Select, hover);
            }
        }
    }
    if (engine::GameObject* distance = Place(cityDistancePrefab, lineRect, {CITY_DISTANCE_X, 0.f}))
        row.cityDistanceLabel = distance->GetComponentInChildren<engine::Label>();

    RowParts& parts = parts_[static_cast<size_t>(townIndex)];
    const GameSession* session = ActiveSession::Get();
    // Only the island the player is on right now gets the marker, and only while the island screen
    // is the current one.
    if (session && session->currentScreen == GameSession::ISLAND && session->islandId == islandId) {
        // The marker sits at the name's right end, inside the name's cell.
        const float nameWidth = RectOf(name) ? RectOf(name)->SizeDelta().x : 0.f;
        parts.marker = Place(activeCityMarkerPrefab, lineRect, {0.f, -6.f});
        if (engine::RectTransform* marker = RectOf(parts.marker)) {
            const float markerX = nameWidth + BASE_X - marker->SizeDelta().x - 12.f;
            marker->SetAnchoredPosition({markerX, -6.f});
            // The name gives the marker room; the marker is placed in row units, the label in
            // the name's, which starts 21 further right.
            engine::Label* label = name->GetComponentInChildren<engine::Label>();
            if (engine::RectTransform* text = RectOf(label ? label->GetGameObject() : nullptr)) {
                const float width = markerX - 21.f - text->AnchoredPosition().x - 2.f;
                // A marker that leaves no room for text keeps the label at its old width, as a
                // negative size would make no sense.
                if (width > 0.f) text->SetSizeDelta({width, text->SizeDelta().y});
            }
        }
    }

    const TradePostTileStruct* post = TownPost(map, islandId);
    // A town without a post gets no day icon, and its cells below all show the picture for an
    // unavailable good.
    if (post) {
        parts.dayIcon = Place(dayInfoPrefab, lineRect, {136.f, 2.f});
        if (engine::Image* day = PictureOf(parts.dayIcon, 0)) day->SetSprite(SpriteAt(daySprites, post->refreshDay));
    }
    for (size_t t = 0; t < columns_.size(); ++t) {
        engine::GameObject* cell = Place(priceInfoPrefab, lineRect, {226.f + RESOURCE_GAP * static_cast<float>(t), -1.f});
        // Stored even when null, so that cells[t] always belongs to columns_[t].
        parts.cells.push_back(cell);
        engine::Image* picture = PictureOf(cell, 0);
        if (!picture) continue;
        const int32_t actual = post ? post->GetPriceIndex(columns_[t]) : -1;
        // A negative index means the good is not traded here. Otherwise the picture comes from the
        // perceived index, which need not equal the actual one.
        picture->SetSprite(actual < 0 || !priceDiscovery
                               ? itemNotAvailableSprite
                               : SpriteAt(priceSprites, priceDiscovery->GetPerceivedPriceIndex(columns_[t], actual)));
    }
    // Placed on the overlay and not on the row's line, so it stays at its position when sorting
    // moves the lines.
    Place(overlayRowPrefab, overlay, {19.f, 1.f - ROW_HEIGHT * static_cast<float>(position)});
    townRows.push_back(row);
}

void PriceComparer::MeasureDistances() {
    const GameMap* map = ActiveSession::Map();
    for (TownRowRecord& row : townRows) {
        const IslandMapStruct* island = map ? map->GetIslandWithId(IslandOf(row)) : nullptr;
        // A town whose island is gone keeps its last distance and label.
        if (!island) continue;
        row.distanceValue = RoundedDistance(measurableCenterPoint, island->mapPos);
        if (row.cityDistanceLabel) row.cityDistanceLabel->SetText(DistanceText(row.distanceValue));
    }
}

void PriceComparer::LayRows() {
    // Menu rows must follow the order on screen, so the menu is emptied and refilled after each
    // sort.
    if (menu) menu->ClearButtons(false, false);
    for (engine::Button* button : sortButtons) {
        if (menu && button) menu->Add(button, 0);
    }
    for (size_t n = 0; n < townRows.size(); ++n) {
        const TownRowRecord& row = townRows[n];
        if (row.rowLine) row.rowLine->SetAnchoredPosition({0.f, -1.f - ROW_HEIGHT * static_cast<float>(n)});
        if (!row.cityNameButton) continue;
        row.cityNameButton->SetInteractable(mapWindow != nullptr);
        // Row 0 of the menu holds the sort buttons, so the first town goes into row 1. Without a
        // map window the names are left out and cannot be pressed.
        if (mapWindow && menu) menu->Add(row.cityNameButton, static_cast<int>(n) + 1);
    }
}

void PriceComparer::sortByDistance() {
    // The first press sorts the nearest towns to the top and each later one reverses the
    // direction. Sorting by price in between does not reset this.
    if (!activeDistanceComparer) {
        distanceComparer_.asc = true;
        activeDistanceComparer = &distanceComparer_;
    } else {
        activeDistanceComparer->asc = !activeDistanceComparer->asc;
    }
    SortRows(townRows, *activeDistanceComparer);
    LayRows();
}

void PriceComparer::sortByPrice(const std::string& key) {
    // A newly chosen good starts with the highest price index on top; pressing it again reverses
    // the order. Wood, wood, apple gives descending, ascending, descending.
    if (!activePriceComparer || activePriceComparer->currentlyComparedItem != key) {
        priceComparer_.currentlyComparedItem = key;
        priceComparer_.asc = false;
        activePriceComparer = &priceComparer_;
    } else {
        activePriceComparer->asc = !activePriceComparer->asc;
    }
    // Set on each sort because the comparer keeps plain pointers and the active map may have
    // changed since the last one.
    activePriceComparer->pd = priceDiscovery;
    activePriceComparer->map = ActiveSession::Map();
    SortRows(townRows, *activePriceComparer);
    LayRows();
}

void PriceComparer::OnTownClick(int32_t townIndex) {
    MapWindowLink* window = mapWindow;
    const int32_t islandId = IslandAt(townIndex);
    if (!window || islandId < 0) return;
    // While the map deals with a caravan, a click counts only in the island choice mode; in any
    // other mode it does nothing and the table stays open.
    if (window->CaravanOfficeModeHideEnabled() || window->HasSelectedCaravan()) {
        if (window->GetMapMode() != MAP_MODE_CARAVAN_ISLAND_CHOICE) return;
        // The map calls are handed to Close as its callback, so the table is already being
        // dismissed when they run.
        Close([window, islandId] {
            window->FocusMap(islandId);
            window->MarkIsland(islandId);
            window->SetCaravanActiveIsland(islandId);
        });
        return;
    }
    Close([window, islandId] {
        GameSession* session = ActiveSession::Get();
        const ShipData* ship = session ? session->getPlayerShip() : nullptr;
        // Checked inside the callback, so the table closes even if the ship has no fuel; only the
        // route and the focus are left out.
        if (!ship || !ship->hasFuel()) return;
        window->DrawRouteTowards(islandId);
        window->FocusMap(islandId);
    });
}

// Moves the map's focus and mark to the town but leaves the table open and plots no route.
void PriceComparer::OnTownHover(int32_t townIndex) {
    const int32_t islandId = IslandAt(townIndex);
    if (!mapWindow || islandId < 0) return;
    mapWindow->FocusIslandWithGamepad(islandId);
    mapWindow->FocusMap(islandId);
    mapWindow->MarkIsland(islandId);
}

void PriceComparer::Close(std::function<void()> cb) {
    // Cleared at once so that Update stops scrolling while the table slides out.
    shown_ = false;
    // Keeps further presses from reaching the buttons during the closing animation.
    if (menu) menu->SetInteractable(false);
    if (menu && menu->selectionIndicator) menu->selectionIndicator->SetLocalScale({0.f, 0.f, 1.f});
    MenuManager::CloseWithOverlay(menuOverlay, slideContainer, menu, HIDDEN_POS, std::move(cb), CLOSE_TIME, true,
                                  true);
}

void PriceComparer::ScrollUp(float amount) { Util::ScrollUp(scrollableRect, amount); }

void PriceComparer::ScrollDown(float amount) { Util::ScrollDown(scrollableRect, amount); }

void PriceComparer::ScrollGamepad(float direction) { Util::ScrollGamepad(scrollableRect, direction, SCROLL_SPEED); }

void PriceComparer::AdjustElement() {
    // The same limit as in Build: up to that many towns the content keeps its scene height and
    // needs no scrolling.
    if (townRows.size() <= static_cast<size_t>(MAX_TOWNS_IN_SCROLLBAR) || !menu) return;
    menu->ScrollwithButtonPress(scrollableRect, overlay);
}

bool PriceComparer::IsTopMenu() const {
    MenuManager* manager = MenuManager::currentManager();
    return manager && menu && manager->getCurrentMenu() == menu;
}

void PriceComparer::Update() {
    // With another menu on top, the shoulder buttons belong to that one. If both are held, the
    // first test wins and the table scrolls in the -1 direction.
    if (!shown_ || !IsTopMenu()) return;
    if (engine::Input::GetButton(PlayerInputAxes::GetR1SpecialName()))
        ScrollGamepad(-1.f);
    else if (engine::Input::GetButton(PlayerInputAxes::GetR2SpecialName()))
        ScrollGamepad(1.f);
}

void PriceComparer::OnDestroy() {
    // The window belongs to the scene being torn down with us; never call it from a late close.
    mapWindow = nullptr;
}

}  // namespace velmora
