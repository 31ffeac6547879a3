/*
 * Checks how Resource turns numbers and durations into text and how its stored value behaves. The
 * formatters are static and driven by a small selector, tested through tables; the arithmetic runs
 * on one object.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "core/Resource.h"

using velmora::Resource;

TEST(ResourceTest, NumberNotations) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int16_t notation;
        const char* expected;
    };
    // Notation 0 uses suffixes, 1 a plain exponent and 2 exponents in steps of three, so 12346
    // becomes 12.35e3. In notation 1, 9999 would round to 10e3 and is carried to 1e4.
    const Case cases[] = {
        {1234567, 0, "1.23M"},   {999, 0, "999"},        {1000, 0, "1K"},
        {1500.5, 0, "1.5K"},     {0.126, 0, "0.13"},     {-2500, 0, "-2500"},  // negatives are never divided
        {5e90, 0, "5TN"},         {inf, 0, "Infinity"},   {-inf, 0, "-Infinity"},
        {1234567, 1, "1.23e6"},  {999.5, 1, "999.5"},    {1000, 1, "1e3"},
        {9999, 1, "1e4"},        {-5e6, 1, "-5000000"},  {inf, 1, "Infinity"},
        {1234567, 2, "1.23e6"},  {12346, 2, "12.35e3"},  {999, 2, "999"},
        {1234567, 7, "1.23M"},   // an unknown notation is normal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resource::FormatNumber(c.value, c.notation), c.expected) << c.value << " notation " << c.notation;
    }
}

TEST(ResourceTest, TimeSpanStartsAtTheChosenOrFirstNonZeroComponent) {
    using std::chrono::duration;
    struct Case {
        double seconds;
        int16_t start;
        const char* expected;
    };
    // Start 1 forces hours and 2 forces days; larger non-zero parts still appear. Fractions of a
    // second are dropped.
    const Case cases[] = {
        {65, 0, "1:05"},           {65, 1, "0:01:05"},   {65, 2, "0.00:01:05"}, {5, 0, "5"},
        {3600 * 5 + 7, 0, "5:00:07"}, {86400 + 3661, 0, "1.01:01:01"}, {59.9, 0, "59"},
        {86400 * 3, 1, "3.00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resource::FormatTimeSpan(duration<double>(c.seconds), c.start), c.expected) << c.seconds;
    }
}

TEST(ResourceTest, ValueArithmeticAndCap) {
    Resource r;
    r.increase(3e9);
    EXPECT_EQ(r.GetVal(), Resource::MAX_RESOURCE_VALUE);
    EXPECT_EQ(r.resourceValue, 3e9);
    r.decrease(4e9);
    // 3e9 minus 4e9 gives -1e9; had the cap been stored, the result would be -2e9.
    EXPECT_EQ(r.GetVal(), -1e9);
    EXPECT_EQ(Resource::Sum(std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()), 0.0);
    r.reset();
    EXPECT_EQ(r.resourceValue, 0.0);
}
