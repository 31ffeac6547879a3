#pragma once
// The wandering wise men: in the campaign they tell the story topic by topic, each talk setting
// its story flag, give the second seed for the restored hands and set the garden's task; once the
// shipwreck story is done they sell the turtle ship for golden eggs; in every game they sell from
// their own stock.
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/Util.h"

namespace velmora {

class ShipData;
class WisemenTileStruct;

class WisemenProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int32_t SHIP_EGG_COST = 10;
    static constexpr const char* GOLDEN_EGG = "res_golden_egg";
    static constexpr double RESALE_SHARE = 0.4;

    // One page of a talk: its text and the answer on its button.
    struct Page {
        const char* text;
        const char* button;
    };

    explicit WisemenProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void PurchaseShip();
    static void ConfirmShipPurchase();
    // Takes the turtle ship's eggs from the player ship's hold; false when they are not there.
    static bool PayEggs();

    // Shows the pages one after the other, each once the previous one is closed, then runs onDone.
    static void ShowPages(std::shared_ptr<const std::vector<Page>> pages, size_t index, Util::VoidCallback onDone);

    // 40 percent of the ship's price, rounded half to even.
    static int32_t ResaleValue(const ShipData& ship);

private:
    WisemenTileStruct* const wisemen_;
};

}  // namespace velmora
