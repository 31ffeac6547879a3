// The comparison the roads use to say that a game read back from the file is the game left: it
// must let the empty slots a container gains on loading pass, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/playthrough/PlaythroughFixture.h"

namespace playthrough {
namespace {

// A hold of four slots holding one stack, between two numbers, as a save writes it.
std::vector<uint8_t> Saved(const velmora::ResourceContainer& hold, int32_t before = 7, int32_t after = 9) {
    engine::BinaryWriter writer;
    writer.WriteInt32(before);
    hold.Save(writer);
    writer.WriteInt32(after);
    return writer.Bytes();
}

velmora::ResourceContainer OneStack(const char* key, int32_t amount) {
    velmora::ResourceContainer hold(4);
    hold.Add(key, amount, 99);
    return hold;
}

// What the game's own reader makes of the bytes: the container with its empty slots listed.
velmora::ResourceContainer ReadBack(const std::vector<uint8_t>& bytes) {
    engine::BinaryReader reader(bytes);
    reader.ReadInt32();
    return velmora::ResourceContainer(reader, 17);
}

struct ComparisonCase {
    const char* name;
    std::vector<uint8_t> read;
    bool equal;
};

TEST(SessionComparisonTest, OnlyTheEmptySlotsOfALoadedContainerPassForTheSame) {
    const std::vector<uint8_t> left = Saved(OneStack("res_wood", 5));
    const std::vector<uint8_t> loaded = Saved(ReadBack(left));
    ASSERT_NE(loaded, left) << "the loaded container lists its empty slots";
    velmora::ResourceContainer full = OneStack("res_wood", 5);
    full.Add("res_stone", 1, 99);
    const ComparisonCase cases[] = {
        {"the same bytes", left, true},
        {"read back with its empty slots", loaded, true},
        {"another amount", Saved(ReadBack(Saved(OneStack("res_wood", 6)))), false},
        {"another good", Saved(ReadBack(Saved(OneStack("res_iron", 5)))), false},
        {"a stack more", Saved(ReadBack(Saved(full))), false},
        {"a field after it changed", Saved(ReadBack(left), 7, 10), false},
        {"a field before it changed", Saved(ReadBack(left), 8, 9), false},
        {"cut short", std::vector<uint8_t>(left.begin(), left.end() - 1), false},
    };
    for (const ComparisonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstDifference(left, c.read) == "equal", c.equal) << FirstDifference(left, c.read);
    }
}

}  // namespace
}  // namespace playthrough
