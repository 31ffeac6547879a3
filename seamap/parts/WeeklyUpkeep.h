#pragma once
// The week's bill: crew salaries, ship upkeep, base upkeep and caravan upkeep, each lowered by
// the captain's "economical" skill. Each is the skill's factor times a whole number, computed in
// single precision; the first three are truncated, the caravans' rounded half to even.
#include <cstdint>

namespace velmora {

class GameSession;

class WeeklyUpkeep {
public:
    int32_t crewSalaries = 0;
    int32_t shipUpkeep = 0;
    int32_t baseUpkeep = 0;
    int32_t caravanUpkeep = 0;

    int32_t Total() const { return shipUpkeep + crewSalaries + baseUpkeep + caravanUpkeep; }

    // The bill of the session's week as it stands.
    static WeeklyUpkeep For(const GameSession& session);
    // The same from its parts: the skill's effect fraction and the four whole amounts.
    static WeeklyUpkeep From(float economicalFraction, int32_t crewTotal, int32_t shipTotal, int32_t baseTotal,
                             int32_t caravanTotal);
};

}  // namespace velmora
