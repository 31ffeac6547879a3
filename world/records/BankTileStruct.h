#pragma once
// The player's bank account on an island: an investment that earns the weekly interest rate,
// spread over the days of the week, with the rate drawn anew each week.
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class BankTileStruct : public IslandTileStruct {
public:
    static constexpr float MIN_RATE = 1.01f;
    static constexpr float MAX_RATE = 1.05f;
    static constexpr double MAX_INVESTMENT = 2000000000.0;
    // Below this the account cannot bail the player out.
    static constexpr double BANKRUPCY_BEGINNING_VALUE = -0.00001;
    static constexpr int32_t DAYS_OF_INTEREST = 5;

    BankTileStruct() = default;
    // The first rate is drawn at once.
    BankTileStruct(std::string key, int32_t level, int32_t island);

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    // Draws a new weekly rate. The banking skill's fraction is handed in but does not move the draw.
    void RefreshRate(float extra);

    double investment = 0.0;
    int32_t creditScore = 0;
    float interestRate = MIN_RATE;
};

}  // namespace velmora
