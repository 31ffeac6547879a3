/*
 * Turns the session's running costs into the weekly bill: For gathers the skill fraction and the
 * four amounts, From scales and rounds them.
 */
#include "seamap/parts/WeeklyUpkeep.h"

#include <cmath>

#include "core/GameSession.h"
#include "core/GameSkills.h"

namespace velmora {

WeeklyUpkeep WeeklyUpkeep::From(float economicalFraction, int32_t crewTotal, int32_t shipTotal, int32_t baseTotal,
                                int32_t caravanTotal) {
    const float a = 1.f - economicalFraction;
    WeeklyUpkeep bill;
    bill.crewSalaries = static_cast<int32_t>(a * static_cast<float>(crewTotal));
    bill.shipUpkeep = static_cast<int32_t>(a * static_cast<float>(shipTotal));
    bill.baseUpkeep = static_cast<int32_t>(a * static_cast<float>(baseTotal));
    // nearbyint follows the current rounding mode, by default half to even: 2.5 becomes 2 and 3.5
    // becomes 4.
    bill.caravanUpkeep = static_cast<int32_t>(std::nearbyint(a * static_cast<float>(caravanTotal)));
    return bill;
}

WeeklyUpkeep WeeklyUpkeep::For(const GameSession& session) {
    const float fraction = session.captain.gameSkills.GetSkillEffect(GameSkills::ECONOMICAL_SKILL_ID);
    const ShipData* ship = session.getPlayerShip();
    // Without a player ship, crew and ship cost 0, while bases and caravans are still billed.
    const int32_t crew = ship ? session.getCrewSalary() * ship->crew : 0;
    const int32_t upkeep = ship ? ship->maintenanceCost * session.sessionSettings.maintenanceCostMultiplier : 0;
    return From(fraction, crew, upkeep, session.getBaseMaintenance(), session.getCaravanMaintenance());
}

}  // namespace velmora
