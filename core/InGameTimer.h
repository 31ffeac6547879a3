#pragma once
// The in-game clock: days within five-day weeks, four weeks to a month. Time passes only by
// seconds of sailing; each turn of a day, week and month is announced on the bus so the world
// can tick and the sea map can charge the weekly upkeep.
#include <cstdint>
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class InGameTimer {
public:
    static constexpr int32_t DAYS_IN_A_WEEK = 5;
    static constexpr float SECONDS_IN_A_DAY = 10.f;
    static constexpr int32_t WEEKS_IN_MONTH = 4;

    static constexpr const char* TIMER_CHANNEL = "IN_GAME_DAY_TIMER";
    static constexpr const char* NEW_WEEK_MESSAGE = "IN_GAME_TIMER_NEW_WEEK";
    static constexpr const char* NEW_DAY_MESSAGE = "IN_GAME_TIMER_NEW_DAY";
    static constexpr const char* NEW_MONTH_MESSAGE = "IN_GAME_TIMER_NEW_MONTH";
    static constexpr int32_t TIME_VALUE_KEY = 0;  // payload index of the new day, week or month

    InGameTimer(int32_t daysInAWeek = DAYS_IN_A_WEEK, float timeInADay = SECONDS_IN_A_DAY);
    InGameTimer(engine::BinaryReader& reader, int32_t version);

    // Adds sailing time; a day ends only once its time is strictly exceeded, and one call may
    // roll several days, each with its own messages.
    void Advance(float seconds);
    void AdvanceByDay() { Advance(timeInADay); }

    // The filled part of the week clock, 0 to 1.
    float WeekPercentageComplete() const;

    static std::string GetDayName(int32_t day);
    static std::string GetDayTextIcon(int32_t day);

    void Save(engine::BinaryWriter& writer) const;

    int32_t daysInAWeek;
    float timeInADay;
    int32_t day = 0;    // day within the week
    int32_t week = 0;   // week within the month, 0 to 3 between messages
    int32_t month = 0;  // counts up from 0
    float currentDayTime = 0.f;  // seconds into the current day

private:
    static void Announce(const char* key, int32_t value);
};

}  // namespace velmora
