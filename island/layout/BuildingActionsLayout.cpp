/*
 * Adds the parts a building needs for its actions, chosen by its key: a market stall, the singing
 * carrot or a gathering point. SiteGood doubles as the test for a resource site, and a key that
 * matches nothing leaves the building as it was.
 */
#include "island/layout/BuildingActionsLayout.h"

#include "engine/scene/GameObject.h"
#include "island/layout/MusicGamesLayout.h"
#include "world/IslandTileStruct.h"

namespace velmora {

std::string BuildingActionsLayout::SiteGood(const std::string& key) {
    using Tile = IslandTileStruct;
    static const std::pair<const char*, const char*> sites[] = {
        {Tile::APPLE_GROVE_IDENTIFIER, "res_apple"},   {Tile::FOREST_IDENTIFICATOR, "res_wood"},
        {Tile::GEM_MINE_IDENTIFICATOR, "res_gem"},     {Tile::IRON_MINE_IDENTIFICATOR, "res_iron"},
        {Tile::SAND_PIT_IDENTIFICATOR, "res_sand"},    {Tile::SPICE_FIELD_IDENTIFICATOR, "res_spices"},
        {Tile::STONE_MINE_IDENTIFICATOR, "res_stone"}, {Tile::TEA_FIELD_IDENTIFICATOR, "res_tea"},
        {Tile::WHEAT_FIELD_IDENTIFICATOR, "res_wheat"},
    };
    // Compares the text of the keys, since the string is on the left, and not the pointers in the
    // table.
    for (const auto& [site, good] : sites)
        if (key == site) return good;
    return "";
}

void BuildingActionsLayout::Dress(engine::GameObject* building, const std::string& key, WorkSiteGround ground) {
    if (!building) return;
    if (key == IslandTileStruct::MARKET_IDENTIFICATOR) {
        WorkSitesLayout::AddMarketStall(building, ground);
    } else if (key == IslandTileStruct::CARROT_IDENTIFICATOR) {
        // The x is fixed, while the height comes from the walking line so that the carrot stands
        // on it.
        MusicGamesLayout::BuildSingingCarrot(building, {CARROT_X, ground.y, 0.0f});
    } else if (const std::string good = SiteGood(key); !good.empty()) {
        // The good found in the table also picks the work site, so a new resource needs a table
        // row and a site known to SiteOf.
        WorkSitesLayout::AddGatheringPoint(building, WorkSitesLayout::SiteOf(good), ground);
    }
}

}  // namespace velmora
