/*
 * Sets up a small game world and lets a test act on it as a player would, with scripted input
 * stepped frame by frame. Build must come before anything that uses display or record(), because
 * SetUp does not create the mansion's display. After it, Place or Remove starts a tool on one
 * layer, PointAt and Drag feed the pointer, and Layer, GoldPrice and Overlays read back what the
 * display made of it. Input needs a host->Step to take effect; PointAt and UseControls leave that
 * step to the caller.
 */
#pragma once
// What the mansion editing and planner tests share: an island whose first building is a
// three-part mansion (a 48 x 40 cell grid) drawn by the real display template, a small catalogue
// with one or two pieces per layer, and a camera at 8 screen pixels per world unit, so a world
// point and the window pixel the pointer is moved to convert exactly both ways.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ControllerEngine.h"
#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/Util.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileLoader.h"
#include "island/layout/MansionDisplayLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/MansionTileStruct.h"

namespace mansiontest {

using velmora::MansionDisplay;
using velmora::MansionTileLoader;
using velmora::MansionTileStruct;
using M = MansionTileStruct;
using Cost = MansionTileLoader::CostRecord;
using Control = velmora::ControllerEngine::CONTROL_TYPE;

inline int32_t Key(const char* name) { return velmora::Util::GetStableHashCode(name); }
inline int32_t Idx(int32_t x, int32_t y) { return MansionDisplay::getArrayIdx(x, y); }

// Sizes are in world units at 2 per cell, so a piece of 8 x 8 covers 4 x 4 cells. The sprite has
// no texture behind it.
inline engine::SpritePtr Picture(float w, float h) {
    return std::make_shared<const engine::Sprite>("piece", nullptr, engine::RectF{0, 0, w, h}, engine::Vector2{w, h});
}

inline MansionTileLoader::PredefinedTile Piece(const char* name, M::MansionLayer layer, float w, float h,
                                               std::vector<Cost> costs, const char* group = "",
                                               bool newLine = false) {
    MansionTileLoader::PredefinedTile tile;
    tile.name = name;
    tile.icon = Picture(w, h);
    tile.tileStage = layer;
    tile.costs = std::move(costs);
    tile.groupIdx = group;
    tile.newLineAfter = newLine;
    return tile;
}

inline Cost Gold(int32_t amount) { return Cost(amount, Cost::resType::resource, "gold"); }

// One piece of a starting design; x and y name its lower-left cell, the cell it is stored under.
struct Placed {
    M::MansionLayer layer;
    int32_t x;
    int32_t y;
    const char* piece;
};

class MansionEditingTest : public ::testing::Test {
protected:
    // The display's origin: the grid spans x 22..118 and y 37.5..117.5.
    static constexpr float kX = 10.0f;
    static constexpr float kY = 20.0f;
    // The middle of the grid: (22 + 118) / 2 = 70 and (37.5 + 117.5) / 2 = 77.5.
    static constexpr float kCameraX = 70.0f;
    static constexpr float kCameraY = 77.5f;
    // 1080 pixels over 135 world units.
    static constexpr float kPixelsPerUnit = 8.0f;

    // The default argument lets GoogleTest construct the plain fixture; a derived fixture that
    // counts frames passes its own frame time.
    explicit MansionEditingTest(float frameTime = engine::HeadlessHost::kDefaultFrameTime) : frameTime_(frameTime) {}

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(frameTime_);
        session.currentMap = std::make_unique<velmora::GameMap>(4, 4, velmora::GameMap::MapSettings{});
        map()->AddIsland(std::make_unique<velmora::IslandMapStruct>(
            engine::Vector2{0.f, 0.f}, 0, velmora::IslandMapStruct::IslandType::Mansion,
            velmora::IslandMapStruct::Ownership::ByPlayer));
        session.islandId = map()->islands.back()->islandId;
        velmora::ActiveSession::Set(&session);
        auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<MansionTileLoader>();
        // Catalogue is virtual and is called here, not in the constructor, so that a derived
        // fixture's override supplies the pieces. No frame has been stepped yet, so the list is in
        // place before the loader's first one.
        catalogue->preloadtiles = Catalogue();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // Half the height of the view: 2 x 67.5 = 135 units on 1080 pixels, which gives
        // kPixelsPerUnit.
        camera->SetOrthographicSize(67.5f);
        cameraObject->GetTransform()->SetPosition({kCameraX, kCameraY, 0.0f});
    }
    void TearDown() override {
        // The host goes first, so whatever is torn down with it can still reach the active
        // session.
        host.reset();
        velmora::ActiveSession::Set(nullptr);
    }

    virtual std::vector<MansionTileLoader::PredefinedTile> Catalogue() const {
        return {Piece("block", M::STRUCTURE_BASICS, 4, 4, {Gold(3)}),
                Piece("wall", M::STRUCTURE_BASICS, 8, 8, {Gold(5)}),
                Piece("window", M::STRUCTURE_DECORATIONS, 4, 4, {Gold(2)}),
                Piece("balcony", M::STRUCTURE_FACADE, 8, 4, {Gold(4)}),
                Piece("column", M::FACADE_COLUMNS, 2, 8, {Gold(1)}),
                Piece("bush", M::GROUND_DECOR, 4, 4, {Gold(1)})};
    }

    velmora::GameMap* map() { return static_cast<velmora::GameMap*>(session.currentMap.get()); }
    velmora::IslandMapStruct& island() { return *map()->islands.back(); }
    // Valid after Build, which leaves the mansion as the island's one tile.
    MansionTileStruct* record() { return static_cast<MansionTileStruct*>(island().tiles.front().get()); }

    // The mansion as a saved game brings it back, with these pieces placed, and its display.
    MansionDisplay* Build(const std::vector<Placed>& design = {}) {
        // A second Build in one test, as in a loop over cases, first removes the old display. The
        // step lets the destruction happen before tiles.clear() frees the record that display was
        // built on.
        if (display) {
            engine::Object::Destroy(display->GetGameObject());
            host->Step(1);
            display = nullptr;
        }
        island().tiles.clear();
        MansionTileStruct saved("velmora_mansion", 0, 0);
        // The placement rules are not applied here, so a design may hold pieces the tool would
        // refuse, such as a wall in the air. Naming one cell twice in a layer keeps the later
        // piece.
        for (const Placed& p : design) saved.layerTiles[p.layer][Idx(p.x, p.y)] = Key(p.piece);
        engine::BinaryWriter writer;
        saved.Save(writer);
        auto loaded = std::make_unique<MansionTileStruct>();
        engine::BinaryReader reader(writer.Bytes());
        loaded->Load(reader, velmora::Profile::CURRENT_SAVE_FILE_VERSION);
        island().AddTile(std::move(loaded));
        display = velmora::MansionDisplayLayout::Build(nullptr, {kX, kY, 0.0f});
        host->Step(1);
        return display;
    }

    const velmora::MansionTileImage* CataloguePiece(M::MansionLayer layer, const char* name) const {
        return MansionTileLoader::instance()->LayerMap(layer).Find(Key(name));
    }

    // Starts the placement tool with a catalogue piece; the frame it starts in is stepped past.
    void Place(M::MansionLayer layer, const char* name) {
        // The piece is dereferenced at once, so the name must belong to a catalogue piece of this
        // very layer.
        display->StartDesign(Key(name), CataloguePiece(layer, name)->tileSprite, layer, [this] { ++toolsEnded; },
                             [this] { ++priceChanges; });
        host->Step(1);
    }
    void Remove(M::MansionLayer layer) {
        display->StartRemoval(layer, [this] { ++toolsEnded; }, [this] { ++priceChanges; });
        host->Step(1);
    }

    void UseControls(Control type) { velmora::ControllerEngine::instance()->AssignNewControlType(0, type); }

    // The world point of a cell's lower-left corner, nudged into the cell.
    engine::Vector2 CellPoint(int32_t x, int32_t y) const {
        // A cell is 2 units wide, so cell (5, 0) gives x = 22 + 10 + 0.5 = 32.5 and y = 37.5 + 0.5
        // = 38. The half unit keeps the point off the border between two cells.
        return {display->topLeft.x + 2.0f * static_cast<float>(x) + 0.5f,
                display->bottomRight.y + 2.0f * static_cast<float>(y) + 0.5f};
    }
    void PointAt(engine::Vector2 world) {
        const engine::Vector2 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        engine::ScriptedInput::MoveMouse(screen.x, screen.y);
    }
    // Pointer drag with the left button: press over one point, move over the others, release.
    void Drag(std::initializer_list<engine::Vector2> points) {
        bool first = true;
        // Each point gets its own frame, the press sharing the first, so the display sees a start,
        // the moves and then a release over the last point. A single point makes a click.
        for (const engine::Vector2& p : points) {
            PointAt(p);
            if (first) engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
            first = false;
            host->Step(1);
        }
        engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
        host->Step(1);
    }

    const MansionDisplay::MansionLayerEditingStruct& Layer(M::MansionLayer layer) const {
        return display->editingLayers[static_cast<size_t>(layer)];
    }
    int32_t GoldPrice() const {
        const auto* gold = display->mansionCosts.Find("gold");
        // Gold only: a piece priced in goods adds nothing here, and a missing entry counts as 0.
        return gold ? gold->amount : 0;
    }
    // Previews or removal marks standing on the grid now.
    size_t Overlays() const {
        size_t n = 0;
        // Overlays are reused, so the list can hold inactive objects; these and null entries are
        // not counted.
        for (engine::GameObject* o : display->potentialSprites) n += o && o->IsActiveSelf() ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    velmora::GameSession session;
    engine::Camera* camera = nullptr;
    MansionDisplay* display = nullptr;
    // Both counters are raised by the callbacks that Place and Remove hand to the display; Build
    // does not reset them.
    int toolsEnded = 0;
    int priceChanges = 0;

private:
    float frameTime_;
};

}  // namespace mansiontest
