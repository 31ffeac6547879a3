/*
 * Turns elapsed seconds into days, weeks and months and announces each turn on the message bus.
 * Advance does all the counting, and the order of its steps decides which numbers the messages
 * carry; the other methods format the counters or store them.
 */
#include "core/InGameTimer.h"

#include <cmath>

#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"

namespace velmora {

InGameTimer::InGameTimer(int32_t daysInAWeek, float timeInADay)
    : daysInAWeek(daysInAWeek), timeInADay(timeInADay) {}

// The fields are read in the order Save writes them, which differs from their declaration order;
// change both together.
InGameTimer::InGameTimer(engine::BinaryReader& reader, int32_t /*version*/) {
    daysInAWeek = reader.ReadInt32();
    timeInADay = reader.ReadFloat();
    week = reader.ReadInt32();
    currentDayTime = reader.ReadFloat();
    day = reader.ReadInt32();
    month = reader.ReadInt32();
}

void InGameTimer::Advance(float seconds) {
    // A NaN added to currentDayTime would stay there and make the loop's comparison false from
    // then on, stopping the clock.
    if (!std::isfinite(seconds)) return;
    // A clock read from a damaged file could have no day length; rolling days by zero would
    // never end.
    if (!(timeInADay > 0.f) || !std::isfinite(timeInADay)) {
        engine::Log::Error("InGameTimer.Advance - day length is not positive, time does not pass");
        return;
    }
    currentDayTime += seconds;
    // With ten-second days, 25 seconds from a fresh clock give day 1, then day 2 with 5 seconds
    // left over.
    while (currentDayTime > timeInADay) {
        const float before = currentDayTime;
        day += 1;
        currentDayTime -= timeInADay;
        if (day >= daysInAWeek) {
            day = 0;
            week += 1;
            // Sent before the month check resets week, so the turn of a month announces week 4,
            // then day 0, then the new month.
            Announce(NEW_WEEK_MESSAGE, week);
        }
        Announce(NEW_DAY_MESSAGE, day);
        if (week > WEEKS_IN_MONTH - 1) {
            week = 0;
            month += 1;
            Announce(NEW_MONTH_MESSAGE, month);
        }
        if (currentDayTime == before) {
            // So much time that a day no longer changes it in single precision.
            engine::Log::Error("InGameTimer.Advance - time too large to count in days, dropped");
            currentDayTime = 0.f;
        }
    }
}

float InGameTimer::WeekPercentageComplete() const {
    // Day 2 with 5 seconds gone in a default week is 25 of 50 seconds, or 0.5.
    return (timeInADay * static_cast<float>(day) + currentDayTime) /
           (timeInADay * static_cast<float>(daysInAWeek));
}

std::string InGameTimer::GetDayName(int32_t day) {
    return TranslationHandler::Translate("day_" + std::to_string(day));
}

std::string InGameTimer::GetDayTextIcon(int32_t day) {
    // Icon names count from 1 while days count from 0.
    return "<sprite name=\"game_day" + std::to_string(day + 1) + "\">";
}

void InGameTimer::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(daysInAWeek);
    writer.WriteFloat(timeInADay);
    writer.WriteInt32(week);
    writer.WriteFloat(currentDayTime);
    writer.WriteInt32(day);
    writer.WriteInt32(month);
}

void InGameTimer::Announce(const char* key, int32_t value) {
    ObserverEngine* bus = ObserverEngine::instance();
    // Without a bus the clock still runs, but its turns go unannounced.
    if (!bus) return;
    ObserverEngine::ObserverMessage message(key);
    message.data[TIME_VALUE_KEY] = value;
    bus->SendGameMessage(TIMER_CHANNEL, message);
}

}  // namespace velmora
