#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/io/Gzip.h"

namespace {

std::vector<uint8_t> SampleBytes(size_t n) {
    // Mildly compressible, not trivially so: a short repeating record with a counter.
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i % 37) * 7 + (i / 1000));
    return v;
}

}  // namespace

TEST(GzipTest, RoundTripAtEveryLevel) {
    const std::vector<uint8_t> data = SampleBytes(100000);
    for (int level : {-1, 0, 1, 6, 9}) {
        const engine::Gzip::Result packed = engine::Gzip::Compress(data, level);
        ASSERT_TRUE(packed.Ok()) << packed.error;
        ASSERT_GE(packed.bytes.size(), 18u);
        EXPECT_EQ(packed.bytes[0], 0x1f);
        EXPECT_EQ(packed.bytes[1], 0x8b);
        if (level != 0) {
            EXPECT_LT(packed.bytes.size(), data.size());
        }
        const engine::Gzip::Result unpacked = engine::Gzip::Decompress(packed.bytes, data.size());
        ASSERT_TRUE(unpacked.Ok()) << "level " << level << ": " << unpacked.error;
        EXPECT_EQ(unpacked.bytes, data);
    }
}

TEST(GzipTest, EmptyPayloadRoundTrips) {
    const auto packed = engine::Gzip::Compress({});
    ASSERT_TRUE(packed.Ok());
    const auto unpacked = engine::Gzip::Decompress(packed.bytes, 0);
    ASSERT_TRUE(unpacked.Ok()) << unpacked.error;
    EXPECT_TRUE(unpacked.bytes.empty());
}

TEST(GzipTest, ReadsMemberWrittenByZlibItself) {
    // A member made by zlib's own gzip writer, so we do not only agree with ourselves.
    const std::string text = "velmora velmora velmora harbour";
    std::vector<uint8_t> buffer(256);
    z_stream zs{};
    ASSERT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY), Z_OK);
    gz_header header{};
    header.name = reinterpret_cast<Bytef*>(const_cast<char*>("session.sav"));
    ASSERT_EQ(deflateSetHeader(&zs, &header), Z_OK);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = buffer.data();
    zs.avail_out = static_cast<uInt>(buffer.size());
    ASSERT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    buffer.resize(zs.total_out);
    deflateEnd(&zs);
    const auto unpacked = engine::Gzip::Decompress(buffer, 1000);
    ASSERT_TRUE(unpacked.Ok()) << unpacked.error;
    EXPECT_EQ(std::string(unpacked.bytes.begin(), unpacked.bytes.end()), text);
}

TEST(GzipTest, TruncatedMemberFailsAtEveryCut) {
    const std::vector<uint8_t> data = SampleBytes(5000);
    const auto packed = engine::Gzip::Compress(data, 9);
    ASSERT_TRUE(packed.Ok());
    const size_t n = packed.bytes.size();
    // Inside the header, in the deflate data, inside the CRC, inside the length, one byte short.
    for (size_t cut : {size_t{1}, size_t{5}, size_t{10}, n / 2, n - 8, n - 6, n - 4, n - 1}) {
        std::vector<uint8_t> shortened(packed.bytes.begin(), packed.bytes.begin() + static_cast<long>(cut));
        const auto r = engine::Gzip::Decompress(shortened, data.size());
        EXPECT_FALSE(r.Ok()) << "cut at " << cut;
        EXPECT_TRUE(r.bytes.empty()) << "cut at " << cut;
    }
}

TEST(GzipTest, CorruptTrailerIsRejected) {
    const std::vector<uint8_t> data = SampleBytes(3000);
    const auto packed = engine::Gzip::Compress(data);
    ASSERT_TRUE(packed.Ok());
    const size_t n = packed.bytes.size();
    // The trailer is CRC-32 (bytes n-8..n-5) then the input length mod 2^32 (n-4..n-1).
    for (size_t at : {n - 8, n - 5, n - 4, n - 1}) {
        std::vector<uint8_t> bad = packed.bytes;
        bad[at] ^= 0x01;
        const auto r = engine::Gzip::Decompress(bad, data.size());
        EXPECT_FALSE(r.Ok()) << "flipped byte " << at;
    }
}

TEST(GzipTest, RejectsTrailingBytesAndNonGzipInput) {
    const auto packed = engine::Gzip::Compress(SampleBytes(100));
    ASSERT_TRUE(packed.Ok());
    std::vector<uint8_t> trailing = packed.bytes;
    trailing.push_back(0);
    EXPECT_FALSE(engine::Gzip::Decompress(trailing, 1000).Ok());
    // Two members back to back are valid gzip, but a save file is exactly one.
    std::vector<uint8_t> twice = packed.bytes;
    twice.insert(twice.end(), packed.bytes.begin(), packed.bytes.end());
    EXPECT_FALSE(engine::Gzip::Decompress(twice, 1000).Ok());
    const std::vector<uint8_t> plain = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    EXPECT_FALSE(engine::Gzip::Decompress(plain, 1000).Ok());
    EXPECT_FALSE(engine::Gzip::Decompress({}, 1000).Ok());
    EXPECT_FALSE(engine::Gzip::Compress(plain, 10).Ok());
}

TEST(GzipTest, OutputLimitStopsABomb) {
    // 16 MB of zeros packs into about 16 KB; a 1 MB limit must fail without inflating it all.
    const std::vector<uint8_t> zeros(16u << 20, 0);
    const auto packed = engine::Gzip::Compress(zeros, 9);
    ASSERT_TRUE(packed.Ok());
    ASSERT_LT(packed.bytes.size(), 200000u);
    const auto r = engine::Gzip::Decompress(packed.bytes, 1u << 20);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("larger"), std::string::npos) << r.error;
    EXPECT_LE(r.bytes.capacity(), size_t{1} << 20);
}

TEST(GzipTest, LimitIsInclusive) {
    const std::vector<uint8_t> data = SampleBytes(10000);
    const auto packed = engine::Gzip::Compress(data);
    ASSERT_TRUE(packed.Ok());
    EXPECT_TRUE(engine::Gzip::Decompress(packed.bytes, data.size()).Ok());
    EXPECT_FALSE(engine::Gzip::Decompress(packed.bytes, data.size() - 1).Ok());
}
