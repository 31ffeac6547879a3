#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "PeakAllocations.h"
#include "engine/io/Gzip.h"

namespace {

std::vector<uint8_t> SampleBytes(size_t n) {
    // Mildly compressible, not trivially so: a short repeating record with a counter.
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i % 37) * 7 + (i / 1000));
    return v;
}

// Shaped like a save stream: long runs of fog flags between short records, about 2 MB that pack
// to a few kilobytes, so a cut or damaged file is small beside what it claims to hold.
std::vector<uint8_t> SaveLikeBytes() {
    std::vector<uint8_t> v;
    for (int column = 0; column < 400; ++column) {
        for (int i = 0; i < 40; ++i) v.push_back(static_cast<uint8_t>((column * 31 + i * 7) & 0xff));
        v.insert(v.end(), 2000 + column % 50, uint8_t{0});
        v.insert(v.end(), 3000 - column % 50, uint8_t{1});
    }
    return v;
}

// What zlib makes of the deflate data before it stops, ignoring the trailer: the bytes a damaged
// member really inflates to.
size_t InflatesTo(const std::vector<uint8_t>& member) {
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return 0;
    std::vector<uint8_t> sink(1 << 16);
    zs.next_in = const_cast<Bytef*>(member.data());
    zs.avail_in = static_cast<uInt>(member.size());
    size_t total = 0;
    for (;;) {
        zs.next_out = sink.data();
        zs.avail_out = static_cast<uInt>(sink.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        total += sink.size() - zs.avail_out;
        if (rc != Z_OK || zs.avail_out != 0) break;
    }
    inflateEnd(&zs);
    return total;
}

void SetTrailerSize(std::vector<uint8_t>& member, uint32_t size) {
    for (int i = 0; i < 4; ++i) member[member.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
}

}  // namespace

TEST(GzipTest, DamagedInputsCostAFewTimesTheirSizeBeyondWhatTheyInflateTo) {
    const std::vector<uint8_t> payload = SaveLikeBytes();
    const std::vector<uint8_t> member = engine::Gzip::Compress(payload).bytes;
    ASSERT_LT(member.size() * 100, payload.size());  // packs tightly, as saves do
    constexpr size_t kLimit = size_t{64} << 20;

    std::vector<uint8_t> notGzip(51000);
    for (size_t i = 0; i < notGzip.size(); ++i) notGzip[i] = static_cast<uint8_t>('a' + i % 26);
    SetTrailerSize(notGzip, 0xffffffffu);
    std::vector<uint8_t> cut(member.begin(), member.begin() + static_cast<long>(member.size() / 2));
    SetTrailerSize(cut, 52u << 20);
    std::vector<uint8_t> claimsTooMuch = member;
    SetTrailerSize(claimsTooMuch, 0xfffffff0u);
    std::vector<uint8_t> claimsNothing = member;
    SetTrailerSize(claimsNothing, 0);
    std::vector<uint8_t> flipped = member;
    flipped[member.size() / 3] ^= 0x10;
    std::vector<uint8_t> hugeExtra = {0x1f, 0x8b, 8, 0x04, 0, 0, 0, 0, 0, 3, 0xff, 0xff, 1, 2, 3};
    hugeExtra.insert(hugeExtra.end(), member.begin() + 10, member.end());
    std::vector<uint8_t> reservedFlag = member;
    reservedFlag[3] = 0x80;
    std::vector<uint8_t> twice = member;
    twice.insert(twice.end(), member.begin(), member.end());
    const std::vector<uint8_t> bomb = engine::Gzip::Compress(std::vector<uint8_t>(size_t{96} << 20, 0), 9).bytes;

    // What each may hold at its peak: nothing for its output when the header is refused; a few
    // times its own size beyond what its data really inflates to; one byte past the limit.
    enum class Cost { NOTHING, FEW_TIMES, LIMIT };
    struct Case {
        const char* name;
        const std::vector<uint8_t>& input;
        bool reads;
        Cost cost;
    };
    const Case cases[] = {
        {"51 KB of text whose tail claims 4 GB", notGzip, false, Cost::NOTHING},
        {"an extra field longer than the file", hugeExtra, false, Cost::NOTHING},
        {"a reserved header flag", reservedFlag, false, Cost::NOTHING},
        {"a member cut in half, claiming 52 MB", cut, false, Cost::FEW_TIMES},
        {"a whole member claiming 4 GB", claimsTooMuch, false, Cost::FEW_TIMES},
        {"a whole member claiming nothing", claimsNothing, false, Cost::FEW_TIMES},
        {"a bit flipped in the data", flipped, false, Cost::FEW_TIMES},
        {"two members back to back", twice, false, Cost::FEW_TIMES},
        {"96 MB of zeros against a 64 MB limit", bomb, false, Cost::LIMIT},
        {"the member as written", member, true, Cost::FEW_TIMES},
    };
    for (const Case& c : cases) {
        engine::Gzip::Result result;
        const size_t peak = PeakAllocations::During([&] { result = engine::Gzip::Decompress(c.input, kLimit); });
        EXPECT_EQ(result.Ok(), c.reads) << c.name << ": " << result.error;
        const size_t inflates = InflatesTo(c.input);
        size_t allowed = 256;  // the error text
        if (c.cost == Cost::FEW_TIMES) allowed = 4 * (c.input.size() + inflates) + 8192;
        if (c.cost == Cost::LIMIT) allowed = kLimit + 1 + 8192;
        EXPECT_LE(peak, allowed) << c.name << " (inflates to " << inflates << " bytes)";
    }
    // The true size of a good member is taken as claimed: it inflates into one buffer of its size.
    EXPECT_LE(PeakAllocations::During([&] { (void)engine::Gzip::Decompress(member, kLimit); }),
              payload.size() + 8192);
}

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
