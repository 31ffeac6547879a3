/*
 * Checks that flags held as bits come out as the same bytes, one per flag, that writing them one
 * at a time would give. The first test expands ranges directly with PackedFlags::ToBytes. The
 * second sends identical calls to two BinaryWriters, one of them keeping its flag runs packed, and
 * compares size, walked pieces and final bytes.
 */
#include "engine/io/PackedFlags.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/io/BinaryWriter.h"

namespace {

// Runs of clear and set flags (whole words of each) and mixed stretches, as a fog record has.
std::vector<bool> FogColumn(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<bool> flags(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t band = (i / 150) % 4;
        flags[i] = band == 1 || (band == 3 && (random() & 1));
    }
    return flags;
}

}  // namespace

TEST(PackedFlagsTest, BytesMatchTheFlagsAtAnyStartAndLength) {
    const std::vector<bool> flags = FogColumn(3168, 1);
    struct Range {
        size_t first;
        size_t count;
    };
    // Word-aligned and not, inside one word, across words, to the very end, empty.
    const Range ranges[] = {{0, 3168}, {0, 64}, {1, 62}, {63, 2}, {5, 700}, {64, 128}, {100, 3068}, {3167, 1}, {77, 0}};
    for (const Range& r : ranges) {
        // The bytes past the range start as 0xaa, a value no flag expands to, so a write beyond
        // the count is noticed. For the empty range the guard is out[0].
        std::vector<uint8_t> out(r.count + 2, 0xaa);
        engine::PackedFlags::ToBytes(flags, r.first, r.count, out.data());
        for (size_t i = 0; i < r.count; ++i) {
            ASSERT_EQ(out[i], flags[r.first + i] ? 1 : 0) << "from " << r.first << ", flag " << i;
        }
        EXPECT_EQ(out[r.count], 0xaa) << "wrote past the range from " << r.first;
    }
}

TEST(PackedFlagsTest, PackedRunsMakeTheSameStreamAsExpandedOnes) {
    const std::vector<std::vector<bool>> columns = {FogColumn(1000, 2), FogColumn(1000, 3), {}, FogColumn(1200, 4)};
    auto write = [&](engine::BinaryWriter& writer) {
        writer.WriteInt32(7);
        for (const auto& column : columns) {
            writer.WriteString("col");
            // A short column is padded with clear flags, a long one cut at the count.
            writer.WriteFlagBytes(column, 1000);
        }
        writer.WriteFlagBytes(columns[0], 10);
        writer.WriteFlagBytes(columns[1], 10);
        writer.WriteBool(true);
    };
    engine::BinaryWriter plain;
    write(plain);
    engine::BinaryWriter packed;
    packed.KeepFlagsPacked();
    write(packed);
    EXPECT_EQ(packed.Size(), plain.Size());

    std::vector<uint8_t> walked;
    packed.ForEachPiece([&](std::span<const uint8_t> bytes) { walked.insert(walked.end(), bytes.begin(), bytes.end()); },
                        [&](const engine::BinaryWriter::FlagRun& run) {
                            const size_t at = walked.size();
                            // The zeros from resize serve as the padding, so just the stored flags
                            // need expanding. The empty column stores 0 of 1000 flags and stays
                            // all zero; the one with 1200 is cut to 1000.
                            walked.resize(at + run.count, 0);
                            const size_t stored = std::min(run.flags.size(), run.count);
                            engine::PackedFlags::ToBytes(run.flags, 0, stored, walked.data() + at);
                        });
    EXPECT_EQ(walked, plain.Bytes());
    EXPECT_EQ(packed.TakeBytes(), plain.Bytes());
}
