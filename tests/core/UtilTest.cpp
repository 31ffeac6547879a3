/*
 * Checks the Util functions that work on plain values, along with the sprite order generator,
 * without building a scene. The random helpers draw from the shared engine::Random, so the tests
 * seed it first and either check a property over many seeds or replay a known first draw. Helpers
 * that report bad input are checked through a LogCapture as well as by their return value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/SpriteOrderingGenerator.h"
#include "core/Util.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"

using velmora::Util;

namespace {
// A bare x and y pair is enough for the placement helper, which hands back one of the caller's own
// points; the defaulted comparison lets a test name the point it expects.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Point&) const = default;
};
}  // namespace

// The expected numbers are fixed data. A hash that gives other values would no longer find entries
// stored under the old keys, so a failure here calls for care with the function, not for new
// numbers.
TEST(UtilHash, MatchesTheValuesSavedDataIsKeyedBy) {
    struct Case {
        std::string text;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"", 371857150},
        {"abc", 1099313834},
        {"a", 372029373},
        {"ab", 1093630535},
        {"travel_time", -296598646},
        // One UTF-16 unit for a two-byte UTF-8 letter...
        {"\xC3\xA9", 372029253},
        // ...and a surrogate pair for a four-byte one.
        {"\xF0\x9F\x98\x80x", 1131360249},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetStableHashCode(c.text), c.expected) << c.text;
}

TEST(UtilHash, StopsAtAZeroCodeUnit) {
    // The length is passed explicitly, because building the string from the literal alone would
    // already stop at the zero and leave nothing to test.
    const std::string withZero("ab\0cd", 5);
    EXPECT_EQ(Util::GetStableHashCode(withZero), Util::GetStableHashCode("ab"));
    EXPECT_EQ(Util::GetStableHashCode(std::string("\0x", 2)), Util::GetStableHashCode(""));
}

TEST(UtilUtf16, ConvertsAndReplacesMalformedBytes) {
    EXPECT_EQ(Util::ToUtf16("a\xC3\xA9"), std::u16string(u"a\u00E9"));
    EXPECT_EQ(Util::ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
    // A lone continuation byte, a truncated sequence and an overlong encoding.
    EXPECT_EQ(Util::ToUtf16("\x80z"), std::u16string(u"\uFFFDz"));
    // Each byte that cannot be decoded gives its own replacement character, so two stray bytes
    // become two.
    EXPECT_EQ(Util::ToUtf16("\xE2\x82"), std::u16string(u"\uFFFD\uFFFD"));
    // Decoded naively, these two bytes would give 0x2F, a slash. That character fits in one byte,
    // so the longer form is rejected.
    EXPECT_EQ(Util::ToUtf16("\xC0\xAF"), std::u16string(u"\uFFFD\uFFFD"));
}

TEST(UtilLists, FillIndexList) {
    EXPECT_TRUE(Util::FillIndexList(0).empty());
    EXPECT_TRUE(Util::FillIndexList(-4).empty());
    EXPECT_EQ(Util::FillIndexList(3), (std::vector<int32_t>{0, 1, 2}));
}

TEST(UtilLists, ShuffleIsAPermutationThatCanLeaveAnyElementAnywhere) {
    std::set<int32_t> seenFirst;
    bool keptFirstInPlace = false;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Fixed seeds make the run repeatable, so the checks after the loop cannot pass one time
        // and fail the next.
        engine::Random::Seed(seed);
        std::vector<int32_t> list = Util::FillIndexList(5);
        Util::ShuffleList(list);
        std::vector<int32_t> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        // Sorting back to 0..4 proves that nothing was lost or doubled.
        ASSERT_EQ(sorted, Util::FillIndexList(5));
        seenFirst.insert(list[0]);
        keptFirstInPlace = keptFirstInPlace || list[0] == 0;
    }
    EXPECT_EQ(seenFirst.size(), 5u);
    // A shuffle that forces every element to move would still pass the permutation check; this one
    // must also be able to leave the first in place.
    EXPECT_TRUE(keptFirstInPlace);
}

namespace {
// A seed whose first integer draw in [0, max) is wanted.
uint64_t SeedWithFirstDraw(int32_t max, int32_t wanted) {
    // Tries seeds in order until one fits. The search leaves the generator one draw further on, so
    // a caller has to seed again with the result before using it.
    for (uint64_t seed = 0; seed < 100000; ++seed) {
        engine::Random::Seed(seed);
        if (engine::Random::Range(0, max) == wanted) return seed;
    }
    // Marks the test as failed but does not stop it, so a value still has to be returned.
    ADD_FAILURE() << "no seed draws " << wanted;
    return 0;
}
}  // namespace

TEST(UtilEvenDistribution, OneValueInEachWindowFromTheStartWrappingAround) {
    // A start of 90 makes the first window cross the end of the range. The step is 100 / 4 = 25,
    // so that window runs over 90..99 and then 0..14.
    const uint64_t seed = SeedWithFirstDraw(100, 90);
    engine::Random::Seed(seed);
    const std::vector<int32_t> values = Util::RandomEvenDistribution(4, 100);
    ASSERT_EQ(values.size(), 4u);
    // [90, 115) mod 100, then [15, 40), [40, 65), [65, 90).
    EXPECT_TRUE(values[0] >= 90 || values[0] < 15) << values[0];
    EXPECT_TRUE(values[1] >= 15 && values[1] < 40) << values[1];
    EXPECT_TRUE(values[2] >= 40 && values[2] < 65) << values[2];
    EXPECT_TRUE(values[3] >= 65 && values[3] < 90) << values[3];
}

TEST(UtilEvenDistribution, WindowsHoldForManySeeds) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Seed(seed);
        // Draws the start that the function will draw itself, then seeds again so that both see
        // the same number. This relies on the start being the function's first draw, taken from
        // the whole range.
        const int32_t start = engine::Random::Range(0, 37);
        engine::Random::Seed(seed);
        const std::vector<int32_t> values = Util::RandomEvenDistribution(5, 37);
        ASSERT_EQ(values.size(), 5u);
        for (int32_t i = 0; i < 5; ++i) {
            // Offset of the value from its window's start, taken round the ring.
            const int32_t windowStart = (start + i * 7) % 37;
            // The remainder of a negative number is negative in C++, hence the second step. With a
            // window start of 35 and a value of 1: -34 % 37 = -34, plus 37 is 3, which lies within
            // the step of 37 / 5 = 7.
            const int32_t offset = ((values[i] - windowStart) % 37 + 37) % 37;
            EXPECT_LT(offset, 7) << "seed " << seed << " value " << i;
        }
    }
}

TEST(UtilEvenDistribution, StepZeroRepeatsTheStartAndEmptyInputsGiveNothing) {
    engine::Random::Seed(7);
    // The step is 3 / 5 = 0 in whole numbers, so no window moves on from the start.
    const std::vector<int32_t> values = Util::RandomEvenDistribution(5, 3);
    ASSERT_EQ(values.size(), 5u);
    for (int32_t v : values) EXPECT_EQ(v, values[0]);
    EXPECT_LT(values[0], 3);

    EXPECT_TRUE(Util::RandomEvenDistribution(0, 100).empty());
    EXPECT_TRUE(Util::RandomEvenDistribution(-2, 100).empty());
    engine::LogCapture log;
    EXPECT_TRUE(Util::RandomEvenDistribution(3, 0).empty());
    EXPECT_TRUE(log.Contains("Util.RandomEvenDistribution - Empty range"));
}

TEST(UtilEvenDistribution, LargeRangeDoesNotOverflow) {
    engine::Random::Seed(3);
    // The step is 715827882, so a late start plus two steps goes past the int32 maximum. A sum
    // kept in 32 bits could come out negative.
    const std::vector<int32_t> values = Util::RandomEvenDistribution(3, 2147483647);
    ASSERT_EQ(values.size(), 3u);
    for (int32_t v : values) EXPECT_GE(v, 0);
}

TEST(UtilWeightedPlacement, PicksAPointInTheWeightedRing) {
    const Point centre{10.0f, 10.0f};
    // A ring is given as outer distance, inner distance and weight. Two of the points lie at
    // distance 1, in the ring of weight 0, and one at distance 10, outside both. Only (10, 15), at
    // distance 5, can be picked.
    const std::vector<Util::DistanceWeight> rings = {{2.0f, 0.0f, 0.0f}, {6.0f, 4.0f, 1.0f}};
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        std::vector<Point> points = {{11.0f, 10.0f}, {10.0f, 15.0f}, {20.0f, 10.0f}, {10.0f, 9.0f}};
        EXPECT_EQ(Util::RandomWeightedCoordinateDistributionAmongPoints(points, rings, centre), (Point{10.0f, 15.0f}));
    }
}

TEST(UtilWeightedPlacement, RingBoundsAreInclusive) {
    engine::Random::Seed(1);
    // The first point is exactly 5 from the origin (9 + 16 = 25), and a ring from 5 to 5 holds it
    // only if both bounds count as inside.
    std::vector<Point> points = {{3.0f, 4.0f}, {100.0f, 0.0f}};
    EXPECT_EQ(Util::RandomWeightedCoordinateDistributionAmongPoints(points, {{5.0f, 5.0f, 1.0f}}, Point{}),
              (Point{3.0f, 4.0f}));
}

TEST(UtilWeightedPlacement, FallsBackToAnyPointAndCopesWithEmptyLists) {
    const Point centre{};
    std::set<float> picked;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        std::vector<Point> points = {{50.0f, 0.0f}, {60.0f, 0.0f}};
        // No point lies in the only ring.
        picked.insert(Util::RandomWeightedCoordinateDistributionAmongPoints(points, {{2.0f, 0.0f, 1.0f}}, centre).x);
        // With no rings at all the call only has to return, so its result is not looked at.
        std::vector<Point> again = points;
        Util::RandomWeightedCoordinateDistributionAmongPoints(again, {}, centre);
    }
    // Both points must turn up over the seeds, so the fallback is a random pick and not simply the
    // first point.
    EXPECT_EQ(picked, (std::set<float>{50.0f, 60.0f}));

    std::vector<Point> none;
    engine::LogCapture log;
    // With nothing to pick from, the centre itself comes back and a message is logged.
    EXPECT_EQ(Util::RandomWeightedCoordinateDistributionAmongPoints(none, {{1.0f, 0.0f, 1.0f}}, Point{4.0f, 2.0f}),
              (Point{4.0f, 2.0f}));
    EXPECT_TRUE(log.Contains("No points given"));
}

TEST(UtilSmallHelpers, SortTwo) {
    struct Case {
        int32_t a, b, lo, hi;
    };
    for (const Case& c : std::vector<Case>{{5, 2, 2, 5}, {2, 5, 2, 5}, {3, 3, 3, 3}, {-1, -7, -7, -1}}) {
        int32_t a = c.a, b = c.b;
        Util::SortTwo(a, b);
        EXPECT_EQ(a, c.lo);
        EXPECT_EQ(b, c.hi);
    }
}

TEST(UtilSmallHelpers, RandomSignAndAngleStayInTheirSets) {
    engine::Random::Seed(11);
    // Over 200 draws both signs must appear and nothing else, so 0 is ruled out too.
    std::set<int32_t> signs;
    for (int i = 0; i < 200; ++i) {
        signs.insert(Util::RandomSign());
        const float angle = Util::RandomAngle();
        ASSERT_GE(angle, 0.0f);
        // Angles are whole degrees up to 359; 360 would repeat 0.
        ASSERT_LE(angle, 359.0f);
        ASSERT_EQ(angle, std::floor(angle));
    }
    EXPECT_EQ(signs, (std::set<int32_t>{-1, 1}));
}

TEST(UtilSmallHelpers, SqrtEvenSidedTriangleAndSmoothStep) {
    // The length is sqrt(2 * side * side), here sqrt(2 * 9).
    EXPECT_FLOAT_EQ(Util::SqrtEvenSidedTriangle(3.0f), std::sqrt(18.0f));
    EXPECT_FLOAT_EQ(Util::SqrtEvenSidedTriangle(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Util::SmoothStep01(-1.0f), 0.0f);
    // t * t * (3 - 2t) gives 0.0625 * 2.5 = 0.15625. Inputs outside 0..1 are clamped first, as the
    // -1 and 3 cases show.
    EXPECT_FLOAT_EQ(Util::SmoothStep01(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Util::SmoothStep01(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Util::SmoothStep01(3.0f), 1.0f);
}

TEST(SpriteOrderingGenerator, StepsByTheGap) {
    velmora::SpriteOrderingGenerator generator(3);
    EXPECT_EQ(generator.RequestNewOrder(), 0);
    EXPECT_EQ(generator.RequestNewOrder(), 3);
    EXPECT_EQ(generator.RequestNewOrder(), 6);
    // Without an argument the gap is 2, seen on the second request because the first gives 0.
    velmora::SpriteOrderingGenerator byDefault;
    byDefault.RequestNewOrder();
    EXPECT_EQ(byDefault.RequestNewOrder(), 2);
}
