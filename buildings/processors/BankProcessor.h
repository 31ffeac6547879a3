#pragma once
// The bank: the player invests gold, takes the balance out, or pays back the debt a bail-out
// left behind.
#include <cstdint>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "world/records/BankTileStruct.h"

namespace velmora {

class BankProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    // A balance below this is a debt: minus 0.00001 as the single-precision value it was kept in.
    static constexpr double DEBT_BELOW = static_cast<double>(-0.00001f);

    explicit BankProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void InvestMoney(float percentage);
    // Moves gold from the player into the bank; investing and repaying both end here.
    void RepayAmount(int32_t goldAmount);
    void WithdrawMoney(float percentage);

    void InvestTenPercent() { InvestMoney(0.1f); }
    void InvestTwentyFivePercent() { InvestMoney(0.25f); }
    void InvestFiftyPercent() { InvestMoney(0.5f); }
    void WithdrawTenPercent() { WithdrawMoney(0.1f); }
    void WithdrawFiftyPercent() { WithdrawMoney(0.5f); }
    void WithdrawAll() { WithdrawMoney(1.f); }

    BankTileStruct* bank() const;
};

}  // namespace velmora
