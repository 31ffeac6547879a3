#pragma once
// The giants: they decode the scrolls found on the voyage for gems, which shows each scroll's
// tune on the note sheet, and they teach the captain what experience has earned.
#include <optional>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/ResourceCostHint.h"

namespace velmora {

class GiantProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    using CostList = std::vector<ResourceCostHint::ResourceCostRecord>;
    using Tune = StorySceneActions::NOTE_SEQUENCE_TYPE;

    static const CostList DECODE_COSTS_A;
    static const CostList DECODE_COSTS_B;
    static const CostList DECODE_COSTS_C;

    explicit GiantProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void DecodeNextScroll();

    // The scroll the last listing offered to decode.
    std::optional<Tune> nt;
    const CostList* CHOSEN_COSTS = nullptr;

private:
    // The decoded flag and the sheet of the chosen scroll.
    const char* chosenFlag_ = nullptr;
    StorySceneActions::NoteSheet chosenSheet_;
};

}  // namespace velmora
