#pragma once
// The inn: the player brings bread and apple juice for its guests and sees how far they trust it.
#include <array>
#include <string>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "world/records/InnTileStruct.h"

namespace velmora {

class InnProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr std::array<const char*, 5> TRUST_LEVELS{"trust_untrusted", "trust_weary", "trust_normal",
                                                             "trust_elevated", "trust_loyal"};

    explicit InnProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void ProvideBread();
    void ProvideJuice();
    void ExplainBread();
    void ExplainJuice();

    // The translated trust of the inn's guests.
    std::string TrustText() const;

    InnTileStruct* const innTile;
};

}  // namespace velmora
