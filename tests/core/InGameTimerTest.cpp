/*
 * Checks how a clock turns elapsed seconds into days, weeks and months, and how it is saved and
 * restored. Advance adds time to the current day, takes off one day's length for every day
 * exceeded and announces each turn, so one call can send many messages. By default a day lasts 10
 * seconds, a week has 5 days and a month 4 weeks, which makes 200 seconds a month. The final tests
 * feed it truncated or unusable values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/InGameTimer.h"
#include "core/TranslationHandler.h"
#include "engine/platform/LogCapture.h"
#include "tests/core/BusRecorder.h"

using velmora::InGameTimer;
using velmora::testing::BusRecorder;
using Keys = std::vector<std::string>;

TEST(InGameTimerTest, NewClockStartsAtTheBeginning) {
    InGameTimer timer;
    EXPECT_EQ(timer.daysInAWeek, 5);
    EXPECT_FLOAT_EQ(timer.timeInADay, 10.f);
    EXPECT_EQ(timer.day, 0);
    EXPECT_EQ(timer.week, 0);
    EXPECT_EQ(timer.month, 0);
    EXPECT_FLOAT_EQ(timer.currentDayTime, 0.f);
}

TEST(InGameTimerTest, OneCallRollsEveryDayItCovers) {
    BusRecorder bus{"IN_GAME_DAY_TIMER"};
    InGameTimer timer;
    // 25 seconds cover two days of 10 and leave 5 in the third.
    timer.Advance(25.f);
    EXPECT_EQ(bus.KeysWithValue(), (Keys{"IN_GAME_TIMER_NEW_DAY=1", "IN_GAME_TIMER_NEW_DAY=2"}));
    EXPECT_EQ(timer.day, 2);
    EXPECT_FLOAT_EQ(timer.currentDayTime, 5.f);
}

TEST(InGameTimerTest, ADayEndsOnlyOnceItsTimeIsExceeded) {
    BusRecorder bus{"IN_GAME_DAY_TIMER"};
    InGameTimer timer;
    // Exactly 10 seconds still belong to the old day, because the limit has to be exceeded, not
    // just reached.
    timer.Advance(10.f);
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_EQ(timer.day, 0);
    timer.Advance(0.01f);
    EXPECT_EQ(bus.KeysWithValue(), Keys{"IN_GAME_TIMER_NEW_DAY=1"});
}

TEST(InGameTimerTest, AdvanceByDayOnAFreshDayWaitsForTheNextTick) {
    BusRecorder bus{"IN_GAME_DAY_TIMER"};
    InGameTimer timer;
    timer.AdvanceByDay();
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_FLOAT_EQ(timer.currentDayTime, 10.f);
    timer.Advance(0.001f);
    EXPECT_EQ(bus.KeysWithValue(), Keys{"IN_GAME_TIMER_NEW_DAY=1"});

    // With time already in the day, a day's length always crosses into the next one.
    bus.Clear();
    // The day already holds 0.001 s, so it stands at 3.001. Adding 10 gives 13.001, which passes
    // the limit and leaves 3.001.
    timer.Advance(3.f);
    timer.AdvanceByDay();
    EXPECT_EQ(bus.KeysWithValue(), Keys{"IN_GAME_TIMER_NEW_DAY=2"});
}

TEST(InGameTimerTest, WeekAndMonthTurnsComeInOrderWithTheirNumbers) {
    BusRecorder bus{"IN_GAME_DAY_TIMER"};
    InGameTimer timer;
    // Days count from 0 to 4, so the fifth turn wraps to day 0, and the new week is announced
    // before that day.
    timer.Advance(50.5f);  // five days: into the second week
    EXPECT_EQ(bus.KeysWithValue(),
              (Keys{"IN_GAME_TIMER_NEW_DAY=1", "IN_GAME_TIMER_NEW_DAY=2", "IN_GAME_TIMER_NEW_DAY=3",
                    "IN_GAME_TIMER_NEW_DAY=4", "IN_GAME_TIMER_NEW_WEEK=1", "IN_GAME_TIMER_NEW_DAY=0"}));
    EXPECT_EQ(timer.week, 1);
    EXPECT_EQ(timer.day, 0);

    bus.Clear();
    timer.Advance(150.f);  // fifteen more days: twenty in all
    // Must stop the test when it fails, since taking the last three entries needs at least three.
    ASSERT_GE(bus.entries.size(), 3u);
    const Keys all = bus.KeysWithValue();
    const Keys last(all.end() - 3, all.end());
    // The last week's number is sent before the week resets.
    EXPECT_EQ(last, (Keys{"IN_GAME_TIMER_NEW_WEEK=4", "IN_GAME_TIMER_NEW_DAY=0",
                          "IN_GAME_TIMER_NEW_MONTH=1"}));
    // The recorder was cleared, so these counts cover only the second call: fifteen days, and
    // weeks 2, 3 and 4.
    EXPECT_EQ(bus.Count("IN_GAME_TIMER_NEW_DAY"), 15);
    EXPECT_EQ(bus.Count("IN_GAME_TIMER_NEW_WEEK"), 3);
    EXPECT_EQ(bus.Count("IN_GAME_TIMER_NEW_MONTH"), 1);
    EXPECT_EQ(timer.week, 0);
    EXPECT_EQ(timer.day, 0);
    EXPECT_EQ(timer.month, 1);
    EXPECT_NEAR(timer.currentDayTime, 0.5f, 1e-4f);
}

TEST(InGameTimerTest, SecondsOfSailingScaleWithTheDayLength) {
    BusRecorder bus{"IN_GAME_DAY_TIMER"};
    InGameTimer timer(3, 2.f);  // three days of two seconds
    // 6.25 seconds are three days of 2 with 0.25 left; the third turn ends the three-day week.
    for (int frame = 0; frame < 25; ++frame) timer.Advance(0.25f);  // 6.25 s
    EXPECT_EQ(bus.KeysWithValue(), (Keys{"IN_GAME_TIMER_NEW_DAY=1", "IN_GAME_TIMER_NEW_DAY=2",
                                         "IN_GAME_TIMER_NEW_WEEK=1", "IN_GAME_TIMER_NEW_DAY=0"}));
    EXPECT_NEAR(timer.currentDayTime, 0.25f, 1e-5f);
}

TEST(InGameTimerTest, WeekClockFillsAcrossTheWeek) {
    InGameTimer timer;
    EXPECT_FLOAT_EQ(timer.WeekPercentageComplete(), 0.f);
    timer.Advance(25.f);
    // A week lasts 50 seconds, so 25 are half of it and 49 give 0.98.
    EXPECT_FLOAT_EQ(timer.WeekPercentageComplete(), 0.5f);
    timer.Advance(24.f);
    EXPECT_FLOAT_EQ(timer.WeekPercentageComplete(), 0.98f);
}

TEST(InGameTimerTest, DayNamesAreTranslated) {
    // The game's own English file, whichever table an earlier test left loaded under "en".
    velmora::TranslationHandler::getInstance().SetLanguage(
        "en", velmora::TranslationHandler::ResourceFolder() / "language" / "en.xml");
    EXPECT_EQ(InGameTimer::GetDayName(0), "Monday");
    EXPECT_EQ(InGameTimer::GetDayName(4), "Friday");
    EXPECT_EQ(InGameTimer::GetDayName(7), "day_7");  // no such day: the key shows
}

TEST(InGameTimerTest, DayIconNamesTheDaysSprite) {
    // Sprite numbers start at 1 while day numbers start at 0.
    EXPECT_EQ(InGameTimer::GetDayTextIcon(0), "<sprite name=\"game_day1\">");
    EXPECT_EQ(InGameTimer::GetDayTextIcon(4), "<sprite name=\"game_day5\">");
}

TEST(InGameTimerTest, SaveBlockLayoutAndRoundTrip) {
    InGameTimer timer;
    timer.Advance(67.5f);  // week 1, day 1, 7.5 s
    engine::BinaryWriter writer;
    timer.Save(writer);
    const std::vector<uint8_t> expected = {
        5, 0, 0, 0,              // days in a week
        0x00, 0x00, 0x20, 0x41,  // 10.0f seconds a day
        1, 0, 0, 0,              // week
        0x00, 0x00, 0xF0, 0x40,  // 7.5f into the day
        1, 0, 0, 0,              // day
        0, 0, 0, 0,              // month
    };
    EXPECT_EQ(writer.Bytes(), expected);

    engine::BinaryReader reader(writer.Bytes());
    InGameTimer read(reader, 17);
    // Reading has to use up exactly what Save wrote, or whatever follows the clock in a save would
    // be read from the wrong place.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.week, 1);
    EXPECT_EQ(read.day, 1);
    EXPECT_FLOAT_EQ(read.currentDayTime, 7.5f);
    EXPECT_FLOAT_EQ(read.WeekPercentageComplete(), timer.WeekPercentageComplete());
}

TEST(InGameTimerTest, ShortBlockFailsCleanly) {
    // Eleven bytes: two full fields and three of the four bytes of the week.
    const std::vector<uint8_t> bytes = {5, 0, 0, 0, 0x00, 0x00, 0x20, 0x41, 1, 0, 0};
    engine::BinaryReader reader(bytes);
    EXPECT_THROW(InGameTimer(reader, 17), engine::ReadError);
}

TEST(InGameTimerTest, DamagedClockNeverHangs) {
    // A day length of zero from a damaged file would otherwise roll days forever.
    engine::BinaryWriter writer;
    writer.WriteInt32(5);
    writer.WriteFloat(0.f);
    // Fills week, day time, day and month. An integer zero has the same bytes as 0.0f, so it also
    // serves for the day time.
    for (int i = 0; i < 4; ++i) writer.WriteInt32(0);
    engine::BinaryReader reader(writer.Bytes());
    InGameTimer broken(reader, 17);
    BusRecorder bus{"IN_GAME_DAY_TIMER"};
    engine::LogCapture log;
    broken.Advance(1.f);
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_TRUE(log.Contains("InGameTimer.Advance - day length is not positive"));

    // Time too large to count in single-precision days is dropped rather than spun on.
    InGameTimer timer;
    // Near 1e12 neighbouring float values are 65536 apart, so subtracting 10 changes nothing and a
    // loop doing so would never end.
    timer.Advance(1e12f);
    EXPECT_LE(timer.currentDayTime, timer.timeInADay);
    EXPECT_TRUE(log.Contains("InGameTimer.Advance - time too large to count in days"));
    // NaN must not be stored: any sum with it stays NaN and it compares false with every limit, so
    // the clock would stop for good.
    timer.Advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(std::isnan(timer.currentDayTime));
}
