/*
 * Checks that BinaryReader takes back what BinaryWriter put into its buffer, and that damaged
 * input ends in a ReadError. The bytes carry no type marks, so reads must repeat the types and
 * order of the writes. Strings start with a length of variable size, and both that length and
 * element counts are tested against the bytes that remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::ReadError;

TEST(BinaryStream, RoundTripsEveryType) {
    BinaryWriter w;
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteByte(200);
    w.WriteInt16(-12345);
    w.WriteInt32(std::numeric_limits<int32_t>::min());
    w.WriteInt64(-1234567890123LL);
    w.WriteFloat(0.1f);
    w.WriteDouble(-2.5e300);
    // The accented letters are two UTF-8 bytes each, so this also shows that the length counts
    // bytes and not characters.
    w.WriteString("Velmora \xC3\xA9t\xC3\xA9");
    w.WriteString("");

    BinaryReader r(w.Bytes());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_EQ(r.ReadByte(), 200);
    EXPECT_EQ(r.ReadInt16(), -12345);
    EXPECT_EQ(r.ReadInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.ReadInt64(), -1234567890123LL);
    // Exact equality is right here, since the stored bits come back unchanged.
    EXPECT_EQ(r.ReadFloat(), 0.1f);
    EXPECT_EQ(r.ReadDouble(), -2.5e300);
    EXPECT_EQ(r.ReadString(), "Velmora \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryStream, LittleEndianLayout) {
    BinaryWriter w;
    w.WriteInt32(0x01020304);
    w.WriteFloat(1.0f);
    // The lowest byte comes first. 1.0f has the bits 0x3F800000 and so ends in 0x80, 0x3F.
    const std::vector<uint8_t> expected{0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(w.Bytes(), expected);
}

TEST(BinaryStream, StringLengthPrefixBytes) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Seven bits to a byte, lowest first, with the top bit set while more follow. For 300 the low
    // seven bits are 0x2C, written as 0xAC, and the rest is 2.
    const Case cases[] = {
        {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}};
    for (const Case& c : cases) {
        BinaryWriter w;
        w.WriteString(std::string(c.length, 'x'));
        ASSERT_EQ(w.Size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), w.Bytes().begin())) << c.length;
        BinaryReader r(w.Bytes());
        EXPECT_EQ(r.ReadString().size(), c.length);
    }
}

TEST(BinaryStream, TruncatedAtEveryOffsetFailsCleanly) {
    BinaryWriter w;
    w.WriteInt32(7);
    w.WriteString("harbour");
    w.WriteDouble(3.25);
    w.WriteBool(true);
    const auto& full = w.Bytes();
    // The whole is 4 + 8 + 8 + 1 = 21 bytes, and every shorter length must fail in one of the
    // reads.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<long>(cut));
        BinaryReader r(part);
        EXPECT_THROW(
            {
                r.ReadInt32();
                r.ReadString();
                r.ReadDouble();
                r.ReadBool();
            },
            ReadError)
            << "cut at " << cut;
    }
}

TEST(BinaryStream, HugeStringLengthFailsBeforeAllocating) {
    // Length prefix says 2^31-1 bytes, the stream holds three.
    const std::vector<uint8_t> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'};
    BinaryReader r(bytes);
    EXPECT_THROW(r.ReadString(), ReadError);
}

TEST(BinaryStream, OverlongLengthPrefixIsAnError) {
    // Five groups of seven bits already cover 32 bits, so a fifth byte that announces a sixth is
    // refused.
    const std::vector<uint8_t> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    BinaryReader r(bytes);
    EXPECT_THROW(r.ReadString(), ReadError);
}

TEST(BinaryStream, CountsAreCheckedAgainstWhatIsLeft) {
    BinaryWriter w;
    w.WriteInt32(1000);
    w.WriteInt32(1);
    BinaryReader r(w.Bytes());
    // 1000 elements of 4 bytes can't fit in the 4 bytes left.
    EXPECT_THROW(r.ReadCount(4), ReadError);

    BinaryWriter neg;
    neg.WriteInt32(-1);
    BinaryReader rn(neg.Bytes());
    EXPECT_THROW(rn.ReadCount(1), ReadError);

    BinaryWriter ok;
    ok.WriteInt32(2);
    ok.WriteInt32(5);
    ok.WriteInt32(6);
    BinaryReader ro(ok.Bytes());
    // Two elements of 4 bytes use up exactly the 8 bytes left, which is still allowed.
    EXPECT_EQ(ro.ReadCount(4), 2);
}
