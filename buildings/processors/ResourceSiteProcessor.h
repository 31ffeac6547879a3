#pragma once
// What the nine natural resource sites (forest, apple grove, mines, sand pit, fields) share: the
// first visit is a free scouting sweep; after that the crew gather by hand once a day with a tool
// module of the ship, which wears with each use. Each site differs only in its numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/ResourceContainer.h"
#include "core/ShipData.h"

namespace velmora {

class ResourceSiteProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    // A tool kind the site accepts and how much one use wears it before the captain's skill.
    struct Tool {
        ShipData::SHIP_ADDON kind;
        float wear;
    };
    struct Site {
        const char* headerKey;
        const char* actionKey;
        const char* good;
        std::vector<Tool> tools;  // tried in order; the first names the tool when none is fitted
        int32_t trips;
        int32_t leastPerTrip;
        int32_t mostPerTrip;
        int32_t leastScouted;  // both ends included
        int32_t mostScouted;
        bool applesAndWood;  // the apple grove's sweep brings apples and wood
        InfoCardTemplate* card;  // the site's own card, naming it
    };

    ResourceSiteProcessor(IslandTileStruct* buildingTile, const Site& site);

    BuildingOptionList getBuildingOptions() override;
    // The site's card: its name beside a picture.
    engine::GameObject* getDescriptor() override;

    // Rolls what the scouting sweep will bring, with the captain's gatherer level added.
    void GenerateScoutedItems();
    // The day's gathering: closes the panel, then wears a tool and hands the crew's trips to the
    // island scene.
    void Gather();

    const Site& site() const { return site_; }
    // Empty once the site has been scouted.
    std::optional<ResourceContainer> scoutedItemContainer;

private:
    const Site& site_;
};

}  // namespace velmora
