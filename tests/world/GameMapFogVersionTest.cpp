// The fog record came with version 8: older map blocks end after the goods' origins (or the
// factions), and what follows belongs to the session.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "world/GameMap.h"

using velmora::GameMap;

namespace {

constexpr int32_t NEXT_FIELD = 0x5E55;  // the session's island id after the map block

// An island-less 4 x 4 map block of an old version; optionally a 2 x 2 fog record.
std::vector<uint8_t> OldMapBlock(int32_t version, bool withFog) {
    engine::BinaryWriter w;
    w.WriteInt32(4);
    w.WriteInt32(4);
    w.WriteBool(false);  // no goal
    w.WriteInt32(0);     // islands
    w.WriteInt32(-1);    // capital
    w.WriteInt32(0);     // factions
    if (version >= 7) w.WriteInt32(0);  // origins
    if (withFog) {
        w.WriteBool(true);
        w.WriteInt32(2);
        w.WriteInt32(2);
        for (bool flag : {true, false, false, true}) w.WriteBool(flag);
    }
    w.WriteInt32(NEXT_FIELD);
    return w.TakeBytes();
}

}  // namespace

TEST(GameMapFogVersionTest, BlocksBeforeVersionEightHaveNoFogFlag) {
    for (int32_t version : {0, 5, 6, 7}) {
        SCOPED_TRACE(version);
        const std::vector<uint8_t> bytes = OldMapBlock(version, false);
        engine::BinaryReader reader(bytes);
        const GameMap map(reader, version);
        EXPECT_EQ(map.revealMap, nullptr);
        EXPECT_EQ(reader.ReadInt32(), NEXT_FIELD);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(GameMapFogVersionTest, VersionEightFogKeepsItsCornerOfTheGrownRecord) {
    const std::vector<uint8_t> bytes = OldMapBlock(8, true);
    engine::BinaryReader reader(bytes);
    const GameMap map(reader, 8);
    ASSERT_NE(map.revealMap, nullptr);
    EXPECT_EQ(map.revealMap->w, 792);
    EXPECT_EQ(map.revealMap->h, 792);
    EXPECT_TRUE(map.revealMap->IsRevealed(0, 0));
    EXPECT_FALSE(map.revealMap->IsRevealed(0, 1));
    EXPECT_TRUE(map.revealMap->IsRevealed(1, 1));
    EXPECT_FALSE(map.revealMap->IsRevealed(2, 2));
    EXPECT_EQ(reader.ReadInt32(), NEXT_FIELD);
}

// Grids and fog records with no rows still cost a list per column: their column count is held
// to what the file can hold too.
TEST(GameMapFogVersionTest, SizesWithoutRowsOrColumnsCannotClaimHugeCounts) {
    for (auto [w, h] : {std::pair{INT32_MAX, 0}, std::pair{0, INT32_MAX}, std::pair{0, 800000000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        engine::BinaryWriter grid;
        grid.WriteInt32(w);
        grid.WriteInt32(h);
        grid.WriteBool(false);
        const std::vector<uint8_t> gridBytes = grid.TakeBytes();
        engine::BinaryReader gridReader(gridBytes);
        EXPECT_THROW(GameMap(gridReader, 17), engine::ReadError);

        engine::BinaryWriter fog;
        fog.WriteInt32(w);
        fog.WriteInt32(h);
        const std::vector<uint8_t> fogBytes = fog.TakeBytes();
        engine::BinaryReader fogReader(fogBytes);
        velmora::RevealMap record;
        EXPECT_THROW(record.Load(fogReader, 17), engine::ReadError);
    }
}

TEST(GameMapFogVersionTest, FogRecordReadsBackAsWritten) {
    velmora::RevealMap written(5, 3);
    written.Reveal(0, 2);
    written.Reveal(4, 0);
    engine::BinaryWriter w;
    written.Save(w);
    const std::vector<uint8_t> bytes = w.TakeBytes();
    ASSERT_EQ(bytes.size(), 8u + 15u);
    EXPECT_EQ(bytes[8 + 2], 1);   // x outer: (0, 2)
    EXPECT_EQ(bytes[8 + 12], 1);  // (4, 0)
    engine::BinaryReader r(bytes);
    velmora::RevealMap read;
    read.Load(r, 17);
    EXPECT_TRUE(r.AtEnd());
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 3; ++y) EXPECT_EQ(read.IsRevealed(x, y), written.IsRevealed(x, y)) << x << "," << y;
}

namespace {

// An island block with one plain record whose own copy of its key may differ.
std::vector<uint8_t> IslandWithRecord(const std::string& key, const std::string& ownKey) {
    engine::BinaryWriter w;
    w.WriteInt32(1);
    w.WriteString(key);
    w.WriteString(ownKey);
    for (int32_t field : {1, 0, 2, 0, 0, 3, 0}) w.WriteInt32(field);  // level, biome, workers, flags, ids
    w.WriteFloat(10.f);
    w.WriteFloat(20.f);
    w.WriteBool(false);
    w.WriteInt32(3);  // id, type, ownership
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteString("Isle");
    return w.TakeBytes();
}

}  // namespace

// The next save writes the record's own key before it, so a record whose two keys differ would
// come back as another record class: the file is damaged.
TEST(GameMapFogVersionTest, RecordWhoseKeysDifferIsDamage) {
    const std::vector<uint8_t> same = IslandWithRecord("velmora_forest", "velmora_forest");
    engine::BinaryReader sameReader(same);
    const velmora::IslandMapStruct island(sameReader, 17);
    EXPECT_TRUE(sameReader.AtEnd());

    const std::vector<uint8_t> differing = IslandWithRecord("velmora_forest", "velmora_tradeguild");
    engine::BinaryReader differingReader(differing);
    EXPECT_THROW(velmora::IslandMapStruct(differingReader, 17), engine::ReadError);
}

TEST(GameMapFogVersionTest, OldMansionKeyStillReadsAsTheGemMine) {
    const std::vector<uint8_t> bytes = IslandWithRecord("velmora_mansion", "velmora_mansion");
    for (int32_t version : {9, 10}) {
        engine::BinaryReader reader(bytes);
        const velmora::IslandMapStruct island(reader, version);
        ASSERT_EQ(island.tiles.size(), 1u);
        EXPECT_EQ(island.tiles[0]->buildingType, "velmora_gems");
    }
}
