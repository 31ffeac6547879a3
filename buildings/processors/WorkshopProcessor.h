#pragma once
// What the six workshops share: per production line a switch row (click toggles the line, hover
// explains its daily inputs and outputs at the building's level) and a limit slider for its
// product. The daily crafting itself is the record's rule.
#include <cstdint>
#include <string>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class WorkshopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    struct Line {
        const char* statusKey;
        BuildingOption::ICON_TYPE icon;
        // The line's switch on the record; nullptr when the record is not of the workshop's class.
        bool* (*productionOn)(IslandTileStruct& record);
        const char* product;
        const char* descriptionKey;
        // Each argument of the description is this many times (level + 1): the recipe's amounts.
        std::vector<int32_t> perBatch;
    };

    WorkshopProcessor(IslandTileStruct* buildingTile, const std::vector<Line>& lines);

    BuildingOptionList getBuildingOptions() override;
    // The goods the workshop makes a day, 0 for a line that is off.
    engine::GameObject* getDescriptor() override;

    // Shared by every workshop: the generic production card.
    static InfoCardTemplate cardTemplate;

    // Switches a line, shows the rows anew in the open panel and explains the new state.
    void Toggle(size_t line);
    void Explain(size_t line);

    const std::vector<Line>& lines() const { return lines_; }

private:
    const std::vector<Line>& lines_;
};

}  // namespace velmora
