/*
 * Runs the sea map screen, from laying out tiles, fog and island icons to sailing the player's
 * ship and planning caravan routes. Show rebuilds the pooled icons, markers and caravan overlay
 * from the session's map. Update then takes one of two paths, caravan controls while
 * selectedCaravan is set and ship movement otherwise, and moves the camera after either. Clicks
 * and pad picks plot a route that is sailed once confirmed; VisitLogic sets activeSelection, which
 * ConfirmVisit turns into a scene change. Island lookups go through the islands list, so icons
 * must exist before anything measures or points at them.
 */
#include "seamap/MapWindow.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>

#include "core/AchievementWrapper.h"
#include "core/ControllerEngine.h"
#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/BuildingRequirements.h"
#include "core/GameSkills.h"
#include "seamap/CaravanMenu.h"
#include "seamap/display/CaravanMapShip.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/effects/ScalePing.h"
#include "ui/hud/UILookup.h"
#include "seamap/FogOfWar.h"
#include "seamap/IslandDescriptor.h"
#include "seamap/MapQuickNavMenu.h"
#include "seamap/display/MapIcon.h"
#include "seamap/display/ObjectFollower.h"
#include "seamap/display/ObjectivePointer.h"
#include "seamap/Revealer.h"
#include "seamap/parts/CaravanAutomation.h"
#include "seamap/parts/TowRules.h"
#include "seamap/display/UIMapTile.h"
#include "seamap/events/EventFactory.h"
#include "ui/AmbientPlayer.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/PlayerInputAxes.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "ui/animation/AnimatedLineRenderer.h"
#include "ui/hud/CostPanels.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandTileStruct.h"
#include "world/quests/Quest.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

using engine::Vector2;

// Gives null both for a null object and for one whose transform is not a RectTransform. Callers
// lean on this and pass lookups such as getIslandWithid straight in, testing just the final
// result.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

// Reads the component's own active flag, not that of its parents, so a button switched on inside a
// hidden window still counts as shown.
bool IsShown(const engine::Component* component) {
    return component && component->GetGameObject()->IsActiveSelf();
}

void PlayClip(const engine::AudioClipPtr& clip, float volume) {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (handler && clip) handler->PlayAudio(clip, 1.f, 1.f, volume);
}

// Finishes a tween still running on the graphic before starting the new one, so two fades never
// pull at the same alpha. The fade runs on unscaled time and so keeps its pace when game time is
// slowed or stopped. The done callback is attached just when one is given.
void Fade(engine::Graphic* graphic, float alpha, float seconds, std::function<void()> done = nullptr) {
    if (!graphic) return;
    engine::TweenManager::Complete(graphic, false);
    auto tween = engine::UiTween::Fade(*graphic, alpha, seconds);
    tween.SetUnscaled();
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

// ---------------------------------------------------------------- lifetime

void MapWindow::Awake() {
    if (RectOf(visitButton)) visitButtonBasePos = RectOf(visitButton)->AnchoredPosition();
    // The resting place has to be read before Show first moves the window to hiddenMapPos, since
    // both the instant and the sliding opening bring it back to basePos.
    if (mapWindow) basePos = mapWindow->AnchoredPosition();
    SetShown(visitButton, false);
    if (!initialized) FillTiles();
    if (shipImage) {
        if (auto* revealer = shipImage->GetComponent<Revealer>()) {
            // The plain sight is kept before the spyglass enlarges it, so the unboosted value
            // stays known. With a spyglass a sight of 10 becomes 15, while baseSight stays 10.
            baseSight = revealer->sight;
            ShipData* ship = PlayerShip();
            // A spyglass lets the ship see half as far again.
            if (ship && ship->hasAddon(ShipData::SHIP_ADDON::SPYGLASS, false)) revealer->sight = revealer->sight * 3 / 2;
        }
    }
    GetGameObject()->SetActive(false);
    // The offer comes after the window has switched itself off. It sets the button's own active
    // flag and text, so an empty ship finds the tow button waiting when the map is next opened.
    if (ShipData* ship = PlayerShip(); offerTowOnWake && ship && !ship->hasFuel()) TowToPortOffer();
}

std::string MapWindow::GetId() { return GetGameObject()->Name(); }

void MapWindow::MenuEnable(bool) { GetGameObject()->SetActive(true); }

void MapWindow::MenuDisable(bool minimizing) {
    // Covered by another menu the map stays in view; only leaving the stack hides it.
    if (!minimizing) GetGameObject()->SetActive(false);
}

void MapWindow::SetInteractable(bool interactable) { isInteractable = interactable; }

// Without a menu manager the map counts as the top menu, so its controls still work in a scene
// that has no menu stack.
bool MapWindow::IsTopMenu() const {
    MenuManager* manager = MenuManager::currentManager();
    if (!manager) return true;
    return manager->getCurrentMenu() == static_cast<const MenuManager::Menu*>(this);
}

GameSession* MapWindow::Session() const { return ActiveSession::Get(); }

GameMap* MapWindow::Map() const {
    GameSession* session = Session();
    return session ? dynamic_cast<GameMap*>(session->currentMap.get()) : nullptr;
}

ShipData* MapWindow::PlayerShip() const {
    GameSession* session = Session();
    return session ? session->getPlayerShip() : nullptr;
}

// The icon's place wins over the ship record, because the icon is what moves while sailing;
// MovementControls copies it back into the record. The record serves when there is no icon, and
// with neither the result is the zero vector.
Vector2 MapWindow::ShipPosition() const {
    if (engine::RectTransform* rect = RectOf(shipImage)) return rect->AnchoredPosition();
    const ShipData* ship = PlayerShip();
    return ship ? ship->mapPosition : Vector2{};
}

// Without a controller engine both this and GamepadActive are false. Code that picks between them
// then takes its non-mouse branch, but the parts that ask for a gamepad stay off as well.
bool MapWindow::MouseActive() const {
    ControllerEngine* controllers = ControllerEngine::instance();
    return controllers && controllers->activeControllerType(0) == ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD;
}

bool MapWindow::GamepadActive() const {
    ControllerEngine* controllers = ControllerEngine::instance();
    return controllers && controllers->activeControllerType(0) == ControllerEngine::CONTROL_TYPE::GAMEPAD;
}

void MapWindow::ListenOn(const char* channel) {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(channel, this);
}

// ---------------------------------------------------------------- display

void MapWindow::FillTiles() {
    GameMap* map = Map();
    if (!map || !tileContainer) return;
    // Set once a map and a container are at hand, so a call that had to return early leaves the
    // flag clear and may be repeated. Past this point a second call would lay a second set of
    // tiles over the first.
    initialized = true;
    const int32_t w = map->mapTileWidth;
    const int32_t h = map->mapTileHeight;
    const float mapW = static_cast<float>(map->GetMapW());
    const float mapH = static_cast<float>(map->GetMapH());
    const float cell = static_cast<float>(GameMap::TILE_W);
    // Lays one pooled piece into the tile container. Scale and position are both set because a
    // reused piece may still carry the values of its last use. The scale also mirrors: -1 on an
    // axis flips the piece, which lets one edge prefab serve two opposite sides and one corner
    // prefab serve all four corners.
    auto place = [this](const engine::Prefab& prefab, Vector2 at, Vector2 scale) -> engine::GameObject* {
        engine::GameObject* piece = VelmoraPoolManager::Create(prefab, {}, 0.f);
        engine::RectTransform* rect = RectOf(piece);
        if (!rect) return piece;
        rect->SetParent(tileContainer, false);
        rect->SetLocalScale({scale.x, scale.y, 1.f});
        rect->SetAnchoredPosition(at);
        return piece;
    };
    for (int32_t tx = 0; tx < w; ++tx) {
        for (int32_t ty = 0; ty < h; ++ty) {
            // The zone table is indexed by column first, then row. A column or row missing from it
            // reads as zone 0, so a table smaller than the map still gives a full sheet of tiles.
            const int32_t zone = map->tileTypes.size() > static_cast<size_t>(tx) &&
                                         map->tileTypes[static_cast<size_t>(tx)].size() > static_cast<size_t>(ty)
                                     ? map->tileTypes[static_cast<size_t>(tx)][static_cast<size_t>(ty)]
                                     : 0;
            // Leaves the column at once when there are no tile prefabs; the index below falls back
            // to entry 0 and so needs at least one. The frame is still laid afterwards.
            if (tilePrefabs.empty()) break;
            // A zone without a prefab of its own falls back to the first. With four prefabs, zone
            // 3 takes the fourth, while zones 7 and -1 both take entry 0.
            const size_t index = zone >= 0 && static_cast<size_t>(zone) < tilePrefabs.size() ? static_cast<size_t>(zone) : 0;
            engine::GameObject* tile = place(tilePrefabs[index], {cell * static_cast<float>(tx), cell * static_cast<float>(ty)}, {1, 1});
            if (auto* component = tile ? tile->GetComponent<UIMapTile>() : nullptr) component->Init(tx, ty);
        }
    }
    // The frame: edges along the sides, the top and the bottom, and the four corners.
    for (int32_t ty = 0; ty < h - 1; ++ty) {
        // The frame stands 30 units outside the map on each side. The right edge uses the left
        // prefab mirrored in x, and the top edge below uses the bottom prefab mirrored in y.
        place(leftBorderPrefab, {-30.f, cell * static_cast<float>(ty)}, {1, 1});
        place(leftBorderPrefab, {mapW + 30.f, cell * static_cast<float>(ty)}, {-1, 1});
    }
    for (int32_t tx = 0; tx < w - 1; ++tx) {
        place(bottomBorderPrefab, {cell * static_cast<float>(tx), -30.f}, {1, 1});
        place(bottomBorderPrefab, {cell * static_cast<float>(tx), mapH + 30.f}, {1, -1});
    }
    place(cornerPrefab, {-30.f, -30.f}, {1, 1});
    place(cornerPrefab, {-30.f, mapH + 30.f}, {1, -1});
    place(cornerPrefab, {mapW + 30.f, -30.f}, {-1, 1});
    place(cornerPrefab, {mapW + 30.f, mapH + 30.f}, {-1, -1});

    if (mapDisplay) mapDisplay->SetSizeDelta({mapW, mapH});
    if (!uiScaler) uiScaler = mainCanvas;
    // The camera limits need a reference size even without a canvas, so 1920 by 1080 stands in
    // when neither uiScaler nor mainCanvas is set.
    const Vector2 reference = uiScaler ? uiScaler->ReferenceResolution() : Vector2{1920.f, 1080.f};
    camera.SetLimits(reference, mapW, mapH);
}

void MapWindow::Show(bool _hideEnabled, bool instant, bool, int32_t selectedCaravanColorIdx, ShipData* _caravan) {
    // Has to be cleared on opening: while closing is set, DisableIslandInfo and
    // HandleCaravanControls return at once, so a reopened map would keep its info panel and ignore
    // the caravan controls.
    closing = false;
    caravanOfficeModeHideEnabled = _hideEnabled;
    if (MenuManager::currentManager()) {
        MenuManager::AttemptOpen(this, true);
    } else {
        GetGameObject()->SetActive(true);
    }
    selectedCaravan = _caravan;
    if (mapWindow) {
        // Stops a slide that Hide may have left running. Otherwise it would go on pulling the
        // window away, and its end would close the menu that was just opened.
        engine::TweenManager::Kill(mapWindow);
        if (instant) {
            mapWindow->SetAnchoredPosition(basePos);
        } else {
            mapWindow->SetAnchoredPosition({hiddenMapPos.x, hiddenMapPos.y});
            engine::UiTween::AnchorPos(*mapWindow, basePos, MAP_APPEAR_TIME).SetEase(engine::Ease::OutQuad).SetUnscaled();
        }
    }
    if (instant) ListenOn(IslandTileStruct::ISLAND_CHANNEL);
    ListenOn(InGameTimer::TIMER_CHANNEL);
    if (mapWindow) camera.windowSize = mapWindow->Size();

    GameSession* session = Session();
    GameMap* map = Map();
    ShipData* ship = PlayerShip();
    // The icon is put at the ship's stored position before the focus below, because ShipPosition
    // reads the icon first and would otherwise centre the map on where the icon stood last.
    if (ship && RectOf(shipImage)) RectOf(shipImage)->SetAnchoredPosition(ship->mapPosition);
    FocusMap(ShipPosition(), true, true, 0.f, 1.f);

    // Everything a previous opening placed in these three containers goes back to the pool first.
    // Without this each Show would add a second set of icons and markers over the old ones.
    ReturnPooledChildren(mapPointContainer);
    ReturnPooledChildren(mapPointOverlayContainer);
    ReturnPooledChildren(fogOverlayContainer);
    if (fogOfWar && map) fogOfWar->LoadRevealMap(map->revealMap);
    if (clickHelperPrefab.IsValid() && mapPointContainer) {
        if (engine::GameObject* helper = VelmoraPoolManager::Create(clickHelperPrefab, {}, 0.f)) {
            engine::RectTransform* rect = RectOf(helper);
            rect->SetParent(mapPointContainer, false);
            // As first sibling the helper lies beneath the icons placed in the same container
            // after it, so they are not covered by this sheet three times the map's size.
            rect->SetAsFirstSibling();
            rect->SetLocalScale({3.f, 3.f, 1.f});
            rect->SetAnchoredPosition({0.f, 0.f});
            // Centred on the map's corner at three times the map's size, it lies under the whole
            // map and the water around it, so the pointer always finds the map there.
            if (map) rect->SetSizeDelta({static_cast<float>(map->GetMapW()), static_cast<float>(map->GetMapH())});
        }
    }

    // The icons listed here went back to the pool above, so the entries are stale. The list must
    // also start empty for BuildIsland to keep entry and island id in step.
    islands.clear();
    if (session && map) {
        for (auto& island : map->islands) {
            if (!island || !MapOverlay::HasIcon(*session, *island)) continue;
            BuildIsland(*session, *map, *island);
        }
        overlay.ResetStacks(map->islands.size());
    }
    // Comes after the islands are built, because the route lines take their points from the island
    // icons; a stop whose icon is not listed yet would be left out of its line.
    UpdateCaravanInfo(true);
    if (caravanOfficeModeHideEnabled) {
        SetShown(shipImage, false);
        if (toShipPointer) toShipPointer->SetActive(false);
    } else {
        SetShown(shipImage, true);
        SendCaravanStatusMessage();
    }
    // Opened for a caravan, the map ends here: SetCaravanData picks the map mode itself, and
    // neither the quest and bank pointers nor the switch to Navigation below applies.
    if (_caravan) {
        SetCaravanData(_caravan, selectedCaravanColorIdx);
        return;
    }
    ReturnPooledChildren(shipPointerHolder);
    if (session) {
        for (int32_t target : MapOverlay::QuestPointerTargets(*session)) AddPointer(getIslandWithid(target));
    }
    SetMapMode(MapMode::Navigation);
    if (map) {
        // The bank pointer uses -1 for no debt island. It is added to the same holder as the quest
        // pointers, which was emptied above, so reopening the map does not pile pointers up.
        const int32_t bank = MapOverlay::BankDebtIsland(*map);
        if (bank != -1) AddPointer(getIslandWithid(bank));
    }
    if (toShipPointer) {
        toShipPointer->SetActive(true);
        if (auto* pointer = toShipPointer->GetComponent<ObjectivePointer>())
            pointer->Init(shipImage ? shipImage->GetGameObject() : nullptr, true, 2.f, 1000.f);
    }
}

// A null target is accepted and ignored, so callers may pass the result of getIslandWithid
// directly. A quest aimed at an island without an icon simply gets no pointer.
void MapWindow::AddPointer(engine::GameObject* target) {
    if (!target || !shipPointerHolder || !objectivePointerPrefab.IsValid()) return;
    engine::GameObject* pointer = VelmoraPoolManager::Create(objectivePointerPrefab, {}, 0.f);
    engine::RectTransform* rect = RectOf(pointer);
    if (!rect) return;
    rect->SetParent(shipPointerHolder, false);
    rect->SetAnchoredPosition({0.f, 0.f});
    if (auto* component = pointer->GetComponent<ObjectivePointer>()) component->Init(target, false, 0.75f, 500.f);
}

void MapWindow::ReturnPooledChildren(engine::RectTransform* container) {
    if (!container) return;
    // Works on a copy of the child list, and from the last child to the first, so the loop stays
    // valid even if returning an object takes it out of the container.
    const std::vector<engine::Transform*> children = container->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) VelmoraPoolManager::Return((*it)->GetGameObject());
}

void MapWindow::BuildIsland(GameSession& session, GameMap& map, IslandMapStruct& island) {
    engine::GameObject* iconObject = VelmoraPoolManager::Create(mapPoint, {}, 0.f);
    engine::RectTransform* rect = RectOf(iconObject);
    if (!rect) return;
    rect->SetParent(mapPointContainer, false);
    rect->SetAnchoredPosition(island.mapPos);
    auto* icon = iconObject->GetComponent<MapIcon>();
    if (icon) {
        // An unvisited island shows the icon of type None, so its real type is not given away
        // before the player has been there.
        const auto type = island.visited ? island.islandType : IslandMapStruct::IslandType::None;
        icon->Init(
            island.islandId, island.Name(), getIcon(type), [this](int32_t id) { OnMapPointEntry(id); },
            [this](int32_t id) { OnMapPointLeave(id); }, [this](int32_t id) { OnMapPointSelected(id); },
            [this](int32_t id) { OnMapPointDeselected(id); }, [this](int32_t id) { OnIslandClick(id); });
        // Pressing on an icon starts a map drag just as pressing on the map does. The release
        // clears the flag without going through OnPointerUp, so a click on an icon is not handled
        // a second time as a click on the map; the icon reports its click to OnIslandClick itself.
        icon->pressCallback = [this](engine::PointerEventData& data) { OnPointerDown(data); };
        icon->releaseCallback = [this](engine::PointerEventData&) { isMouseDown = false; };
    }
    // Entry k stays the icon of island k: islands before it without an icon keep empty entries.
    if (islands.size() < static_cast<size_t>(island.islandId)) islands.resize(static_cast<size_t>(island.islandId));
    // This needs the map's islands in rising id order. With icons for islands 0, 1 and 3, the list
    // holds two entries when island 3 comes, is padded to three, and the new icon lands at index
    // 3. An id lower than the list's size would be stored under the wrong index.
    islands.push_back(iconObject);

    const MapOverlay::IslandMarks marks = MapOverlay::MarksFor(session, map, island);
    // Must follow the push above, since IconSize finds the icon through the islands list; asked
    // earlier it would give zero and the markers would sit at the icon's top edge instead of below
    // it.
    const float iconHeight = IconSize(island.islandId).y;
    auto mark = [](const engine::Prefab& prefab, engine::RectTransform* parent, Vector2 at) -> engine::GameObject* {
        if (!prefab.IsValid() || !parent) return nullptr;
        engine::GameObject* marker = VelmoraPoolManager::Create(prefab, {}, 0.f);
        engine::RectTransform* markerRect = RectOf(marker);
        if (!markerRect) return marker;
        markerRect->SetParent(parent, false);
        markerRect->SetLocalScale({1.f, 1.f, 1.f});
        markerRect->SetAnchoredPosition(at);
        return marker;
    };
    if (marks.questStar) {
        engine::GameObject* star = mark(marks.followingStar ? starMarkPrefabFollowing : starMarkPrefab, fogOverlayContainer,
                                        {island.mapPos.x, island.mapPos.y - 21.f});
        if (auto* follower = star ? star->GetComponent<ObjectFollower>() : nullptr) follower->Init(iconObject);
    }
    if (marks.owned) mark(ownedIslandPrefab, mapPointOverlayContainer, {island.mapPos.x, island.mapPos.y - iconHeight});
    if (marks.goal) mark(mainObjectiveIslandPrefab, mapPointOverlayContainer, {island.mapPos.x, island.mapPos.y - iconHeight});
    if (marks.bankDebt) mark(bankTargetPrefab, fogOverlayContainer, {island.mapPos.x, island.mapPos.y - 21.f});
    // A hidden icon is shrunk to nothing instead of being switched off or left out. It keeps its
    // entry, its position and its size for the lookups, and IconSpots recognises it by this scale.
    if (marks.iconHidden) rect->SetLocalScale({0.f, 0.f, 1.f});
}

void MapWindow::Hide() {
    // Set before the slide starts, so the pointer leaving islands under the moving window no
    // longer starts fades on the info panel, and the caravan controls stay quiet until the window
    // is gone.
    closing = true;
    SetShown(targetCross, false);
    if (!mapWindow) {
        MenuManager::AttemptClose(this);
        return;
    }
    engine::TweenManager::Kill(mapWindow);
    // Slides the window to the hidden height at its present x, and leaves the menu stack only when
    // the slide has ended. Closing first would switch the window off and cut the movement short.
    engine::UiTween::AnchorPos(*mapWindow, {mapWindow->AnchoredPosition().x, hiddenMapPos.y}, MAP_APPEAR_TIME)
        .SetEase(engine::Ease::InQuad)
        .SetUnscaled()
        .SetLifetime(MenuLifetime())
        .OnComplete([this] {
            // Keeps the x the window left from, so the next Show lets it slide back in straight
            // along the same column.
            hiddenMapPos = {mapWindow->AnchoredPosition().x, hiddenMapPos.y, 0.f};
            MenuManager::AttemptClose(this);
            // With no menu manager nobody calls MenuDisable, so the window has to switch itself
            // off here.
            if (!MenuManager::currentManager()) GetGameObject()->SetActive(false);
        });
}

// Looks for an exact match and remembers the icon of type None on the way. A type missing from the
// list gets that icon, and the result is null when the list has no None entry either.
engine::SpritePtr MapWindow::getIcon(IslandMapStruct::IslandType type) const {
    engine::SpritePtr none;
    for (const MapPointImage& entry : islandIcons) {
        if (entry.islandType == type) return entry.uiIcon;
        if (entry.islandType == IslandMapStruct::IslandType::None) none = entry.uiIcon;
    }
    return none;
}

// Null stands for several cases alike: an id out of range, the padding of an island without an
// icon, and an icon object that is gone. Much of this code uses it as the test for whether an
// island can be pointed at, so -1 may be passed in freely.
engine::GameObject* MapWindow::getIslandWithid(int32_t id) const {
    if (id < 0 || id >= static_cast<int32_t>(islands.size())) return nullptr;
    return islands[static_cast<size_t>(id)].Get();
}

// Needs fog, map, icon and island record all at once. Without a fog object the answer is false,
// and DisplayIslandInfo then shows no panel for any island.
bool MapWindow::IsIslandRevealed(int32_t id) const {
    GameMap* map = Map();
    if (!fogOfWar || !map || !getIslandWithid(id)) return false;
    const IslandMapStruct* island = map->GetIslandWithId(id);
    return island && fogOfWar->IsRevealed(island->mapPos);
}

Vector2 MapWindow::IconPosition(int32_t islandId) const {
    engine::RectTransform* rect = RectOf(getIslandWithid(islandId));
    return rect ? rect->AnchoredPosition() : Vector2{};
}

Vector2 MapWindow::IconSize(int32_t islandId) const {
    engine::GameObject* object = getIslandWithid(islandId);
    auto* icon = object ? object->GetComponent<MapIcon>() : nullptr;
    engine::RectTransform* rect = RectOf(icon ? icon->icon : nullptr);
    return rect ? rect->SizeDelta() : Vector2{};
}

// Aims beside the island instead of at it: the icon's width is added to its x, and the result is
// clamped to the part of the map a ship may sail. An icon at (100, 200) that is 32 wide gives
// (132, 200), unless that lies outside the area.
Vector2 MapWindow::IslandRoutePoint(int32_t islandId) const {
    Vector2 point = IconPosition(islandId);
    point.x += IconSize(islandId).x;
    GameMap* map = Map();
    if (!map) return point;
    return SailingState::ClampToSailableArea(point, static_cast<float>(map->GetMapW()), static_cast<float>(map->GetMapH()));
}

void MapWindow::Receive(const ObserverEngine::ObserverMessage& message) {
    const std::string& key = message.key;
    if (key == IslandTileStruct::RESOURCE_PRODUCED_MESSAGE_DISPLAY) {
        overlay.GoodsTextShown();
        const std::string good = message.Get<std::string>(IslandTileStruct::RESOURCE_NAME_KEY);
        const int32_t amount = message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY);
        engine::SpritePtr icon;
        if (ResourceLoader* catalogue = ResourceLoader::activeLoader) {
            const ResourceLoader::Resource* entry = catalogue->GetResource(good);
            if (entry && !entry->icon.empty()) icon = engine::SpriteRegistry::Find(entry->icon);
        }
        ShowFlyingText(message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY),
                       "+" + std::to_string(amount), icon, true);
    } else if (key == IslandTileStruct::MONEY_MADE_MESSAGE) {
        const int32_t amount = message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY);
        EffectDirector* director = EffectDirector::activeDirector;
        // The plus sign is added by hand for zero and above, while a negative number brings its
        // own minus: 12 shows as +12, 0 as +0 and -5 as -5. Without an effect director the icon is
        // null, and ShowFlyingText drops the text anyway.
        ShowFlyingText(message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY),
                       (amount >= 0 ? "+" : "") + std::to_string(amount), director ? director->coinResourceIcon : nullptr,
                       true);
    } else if (key == IslandTileStruct::MAP_ISLAND_MESSAGE) {
        const int32_t id = message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY);
        GameMap* map = Map();
        const IslandMapStruct* island = map ? map->GetIslandWithId(id) : nullptr;
        ShowFlyingText(id, message.Get<std::string>(IslandTileStruct::MESSAGE_STRING_KEY), nullptr,
                       island && island->visited);
    } else if (key == IslandTileStruct::MAP_REPOSITION_MESSAGE) {
        const int32_t id = message.Get<int32_t>(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY);
        GameMap* map = Map();
        const IslandMapStruct* island = map ? map->GetIslandWithId(id) : nullptr;
        // Slides the icon to the position already stored in the island record, so the sender must
        // have changed mapPos before sending this message.
        if (engine::RectTransform* rect = RectOf(getIslandWithid(id)); rect && island)
            engine::UiTween::AnchorPos(*rect, island->mapPos, 0.5f);
    } else if (key == InGameTimer::NEW_DAY_MESSAGE) {
        // A new day may change what the open island has to show. The refresh is forced because
        // DisplayIslandInfo otherwise skips an island whose panel is already up.
        if (activeSelection != -1) DisplayIslandInfo(activeSelection, true, true);
    }
}

void MapWindow::ShowFlyingText(int32_t islandId, const std::string& text, engine::SpritePtr icon, bool aboveFog) {
    EffectDirector* director = EffectDirector::activeDirector;
    engine::GameObject* iconObject = getIslandWithid(islandId);
    if (!director || !iconObject) return;
    // The icon's position is in world units and STACK_STEP in canvas units, so the step is
    // multiplied by the canvas scale. At a scale of 0.5, a text in slot 2 starts one full
    // STACK_STEP above the icon, and texts for the same island in different slots do not cover
    // each other.
    const float canvasScale = mainCanvas ? mainCanvas->GetTransform()->LossyScale().y : 1.f;
    engine::Vector3 at = iconObject->GetTransform()->Position();
    at.y += canvasScale * MapOverlay::STACK_STEP * static_cast<float>(overlay.TakeStackSlot(islandId));
    director->CreateFlyingText(text, std::move(icon), at, true, 2.f, nullptr, aboveFog ? fogOverlayContainer : uiEffectHolder);
}

// ---------------------------------------------------------------- each frame

void MapWindow::Update() {
    overlay.Tick(engine::Time::DeltaTime());
    // The selected caravan alone decides who gets the input. While one is set the player's ship
    // does not move, no visit is evaluated and no clock time passes through sailing.
    if (selectedCaravan) {
        HandleCaravanControls();
    } else {
        if (toShipPointer) {
            // The pointer to the ship starts from the mouse when it is in use, and otherwise from
            // the middle of the screen, where a pad player is looking.
            Vector2 at = engine::Canvas::ScreenSize() * 0.5f;
            if (MouseActive()) {
                const engine::Input::Vec2 mouse = engine::Input::MousePosition();
                at = engine::EventSystem::WindowToUi({mouse.x, mouse.y});
            }
            toShipPointer->GetTransform()->SetPosition({at.x, at.y, 0.f});
        }
        MovementControls();
    }
    HandleCameraControls();
    if (currentMapMode == MapMode::Navigation) EvaluateSeaEvents();
}

void MapWindow::EvaluateSeaEvents() {
    if (eventFactory) eventFactory->EvaluateSpawnNecessity(*this, RectOf(shipImage));
}

void MapWindow::MovementControls() {
    if (sailing.isBeingCaptured) return;
    if (IsShown(visitButton)) {
        // Holding left Ctrl shrinks the visit button to nothing so the map beneath can be seen. It
        // stays active, so IsShown keeps answering true and this scale is restored on the first
        // frame after the key is let go.
        const float scale = engine::Input::GetKey(SDL_SCANCODE_LCTRL) ? 0.f : 1.f;
        visitButton->GetTransform()->SetLocalScale({scale, scale, 1.f});
    }
    if (IsTopMenu()) {
        // The record takes over the icon's position before VisitLogic runs. VisitLogic in turn
        // comes before the confirm button is read, so a press acts on this frame's activeSelection
        // and not on the last one's.
        if (ShipData* ship = PlayerShip()) ship->mapPosition = ShipPosition();
        VisitLogic();
        if (engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName())) {
            // The confirm button has two uses. Away from any visitable island it plots a route to
            // the island picked with the pad, and sets sail on the second press; with an island in
            // activeSelection it starts the visit, unless the ship is under tow.
            const int32_t padIsland = selection.currentAnticipatedIslandSelectionWithGamepad;
            if (activeSelection == -1 && GamepadActive() && padIsland != -1) {
                // A second press on the island whose route is drawn sets sail: the pad's way
                // to the confirm pin.
                const bool routeOffered = ConfirmMovementButton && ConfirmMovementButton->GetGameObject()->IsActiveSelf();
                if (routeOffered && lastClickedIsland == padIsland) {
                    OnConfirmMovement();
                } else {
                    OnIslandClick(padIsland);
                }
            } else if (activeSelection != -1 && !sailing.towing) {
                ConfirmVisit();
            }
        } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetXSpecialButtonName())) {
            // The same button takes the tow while one is on offer and opens the quick navigation
            // list otherwise, so an offered tow has to be taken or withdrawn before the list can
            // be reached this way.
            if (IsShown(towButton)) {
                TowToPort();
            } else {
                ShowQuickNavMenu();
            }
        }
        if (engine::Input::GetButton(PlayerInputAxes::GetL2SpecialName())) FocusMap(ShipPosition(), true, false, 0.f, 1.f);
    }
    if (ffButton && !sailing.loading && IsTopMenu()) {
        // This test is also the call that moves the ship for the frame, so sailing depends on the
        // conditions around it: ffButton is set, no scene is loading and the map is the top menu.
        // A true result hides the fast-forward button; a false one shows it and lets fast-forward
        // be tried.
        if (MoveThroughMap()) {
            ffButton->SetActive(false);
        } else {
            ffButton->SetActive(true);
            const bool chord = engine::Input::GetButton(PlayerInputAxes::GetL1SpecialName()) &&
                               engine::Input::GetButton(PlayerInputAxes::GetR1SpecialName());
            if (chord || sailing.ffEnabled) TryFastForward();
        }
    }
}

void MapWindow::VisitLogic() {
    if (sailing.loading || sailing.towing) return;
    // Real time is used because the hover delay kept by the selection is stamped with the same
    // clock in OnMapPointSelected; mixing in game time would break the delay.
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // Inside an island, or the pointer on one (its hover may still be waiting for its delay).
    if (selection.activeMapPoints.empty() && selection.currentAnticipatedIslandSelectionWithMouse == -1) return;
    const int32_t current = selection.CurrentSelection(GamepadActive(), MouseActive(), now);
    std::vector<Vector2> positions;
    if (GameMap* map = Map()) {
        positions.reserve(map->islands.size());
        // A missing island still adds a zero entry, so that the index into positions remains the
        // island's place in the map's list. Skipping it would shift all the islands after it.
        for (const auto& island : map->islands) positions.push_back(island ? island->mapPos : Vector2{});
    }
    const int32_t candidate = selection.VisitCandidate(positions, ShipPosition());
    const IslandSelection::VisitDecision decision = IslandSelection::Decide(candidate, current);
    activeSelection = decision.activeSelection;
    if (decision.showVisitButton) {
        PlaceVisitButton(candidate);
    } else {
        SetShown(visitButton, false);
    }
    if (decision.infoIsland != -1) DisplayIslandInfo(decision.infoIsland, false, false);
}

void MapWindow::PlaceVisitButton(int32_t islandId) {
    engine::RectTransform* rect = RectOf(visitButton);
    if (!rect) return;
    SetShown(visitButton, true);
    const Vector2 size = IconSize(islandId);
    const float buttonHeight = rect->SizeDelta().y;
    // Centres the button across the icon and sets it below. For an icon at (100, 200) that is 32
    // wide and a button 40 high, the offset is (16, -55), which puts the button at (116, 145).
    rect->SetAnchoredPosition(IconPosition(islandId) + Vector2{size.x / 2.f, -(2.f * buttonHeight - 25.f)});
}

bool MapWindow::MoveThroughMap() {
    ShipData* ship = PlayerShip();
    GameSession* session = Session();
    GameMap* map = Map();
    engine::RectTransform* shipRect = RectOf(shipImage);
    if (!ship || !session || !map || !shipRect) return false;
    SailingState::Frame frame;
    frame.h = engine::Input::GetAxis(PlayerInputAxes::GetHMovementAxis());
    frame.v = engine::Input::GetAxis(PlayerInputAxes::GetVMovementAxis());
    frame.dt = engine::Time::DeltaTime();
    frame.mapW = static_cast<float>(map->GetMapW());
    frame.mapH = static_cast<float>(map->GetMapH());
    // The horizontal position before the move is kept in the units of Position, because
    // PlaceShipFacing compares it with the same measure afterwards to tell which way the ship
    // went.
    const float x0 = shipRect->Position().x;
    Vector2 position = shipRect->AnchoredPosition();
    // Read before the call, which may end the voyage and clear isMovingTo. The route line is then
    // adjusted just for a ship that was under way and has not arrived.
    const bool wasMoving = sailing.isMovingTo;
    const SailingState::Outcome outcome =
        sailing.MoveThroughMap(frame, position, *ship, &session->captain, session->nextOctoEncounter, *this);
    // The sailing code works on a local copy, so the icon is written back here, before the camera,
    // the facing and the capture use the new place.
    shipRect->SetAnchoredPosition(position);
    if (outcome.arrived || outcome.stickUsed) HideRouteLine();
    // Point 0 of the route line is the ship's end, as ShowRouteLine lays it out, so moving that
    // one point shortens the line as the ship goes along it.
    if (wasMoving && !outcome.arrived && playerPathRenderer && IsShown(playerPathRenderer))
        playerPathRenderer->ChangePointIndex(0, position.x, position.y, 1.f);
    if (sailing.towing) FocusMap(position, true, false, 0.f, 1.f);
    PlaceShipFacing(x0);
    if (outcome.steered) FocusMap(position, true, false, 0.f, 1.f);
    if (outcome.captureBegins) BeginCapture();
    return outcome.result;
}

void MapWindow::PlaceShipFacing(float x0) {
    engine::Transform* ship = shipImage ? shipImage->GetTransform() : nullptr;
    if (!ship) return;
    const float x = ship->Position().x;
    // Moves of up to 0.001 count as standing still, which keeps tiny drifts from flipping the
    // picture. Sailing left mirrors the ship with a negative x scale. A ship at rest with an x
    // scale below 2, such as the mirrored -2, is turned back to face right.
    if (x > x0 + 0.001f) {
        ship->SetLocalScale({2.f, 2.f, 2.f});
    } else if (x < x0 - 0.001f) {
        ship->SetLocalScale({-2.f, 2.f, 1.f});
    } else if (ship->LocalScale().x < 2.f) {
        ship->SetLocalScale({2.f, 2.f, 2.f});
    }
}

void MapWindow::TryFastForward() {
    ShipData* ship = PlayerShip();
    GameSession* session = Session();
    if (!ship || !session) return;
    sailing.TryFastForward(*ship, &session->captain, session->sessionSettings.freeFF, engine::Time::DeltaTime(), *this);
}

float MapWindow::getShipSpeed() {
    ShipData* ship = PlayerShip();
    GameSession* session = Session();
    if (!ship) return 0.f;
    return sailing.getShipSpeed(*ship, session ? &session->captain : nullptr, engine::Time::DeltaTime());
}

// Moves caravans and clock by one undivided step. The caravans go first, so they are stepped while
// the session timer still shows the time before the move. PassTime does the same in pieces for
// longer stretches.
void MapWindow::AdvanceMoveTime(float seconds) {
    caravanStep.Clear();
    StepCaravans(seconds);
    ShowCaravanStep();
    if (GameSession* session = Session()) session->timer.Advance(seconds);
}

void MapWindow::PassTime(float seconds) {
    // The caravans and the clock go piece by piece; the overlay shows only where they ended up.
    caravanStep.Clear();
    // caravanStep is cleared once before the pieces and not within them, and the overlay is drawn
    // once after the last. Caravans and clock advance together in each piece, so neither runs a
    // whole stretch ahead of the other.
    CaravanAutomation::InSteps(seconds, [this](float piece) {
        StepCaravans(piece);
        if (GameSession* session = Session()) session->timer.Advance(piece);
    });
    ShowCaravanStep();
}

void MapWindow::StepCaravans(float seconds) {
    GameSession* session = Session();
    GameMap* map = Map();
    if (!session || !map) return;
    // Time may pass before the window was first shown; the caravans sail all the same.
    if (!caravanOfficesListed) {
        caravanOffices = CaravanAutomation::ListOffices(*map);
        caravanOfficesListed = true;
    }
    CaravanAutomation::Step(*session, *map, caravanOffices, seconds, caravanStep);
}

void MapWindow::ShowCaravanStep() {
    if (!Session() || !Map()) return;
    for (const CaravanAutomation::Ping& ping : caravanStep.pings) PingRoutePoint(ping);
    // False moves the icons and leaves the route lines in place, which is enough after a step.
    // That path sends no status message, so a route that ended is reported separately below to
    // bring the count of idle caravans up to date.
    UpdateCaravanInfo(false);
    if (caravanStep.routeEnded) SendCaravanStatusMessage();
}

void MapWindow::EmergencyFuel(bool stopMove) {
    ShipData* ship = PlayerShip();
    if (!ship) return;
    // Stored fuel is tried first. When none could be taken the tow is offered, and stopMove
    // decides whether a voyage under way is broken off as well.
    const int32_t taken = ship->TryTakeFuelFromStorage();
    if (taken == 0) {
        if (stopMove) sailing.isMovingTo = false;
        TowToPortOffer();
        return;
    }
    if (ToastPanel* toast = ToastPanel::activeToastPanel())
        toast->Show(UiText::Format(TranslationHandler::Translate("took_fuel_from_storage"), {std::to_string(taken)}), true,
                    false);
}

int32_t MapWindow::getTowCost() const {
    GameSession* session = Session();
    return TowRules::getTowCost(session ? session->resources.GetValue(ResourceHolder::GOLD) : 0);
}

void MapWindow::TowToPortOffer() {
    towCostShown_ = getTowCost();
    SetShown(towButton, true);
    if (towButtonText)
        towButtonText->SetText(UiText::Format(TranslationHandler::Translate("button_tow_back"), {std::to_string(towCostShown_)}));
}

void MapWindow::TowToPort() {
    GameSession* session = Session();
    GameMap* map = Map();
    if (!session || !map) return;
    const int32_t depot = TowRules::TowTarget(*map, ShipPosition());
    // Two things can rule out a tow: no target island was found, or the target has no icon. Both
    // are checked before any money is taken, and the route below needs the icon for its end point.
    if (depot == -1 || !getIslandWithid(depot)) {
        engine::Log::Error("MapWindow.TowToPort - No island to tow the ship to");
        return;
    }
    SetShown(towButton, false);
    sailing.towing = true;
    // The price is taken even if it leaves the purse below zero, and CheckForLoss follows directly
    // so that such a debt ends the game. Gold of exactly 0 is not a loss.
    session->resources.ChangeMoneyBy(-getTowCost());
    CheckForLoss();
    DisableIslandInfo();
    MoveTowardsWithRouteDrawn(IslandRoutePoint(depot));
    // Must stay after DisableIslandInfo, which resets activeSelection to -1. While towing is set,
    // VisitLogic and the map point events leave this value alone, so the depot remains selected
    // for the trip.
    activeSelection = depot;
}

void MapWindow::CheckForLoss() {
    GameSession* session = Session();
    if (!session || session->resources.GetValue(ResourceHolder::GOLD) >= 0) return;
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(GAME_STATE_CHANNEL, ObserverEngine::ObserverMessage(GAME_DEFEAT_MESSAGE));
}

void MapWindow::LeaveFor(const std::string& scene, std::function<void()> beforeLoad) {
    Fader* fader = Fader::Get();
    if (MusicHandler* music = MusicHandler::currentHandler()) music->FadeOutMusic(MUSIC_FADE_TIME);
    if (AmbientPlayer* ambient = AmbientPlayer::instance()) ambient->FadeOutSounds(false);
    // The work done at the end of the fade captures the scene name and the callback, but not the
    // window, so it does not depend on the window still being there. beforeLoad runs first, so
    // what it changes in the session is in place before the next scene starts to load.
    auto load = [scene, beforeLoad = std::move(beforeLoad)] {
        if (beforeLoad) beforeLoad();
        auto* profile = dynamic_cast<Profile*>(ISaveService::Active());
        if (profile && profile->CanSave()) LoadingIndicator::Show(TranslationHandler::Translate("saving"), -1.f);
        if (loadScene) {
            loadScene(scene);
        } else {
            engine::SceneManager::LoadScene(scene);
        }
    };
    // Without a fader the scene changes at once, through the same steps. With one, the load waits
    // until the screen has gone black.
    if (!fader) {
        load();
        return;
    }
    fader->SetColor(engine::Color::Black());
    fader->Fade(mainCanvas ? mainCanvas->GetRectTransform() : nullptr, 0.f, 1.f, SCENE_FADE_TIME, true, load);
}

void MapWindow::ConfirmVisit() {
    if (activeSelection == -1 || sailing.loading) return;
    GameMap* map = Map();
    IslandMapStruct* island = map ? map->GetIslandWithId(activeSelection) : nullptr;
    if (!island) return;
    engine::Log::Info("Confirming visit to " + island->Name());
    sailing.isMovingTo = false;
    // Blocks a second confirmation, new routes and ship movement while the screen fades out.
    // ConfirmVisit itself returns early once this is set.
    sailing.loading = true;
    // The id is copied now because activeSelection may change during the fade. The callback looks
    // session, map and island up again when it runs, and marks the island visited only at that
    // moment, so nothing changes if any of them is gone.
    const int32_t id = activeSelection;
    LeaveFor(ISLAND_SCENE, [id] {
        GameSession* session = ActiveSession::Get();
        auto* visitedMap = session ? dynamic_cast<GameMap*>(session->currentMap.get()) : nullptr;
        IslandMapStruct* target = visitedMap ? visitedMap->GetIslandWithId(id) : nullptr;
        if (!session || !target) return;
        session->islandId = id;
        target->visited = true;
        if (target->islandType == IslandMapStruct::IslandType::Giants)
            AchievementWrapper::Complete(AchievementWrapper::AType::FIND_GIANT_ISLAND);
    });
}

void MapWindow::BeginCapture() {
    // Both flags are needed: isBeingCaptured stops MovementControls entirely, and loading makes
    // map clicks and visits be refused until the encounter scene takes over.
    sailing.isBeingCaptured = true;
    sailing.loading = true;
    if (GameSession* session = Session()) session->nextOctoEncounter = -1.f;
    if (octopusAppearance.IsValid() && shipImage && mapPointContainer) {
        engine::GameObject* octopus =
            VelmoraPoolManager::Create(octopusAppearance, shipImage->GetTransform()->Position(), 0.f);
        if (engine::RectTransform* rect = RectOf(octopus)) {
            rect->SetParent(mapPointContainer, false);
            rect->SetLocalScale({2.f, 2.f, 2.f});
            rect->SetAnchoredPosition(ShipPosition());
            if (auto* image = octopus->GetComponent<engine::Image>()) {
                // Starts fully transparent, since a pooled image may come back with the alpha of
                // its last use and the fade would then have nothing to do.
                image->SetColor({1.f, 1.f, 1.f, 0.f});
                engine::UiTween::Fade(*image, 1.f, OCTOPUS_FADE_IN);
            }
        }
    }
    if (MusicHolder* clips = MusicHolder::instance()) PlayClip(clips->lightningThunder, 1.f);
    // The window is passed as a parameter instead of being captured. The lambda object is a
    // temporary that is gone before the wait ends, and its captures would go with it, while a
    // coroutine's parameters are copied into its own frame.
    StartRoutine([](MapWindow* window) -> engine::Routine {
        co_await engine::WaitForSeconds{OCTOPUS_WAIT};
        window->LeaveFor(ENCOUNTER_SCENE, nullptr);
    }(this));
}

// ---------------------------------------------------------------- routes

Vector2 MapWindow::PointerMapPosition() const {
    // Converts in two steps, from window pixels to UI coordinates and from there into the map's
    // own space, so the result can be compared with island and ship positions whatever the scroll.
    const engine::Input::Vec2 mouse = engine::Input::MousePosition();
    const Vector2 ui = engine::EventSystem::WindowToUi({mouse.x, mouse.y});
    return mapDisplay ? mapDisplay->ScreenPointToLocal(ui) : ui;
}

void MapWindow::OnPointerDown(engine::PointerEventData& data) {
    isMouseDown = true;
    mousePressStartPos = data.position;
    // The camera position at the press is kept with the pointer position. HandleCameraControls
    // works out each frame of a drag from these two starting values, so no error builds up over a
    // long drag.
    mousePressMapPos = camera.position;
}

void MapWindow::OnPointerUp(engine::PointerEventData& data) {
    isMouseDown = false;
    // A release counts as a click when the pointer ended nearer than allowedClickDist to where it
    // was pressed; anything longer was a drag and plots no route.
    if (Vector2::Distance(data.position, mousePressStartPos) < allowedClickDist) OnPointerClick(data);
}

void MapWindow::OnPointerClick(engine::PointerEventData& data) {
    ShipData* ship = PlayerShip();
    if (currentMapMode != MapMode::Navigation || sailing.loading || !ship || !ship->hasFuel()) return;
    // Choosing a new goal stops the ship until the new route is confirmed. Clearing
    // lastClickedIsland also frees the info panel, which a clicked island otherwise keeps for
    // itself.
    sailing.isMovingTo = false;
    lastClickedIsland = -1;
    if (MusicHolder* clips = MusicHolder::instance()) PlayClip(clips->confirmSound, 1.f);
    DrawRouteTowards(mapDisplay ? mapDisplay->ScreenPointToLocal(data.position) : data.position);
}

void MapWindow::OnIslandClick(int32_t islandId) {
    if (MusicHolder* clips = MusicHolder::instance()) PlayClip(clips->confirmSound, 1.f);
    if (currentMapMode == MapMode::Navigation) {
        ShipData* ship = PlayerShip();
        if (sailing.loading || !ship || !ship->hasFuel()) return;
        sailing.isMovingTo = false;
        // Set before the panel is asked for, because DisplayIslandInfo turns away any island other
        // than the last one clicked. In the other order, clicking a second island would not switch
        // the panel.
        lastClickedIsland = islandId;
        DisplayIslandInfo(islandId, false, false);
        // With the mouse the route ends exactly where the icon was clicked; without it there is no
        // such point, so the place beside the island is used.
        DrawRouteTowards(MouseActive() ? PointerMapPosition() : IslandRoutePoint(islandId));
    } else if (currentMapMode == MapMode::CaravanIslandChoice) {
        // The editor is brought up, without a reset, before it is told which island was chosen, as
        // the stop is entered into the route it is showing.
        PopulateCaravanMenu(selectedCaravan, false);
        SetCaravanActiveIsland(islandId);
    }
}

void MapWindow::DrawRouteTowards(Vector2 point) {
    GameMap* map = Map();
    // Only points the ship may sail to: a click beyond the map's edge plots nothing.
    if (!map || !SailingState::InSailableArea(point, static_cast<float>(map->GetMapW()), static_cast<float>(map->GetMapH()))) {
        HideRouteLine();
        if (ConfirmMovementButton) ConfirmMovementButton->GetGameObject()->SetActive(false);
        return;
    }
    ShowRouteLine(point);
    // Stores the goal without starting the voyage. The ship waits until OnConfirmMovement sets
    // isMovingTo, so a route can be replotted freely.
    sailing.moveTowards = point;
    if (ConfirmMovementButton) {
        // A goal within 5 units of the ship gets its line but no confirm pin. A click 4 units away
        // cannot be confirmed with the pin, one 6 units away can.
        const bool offer = Vector2::Distance(point, ShipPosition()) > 5.f;
        ConfirmMovementButton->GetGameObject()->SetActive(offer);
        if (offer) ConfirmMovementButton->SetAnchoredPosition(point);
    }
}

void MapWindow::OnConfirmMovement() {
    if (Vector2::Distance(sailing.moveTowards, ShipPosition()) <= SailingState::MIN_ROUTE_LENGTH) return;
    sailing.isMovingTo = true;
    if (ConfirmMovementButton) ConfirmMovementButton->GetGameObject()->SetActive(false);
}

// Sets sail at once, without the confirm step. Unlike DrawRouteTowards it does not check the
// point, so the caller has to pass one the ship can reach, as TowToPort does with
// IslandRoutePoint.
void MapWindow::MoveTowardsWithRouteDrawn(Vector2 point) {
    ShowRouteLine(point);
    sailing.moveTowards = point;
    sailing.isMovingTo = true;
    if (ConfirmMovementButton) ConfirmMovementButton->GetGameObject()->SetActive(false);
}

void MapWindow::ShowRouteLine(Vector2 target) {
    if (!playerPathRenderer) return;
    playerPathRenderer->GetGameObject()->SetActive(true);
    const Vector2 ship = ShipPosition();
    playerPathRenderer->points = {ship, target};
    playerPathRenderer->Refresh();
}

void MapWindow::HideRouteLine() {
    if (playerPathRenderer) playerPathRenderer->GetGameObject()->SetActive(false);
}

void MapWindow::OnMapPointEntry(int32_t islandId) {
    // Islands passed under tow are ignored, here and on leaving. Leaving one could otherwise call
    // DisableIslandInfo, which would wipe the depot from activeSelection.
    if (sailing.towing) return;
    selection.Entered(islandId);
}

void MapWindow::OnMapPointLeave(int32_t islandId) {
    if (sailing.towing) return;
    if (selection.Left(islandId)) DisableIslandInfo();
}

// ---------------------------------------------------------------- camera and selection

void MapWindow::FocusMap(Vector2 point, bool centerOnPoint, bool instant, float, float scale) {
    // Once the view moves, an island picked at the old focus no longer matches what the player
    // sees, so the pad's pick is dropped. A caller that needs the pick afterwards must keep it
    // elsewhere, as FocusIslandWithGamepad does.
    selection.currentAnticipatedIslandSelectionWithGamepad = -1;
    if (mapWindow) camera.windowSize = mapWindow->Size();
    camera.FocusMap(point, centerOnPoint, instant, scale);
    // An instant focus is applied here. Any other just sets the goal, and the Approach call in
    // HandleCameraControls brings the view there over the following frames.
    if (instant) ApplyCamera();
}

void MapWindow::ApplyCamera() {
    if (mapDisplay) mapDisplay->SetAnchoredPosition(camera.position);
}

void MapWindow::HandleCameraControls() {
    const float dt = engine::Time::DeltaTime();
    if (MouseActive()) {
        const engine::Input::Vec2 mouse = engine::Input::MousePosition();
        const Vector2 ui = engine::EventSystem::WindowToUi({mouse.x, mouse.y});
        if (isMouseDown) {
            camera.Drag(mousePressMapPos, ui - mousePressStartPos);
            selection.currentAnticipatedIslandSelectionWithGamepad = -1;
            ApplyCamera();
        } else {
            const Vector2 screen = engine::Canvas::ScreenSize();
            const bool onScreen = ui.x >= 0.f && ui.y >= 0.f && ui.x <= screen.x && ui.y <= screen.y;
            engine::GameObject* top = onScreen ? engine::EventSystem::Current().Raycast(ui) : nullptr;
            // Scrolling is considered only when the topmost thing under the pointer is part of the
            // map, so moving over a menu or panel does not shift the view.
            if (top && top->CompareTag(MAP_PART_TAG)) {
                const float fx = screen.x > 0.f ? ui.x / screen.x : 0.f;
                const float fy = screen.y > 0.f ? ui.y / screen.y : 0.f;
                GameSession* session = Session();
                // Open panels widen the bands at the edge they cover. On a screen 1000 high, a
                // pointer at y 150 lies in the lower band while the ship panel is open (0.15 is
                // below 0.22) and outside it otherwise (0.15 is above 0.08). The info panel moves
                // the right band in from 0.92 to 0.70 likewise.
                const bool infoShown = islandInfoDisplay && islandInfoDisplay->GetGameObject()->IsActiveInHierarchy();
                const bool shipPanel = session && session->preferences.bottomShipMenuOpen;
                // Bands at the screen's edges keep the scroll's acceleration; outside them it resets.
                if (!(fy > 0.92f || fy < (shipPanel ? 0.22f : 0.08f))) camera.yScrollRatio = 0.f;
                if (!(fx < 0.04f || fx > (infoShown ? 0.70f : 0.92f))) camera.xScrollRatio = 0.f;
                if (camera.xScrollRatio < 1e-30f && camera.yScrollRatio < 1e-30f) ScrollWithGamepad();
            }
        }
    } else {
        ScrollWithGamepad();
    }
    camera.Approach(dt);
    ApplyCamera();
}

void MapWindow::ScrollWithGamepad() {
    float v = engine::Input::GetAxis(PlayerInputAxes::GetVScrollAxis());
    float h = engine::Input::GetAxis(PlayerInputAxes::GetHScrollAxis());
    // A stick resting near its centre rarely reads exactly zero. Below the threshold the axis is
    // taken as 0 and its built-up scroll speed is dropped, each axis by itself, so scrolling
    // sideways does not creep up or down.
    if (std::fabs(v) < SailingState::STICK_THRESHOLD) {
        camera.yScrollRatio = 0.f;
        v = 0.f;
    }
    if (std::fabs(h) < SailingState::STICK_THRESHOLD) {
        camera.xScrollRatio = 0.f;
        h = 0.f;
    }
    if (std::fabs(v) > SailingState::STICK_THRESHOLD || std::fabs(h) > SailingState::STICK_THRESHOLD) {
        if (mapWindow) camera.windowSize = mapWindow->Size();
        selection.currentAnticipatedIslandSelectionWithGamepad = -1;
        camera.ScrollCameraBy(true, -h, -v, engine::Time::DeltaTime());
        ApplyCamera();
        if (GamepadActive()) {
            lastGamepadSelectionCheck -= engine::Time::UnscaledDeltaTime();
            if (lastGamepadSelectionCheck <= 0.f) GamepadHoverPick();
        }
    }
    if (IsTopMenu() && engine::Input::GetButtonDown(PlayerInputAxes::GetCancelButtonName()))
        FocusMap(ShipPosition(), true, false, 0.f, 1.f);
}

std::vector<IslandSelection::IconSpot> MapWindow::IconSpots() const {
    std::vector<IslandSelection::IconSpot> spots;
    GameMap* map = Map();
    if (!map) return spots;
    for (size_t id = 0; id < islands.size(); ++id) {
        engine::GameObject* icon = islands[id].Get();
        const IslandMapStruct* island = map->GetIslandWithId(static_cast<int32_t>(id));
        if (!icon || !island) continue;
        // The third value tells whether the icon can be seen. BuildIsland gives hidden icons a
        // scale of 0, so a test against 0.5 separates them clearly from the rest while they still
        // appear in the list.
        spots.push_back({static_cast<int32_t>(id), RectOf(icon)->AnchoredPosition(),
                         icon->GetTransform()->LocalScale().x > 0.5f, island->visited});
    }
    return spots;
}

void MapWindow::GamepadHoverPick() {
    if (!Map()) return;
    // Picks by the camera's focus point, since a pad has no pointer. With nothing found the panel
    // already on show is left as it is.
    const int32_t picked = IslandSelection::GamepadPick(IconSpots(), camera.rawFocusPos);
    selection.currentAnticipatedIslandSelectionWithGamepad = picked;
    if (picked == -1) return;
    if (currentMapMode == MapMode::Navigation) {
        DisplayIslandInfo(picked, false, false);
    } else if (currentMapMode == MapMode::CaravanIslandChoice) {
        FocusIslandWithGamepad(picked);
    }
}

int32_t MapWindow::getCurrentMouseSelection() const {
    return selection.MouseSelection(MouseActive(), static_cast<float>(engine::Time::RealtimeSinceStartup()));
}

int32_t MapWindow::getCurrentIslandSelection() const {
    return selection.CurrentSelection(GamepadActive(), MouseActive(),
                                      static_cast<float>(engine::Time::RealtimeSinceStartup()));
}

void MapWindow::OnMapPointSelected(int32_t id) {
    // Records when the pointer came and whether the island may be looked into. MouseSelection and
    // CurrentSelection later compare that time with the present, so the hover takes effect from
    // there and not from this event.
    selection.PointerEntered(id, canSeeIslandInfo(id), static_cast<float>(engine::Time::RealtimeSinceStartup()));
}

void MapWindow::OnMapPointDeselected(int32_t) { selection.PointerLeft(); }

// A spyglass opens all islands to view, a visit opens just that one. This decides between building
// details and the not-visited notice; the fog is checked separately.
bool MapWindow::canSeeIslandInfo(int32_t islandId) const {
    const ShipData* ship = PlayerShip();
    if (ship && ship->hasAddon(ShipData::SHIP_ADDON::SPYGLASS, false)) return true;
    GameMap* map = Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    return island && island->visited;
}

void MapWindow::ShowSelector(engine::Image* selector) {
    if (!selector) return;
    selector->GetGameObject()->SetActive(true);
    engine::TweenManager::Complete(selector, false);
    // Alpha goes to zero after the earlier fade was finished, so that fade cannot overwrite it,
    // and the selector fades in from nothing each time.
    selector->SetColor({1.f, 1.f, 1.f, 0.f});
    Fade(selector, 1.f, INFO_FADE_TIME);
}

void MapWindow::DisplayIslandInfo(int32_t id, bool forced, bool instant) {
    GameMap* map = Map();
    GameSession* session = Session();
    IslandMapStruct* island = map ? map->GetIslandWithId(id) : nullptr;
    if (!island || !session || !getIslandWithid(id)) return;
    // After a click the panel belongs to the clicked island, and hovering others does not replace
    // it until DisableIslandInfo or a click on open map clears lastClickedIsland. A forced call
    // passes this test and the one for an unchanged island, but not the fog test between them.
    if (!forced && lastClickedIsland != -1 && lastClickedIsland != id) return;
    if (!IsIslandRevealed(id)) return;
    const bool panelActive = islandInfoDisplay && islandInfoDisplay->GetGameObject()->IsActiveSelf();
    if (!forced && id == lastInfoDisplayed && panelActive) return;
    lastInfoDisplayed = id;
    ShowSelector(islandSelector);
    if (engine::RectTransform* rect = RectOf(islandSelector)) {
        // The frame sits centred on the icon, which hangs from its upper-left corner.
        const Vector2 iconSize = IconSize(id);
        rect->SetAnchoredPosition(IconPosition(id) + Vector2{iconSize.x / 2.f, -iconSize.y / 2.f});
    }
    if (!islandInfoDisplay) return;
    islandInfoDisplay->GetGameObject()->SetActive(true);
    if (engine::Image* background = islandInfoDisplay->GetComponent<engine::Image>()) Fade(background, 1.f, INFO_FADE_TIME);
    const bool canSee = canSeeIslandInfo(id);
    islandInfoDisplay->Reset(!canSee, island->Name(), instant);
    if (canSee) {
        AddBuildingEntries(*session, *island, instant);
    } else if (notVisitedYetPrefab.IsValid()) {
        islandInfoDisplay->Add(VelmoraPoolManager::Create(notVisitedYetPrefab, {}, 0.f), instant);
    }
    if (!islandInfoDisplay->questDisplayPrefab.IsValid()) return;
    // Quest rows are added whether or not the island's buildings may be seen, so a quest target
    // can be recognised before the first visit.
    for (const auto& entry : session->questList) {
        auto* quest = dynamic_cast<const QuestGenerator::Quest*>(entry.get());
        if (!quest || !quest->IsQuestTarget(id)) continue;
        engine::GameObject* row = VelmoraPoolManager::Create(islandInfoDisplay->questDisplayPrefab, {}, 0.f);
        if (auto* display = row ? row->GetComponent<QuestDataDisplay>() : nullptr)
            display->Init(quest->GetName(), quest->GetMapHintDescription(), quest->goldReward, quest->ticketReward);
        islandInfoDisplay->Add(row, instant);
    }
}

void MapWindow::AddBuildingEntries(GameSession& session, IslandMapStruct& island, bool instant) {
    Profile* profile = dynamic_cast<Profile*>(ISaveService::Active());
    // Costs are shown unless a profile says otherwise, so a save service that is not a Profile
    // leaves them on.
    const bool showCosts = !profile || profile->settings.showUpgradeCosts;
    const bool owned = island.ownership == IslandMapStruct::Ownership::ByPlayer;
    const float discount = session.captain.gameSkills.GetSkillEffect(GameSkills::UPGRADE_EFFICIENCY_SKILL_ID);
    for (auto& record : island.tiles) {
        if (!record) continue;
        if (auto processor = BuildingProcessorFactory::GetTileProcessor(record.get())) {
            // A building without a card shows none.
            if (engine::GameObject* card = processor->getDescriptor()) islandInfoDisplay->Add(card, instant);
        }
        if (!owned || !showCosts) continue;
        const BuildingRequirements* requirements = BuildingRequirements::Find(record->buildingType);
        // A building at its highest level has no next step to price. With maxLevel 3, one at level
        // 2 shows the cost of level 3 and one at level 3 shows none.
        if (!requirements || record->buildingLevel >= requirements->maxLevel) continue;
        if (!islandInfoDisplay->resourceCostPrefab.IsValid()) continue;
        engine::GameObject* costs = VelmoraPoolManager::Create(islandInfoDisplay->resourceCostPrefab, {}, 0.f);
        if (auto* display = costs ? costs->GetComponent<ResourceCostDisplays>() : nullptr) {
            const auto lines = requirements->getUpgradeCost(record->buildingLevel + 1, discount);
            display->Init(TranslationHandler::Translate("upgrade_cost"), lines);
        }
        islandInfoDisplay->Add(costs, instant);
    }
}

void MapWindow::DisableIslandInfo() {
    if (closing) return;
    SetShown(visitButton, false);
    activeSelection = -1;
    if (islandInfoDisplay) {
        islandInfoDisplay->HideAll(false);
        engine::GameObject* panel = islandInfoDisplay->GetGameObject();
        if (engine::Image* background = islandInfoDisplay->GetComponent<engine::Image>()) {
            // The fade ends some time after this call, when the panel may no longer exist. The
            // handle gives null in that case, where a plain pointer would be left dangling.
            engine::Handle<engine::GameObject> handle(panel);
            Fade(background, 0.f, INFO_FADE_TIME, [handle] {
                if (engine::GameObject* object = handle.Get()) object->SetActive(false);
            });
        } else {
            panel->SetActive(false);
        }
    }
    // Forgetting the last island matters while the panel is still fading out and thus still
    // active: coming back to the same island would otherwise count as already displayed, and the
    // panel would vanish under the pointer.
    lastInfoDisplayed = -1;
    lastClickedIsland = -1;
    if (islandSelector) {
        engine::Handle<engine::GameObject> handle(islandSelector->GetGameObject());
        Fade(islandSelector, 0.f, INFO_FADE_TIME, [handle] {
            if (engine::GameObject* object = handle.Get()) object->SetActive(false);
        });
    }
}

void MapWindow::ShowQuickNavMenu() {
    if (!mapNavMenu) return;
    if (quickNavButton) quickNavButton->SetActive(false);
    // Distances in the list are measured from the caravan being planned, if there is one, and from
    // the player's ship otherwise.
    const Vector2 centre = selectedCaravan ? selectedCaravan->mapPosition : ShipPosition();
    mapNavMenu->Show(this, quickNavButton, centre);
}

void MapWindow::FocusMap(int32_t islandId) {
    if (getIslandWithid(islandId)) FocusMap(IconPosition(islandId), true, false, 0.f, 1.f);
}

void MapWindow::MarkIsland(int32_t islandId) {
    engine::RectTransform* cross = RectOf(targetCross);
    if (!cross || !getIslandWithid(islandId)) return;
    targetCross->GetGameObject()->SetActive(true);
    const Vector2 size = IconSize(islandId);
    // Icons hang from their upper-left corner, so half the width goes right and half the height
    // goes down. For a 32 by 40 icon at (100, 200) the cross lands at (116, 180).
    cross->SetAnchoredPosition(IconPosition(islandId) + Vector2{size.x / 2.f, -size.y / 2.f});
}

void MapWindow::FocusIslandWithGamepad(int32_t islandId) {
    caravanSelectedIslandIndex = islandId;
    // Stamps the pick so that a stick held over does not jump on at once; HandleCaravanControls
    // waits for CARAVAN_PICK_INTERVAL after this time.
    selection.lastSelectionTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    MarkIsland(islandId);
    FocusMap(islandId);
    DisplayIslandInfo(islandId, false, false);
}

void MapWindow::DrawRouteTowards(int32_t islandId) {
    ShipData* ship = PlayerShip();
    // Without fuel no route is plotted, as for a click on the map.
    if (!getIslandWithid(islandId) || !ship || !ship->hasFuel()) return;
    DrawRouteTowards(IslandRoutePoint(islandId));
}

void MapWindow::SetCaravanActiveIsland(int32_t islandId) {
    caravanSelectedIslandIndex = islandId;
    if (caravanMenu) caravanMenu->SetActiveIsland(islandId);
}

// ---------------------------------------------------------------- caravans

namespace {

const char* MapModeName(MapWindow::MapMode mode) {
    switch (mode) {
        case MapWindow::MapMode::Navigation: return "Navigation";
        case MapWindow::MapMode::CaravanOverview: return "CaravanOverview";
        case MapWindow::MapMode::CaravanIslandChoice: return "CaravanIslandChoice";
        case MapWindow::MapMode::Locked: return "Locked";
    }
    return "?";
}

// Scale of a route point's pulse when a caravan has done its work there.
constexpr float PING_TIME = 0.5f;
constexpr float PING_SCALE = 1.5f;
constexpr float CARAVAN_ICON_SIZE = 48.f;
// Added to the caravan icon's position to place its selector: with the icon at (100, 100), the
// selector goes to (106, 142).
const Vector2 SELECTOR_OFFSET{6.f, 42.f};
// Stick picks of a caravan stop come at most this often (real seconds).
constexpr float CARAVAN_PICK_INTERVAL = 0.33f;

}  // namespace

// The index is the caravan's place within its own office, so the first caravans of two offices
// share a colour. An index outside the list, or no lookup at all, gives white.
engine::Color MapWindow::CaravanColor(int32_t index) {
    UILookup* lookup = UILookup::instance;
    if (!lookup || index < 0 || index >= static_cast<int32_t>(lookup->caravanColors.size())) return engine::Color::White();
    return lookup->caravanColors[static_cast<size_t>(index)];
}

void MapWindow::SetMapMode(MapMode newMapMode) {
    // The visit button goes away even when the mode stays the same; the rest of the work,
    // including the reset of the picked island, is done only on a real change.
    SetShown(visitButton, false);
    if (newMapMode == currentMapMode) return;
    currentMapMode = newMapMode;
    engine::Log::Info(std::string("MapWindow.SetMapMode - Set map mode to ") + MapModeName(newMapMode));
    caravanSelectedIslandIndex = -1;
    switch (newMapMode) {
        case MapMode::CaravanIslandChoice:
            // The map takes the input while the player picks a stop on it.
            MenuManager::AttemptOpen(this, true);
            SetShown(targetCross, true);
            break;
        case MapMode::Locked:
            SetShown(targetCross, true);
            break;
        default:
            SetShown(targetCross, false);
            break;
    }
}

void MapWindow::UpdateCaravanInfo(bool addedRemovedPoints) {
    // True means caravans or stops were added or removed: the offices are listed again and the
    // overlay is rebuilt. False reuses the known list and only moves the icons, which is cheap
    // enough to do after each time step.
    if (addedRemovedPoints || !caravanOfficesListed) {
        GameMap* map = Map();
        if (!map) return;
        caravanOffices = CaravanAutomation::ListOffices(*map);
        caravanOfficesListed = true;
    }
    RefreshCaravanPoints(caravanOffices, addedRemovedPoints);
    if (addedRemovedPoints) SendCaravanStatusMessage();
}

void MapWindow::RefreshCaravanPoints(const std::vector<ShippingOfficeTileStruct*>& shippingOfficeList,
                                     bool addedRemovedPoints) {
    if (addedRemovedPoints) {
        // Both tables hold plain pointers to the pooled objects being returned here, so they are
        // emptied together with the container; a kept entry would move an icon that by then may
        // serve something else.
        ReturnPooledChildren(caravanOverlayContainer);
        caravanShips.clear();
        lineRenderers.clear();
    }
    auto place = [](engine::GameObject* icon, Vector2 at) {
        if (engine::RectTransform* rect = RectOf(icon)) rect->SetAnchoredPosition(at);
    };
    for (size_t i = 0; i < shippingOfficeList.size(); ++i) {
        if (!shippingOfficeList[i]) continue;
        auto& ships = shippingOfficeList[i]->availableShipList;
        for (size_t j = 0; j < ships.size(); ++j) {
            ShipData& ship = ships[j];
            // The key comes from the office's place in the list and the ship's place in the
            // office. SetCaravanData and the pings look icons and lines up by the same key, so the
            // order of the list must hold until the next full rebuild.
            const int32_t id = CaravanAutomation::caravanLookupId(static_cast<int32_t>(i), static_cast<int32_t>(j));
            const auto known = caravanShips.find(id);
            if (!addedRemovedPoints || !ship.HasRoute()) {
                // Caravans may sail before the overlay was first built; their icons come then.
                if (known != caravanShips.end()) {
                    place(known->second, ship.mapPosition);
                } else if (engine::GameObject* icon = createCaravanShip(&ship, static_cast<int32_t>(j))) {
                    caravanShips[id] = icon;
                }
                continue;
            }
            // A route line through the stops, each under its island's icon.
            if (caravanLineRendererPrefab.IsValid() && caravanOverlayContainer) {
                engine::GameObject* lineObject = VelmoraPoolManager::Create(caravanLineRendererPrefab, {}, 0.f);
                auto* line = lineObject ? lineObject->GetComponent<AnimatedLineRenderer>() : nullptr;
                if (engine::RectTransform* rect = RectOf(lineObject); rect && line) {
                    rect->SetParent(caravanOverlayContainer, false);
                    rect->SetLocalScale({1.f, 1.f, 1.f});
                    rect->StretchToParent();
                    line->color = CaravanColor(static_cast<int32_t>(j));
                    line->ClearPoints();
                    for (const auto& point : ship.activeCaravanRoute->routePoints) {
                        const int32_t island = point ? point->targetIslandId : -1;
                        if (!getIslandWithid(island)) continue;
                        // The icon hangs from its upper-left corner, so taking off its height
                        // gives the lower-left one: an icon at (100, 200) that is 40 high puts the
                        // stop at (100, 160). Stops on islands without an icon are left out and
                        // the line runs on to the next.
                        line->points.push_back(IconPosition(island) - Vector2{0.f, IconSize(island).y});
                    }
                    line->Refresh();
                    lineRenderers[id] = line;
                }
            }
            if (engine::GameObject* icon = createCaravanShip(&ship, static_cast<int32_t>(j))) caravanShips[id] = icon;
        }
    }
}

engine::GameObject* MapWindow::createCaravanShip(ShipData* ship, int32_t colorShipIdx) {
    if (!ship || !caravanShipPrefab.IsValid() || !caravanOverlayContainer) return nullptr;
    engine::GameObject* icon = VelmoraPoolManager::Create(caravanShipPrefab, {}, 0.f);
    engine::RectTransform* rect = RectOf(icon);
    if (!rect) return icon;
    rect->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* image = icon->GetComponent<engine::Image>()) {
        UILookup* lookup = UILookup::instance;
        if (lookup && colorShipIdx >= 0 && colorShipIdx < static_cast<int32_t>(lookup->caravanSprites.size()))
            image->SetSprite(lookup->caravanSprites[static_cast<size_t>(colorShipIdx)]);
    }
    rect->SetParent(caravanOverlayContainer, false);
    rect->SetSizeDelta({CARAVAN_ICON_SIZE, CARAVAN_ICON_SIZE});
    if (auto* mapShip = icon->GetComponent<CaravanMapShip>()) mapShip->Init(ship, this, colorShipIdx);
    rect->SetAnchoredPosition(ship->mapPosition);
    return icon;
}

void MapWindow::PingRoutePoint(const CaravanAutomation::Ping& ping) {
    const auto line = lineRenderers.find(ping.lookupId);
    // A caravan may do its work at a stop without a line on the map, for instance when its route
    // had not been drawn yet. That is logged and skipped, as the pulse is just decoration.
    if (line == lineRenderers.end() || !line->second) {
        engine::Log::Warning("MapWindow.PingRoutePoint - no route line for caravan " + std::to_string(ping.lookupId));
        return;
    }
    const auto& markers = line->second->pointObjectList;
    if (ping.marker < 0 || ping.marker >= static_cast<int32_t>(markers.size()) || !markers[static_cast<size_t>(ping.marker)])
        return;
    if (auto* pulse = markers[static_cast<size_t>(ping.marker)]->GetComponent<ScalePing>()) pulse->Ping(PING_TIME, PING_SCALE);
}

int32_t MapWindow::CountUnusedCaravans() const { return CaravanAutomation::CountUnused(caravanOffices); }

void MapWindow::SendCaravanStatusMessage() {
    ObserverEngine::ObserverMessage message(ShipData::CARAVAN_AMOUNT_CHANGE);
    message.Set(ShipData::CARAVAN_AMOUNT_KEY, CountUnusedCaravans());
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(ShipData::CARAVAN_CHANNEL, message);
}

void MapWindow::SetCaravanData(ShipData* caravan, int32_t selectedCaravanColorIdx) {
    // An index of -1 leaves the cross in the colour it has, which is what ReturnToNavigationMode
    // relies on when it passes no caravan.
    if (selectedCaravanColorIdx != -1 && targetCross) targetCross->SetColor(CaravanColor(selectedCaravanColorIdx));
    selectedCaravan = caravan;
    if (!caravan) {
        if (caravanSelector) {
            engine::Handle<engine::GameObject> handle(caravanSelector->GetGameObject());
            Fade(caravanSelector, 0.f, INFO_FADE_TIME, [handle] {
                if (engine::GameObject* object = handle.Get()) object->SetActive(false);
            });
        }
        SetMapMode(MapMode::Navigation);
        return;
    }
    SetMapMode(MapMode::CaravanOverview);
    PopulateCaravanMenu(caravan, true);
    int32_t officeIndex = -1;
    int32_t caravanIndex = -1;
    // Searches the offices listed last, so the list must already be filled; Show and
    // StartUnusedCaravan both update it before they come here. If the caravan is not found, the
    // editor is open by now, but neither icon nor selector is placed.
    if (!CaravanAutomation::Find(caravanOffices, caravan, officeIndex, caravanIndex)) {
        engine::Log::Warning("MapWindow.SetCaravanData - the caravan is kept at no listed office");
        return;
    }
    // Has to come before the icon is placed below, since both the existing and the new icon take
    // their position from mapPosition.
    if (!caravan->activeCaravanRoute || caravan->activeCaravanRoute->routePoints.empty()) {
        // A caravan that never sailed waits at its office.
        GameMap* map = Map();
        const ShippingOfficeTileStruct* office = caravanOffices[static_cast<size_t>(officeIndex)];
        if (const IslandMapStruct* home = map ? map->GetIslandWithId(office->islandId) : nullptr)
            caravan->mapPosition = home->mapPos;
    }
    const int32_t id = CaravanAutomation::caravanLookupId(officeIndex, caravanIndex);
    engine::GameObject* icon = nullptr;
    if (const auto known = caravanShips.find(id); known != caravanShips.end()) {
        icon = known->second;
        if (engine::RectTransform* rect = RectOf(icon)) rect->SetAnchoredPosition(caravan->mapPosition);
    } else if ((icon = createCaravanShip(caravan, caravanIndex))) {
        caravanShips[id] = icon;
    }
    if (!icon || !caravanSelector) return;
    ShowSelector(caravanSelector);
    if (engine::RectTransform* rect = RectOf(caravanSelector); rect && RectOf(icon))
        rect->SetAnchoredPosition(RectOf(icon)->AnchoredPosition() + SELECTOR_OFFSET);
}

void MapWindow::PopulateCaravanMenu(ShipData* caravan, bool reset) {
    if (!caravanMenu || !caravan) return;
    caravanMenu->GetGameObject()->SetActive(true);
    // The choice is copied into the callback when the editor opens, so closing it ends the way it
    // was opened: the map is hidden if it was shown just to plan a route, and returns to ship
    // navigation if not.
    const bool hideAll = caravanOfficeModeHideEnabled;
    caravanMenu->Show(caravan, [this, hideAll] {
        if (hideAll) {
            HideWithCaravanOverlayMode();
        } else {
            ReturnToNavigationMode();
        }
    }, this, reset);
}

void MapWindow::ReturnToNavigationMode() { SetCaravanData(nullptr, -1); }

void MapWindow::HideWithCaravanOverlayMode() {
    SetMapMode(MapMode::CaravanOverview);
    Hide();
}

void MapWindow::StartUnusedCaravan() {
    MenuManager* manager = MenuManager::currentManager();
    if (manager && manager->getCurrentMenu() && manager->getCurrentMenu()->GetId() == "BottomMenu")
        MenuManager::AttemptClose(manager->getCurrentMenu());
    // Makes sure the offices are listed without rebuilding the overlay. The loop then takes the
    // first caravan without a route, in office order, and does nothing if all of them are busy.
    UpdateCaravanInfo(false);
    for (ShippingOfficeTileStruct* office : caravanOffices) {
        if (!office) continue;
        auto& ships = office->availableShipList;
        for (size_t j = 0; j < ships.size(); ++j) {
            if (ships[j].HasRoute()) continue;
            GameMap* map = Map();
            if (const IslandMapStruct* home = map ? map->GetIslandWithId(office->islandId) : nullptr)
                FocusMap(home->mapPos, true, false, 0.f, 1.f);
            // The address points into the office's own ship list and is kept in selectedCaravan,
            // so it holds just as long as that entry stays where it is.
            SetCaravanData(&ships[j], static_cast<int32_t>(j));
            return;
        }
    }
}

void MapWindow::PlanRoute(int32_t caravanIndex, ShipData& caravan) { Show(true, false, false, caravanIndex, &caravan); }

void MapWindow::HandleCaravanControls() {
    if (closing || !selectedCaravan) return;
    // Read once at the start, so the branches below decide by the state the frame began with. The
    // editor is then opened again only when it was hidden, and not anew in each frame.
    const bool editorShown = caravanMenu && caravanMenu->GetGameObject()->IsActiveSelf();
    auto reactivateEditor = [this, editorShown] {
        if (!editorShown) PopulateCaravanMenu(selectedCaravan, false);
    };
    const int32_t hovered = getCurrentMouseSelection();
    if (currentMapMode == MapMode::CaravanOverview) {
        if (IsTopMenu() && caravanOfficeModeHideEnabled &&
            engine::Input::GetButtonDown(PlayerInputAxes::GetCancelButtonName())) {
            Hide();
            return;
        }
        // The editor and the island panel take turns: hovering an island hides the editor and
        // shows the island, and leaving it brings the editor back without a reset, so the plan so
        // far is not started over.
        if (hovered != -1) {
            if (caravanMenu) caravanMenu->GetGameObject()->SetActive(false);
            DisplayIslandInfo(hovered, false, false);
        } else {
            reactivateEditor();
        }
        return;
    }
    if (currentMapMode != MapMode::CaravanIslandChoice) return;
    MenuManager* manager = MenuManager::currentManager();
    const MenuManager::Menu* top = manager ? manager->getCurrentMenu() : nullptr;
    // While a stop is being chosen, input counts if the map or the caravan editor's own menu is on
    // top. Any other menu above them, such as a list opened from here, keeps the buttons for
    // itself.
    const bool editorOnTop = caravanMenu && caravanMenu->menu && top == caravanMenu->menu;
    if (top && top != static_cast<const MenuManager::Menu*>(this) && !editorOnTop) return;
    if (GamepadActive()) {
        const float h = engine::Input::GetAxis(PlayerInputAxes::GetHMovementAxis());
        const float v = engine::Input::GetAxis(PlayerInputAxes::GetVMovementAxis());
        const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
        // Measures the pause since the last pick in real time. After a pick at 10.00 seconds, a
        // stick still pushed at 10.20 is ignored and at 10.34 moves on to the next island.
        if ((std::fabs(h) > SailingState::STICK_THRESHOLD || std::fabs(v) > SailingState::STICK_THRESHOLD) &&
            now - selection.lastSelectionTime > CARAVAN_PICK_INTERVAL) {
            PickIslandInDirection(h, v);
        }
        if (caravanSelectedIslandIndex != -1) {
            if (engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName())) {
                const int32_t pick = caravanSelectedIslandIndex;
                if (caravanMenu) caravanMenu->SetActiveIsland(pick);
            } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetXSpecialButtonName())) {
                ShowQuickNavMenu();
            } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetL1SpecialName()) && caravanMenu &&
                       caravanMenu->priceComparer) {
                caravanMenu->priceComparer->Show(selectedCaravan->mapPosition, this);
            }
        } else {
            reactivateEditor();
        }
    } else if (hovered != -1) {
        if (caravanMenu) caravanMenu->GetGameObject()->SetActive(false);
        DisplayIslandInfo(hovered, false, false);
        MarkIsland(hovered);
    } else {
        reactivateEditor();
    }
    // The mode is tested again because the calls above, such as handing the editor a chosen
    // island, may already have left the choice; cancel would then act on a state that is over.
    // Here the editor is opened with a reset, unlike when it merely comes back after a hover.
    if (currentMapMode == MapMode::CaravanIslandChoice &&
        engine::Input::GetButtonDown(PlayerInputAxes::GetCancelButtonName()))
        PopulateCaravanMenu(selectedCaravan, true);
}

void MapWindow::PickIslandInDirection(float h, float v) {
    SetShown(targetCross, true);
    // The search starts from the cross, so each push of the stick goes on from the island marked
    // last; without a cross it starts from the camera's focus. When nothing lies that way the
    // result is -1 and the present pick stays.
    const Vector2 from = RectOf(targetCross) ? RectOf(targetCross)->AnchoredPosition() : camera.rawFocusPos;
    const int32_t picked = IslandSelection::DirectionalPick(IconSpots(), from, h, v, caravanSelectedIslandIndex);
    if (picked != -1) FocusIslandWithGamepad(picked);
}

}  // namespace velmora
