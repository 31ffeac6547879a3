#pragma once
// The catalogue of mansion pieces. The authored tile list (assets/data/mansion_tiles.xml) becomes
// one lookup table per layer when the catalogue starts, keyed by the stable hash of the piece
// name. Saved mansions store those keys, so a piece's name is its permanent identity: renaming
// one makes the already placed pieces of that kind vanish from the drawing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "core/ResourceCostHint.h"
#include "core/SingletonTemplate.h"
#include "engine/io/XmlDocument.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "island/MansionTileImage.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

class MansionTileLoader : public SingletonTemplate<MansionTileLoader> {
public:
    using CostRecord = ResourceCostHint::ResourceCostRecord;
    // Piece key -> piece, in the order of the authored list (the planner lists them so).
    using TileMap = OrderedMap<int32_t, MansionTileImage>;

    class PredefinedTile {
    public:
        std::string name;
        engine::SpritePtr icon;
        MansionTileStruct::MansionLayer tileStage = MansionTileStruct::STRUCTURE_BASICS;
        std::vector<CostRecord> costs;
        // Invalid when the plain sprite object draws the piece.
        engine::Prefab specialTilePrefab;
        bool newLineAfter = false;
        std::string groupIdx;
    };

    MansionTileLoader() = default;

    // The map of a layer; the structure map for a value outside the five layers.
    TileMap& LayerMap(int32_t layer);
    const TileMap& LayerMap(int32_t layer) const;

    // Fills the five maps from preloadtiles once (from the game's data file when nothing was
    // authored); later calls do nothing. Start calls it; the mansion display calls it too, so its
    // first drawing does not depend on which of the two starts first.
    void FillMaps();
    // Adds the piece under the stable hash of its name; a key already there is logged
    // ("Key exists: " + name) and the first entry kept.
    static void TryAdd(const PredefinedTile& tile, TileMap& map);

    // Data-preparation commands for the authored list; the game never calls them.
    void AssignDefaultValues();
    void ClearBadValues();
    void ChangeResourcesToItems();
    void AssignDefaultGroups();
    void ExpandTiles();

    // The authored tile list in a document: <mansion_tiles><tile name icon layer [group]
    // [newline] [prefab]><cost amount kind id/>...</tile></mansion_tiles>. Faulty tiles are logged
    // and left out.
    static std::vector<PredefinedTile> ReadTiles(const engine::XmlDocument& doc, std::string_view source);
    static std::vector<PredefinedTile> ReadTilesFromFile(const std::string& path);
    static std::string DefaultCataloguePath();
    // "STRUCTURE_BASICS" ... "GROUND_DECOR"; "" for anything else.
    static std::string LayerName(int32_t layer);

    std::vector<PredefinedTile> preloadtiles;
    TileMap structTileImages;
    TileMap structureDecorTileImages;
    TileMap facadeTileImages;
    TileMap columnTileImages;
    TileMap groundDecorImages;

protected:
    void Start() override;

private:
    bool filled = false;
};

}  // namespace velmora
