/*
 * Draws a mansion from pieces laid on a tile grid and runs the tools that place and remove them. A
 * layer keeps its design in currentTiles, from anchor cell to piece key, and Refresh(true)
 * rebuilds from it both the drawn objects and tileFill, which gives for a covered cell the anchor
 * of its piece. Update turns input into drags, drags edit currentTiles, and CalculateCosts prices
 * the difference from the stored record, which changes when ApproveRedesign is called. Awake
 * creates the layers and Start's Recalc then sets the grid corners, so both have to run before a
 * tool starts.
 */
#include "island/MansionDisplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameSession.h"
#include "core/Settings.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "island/IslandSettings.h"
#include "ui/PlayerInputAxes.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

namespace {

// A picture's pixel size as whole pixels, rounded half to even.
int32_t WholePixels(float size) { return static_cast<int32_t>(std::nearbyint(size)); }
// Cells covered along one side: half the whole pixels, rounded half to even.
int32_t CoveredCells(int32_t pixels) { return static_cast<int32_t>(std::nearbyint(static_cast<float>(pixels) / 2.0f)); }

// A cell of a cell map; EMPTY_TILE_KEY for one outside it.
int32_t CellAt(const MansionDisplay::CellMap& map, int32_t x, int32_t y) {
    // Callers may probe neighbours of a rectangle without checking bounds: a cell off the map
    // reads as empty, so it never counts as support in hasFoundation.
    if (x < 0 || y < 0 || x >= static_cast<int32_t>(map.size())) return MansionDisplay::EMPTY_TILE_KEY;
    const auto& column = map[static_cast<size_t>(x)];
    if (y >= static_cast<int32_t>(column.size())) return MansionDisplay::EMPTY_TILE_KEY;
    return column[static_cast<size_t>(y)];
}

// Every cell of [x, x + width) x [y, y + height) passes the test; false when the rectangle
// reaches past the map.
template <typename Test>
bool EveryCell(const MansionDisplay::CellMap& map, int32_t x, int32_t y, int32_t width, int32_t height, Test test) {
    // The height is checked against the constant because ClearFill gives every column that length.
    // A rectangle with no width or no height that lies inside the map passes without a single
    // test.
    if (x < 0 || y < 0 || x + width > static_cast<int32_t>(map.size()) ||
        y + height > MansionDisplay::VERTICAL_TILE_AMOUNT) {
        return false;
    }
    for (int32_t i = x; i < x + width; ++i) {
        for (int32_t j = y; j < y + height; ++j) {
            if (!test(CellAt(map, i, j))) return false;
        }
    }
    return true;
}

// Works on the magnitude, so a stick pushed either way counts as held; StepAxis reads the
// direction from the sign afterwards.
bool AxisHeld(float value) { return std::fabs(value) > MansionDisplay::AXIS_THRESHOLD; }

// The pressed, held and released checks accept the same two inputs, so a drag started with either
// one can be continued and ended with it. They have to be changed together.
bool ConfirmPressed() {
    return engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName()) ||
           engine::Input::GetMouseButtonDown(engine::MouseButton::Left);
}
bool ConfirmHeld() {
    return engine::Input::GetButton(PlayerInputAxes::GetConfirmButtonName()) ||
           engine::Input::GetMouseButton(engine::MouseButton::Left);
}
bool ConfirmReleased() {
    return engine::Input::GetButtonUp(PlayerInputAxes::GetConfirmButtonName()) ||
           engine::Input::GetMouseButtonUp(engine::MouseButton::Left);
}
bool CancelPressed() { return engine::Input::GetButtonDown(PlayerInputAxes::GetCancelButtonName()); }
// The right mouse button cancels only while a drag is running; outside a drag CancelHandled asks
// CancelPressed, and a right click does not close the tool.
bool DragCancelPressed() { return CancelPressed() || engine::Input::GetMouseButtonDown(engine::MouseButton::Right); }

float ScrollSensitivity() { return static_cast<float>(IslandSettings::Current().islandScrollSensitivity); }

// Accepts null and answers null, so callers can pass an unset cursor or an expired handle and test
// only the result.
engine::SpriteRenderer* PictureOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void ReturnAll(std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* object : objects) {
        if (!object) continue;
        // Detached before it goes back, so the container it hung under does not hand it to the
        // pool a second time when its children are returned.
        object->GetTransform()->SetParent(nullptr);
        VelmoraPoolManager::Return(object);
    }
    objects.clear();
}


}  // namespace

// ---- editing layer ----

MansionDisplay::MansionLayerEditingStruct::MansionLayerEditingStruct(int32_t layer, const TileMap* catalogue,
                                                                     MansionTileStruct* record,
                                                                     engine::GameObject* layerContainer, int32_t order)
    : spriteDictionary(catalogue), mansion(record), container(layerContainer), sortingOrder(order), layerIndex(layer) {
    // preEditTileCoordinates points into the mansion record itself, so the record has to outlive
    // the layer, while currentTiles is a separate copy the tools can edit freely. Without a record
    // the pointer is left unset by this body and the design starts empty.
    if (mansion) {
        preEditTileCoordinates = &mansion->layerTiles[static_cast<size_t>(layerIndex)];
        currentTiles = *preEditTileCoordinates;
    }
    ClearFill();
}

// Sizes the map from the parts bought at this moment and empties every cell. After an expansion it
// has to run again before the new columns can be marked, which Refresh(true) does ahead of each
// FillTiles.
void MansionDisplay::MansionLayerEditingStruct::ClearFill() {
    const int32_t columns = mansion ? (PART_LENGTH_PX / TILE_SIZE_PX) * mansion->partsBought : 0;
    tileFill.assign(static_cast<size_t>(std::max(columns, 0)),
                    std::vector<int32_t>(static_cast<size_t>(VERTICAL_TILE_AMOUNT), EMPTY_TILE_KEY));
}

// Writes the edited design into the mansion record. From then on CalculateCosts finds no
// difference between the two, so the costs must be settled from the list worked out before. With
// no record nothing is written and the edits stay in currentTiles.
void MansionDisplay::MansionLayerEditingStruct::ApplyChanges() {
    if (!preEditTileCoordinates) return;
    *preEditTileCoordinates = currentTiles;
    currentTiles = *preEditTileCoordinates;
}

// Restores only the design; tileFill and the drawn objects still show the dropped edits until the
// caller refreshes, as CancelRedesign does.
void MansionDisplay::MansionLayerEditingStruct::RevertChanges() {
    currentTiles = preEditTileCoordinates ? *preEditTileCoordinates : Layer{};
}

// Gives the anchor of the piece covering the cell, not the piece's key. Coordinates off the grid
// read as empty, so drags need no bounds check of their own.
int32_t MansionDisplay::MansionLayerEditingStruct::FillAt(int32_t x, int32_t y) const {
    if (x < 0 || x >= FillWidth() || y < 0 || y >= VERTICAL_TILE_AMOUNT) return EMPTY_TILE_KEY;
    return tileFill[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// ---- display ----

MansionTileStruct* MansionDisplay::CurrentMansion() {
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    if (!session || !map) return nullptr;
    IslandMapStruct* island = map->GetIslandWithId(session->islandId);
    if (!island || island->tiles.empty()) return nullptr;
    // The mansion is looked for as the first tile of the island only. The cast gives null when
    // that tile is of another kind, and the rest of the class then works with zero parts.
    return dynamic_cast<MansionTileStruct*>(island->tiles.front().get());
}

void MansionDisplay::Awake() {
    mansion = CurrentMansion();
    MansionTileLoader* catalogue = MansionTileLoader::instance();
    if (catalogue) catalogue->FillMaps();
    const auto map = [catalogue](int32_t layer) { return catalogue ? &catalogue->LayerMap(layer) : nullptr; };

    // activeEditingLayer points into this vector, so refilling it makes an earlier pointer stale.
    // The Refresh at the end of Awake sets the pointer again.
    editingLayers.clear();
    editingLayers.reserve(MansionTileStruct::LAYER_AMOUNT);
    // The layers must be added in the order of the MansionLayer values: ResetActiveArrays and the
    // placement rules use the stage as an index into this vector.
    editingLayers.emplace_back(MansionTileStruct::STRUCTURE_BASICS, map(MansionTileStruct::STRUCTURE_BASICS), mansion,
                               structureContainer, STRUCTURE_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::STRUCTURE_DECORATIONS,
                               map(MansionTileStruct::STRUCTURE_DECORATIONS), mansion, structureDecorContainer,
                               STRUCTURE_DECOR_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::STRUCTURE_FACADE, map(MansionTileStruct::STRUCTURE_FACADE), mansion,
                               facadeContainer, FACADE_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::FACADE_COLUMNS, map(MansionTileStruct::FACADE_COLUMNS), mansion,
                               columnContainter, STAIR_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::GROUND_DECOR, map(MansionTileStruct::GROUND_DECOR), mansion,
                               groundDecorContainer, GROUND_DECOR_ORDER);

    // Places only the body parts. The pieces wait for Recalc, because getTilePos needs the grid
    // corners that Recalc works out.
    Refresh(false);
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(MANSION_CHANNEL, this);
}

void MansionDisplay::Start() { Recalc(); }

// Fixes the grid's corners in world space, from which getTilePos, getTileX, getTileY and
// tileSelected all measure. The corners have to be set before the refresh, which draws pieces at
// positions derived from them.
void MansionDisplay::Recalc() {
    const engine::Vector3 c = emptyTileUIContainer ? emptyTileUIContainer->GetTransform()->Position()
                                                   : GetTransform()->Position();
    const float parts = static_cast<float>(mansion ? mansion->partsBought : 0);
    // The height is written out here, while FillStructureUI derives the frame's height from the
    // tile count and size. A change to the grid's height has to be made in both places, or the
    // clickable area and the drawn frame part ways.
    topLeft = {c.x + GetTileZeroX(), c.y + GetTileZeroY() + 80.0f};
    bottomRight = {c.x + GetTileZeroX() + static_cast<float>(PART_LENGTH_PX) * parts, c.y + GetTileZeroY()};
    Refresh(true);
}

// Varies the run of templates in groups of three parts. Parts 0 to 2 give 0, 1, 2; parts 3 to 5
// give 2, 1, 0; parts 6 to 8 give 3, 1, 2. In the next group the part number itself comes back, so
// part 9 gives 9, and the result must be wrapped to the number of prefabs, as Refresh does.
int32_t MansionDisplay::PartTemplateIndex(int32_t part) {
    const int32_t q = part / 3;
    const int32_t p = part % 3;
    switch (q % 3) {
        case 0: return part;
        case 1: return 2 - p;
        default: return p == 0 ? 3 : p;
    }
}

// Rebuilds the body from the parts bought and, when asked, all pieces and cell maps from
// currentTiles. Everything drawn is returned to the pool and created anew, so pointers to drawn
// parts or pieces must not be kept across a call.
void MansionDisplay::Refresh(bool refreshStructure) {
    const int32_t parts = mansion ? mansion->partsBought : 0;
    const engine::Vector3 self = GetTransform()->Position();
    const float leftX = leftPart ? leftPart->GetTransform()->Position().x : self.x;
    if (partContainer) {
        // The old parts go back before new ones are created; without this each refresh would stack
        // another body on top of the last.
        Util::ReturnAllChildren(partContainer->GetTransform());
        const int32_t templates = static_cast<int32_t>(mansionPartPrefabs.size());
        // The test on the template count keeps the modulo below from dividing by zero when no
        // prefabs are set.
        for (int32_t i = 0; templates > 0 && i < parts; ++i) {
            const engine::Prefab& prefab = mansionPartPrefabs[static_cast<size_t>(PartTemplateIndex(i) % templates)];
            const engine::Vector3 at{leftX + 28.0f + static_cast<float>(PART_LENGTH_PX * i), self.y + MID_PART_Y,
                                     self.z};
            engine::GameObject* part = VelmoraPoolManager::Create(prefab, at, 0.0f);
            if (!part) continue;
            part->GetTransform()->SetParent(partContainer->GetTransform());
            // Each part is drawn over its left neighbour, with orders 1 up to the number of parts.
            // The right end gets parts + 2, which puts it above them all: with 4 parts the middle
            // ones use 1 to 4 and the end uses 6.
            if (auto* picture = part->GetComponentInChildren<engine::SpriteRenderer>()) picture->SetSortingOrder(i + 1);
        }
    }
    if (rightPart) {
        engine::Transform* right = rightPart->GetTransform();
        const engine::Vector3 was = right->Position();
        // The right end sits where the next middle part would start, so it moves outwards by one
        // part length for every part bought. Only x changes.
        right->SetPosition({leftX + 28.0f + static_cast<float>(PART_LENGTH_PX * parts), was.y, was.z});
        if (auto* picture = rightPart->GetComponentInChildren<engine::SpriteRenderer>()) {
            picture->SetSortingOrder(parts + 2);
        }
    }
    if (refreshStructure) {
        for (MansionLayerEditingStruct& layer : editingLayers) {
            // The map is cleared first because FillTiles skips a piece whose anchor cell is
            // already marked; with last time's marks left in place the pieces would block
            // themselves.
            layer.ClearFill();
            FillTiles(layer);
        }
    }
    // Renews the active layer pointer for the current stage. The layer objects stay where they are
    // during a refresh, so a reference to one held by a caller such as FinalizePendingSprites
    // remains good.
    ResetActiveArrays(currentStage);
}

// Draws one layer's design and marks the cells its pieces cover. Expects an empty tileFill of the
// right width.
void MansionDisplay::FillTiles(MansionLayerEditingStruct& layer) {
    if (layer.container) Util::ReturnAllChildren(layer.container->GetTransform());
    for (const auto& [anchor, key] : layer.currentTiles) {
        const int32_t x = getXFromIdx(anchor);
        const int32_t y = getYFromIdx(anchor);
        // An anchor off the grid (a damaged or narrowed record) is kept in the design but not
        // drawn: its cells do not exist to be marked.
        if (anchor < 0 || x >= layer.FillWidth()) continue;
        // The anchor cell already belongs to a piece drawn earlier in this pass, so this one is
        // left out of the picture and the map but stays in the design. Only the anchor is tested;
        // on other shared cells the later piece's mark replaces the earlier one.
        if (layer.FillAt(x, y) != EMPTY_TILE_KEY) continue;
        const MansionTileImage* piece = layer.spriteDictionary ? layer.spriteDictionary->Find(key) : nullptr;
        if (!piece) continue;

        // A piece without a picture counts as 0 by 0 pixels and so marks no cells.
        const int32_t width = piece->tileSprite ? WholePixels(piece->tileSprite->Width()) : 0;
        const int32_t height = piece->tileSprite ? WholePixels(piece->tileSprite->Height()) : 0;
        const engine::Prefab& prefab = piece->hasPrefab ? piece->alternativePrefab : drawnSpritePrefab;
        if (engine::GameObject* drawn = VelmoraPoolManager::CreateAndRescale(prefab, getTilePos(x, y, width, height), 0.0f)) {
            if (layer.container) drawn->GetTransform()->SetParent(layer.container->GetTransform());
            if (auto* picture = drawn->GetComponentInChildren<engine::SpriteRenderer>()) {
                picture->SetSprite(piece->tileSprite);
                picture->SetSortingLayerName(SORTING_LAYER);
                picture->SetSortingOrder(layer.sortingOrder);
                // The colour is set each time because objects of drawnSpritePrefab also serve as
                // tinted previews, and FadeOutDeletedTiles hands them back fully transparent.
                picture->SetColor(engine::Color::White());
            }
        }

        // Marked cells stop at the grid's edge: a piece never writes outside it.
        const int32_t columns = CoveredCells(width);
        // A picture 12 pixels wide and 10 high covers 6 columns and 5 rows, so from an anchor at
        // (3, 0) it marks columns 3 to 8 and rows 0 to 4. Odd sizes round to the even count: 9
        // pixels give 4 cells, 11 give 6.
        const int32_t rows = CoveredCells(height);
        for (int32_t i = 0; i < columns && x + i < layer.FillWidth(); ++i) {
            for (int32_t j = 0; j < rows && y + j < VERTICAL_TILE_AMOUNT; ++j) {
                // Storing the anchor rather than the key lets a removal that touches any cell of a
                // piece find its one entry in currentTiles.
                layer.tileFill[static_cast<size_t>(x + i)][static_cast<size_t>(y + j)] = anchor;
            }
        }
    }
}

// Picks the layer the tools work on. A stage beyond the layers, as before Awake has filled them,
// leaves the pointer null, and the tools then change nothing.
void MansionDisplay::ResetActiveArrays(MansionTileStruct::MansionLayer stage) {
    const auto index = static_cast<size_t>(stage);
    activeEditingLayer = index < editingLayers.size() ? &editingLayers[index] : nullptr;
}

void MansionDisplay::Receive(const ObserverEngine::ObserverMessage& /*message*/) {
    // Registered on the mansion channel only; every message there (the expansion's among them)
    // changes what the body or the grid looks like.
    Refresh(true);
}

// Prices the whole design anew against the stored record instead of adding up single edits, so a
// piece placed and removed again within one session costs nothing. Removing a stored piece gives
// nothing back, since only pieces in currentTiles are counted.
void MansionDisplay::CalculateCosts() {
    mansionCosts.clear();
    for (const MansionLayerEditingStruct& layer : editingLayers) {
        const Layer empty;
        const Layer& applied = layer.preEditTileCoordinates ? *layer.preEditTileCoordinates : empty;
        // Pieces new at their anchor, counted per piece key in the order they come up.
        OrderedMap<int32_t, int32_t> counted;
        for (const auto& [anchor, key] : layer.currentTiles) {
            const auto before = applied.find(anchor);
            // The same piece at the same anchor is already part of the record. A different key at
            // a known anchor counts as a new piece and is charged in full.
            if (before != applied.end() && before->second == key) continue;
            counted.GetOrAdd(key, 0) += 1;
        }
        // Catches designs where pieces were only removed, which leave nothing in counted. With
        // equal sizes any difference must show up as a new or changed anchor, so the two checks
        // together miss no change. The flag is only ever raised here and stays up until
        // FinalizeDesign.
        if (applied.size() != layer.currentTiles.size()) madeChanges = true;
        for (const auto& [key, count] : counted) {
            madeChanges = true;
            const MansionTileImage* piece = layer.spriteDictionary ? layer.spriteDictionary->Find(key) : nullptr;
            // A piece the catalogue no longer knows is not drawn and costs nothing.
            if (!piece) continue;
            for (const CostRecord& cost : piece->costs) {
                // Costs of the same id are summed over all pieces and layers. Three new pieces at
                // 5 each and one at 4 of the same id make a single record of 19.
                mansionCosts.GetOrAdd(cost.id, CostRecord(0, cost.rType, cost.id)).AddAmount(cost.amount * count);
            }
        }
    }
    // Runs after the totals are complete, so the callback can read mansionCosts.
    if (madeChanges && calculateCb) calculateCb();
}

// Checks each cost by itself: a resource against the holder, anything else against both storages
// together. With no costs the answer is true.
bool MansionDisplay::CanAfford(const ResourceHolder& resources, const ResourceContainer& shipStorage,
                               const ResourceContainer& mansionStorage) const {
    for (const auto& [id, cost] : mansionCosts) {
        if (cost.rType == CostRecord::resType::resource) {
            if (resources.GetValue(cost.CurrencyKind()) < cost.amount) return false;
        } else if (shipStorage.CountAmount(id) + mansionStorage.CountAmount(id) < cost.amount) {
            return false;
        }
    }
    return true;
}

// Takes the costs last worked out by CalculateCosts. Balances are not tested here, so CanAfford
// has to be asked first with the same holders, and the call must come before FinalizeDesign, which
// empties the cost list.
void MansionDisplay::Purchase(ResourceHolder& resources, ResourceContainer& shipStorage,
                              ResourceContainer& mansionStorage) const {
    for (const auto& [id, cost] : mansionCosts) {
        if (cost.rType == CostRecord::resType::resource) {
            resources.ChangeResourceBy(cost.CurrencyKind(), -cost.amount);
            continue;
        }
        // The ship's storage is used first and the mansion's covers the rest. For a cost of 10
        // with 6 on the ship, 6 are taken there and the remaining 4 from the mansion.
        const int32_t fromShip = shipStorage.RemoveItem(id, cost.amount, false);
        if (fromShip < cost.amount) mansionStorage.RemoveItem(id, cost.amount - fromShip, false);
    }
}

// Every layer is written, not just the active one, because one session can edit several stages.
// Costs are neither charged nor cleared here.
void MansionDisplay::ApproveRedesign() {
    for (MansionLayerEditingStruct& layer : editingLayers) layer.ApplyChanges();
    Refresh(true);
}

// Refreshing after the revert is what takes the dropped pieces off the screen and frees their
// cells.
void MansionDisplay::CancelRedesign() {
    for (MansionLayerEditingStruct& layer : editingLayers) layer.RevertChanges();
    Refresh(true);
}

// Ends the planning session and clears its input state, overlay and costs. It neither applies nor
// reverts the design: that is up to ApproveRedesign or CancelRedesign.
void MansionDisplay::FinalizeDesign() {
    if (interactionButton) interactionButton->SetActive(true);
    designEnabled = false;
    btnDown = false;
    keyboardCursor = false;
    if (spriteCursor) spriteCursor->SetActive(false);
    if (emptyTileUIContainer) Util::ReturnAllChildren(emptyTileUIContainer->GetTransform());
    // Those went back to the pool with the frame's children; holding on to them would give a
    // later drag objects the pool has handed to someone else.
    potentialSprites.clear();
    deleteTiles.clear();
    // The grid frame has just been returned with the container's children, so the next
    // SwitchToStage has to draw it again.
    uiInitialized = false;
    mansionCosts.clear();
    madeChanges = false;
}

// The extra 28 is the same offset at which Refresh places the first middle part to the right of
// the left end.
float MansionDisplay::GetWidth() const {
    return static_cast<float>(PART_LENGTH_PX * (mansion ? mansion->partsBought : 0) + 28);
}

int32_t MansionDisplay::GetWidthInTiles() const {
    return (PART_LENGTH_PX / TILE_SIZE_PX) * (mansion ? mansion->partsBought : 0);
}

// Gives the centre of a piece whose lower left cell is (tx, ty); rows count upwards from the
// grid's bottom edge. The halves are whole numbers, so a picture 9 pixels wide is shifted by 4.
// The z of 0 is replaced by OVERLAY_Z for cursors and previews.
engine::Vector3 MansionDisplay::getTilePos(int32_t tx, int32_t ty, int32_t width, int32_t height) const {
    return {topLeft.x + static_cast<float>(TILE_SIZE_PX * tx + width / 2),
            bottomRight.y + static_cast<float>(TILE_SIZE_PX * ty + height / 2), 0.0f};
}

// ---- tools ----

int32_t MansionDisplay::PixelSize(float size) { return WholePixels(size); }

// Common start of both tools. It resets what a previous tool may have left behind before the new
// stage becomes active, so no preview or removal frame survives into the new tool.
void MansionDisplay::BeginTool(CURSOR_MODE mode, MansionTileStruct::MansionLayer stage, Util::VoidCallback doneCallback,
                               Util::VoidCallback calculateCallback) {
    // The pad cursor starts at the last cell of the previous drag, so the player goes on from
    // where the last piece was handled.
    xGamepad = xCurrent;
    yGamepad = yCurrent;
    calculateCb = std::move(calculateCallback);
    currentCursorMode = mode;
    if (interactionButton) interactionButton->SetActive(false);
    designEnabled = true;
    // A drag cut short by the last tool's end (the planner closing mid-drag) is over.
    btnDown = false;
    CancelPendingSprites();
    ClearDeletionLines();
    stopCallback = std::move(doneCallback);
    // Update ignores the frame stored here. The press that started the tool still reads as pressed
    // during that frame and would otherwise begin a drag at once.
    toolStartFrame = engine::Time::FrameCount();
    SwitchToStage(stage);
}

void MansionDisplay::StartDesign(int32_t tileIdx, engine::SpritePtr sprite, MansionTileStruct::MansionLayer newDesignStage,
                                 Util::VoidCallback doneCallback, Util::VoidCallback calculateCallback) {
    // The camera's own position becomes its target, so a target left over from an earlier tool
    // does not pull the view away.
    if (engine::Camera* camera = engine::Camera::Main()) targetPos = camera->GetTransform()->Position();
    tileIndex = tileIdx;
    tileSprite = std::move(sprite);
    if (engine::SpriteRenderer* cursor = PictureOf(spriteCursor)) {
        cursor->SetSprite(tileSprite);
        cursor->SetColor(placementColor);
        cursor->SetSortingOrder(DELETION_ORDER);
    }
    BeginTool(CURSOR_MODE::ADDITION, newDesignStage, std::move(doneCallback), std::move(calculateCallback));
}

// The cursor's picture is not set here: HandleRemoveMode shows deletionSprite while no drag is
// running. Until then only tint and order are prepared.
void MansionDisplay::StartRemoval(MansionTileStruct::MansionLayer newDesignStage, Util::VoidCallback doneCallback,
                                  Util::VoidCallback calculateCallback) {
    if (engine::Camera* camera = engine::Camera::Main()) targetPos = camera->GetTransform()->Position();
    if (engine::SpriteRenderer* cursor = PictureOf(spriteCursor)) {
        cursor->SetColor(removalCursorColor);
        cursor->SetSortingOrder(DELETION_ORDER);
    }
    BeginTool(CURSOR_MODE::REMOVAL, newDesignStage, std::move(doneCallback), std::move(calculateCallback));
}

void MansionDisplay::SwitchToStage(MansionTileStruct::MansionLayer newStage) {
    currentStage = newStage;
    // The frame is drawn once and shared by all stages; drawing it on every switch would pile up
    // lines in the container.
    if (!uiInitialized) FillStructureUI();
    ResetActiveArrays(newStage);
}

void MansionDisplay::GoBackToTileChoice() {
    // Switched off before the callback runs, so a callback that starts another tool straight away
    // keeps its designEnabled.
    designEnabled = false;
    // A cursor left standing over the mansion while the planner is up would pass for a piece.
    HideCursor();
    if (stopCallback) stopCallback();
}

// Everything that steers the cursor asks here rather than the controller directly, so a cursor
// taken over by the movement keys behaves exactly like a pad's. Without a controller engine the
// type is undetermined, which is neither mouse nor pad.
MansionDisplay::ControlType MansionDisplay::CursorControlType() const {
    ControllerEngine* controllers = ControllerEngine::instance();
    const ControlType type = controllers ? controllers->activeControllerType(0) : ControlType::UNDETERMINED;
    if (type == ControlType::MOUSE_AND_KEYBOARD && keyboardCursor) return ControlType::GAMEPAD;
    return type;
}

void MansionDisplay::Update() {
    if (!designEnabled || engine::Time::FrameCount() == toolStartFrame) return;
    engine::Camera* camera = engine::Camera::Main();
    const engine::Input::Vec2 mouse = engine::Input::MousePosition();
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint({mouse.x, mouse.y}) : engine::Vector3{};
    const engine::Vector2 pointer{world.x, world.y};

    // On mouse and keyboard the movement keys take the cursor over from the pointer, starting
    // where the pointer was; moving or clicking the mouse gives it back.
    ControllerEngine* controllers = ControllerEngine::instance();
    if (controllers && controllers->activeControllerType(0) == ControlType::MOUSE_AND_KEYBOARD) {
        const engine::Vector2 mouseNow{mouse.x, mouse.y};
        // Movement counts only once lastMouse.x is not negative, so a negative value stands for
        // having no earlier position. Clicks count even without movement, which lets a resting
        // mouse take the cursor back.
        const bool mouseUsed = (lastMouse.x >= 0.0f && !(mouseNow == lastMouse)) ||
                               engine::Input::GetMouseButtonDown(engine::MouseButton::Left) ||
                               engine::Input::GetMouseButtonDown(engine::MouseButton::Right);
        if (mouseUsed) {
            keyboardCursor = false;
        } else if (!keyboardCursor && (AxisHeld(engine::Input::GetAxis(PlayerInputAxes::GetHMovementAxis())) ||
                                       AxisHeld(engine::Input::GetAxis(PlayerInputAxes::GetVMovementAxis())))) {
            keyboardCursor = true;
            // With the pointer off the grid the keyboard goes on from the last pad cell, since the
            // pointer names no cell.
            if (tileSelected(pointer)) {
                xGamepad = getTileX(pointer.x, TILE_SIZE_PX);
                yGamepad = getTileY(pointer.y, TILE_SIZE_PX);
            }
        }
        lastMouse = mouseNow;
    } else {
        keyboardCursor = false;
    }

    const ControlType control = CursorControlType();
    // The step comes before the tool handling so that the cursor and a running drag use the new
    // cell in the same frame.
    if (control == ControlType::GAMEPAD) HandleGamepadNavigation();
    if (currentCursorMode == CURSOR_MODE::REMOVAL) {
        HandleRemoveMode(pointer);
    } else {
        HandleBuildMode(pointer);
    }
    // The flag is tested again because a cancel in the handlers above may have closed the tool;
    // the camera must then stay put.
    if (designEnabled) MoveCamera(control, pointer);
}

// Moves the view sideways after the cursor. A new target is chosen only when the cursor strays too
// far or the mouse nears a screen edge; between such events the view glides on to the old target.
void MansionDisplay::MoveCamera(ControlType control, engine::Vector2 pointer) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform* view = camera->GetTransform();
    const engine::Vector3 at = view->Position();
    const float cursorX = spriteCursor ? spriteCursor->GetTransform()->Position().x : at.x;
    if (control != ControlType::MOUSE_AND_KEYBOARD) {
        if (std::fabs(cursorX - at.x) > static_cast<float>(ALLOWED_CURSOR_DIFFERENCE)) targetPos = {cursorX, at.y, at.z};
    } else {
        const float screenX = engine::Input::MousePosition().x;
        const int width = engine::Screen::Width();
        // The left zone is a quarter of the screen and the right one a tenth: at a width of 1920
        // the view moves for a mouse below 480 or above 1728.
        if (screenX < static_cast<float>(width / 4) || screenX > static_cast<float>(width) * 9.0f / 10.0f) {
            targetPos = {cursorX, at.y, at.z};
        }
    }
    const engine::Vector2 toTarget{targetPos.x - at.x, targetPos.y - at.y};
    const float distance = toTarget.Length();
    // Besides stopping the jitter of tiny moves, this returns on a zero distance, by which the
    // step is divided below.
    if (distance <= CAMERA_SETTLE_DISTANCE) return;
    // When the pointer is already near the middle of the view the glide ends early, and dropping
    // the target keeps it from resuming on the next frame.
    if (control == ControlType::MOUSE_AND_KEYBOARD && std::fabs(pointer.x - at.x) <= CAMERA_POINTER_DEAD_ZONE) {
        targetPos = at;
        return;
    }
    // Limited to the distance left, so a long frame lands on the target instead of swinging past
    // it.
    const float step = std::min(distance, engine::Time::DeltaTime() * ScrollSensitivity() * CAMERA_SPEED);
    const engine::Vector2 move = toTarget * (step / distance);
    view->SetPosition({at.x + move.x, at.y + move.y, at.z});
}

// The repeat delays run on unscaled time while the hold times in StepAxis grow with scaled time.
// With the game slowed down the cursor still repeats at its usual pace but takes longer to reach
// the fast rate.
void MansionDisplay::HandleGamepadNavigation() {
    const float unscaled = engine::Time::UnscaledDeltaTime();
    if (lastMoveDelayX > 0.0f) lastMoveDelayX -= unscaled;
    if (lastMoveDelayY > 0.0f) lastMoveDelayY -= unscaled;
    // Up and down count the hold on every frame, sideways only on the frames that move, so
    // sideways the cursor takes longer to speed up.
    StepAxis(engine::Input::GetAxis(PlayerInputAxes::GetVMovementAxis()), yGamepad, VERTICAL_TILE_AMOUNT - 1,
             lastMoveDelayY, holdTimeY, true);
    StepAxis(engine::Input::GetAxis(PlayerInputAxes::GetHMovementAxis()), xGamepad, LastColumn(), lastMoveDelayX,
             holdTimeX, false);
}

// Moves one coordinate by at most one cell per call and keeps it within 0 to last. At an edge the
// delay is still set, although the cursor stands still. A last below 0, as with no columns,
// permits no step upwards.
void MansionDisplay::StepAxis(float value, int32_t& coordinate, int32_t last, float& delay, float& holdTime,
                              bool holdEveryFrame) {
    if (!AxisHeld(value)) {
        holdTime = 0.0f;
        // Clearing the delay on release makes the next tap move at once, so quick taps can outrun
        // the repeat rate.
        delay = 0.0f;
        return;
    }
    const float frame = engine::Time::DeltaTime();
    const bool moves = delay <= 0.0f;
    if (moves) {
        if (value > 0.0f && coordinate < last) ++coordinate;
        if (value < 0.0f && coordinate > 0) --coordinate;
        // The hold time is read before this frame is added, so the faster rate starts with the
        // first step after the limit has been passed.
        delay = holdTime > GAMEPAD_FAST_AFTER ? GAMEPAD_FAST_MOVE_DELAY : GAMEPAD_MOVE_DELAY;
    }
    if (moves || holdEveryFrame) holdTime += frame;
}

// Cancels in two stages: during a drag only the drag is dropped, and a second press leaves the
// tool. Returns true when the input was used up, and the caller must then do nothing more this
// frame, since the tool may already be closed.
bool MansionDisplay::CancelHandled() {
    if (btnDown && DragCancelPressed()) {
        // The drag's previews or marks and its removal frame go; the tool stays.
        CancelPendingSprites();
        ClearDeletionLines();
        btnDown = false;
        return true;
    }
    if (CancelPressed()) {
        GoBackToTileChoice();
        return true;
    }
    return false;
}

// Runs one frame of the placing tool. A press sets the start corner, each new cell while held
// rebuilds the previews, and the release commits the rectangle. Cancel is handled before the
// release, so it wins when both fall in one frame.
void MansionDisplay::HandleBuildMode(engine::Vector2 pointer) {
    const ControlType control = CursorControlType();
    const bool pad = control == ControlType::GAMEPAD;
    const bool mouse = control == ControlType::MOUSE_AND_KEYBOARD;
    const int32_t pixelsW = tileSprite ? PixelSize(tileSprite->Width()) : 0;
    const int32_t pixelsH = tileSprite ? PixelSize(tileSprite->Height()) : 0;
    const int32_t w = CellsOf(pixelsW);
    const int32_t h = CellsOf(pixelsH);

    int32_t xt = xGamepad;
    int32_t yt = yGamepad;
    if (currentStage == MansionTileStruct::STRUCTURE_BASICS) {
        // Structure snaps to the lattice of its own size, so walls line up.
        if (mouse) {
            xt = getTileX(pointer.x, pixelsW);
            yt = getTileY(pointer.y, pixelsH);
        } else {
            // Whole division drops the remainder: a piece 4 cells wide with the cursor in column 7
            // is placed at column 4. A piece with no picture has size 0 and goes to cell 0, which
            // also avoids dividing by zero.
            xt = w > 0 ? w * (xGamepad / w) : 0;
            yt = h > 0 ? h * (yGamepad / h) : 0;
        }
    } else if (mouse) {
        xt = getTileX(pointer.x, TILE_SIZE_PX);
        yt = getTileY(pointer.y, TILE_SIZE_PX);
    }

    const bool inGrid = tileSelected(pointer);
    const CellMap empty;
    const CellMap& active = activeEditingLayer ? activeEditingLayer->tileFill : empty;
    // A pad's cursor is always within the grid, so the mouse pointer's place does not matter to
    // it.
    if (pad || inGrid) {
        engine::Vector3 at = getTilePos(xt, yt, pixelsW, pixelsH);
        at.z = OVERLAY_Z;
        ShowCursor(tileSprite, at);
        if (!btnDown) {
            // canPlaceArea takes the last cell inclusively, hence the minus one, while
            // canPlaceTile takes a size. During a drag this test is skipped and the colour follows
            // the result for the whole rectangle.
            const bool allowed = canPlaceArea(xt, yt, xt + w - 1, yt + h - 1) && canPlaceTile(xt, yt, w, h, active);
            ColorCursor(allowed ? placementColor : forbiddenPlacementColor);
        }
    }

    if (CancelHandled()) return;
    const bool release = btnDown && ConfirmReleased();
    if (!release) {
        // Leaving the grid with the button held only hides the cursor: the drag and its previews
        // stay, and coming back continues it.
        if (!pad && !inGrid) {
            HideCursor();
            return;
        }
        bool changed = false;
        bool ok = false;
        if (ConfirmPressed()) {
            xStart = xCurrent = xt;
            yStart = yCurrent = yt;
            btnDown = true;
            ok = PopulateSelectedTiles(xt, yt, xt, yt);
            changed = true;
        } else if (btnDown && ConfirmHeld() && (xt != xCurrent || yt != yCurrent)) {
            xCurrent = xt;
            yCurrent = yt;
            ok = PopulateSelectedTiles(xStart, yStart, xt, yt);
            changed = true;
        }
        if (changed) ColorCursor(ok ? placementColor : forbiddenPlacementColor);
        return;
    }

    // The cursor can reach a new cell in the very frame of the release, so the far corner is
    // brought up to date first. A release off the grid keeps the last cell reached inside it.
    if ((pad || inGrid) && (xt != xCurrent || yt != yCurrent)) {
        xCurrent = xt;
        yCurrent = yt;
        PopulateSelectedTiles(xStart, yStart, xCurrent, yCurrent);
    }
    FinalizePendingSprites(xStart, yStart, xCurrent, yCurrent);
    btnDown = false;
}

// Follows the same press, drag and release pattern as HandleBuildMode, but marks existing pieces
// instead of previewing new ones, and the placement rules are not consulted.
void MansionDisplay::HandleRemoveMode(engine::Vector2 pointer) {
    const ControlType control = CursorControlType();
    const bool pad = control == ControlType::GAMEPAD;
    const bool mouse = control == ControlType::MOUSE_AND_KEYBOARD;
    // The removal lattice is the removal picture's, whichever piece the cursor shows meanwhile:
    // a drag's corner must not jump by the size of the last piece it marked.
    const int32_t pixelsW = deletionSprite ? PixelSize(deletionSprite->Width()) : TILE_SIZE_PX;
    const int32_t pixelsH = deletionSprite ? PixelSize(deletionSprite->Height()) : TILE_SIZE_PX;
    const bool inGrid = tileSelected(pointer);
    const auto cell = [&]() -> std::pair<int32_t, int32_t> {
        // The mouse snaps to the lattice of the removal picture, while a pad or the keys address
        // single cells.
        if (mouse) return {getTileX(pointer.x, pixelsW), getTileY(pointer.y, pixelsH)};
        return {xGamepad, yGamepad};
    };
    const auto cursorAt = [&](int32_t x, int32_t y) {
        engine::Vector3 at = getTilePos(x, y, pixelsW, pixelsH);
        at.z = OVERLAY_Z;
        return at;
    };

    if (CancelHandled()) return;
    const bool release = btnDown && ConfirmReleased();
    if (!release) {
        if (!pad && !inGrid) {
            HideCursor();
            return;
        }
        if (ConfirmPressed()) {
            const auto [x, y] = cell();
            xStart = xCurrent = x;
            yStart = yCurrent = y;
            btnDown = true;
            MarkTilesForDeletion(x, y, x, y);
        } else if (btnDown && ConfirmHeld()) {
            const auto [x, y] = cell();
            if (x != xCurrent || y != yCurrent) {
                if (spriteCursor) spriteCursor->GetTransform()->SetPosition(cursorAt(x, y));
                xCurrent = x;
                yCurrent = y;
                MarkTilesForDeletion(xStart, yStart, x, y);
            }
        } else if (!btnDown) {
            const auto [x, y] = cell();
            // Also restores the removal picture, because MarkTilesForDeletion leaves the cursor
            // showing the last piece it marked.
            ShowCursor(deletionSprite, cursorAt(x, y));
        }
        return;
    }

    if (pad || inGrid) {
        const auto [x, y] = cell();
        if (x != xCurrent || y != yCurrent) {
            xCurrent = x;
            yCurrent = y;
            MarkTilesForDeletion(xStart, yStart, xCurrent, yCurrent);
        }
    }
    FinalizeDeletedSprites(xStart, yStart, xCurrent, yCurrent);
    btnDown = false;
}

// ---- cells ----

int32_t MansionDisplay::getTileX(float x, int32_t tileWidth) const {
    int32_t column = static_cast<int32_t>(std::floor((x - topLeft.x) / static_cast<float>(TILE_SIZE_PX)));
    // The grid's rectangle includes its right edge, which lies on the column past the last.
    column = std::clamp(column, 0, std::max(LastColumn(), 0));
    const int32_t w = tileWidth / TILE_SIZE_PX;
    return w == 0 ? 0 : (column / w) * w;
}

// Rows are measured upwards from the grid's bottom, which is bottomRight.y. The clamp puts a point
// on the top edge into the last row.
int32_t MansionDisplay::getTileY(float y, int32_t tileHeight) const {
    int32_t row = static_cast<int32_t>(std::floor((y - bottomRight.y) / static_cast<float>(TILE_SIZE_PX)));
    row = std::clamp(row, 0, VERTICAL_TILE_AMOUNT - 1);
    const int32_t h = tileHeight / TILE_SIZE_PX;
    return h == 0 ? 0 : (row / h) * h;
}

// All four edges count as inside, which is why getTileX and getTileY have to clamp.
bool MansionDisplay::tileSelected(engine::Vector2 point) const {
    return topLeft.x <= point.x && point.x <= bottomRight.x && bottomRight.y <= point.y && point.y <= topLeft.y;
}

// ---- placement rules ----

bool MansionDisplay::canPlaceArea(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) const {
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    if (currentStage != MansionTileStruct::STRUCTURE_BASICS) return true;
    if (editingLayers.empty()) return false;
    return hasFoundation(xFrom, yFrom, xTo, yTo, editingLayers[MansionTileStruct::STRUCTURE_BASICS].tileFill);
}

bool MansionDisplay::hasFoundation(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo, const CellMap& area) const {
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    // Row 0 stands on the ground and needs no support. Above it a single filled cell in the row
    // directly below is enough, so pieces may overhang.
    if (yFrom == 0) return true;
    const int32_t last = std::min(xTo, GetWidthInTiles() - 1);
    for (int32_t x = xFrom; x <= last; ++x) {
        if (CellAt(area, x, yFrom - 1) != EMPTY_TILE_KEY) return true;
    }
    return false;
}

bool MansionDisplay::isSpaceEmpty(int32_t x, int32_t y, int32_t width, int32_t height, const CellMap& space) const {
    return EveryCell(space, x, y, width, height, [](int32_t cell) { return cell == EMPTY_TILE_KEY; });
}

bool MansionDisplay::isSpaceFull(int32_t x, int32_t y, int32_t width, int32_t height, const CellMap& space) const {
    return EveryCell(space, x, y, width, height, [](int32_t cell) { return cell != EMPTY_TILE_KEY; });
}

bool MansionDisplay::canPlaceTile(int32_t x, int32_t y, int32_t width, int32_t height, const CellMap& space) const {
    // The rules below index layers by stage, so all of them must exist first.
    if (editingLayers.size() < MansionTileStruct::LAYER_AMOUNT) return false;
    const CellMap& structure = editingLayers[MansionTileStruct::STRUCTURE_BASICS].tileFill;
    const int32_t xe = x + width;
    const int32_t ye = y + height;
    switch (currentStage) {
        case MansionTileStruct::STRUCTURE_BASICS:
            // Structure needs only to fit in the grid and may cover cells already built on. At an
            // anchor already in use the new key then replaces the old one.
            return x >= 0 && y >= 0 && xe <= GetWidthInTiles() && ye <= VERTICAL_TILE_AMOUNT;
        case MansionTileStruct::STRUCTURE_DECORATIONS:
        case MansionTileStruct::STRUCTURE_FACADE:
            // Decorations must lie wholly on structure, with no other piece of their own layer
            // under any cell.
            return isSpaceEmpty(x, y, width, height, space) && isSpaceFull(x, y, width, height, structure);
        case MansionTileStruct::FACADE_COLUMNS: {
            if (!isSpaceEmpty(x, y, width, height, space)) return false;
            // hasFoundation reads the row below the rectangle it is given, so starting at y + 1
            // makes it look at row y itself, beside the piece, for pieces at least two cells high.
            // In row 0 the check for a column underneath is already met by the ground.
            const CellMap& columns = editingLayers[MansionTileStruct::FACADE_COLUMNS].tileFill;
            // Over structure, on a column, or beside one standing in the same bottom row.
            return isSpaceFull(x, y, width, height, structure) || hasFoundation(x, y, xe, ye, columns) ||
                   hasFoundation(std::max(x - 1, 0), y + 1, xe + 2, ye - 1, columns);
        }
        case MansionTileStruct::GROUND_DECOR: {
            // Ground decor stands on the ground or on structure in the row below, not in front of
            // structure as decorations do. Above row 0 it is also refused when other ground decor
            // lies directly beneath, so such pieces do not stack.
            if (!isSpaceEmpty(x, y, width, height, space) || !hasFoundation(x, y, xe, ye, structure)) return false;
            const CellMap& ground = editingLayers[MansionTileStruct::GROUND_DECOR].tileFill;
            return y == 0 || !hasFoundation(x, y, xe, ye, ground);
        }
        default: return false;
    }
}

// ---- previews and commits ----

bool MansionDisplay::PopulateSelectedTiles(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) {
    CancelPendingSprites();
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    const bool ok = canPlaceArea(xFrom, yFrom, xTo, yTo);
    const int32_t pixelsW = tileSprite ? PixelSize(tileSprite->Width()) : 0;
    const int32_t pixelsH = tileSprite ? PixelSize(tileSprite->Height()) : 0;
    const int32_t w = CellsOf(pixelsW);
    const int32_t h = CellsOf(pixelsH);
    // A size of 0 would keep the loops below from ever advancing.
    if (w <= 0 || h <= 0 || !activeEditingLayer) return ok;
    // Pieces are laid from the lower left corner whichever way the drag went. For a width of 2, a
    // drag from column 8 back to 3 gives pieces at 3, 5 and 7; the last may reach past the far
    // corner.
    for (int32_t x = xFrom; x <= xTo; x += w) {
        for (int32_t y = yFrom; y <= yTo; y += h) {
            if (!canPlaceTile(x, y, w, h, activeEditingLayer->tileFill)) continue;
            engine::Vector3 at = getTilePos(x, y, pixelsW, pixelsH);
            at.z = OVERLAY_Z;
            if (engine::GameObject* preview = OverlayPiece(tileSprite, at, ok ? placementApprovedColor : placementDeniedColor,
                                                           activeEditingLayer->sortingOrder)) {
                potentialSprites.push_back(preview);
            }
        }
    }
    return ok;
}

void MansionDisplay::CancelPendingSprites() { ReturnAll(potentialSprites); }

// Lays the same rectangle as PopulateSelectedTiles but tests every piece again instead of relying
// on the previews. If the area as a whole is refused, nothing is placed and only the previews go.
void MansionDisplay::FinalizePendingSprites(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) {
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    const int32_t w = tileSprite ? CellsOf(PixelSize(tileSprite->Width())) : 0;
    const int32_t h = tileSprite ? CellsOf(PixelSize(tileSprite->Height())) : 0;
    if (activeEditingLayer && w > 0 && h > 0 && canPlaceArea(xFrom, yFrom, xTo, yTo)) {
        MansionLayerEditingStruct& layer = *activeEditingLayer;
        for (int32_t x = xFrom; x <= xTo; x += w) {
            // Rows go upwards so that a lower piece is already marked when the next is tested: a
            // facade column can stand on the one just placed, and ground decor is refused on top
            // of it.
            for (int32_t y = yFrom; y <= yTo; y += h) {
                if (!canPlaceTile(x, y, w, h, layer.tileFill)) continue;
                const int32_t anchor = getArrayIdx(x, y);
                layer.currentTiles[anchor] = tileIndex;
                // Later pieces of the same drag see this one.
                for (int32_t i = x; i < x + w && i < layer.FillWidth(); ++i) {
                    for (int32_t j = y; j < y + h && j < VERTICAL_TILE_AMOUNT; ++j) {
                        layer.tileFill[static_cast<size_t>(i)][static_cast<size_t>(j)] = anchor;
                    }
                }
            }
        }
        CalculateCosts();
        // Rebuilds tileFill from currentTiles, which replaces the marks made by hand in the loop
        // above.
        Refresh(true);
    }
    CancelPendingSprites();
}

// Null covers several cases at once: no active layer, no catalogue, no piece at that anchor, or a
// key the catalogue does not know.
const MansionTileImage* MansionDisplay::PieceAt(int32_t anchor) const {
    if (!activeEditingLayer || !activeEditingLayer->spriteDictionary) return nullptr;
    const auto placed = activeEditingLayer->currentTiles.find(anchor);
    if (placed == activeEditingLayer->currentTiles.end()) return nullptr;
    return activeEditingLayer->spriteDictionary->Find(placed->second);
}

void MansionDisplay::MarkTilesForDeletion(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) {
    CancelPendingSprites();
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    FillDeleteSelectorUI(xFrom, yFrom, xTo, yTo);
    if (!activeEditingLayer) return;
    std::vector<int32_t> marked;
    for (int32_t x = xFrom; x <= xTo; ++x) {
        for (int32_t y = yFrom; y <= yTo; ++y) {
            const int32_t anchor = activeEditingLayer->FillAt(x, y);
            // A piece covers many cells that all hold its anchor, so without this list it would
            // get one mark per cell touched.
            if (anchor == EMPTY_TILE_KEY || std::find(marked.begin(), marked.end(), anchor) != marked.end()) continue;
            marked.push_back(anchor);
            const MansionTileImage* piece = PieceAt(anchor);
            const engine::SpritePtr sprite = piece ? piece->tileSprite : nullptr;
            if (engine::SpriteRenderer* cursor = PictureOf(spriteCursor)) cursor->SetSprite(sprite);
            const int32_t pixelsW = sprite ? PixelSize(sprite->Width()) : 0;
            const int32_t pixelsH = sprite ? PixelSize(sprite->Height()) : 0;
            // Placed from the anchor rather than the cell touched, so the mark covers the whole
            // piece even when the drag only clips a corner of it.
            engine::Vector3 at = getTilePos(getXFromIdx(anchor), getYFromIdx(anchor), pixelsW, pixelsH);
            at.z = OVERLAY_Z;
            if (engine::GameObject* mark = OverlayPiece(sprite, at, removalMarkColor, activeEditingLayer->sortingOrder)) {
                potentialSprites.push_back(mark);
            }
        }
    }
}

// Draws the drag rectangle afresh on each change. Its lines are kept in deleteTiles, apart from
// the grid frame in the same container, so they can be cleared without losing that frame.
void MansionDisplay::FillDeleteSelectorUI(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) {
    ClearDeletionLines();
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    const float l = topLeft.x + static_cast<float>(TILE_SIZE_PX * xFrom) + 1.0f;
    const float r = topLeft.x + static_cast<float>(TILE_SIZE_PX * xTo) + 1.0f;
    const float b = bottomRight.y + static_cast<float>(TILE_SIZE_PX * yFrom) + 1.0f;
    const float t = bottomRight.y + static_cast<float>(TILE_SIZE_PX * yTo) + 1.0f;
    const float g = std::fabs(l - r);
    const float e = std::fabs(b - t);
    // These positions are already in world space, since topLeft includes the container's place;
    // hence the false for local.
    const auto add = [this](engine::Vector3 at, engine::Vector3 scale) {
        if (engine::GameObject* line = Line(at, scale, removalFrameColor, DELETION_ORDER, false)) deleteTiles.push_back(line);
    };
    add({l + g / 2.0f, b, OVERLAY_Z}, {g, 1.0f, 1.0f});
    add({l + g / 2.0f, t, OVERLAY_Z}, {g, 1.0f, 1.0f});
    add({l, b + e / 2.0f, OVERLAY_Z}, {1.0f, e, 1.0f});
    add({r, b + e / 2.0f, OVERLAY_Z}, {1.0f, e, 1.0f});
    uiInitialized = true;
}

void MansionDisplay::ClearDeletionLines() { ReturnAll(deleteTiles); }

// The anchors are gathered before anything is erased, because FillAt reads a map that the refresh
// rebuilds.
void MansionDisplay::FinalizeDeletedSprites(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) {
    Util::SortTwo(xFrom, xTo);
    Util::SortTwo(yFrom, yTo);
    std::vector<int32_t> anchors;
    if (activeEditingLayer) {
        for (int32_t x = xFrom; x <= xTo; ++x) {
            for (int32_t y = yFrom; y <= yTo; ++y) {
                const int32_t anchor = activeEditingLayer->FillAt(x, y);
                if (anchor != EMPTY_TILE_KEY && std::find(anchors.begin(), anchors.end(), anchor) == anchors.end()) {
                    anchors.push_back(anchor);
                }
            }
        }
    }
    std::vector<engine::Handle<engine::GameObject>> marks;
    for (engine::GameObject* mark : potentialSprites) marks.emplace_back(mark);
    // The list is emptied without returning its objects: the fade routine now owns the marks and
    // returns them when it ends. Returning them here as well would put them in the pool twice.
    potentialSprites.clear();
    StartRoutine(FadeOutDeletedTiles(std::move(marks)));
    bool removed = false;
    // The erase has to stand on the left of the or. On the right it would be skipped once one
    // piece had been removed, and the others would stay.
    for (int32_t anchor : anchors) removed = activeEditingLayer->currentTiles.erase(anchor) > 0 || removed;
    if (removed) {
        Refresh(true);
        CalculateCosts();
    }
    ClearDeletionLines();
}

// Takes the handles by value so that they live in the routine itself after the caller's list is
// gone. Each is looked up again on every frame, and a mark destroyed meanwhile is skipped.
engine::Routine MansionDisplay::FadeOutDeletedTiles(std::vector<engine::Handle<engine::GameObject>> marks) {
    // Off the grid frame, so a redraw or the planner closing does not take them mid-fade.
    for (const auto& mark : marks) {
        if (engine::GameObject* m = mark.Get()) m->GetTransform()->SetParent(nullptr);
    }
    float t = 0.0f;
    while (t < DELETE_FADE_TIME) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        const float f = std::clamp(2.0f * t, 0.0f, 1.0f);
        for (const auto& mark : marks) {
            if (engine::SpriteRenderer* picture = PictureOf(mark.Get())) {
                // Each blend starts from the colour already reached, so the fade speeds up. At t =
                // 0.1 a fifth is taken away, leaving 80 percent; at t = 0.2 two fifths of that go,
                // leaving 48. From t = 0.5 on the mark is fully clear.
                picture->SetColor(engine::Color::Lerp(picture->GetColor(), engine::Color::Clear(), f));
            }
        }
    }
    for (const auto& mark : marks) {
        if (engine::GameObject* m = mark.Get()) VelmoraPoolManager::Return(m);
    }
}

// Works in the container's local space, while Recalc adds the container's position to the same
// origin, so the frame and the cell grid line up.
void MansionDisplay::FillStructureUI() {
    const float parts = static_cast<float>(mansion ? mansion->partsBought : 0);
    const float width = static_cast<float>(PART_LENGTH_PX) * parts;
    const float x0 = GetTileZeroX();
    const float y0 = GetTileZeroY();
    const float height = static_cast<float>(VERTICAL_TILE_AMOUNT * TILE_SIZE_PX);
    // Lines are centred on their place: the top and bottom ones span the grid from the middle.
    Line({x0 + width / 2.0f, y0, 0.0f}, {width, 1.0f, 1.0f}, engine::Color::White(), 0, true);
    Line({x0 + width / 2.0f, y0 + height, 0.0f}, {width, 1.0f, 1.0f}, engine::Color::White(), 0, true);
    Line({x0, y0 + height / 2.0f, 0.0f}, {1.0f, height, 1.0f}, engine::Color::White(), 0, true);
    Line({x0 + width, y0 + height / 2.0f, 0.0f}, {1.0f, height, 1.0f}, engine::Color::White(), 0, true);
    uiInitialized = true;
}

// ---- cursor and drawn helpers ----

void MansionDisplay::ShowCursor(const engine::SpritePtr& sprite, engine::Vector3 at) {
    if (!spriteCursor) return;
    if (engine::SpriteRenderer* cursor = PictureOf(spriteCursor)) cursor->SetSprite(sprite);
    spriteCursor->GetTransform()->SetPosition(at);
    spriteCursor->SetActive(true);
}

void MansionDisplay::ColorCursor(const engine::Color& color) {
    if (engine::SpriteRenderer* cursor = PictureOf(spriteCursor)) cursor->SetColor(color);
}

void MansionDisplay::HideCursor() {
    if (spriteCursor) spriteCursor->SetActive(false);
}

// Makes a tinted copy of a piece for previews and removal marks. The caller has to keep the
// pointer and return it through ReturnAll or the fade. Null means the pool gave no object.
engine::GameObject* MansionDisplay::OverlayPiece(const engine::SpritePtr& sprite, engine::Vector3 at,
                                                 const engine::Color& color, int32_t order) {
    engine::GameObject* piece = VelmoraPoolManager::Create(drawnSpritePrefab, at, 0.0f);
    if (!piece) return nullptr;
    if (emptyTileUIContainer) piece->GetTransform()->SetParent(emptyTileUIContainer->GetTransform());
    // Scale and colour are set on every use, since the object may have served before with other
    // values.
    piece->GetTransform()->SetLocalScale(engine::Vector3::One());
    if (engine::SpriteRenderer* picture = PictureOf(piece)) {
        picture->SetSprite(sprite);
        picture->SetSortingLayerName(SORTING_LAYER);
        picture->SetSortingOrder(order);
        picture->SetColor(color);
    }
    return piece;
}

// Stretches a pixel object into a line: the scale gives its length and thickness, and the position
// is its middle.
engine::GameObject* MansionDisplay::Line(engine::Vector3 at, engine::Vector3 scale, const engine::Color& color,
                                         int32_t order, bool local) {
    engine::GameObject* line = VelmoraPoolManager::Create(pixelPrefab, at, 0.0f);
    if (!line) return nullptr;
    engine::Transform* transform = line->GetTransform();
    if (emptyTileUIContainer) transform->SetParent(emptyTileUIContainer->GetTransform());
    // Has to follow the parenting, because a local position is measured from the parent in place
    // at that moment.
    if (local) transform->SetLocalPosition(at);
    transform->SetLocalScale(scale);
    if (engine::SpriteRenderer* picture = PictureOf(line)) {
        picture->SetSortingLayerName(SORTING_LAYER);
        picture->SetSortingOrder(order);
        picture->SetColor(color);
    }
    return line;
}

}  // namespace velmora
