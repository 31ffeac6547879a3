/*
 * Turns the authored tile list into one lookup table per mansion layer, and reads that list from
 * XML. FillMaps does its work once, on the first call: it takes preloadtiles, reads the data file
 * if that list is empty, and hands each tile to TryAdd with the map its layer selects. The
 * preparation commands edit preloadtiles only, so they reach the maps only if they run before
 * FillMaps. ReadTiles drops a tile it cannot use and goes on with the rest.
 */
#include "island/MansionTileLoader.h"

#include <algorithm>
#include <cctype>

#include "core/Util.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace velmora {

namespace {

constexpr const char* kIconFolder = "mansion/";

// An empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// matters: std::isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Icon names come from a data file and become paths below the art folder: only a plain file
// name (lower-case letters, digits, underscores) is taken, so no entry can reach elsewhere.
bool IsPlainIconName(std::string_view name) {
    // The empty test is needed because all_of alone would accept an empty name.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Compares with the exact, case-sensitive texts of LayerName, so both directions share one table.
// Gives -1 for an unknown name, which ReadTiles uses to reject the tile.
int32_t LayerFromName(std::string_view name) {
    for (int32_t layer = 0; layer < MansionTileStruct::LAYER_AMOUNT; ++layer) {
        if (MansionTileLoader::LayerName(layer) == name) return layer;
    }
    return -1;
}

}  // namespace

MansionTileLoader::TileMap& MansionTileLoader::LayerMap(int32_t layer) {
    switch (layer) {
        case MansionTileStruct::STRUCTURE_DECORATIONS: return structureDecorTileImages;
        case MansionTileStruct::STRUCTURE_FACADE: return facadeTileImages;
        case MansionTileStruct::FACADE_COLUMNS: return columnTileImages;
        case MansionTileStruct::GROUND_DECOR: return groundDecorImages;
        default: return structTileImages;
    }
}

// Reuses the switch of the non-const overload. The cast is harmless because that overload only
// picks a member and changes nothing.
const MansionTileLoader::TileMap& MansionTileLoader::LayerMap(int32_t layer) const {
    return const_cast<MansionTileLoader*>(this)->LayerMap(layer);
}

void MansionTileLoader::Start() {
    // The maps must outlive a scene change, since other objects keep pointers to them and to the
    // pieces inside.
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    FillMaps();
}

void MansionTileLoader::FillMaps() {
    if (filled) return;
    // Set before the reading, so a data file that cannot be read is not tried again on later
    // calls; the maps then stay empty.
    filled = true;
    // A catalogue made on first use has no authored list of its own: it takes the game's.
    if (preloadtiles.empty()) preloadtiles = ReadTilesFromFile(DefaultCataloguePath());
    for (const PredefinedTile& tile : preloadtiles) TryAdd(tile, LayerMap(tile.tileStage));
}

void MansionTileLoader::TryAdd(const PredefinedTile& tile, TileMap& map) {
    // Each map checks only its own keys, so one name may occur in two layers. Within a layer, two
    // different names with the same hash also collide, and the later one is dropped.
    const int32_t key = Util::GetStableHashCode(tile.name);
    if (map.Contains(key)) {
        engine::Log::Error("Key exists: " + tile.name);
        return;
    }
    map.Set(key, MansionTileImage(tile.icon, tile.costs, tile.name, tile.specialTilePrefab, tile.newLineAfter,
                                  tile.groupIdx));
}

void MansionTileLoader::AssignDefaultValues() {
    for (PredefinedTile& tile : preloadtiles) {
        engine::Log::Info("Going through preload tile " + tile.name + " stage ?" + LayerName(tile.tileStage));
        engine::Log::Info("Costs ?" + std::to_string(tile.costs.size()));
        if (!tile.costs.empty()) continue;
        // One res_brick is the fallback price; a tile with any cost entry was skipped above.
        tile.costs.emplace_back(1, CostRecord::resType::item, "res_brick");
        engine::Log::Info("Assigned default value to " + tile.name);
    }
}

// Judges a tile by the id of its first cost alone; if that is blank, the whole price goes. Run
// before AssignDefaultValues, it lets the cleared tiles receive the default price.
void MansionTileLoader::ClearBadValues() {
    for (PredefinedTile& tile : preloadtiles) {
        // A tile without any cost has no first id to judge; it is left as it is.
        if (tile.costs.empty()) continue;
        // A reference into costs: it must not be read after the clear below, so that branch logs
        // only the tile name.
        const std::string& id = tile.costs.front().id;
        if (IsBlank(id)) {
            tile.costs.clear();
            engine::Log::Info("Cleared error costs of " + tile.name);
        } else {
            engine::Log::Info("Skipping costs of " + tile.name + " resource " + id);
        }
    }
}

void MansionTileLoader::ChangeResourcesToItems() {
    for (PredefinedTile& tile : preloadtiles) {
        for (CostRecord& cost : tile.costs) {
            // The amount decides the kind: 99 becomes an item, while 100 keeps the kind it has.
            if (cost.amount < 100) cost.rType = CostRecord::resType::item;
        }
    }
}

void MansionTileLoader::AssignDefaultGroups() {
    for (PredefinedTile& tile : preloadtiles) {
        if (!IsBlank(tile.groupIdx)) continue;
        std::string layer = LayerName(tile.tileStage);
        std::transform(layer.begin(), layer.end(), layer.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // A GROUND_DECOR tile without a group gets "velmora_ground_decor".
        tile.groupIdx = "velmora_" + layer;
    }
}

// Inserts a name-only "_alt" entry directly behind each left or right stairs tile whose name does
// not contain "alt". The new entry keeps the defaults for icon, layer and costs.
void MansionTileLoader::ExpandTiles() {
    const size_t initialCount = preloadtiles.size();
    size_t index = 0;
    // scanned counts the original tiles and index follows their shifted places. With stairs at 0
    // and a wall at 1, the insertion goes to 1 and the loop moves on to index 2, where the wall
    // now is.
    for (size_t scanned = 0; scanned < initialCount; ++scanned, ++index) {
        // A copy, because the insert below can move the vector's elements.
        const std::string name = preloadtiles[index].name;
        const bool stairs = name.find("f_stairs_left_") != std::string::npos ||
                            name.find("f_stairs_right_") != std::string::npos;
        if (!stairs || name.find("alt") != std::string::npos) continue;
        PredefinedTile alternative;
        alternative.name = name + "_alt";
        ++index;
        preloadtiles.insert(preloadtiles.begin() + static_cast<std::ptrdiff_t>(index), std::move(alternative));
    }
}

std::vector<MansionTileLoader::PredefinedTile> MansionTileLoader::ReadTiles(const engine::XmlDocument& doc,
                                                                            std::string_view source) {
    std::vector<PredefinedTile> tiles;
    const std::string where(source);
    if (!doc.Ok()) {
        engine::Log::Error("MansionTileLoader - cannot read " + where + ": " + doc.Error());
        return tiles;
    }
    for (pugi::xml_node node : doc.Root().children("tile")) {
        PredefinedTile tile;
        tile.name = node.attribute("name").as_string();
        const std::string icon = node.attribute("icon").as_string();
        const int32_t layer = LayerFromName(node.attribute("layer").as_string());
        // A missing attribute reads as an empty string, so it fails here like a wrong one.
        if (tile.name.empty() || layer < 0 || !IsPlainIconName(icon)) {
            engine::Log::Warning("MansionTileLoader - tile \"" + tile.name + "\" in " + where +
                                 " needs a name, a plain icon name and a known layer; left out");
            continue;
        }
        tile.icon = engine::SpriteRegistry::Get(kIconFolder + icon);
        tile.tileStage = static_cast<MansionTileStruct::MansionLayer>(layer);
        tile.groupIdx = node.attribute("group").as_string();
        tile.newLineAfter = node.attribute("newline").as_bool(false);
        // An unknown template does not cost the tile its place: the invalid prefab stays and the
        // icon is used for drawing.
        if (const char* prefab = node.attribute("prefab").as_string(); *prefab) {
            tile.specialTilePrefab = engine::Prefab::Find(prefab);
            if (!tile.specialTilePrefab.IsValid()) {
                engine::Log::Warning("MansionTileLoader - no template " + std::string(prefab) + " for " + tile.name +
                                     "; drawn as a plain piece");
            }
        }
        for (pugi::xml_node cost : node.children("cost")) {
            // Only the exact word "currency" makes a resource cost; a missing or different kind
            // counts as an item, and a missing amount as 0.
            const std::string kind = cost.attribute("kind").as_string("item");
            tile.costs.emplace_back(cost.attribute("amount").as_int(0),
                                    kind == "currency" ? CostRecord::resType::resource : CostRecord::resType::item,
                                    cost.attribute("id").as_string());
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

std::vector<MansionTileLoader::PredefinedTile> MansionTileLoader::ReadTilesFromFile(const std::string& path) {
    return ReadTiles(engine::XmlDocument::FromFile(path), path);
}

std::string MansionTileLoader::DefaultCataloguePath() {
    return std::string(VELMORA_ASSET_DIR) + "/data/mansion_tiles.xml";
}

// These texts are data as well as labels: the XML layer attribute must match them, and
// AssignDefaultGroups builds group keys from them. Changing one affects both.
std::string MansionTileLoader::LayerName(int32_t layer) {
    switch (layer) {
        case MansionTileStruct::STRUCTURE_BASICS: return "STRUCTURE_BASICS";
        case MansionTileStruct::STRUCTURE_DECORATIONS: return "STRUCTURE_DECORATIONS";
        case MansionTileStruct::STRUCTURE_FACADE: return "STRUCTURE_FACADE";
        case MansionTileStruct::FACADE_COLUMNS: return "FACADE_COLUMNS";
        case MansionTileStruct::GROUND_DECOR: return "GROUND_DECOR";
        default: return "";
    }
}

}  // namespace velmora
