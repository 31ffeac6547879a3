/*
 * Checks compressed output against readers outside the engine, namely zlib's inflate and the gzip
 * command, so that a mistake shared by the engine's own packer and unpacker still shows. The
 * helpers build repeatable payloads, one that compresses well and one that does not, and read a
 * member back through zlib. On top of them the tests cover Gzip::Compress across levels and sizes,
 * GzipWriter fed in uneven pieces, and, one layer lower, DeflateSplice joining raw deflate
 * streams. Most sizes are given relative to the writer's chunk size, so they keep landing on and
 * around its boundaries.
 */
#include "engine/io/GzipWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/io/DeflateSplice.h"
#include "engine/io/Gzip.h"

namespace {

constexpr size_t kChunk = engine::GzipWriter::kChunkBytes;

// zlib's own reading of a member: the bytes, and whether the member was exactly the input.
struct ZlibRead {
    std::vector<uint8_t> bytes;
    bool wholeMember = false;
};
// Inflates piece by piece into a 64 KB buffer and appends what each call produced. A failure is
// not reported separately: the loop ends, the bytes so far are returned and wholeMember stays
// false.
ZlibRead ReadWithZlib(const std::vector<uint8_t>& member) {
    ZlibRead read;
    z_stream zs{};
    // Adding 16 to the window bits makes zlib accept a gzip wrapper and nothing else, and check
    // its CRC and length.
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return read;
    zs.next_in = const_cast<Bytef*>(member.data());
    zs.avail_in = static_cast<uInt>(member.size());
    std::vector<uint8_t> buffer(1 << 16);
    int rc = Z_OK;
    // Z_OK means there is more to do. Z_STREAM_END and the error codes both end the loop;
    // truncated input ends it too, with Z_BUF_ERROR once no progress is possible.
    while (rc == Z_OK) {
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        read.bytes.insert(read.bytes.end(), buffer.data(), buffer.data() + (buffer.size() - zs.avail_out));
    }
    // Leftover input means that something follows the first member. This catches chunks written as
    // several concatenated members, which inflate would stop between.
    read.wholeMember = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    return read;
}

// Long runs of 1 and 0 with short interruptions. Indices 0 to 2999 are set; from 3000 to 8999 a
// flag is set just where i % 997 < 40, so 3000 (remainder 9) is 1 and 3100 (remainder 109) is 0.
std::vector<uint8_t> FogLike(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = ((i / 3000) % 3 == 0) || (i % 997 < 40) ? 1 : 0;
    return v;
}

// The fixed seed gives the same bytes on each run. Random bytes do not shrink, which pushes the
// compressor towards stored blocks.
std::vector<uint8_t> Noise(size_t n) {
    std::mt19937 random(7);
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = static_cast<uint8_t>(random());
    return v;
}

}  // namespace

TEST(GzipWriterTest, ChunkedMembersAreOneStandardMemberAtEveryLevel) {
    std::vector<uint8_t> text;
    for (const char c : std::string("harbour, brine and rope; ")) text.push_back(static_cast<uint8_t>(c));
    struct Payload {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Payload payloads[] = {
        {"nothing", {}},
        {"a line", text},
        {"one whole chunk", FogLike(kChunk)},
        {"a chunk and a byte", FogLike(kChunk + 1)},
        {"fog over several chunks", FogLike(3 * kChunk + 12345)},
        {"noise over two chunks (stored blocks)", Noise(2 * kChunk + 77)},
    };
    for (const Payload& p : payloads) {
        // Level 0 stores without compressing, so even the repetitive payloads go through that
        // path.
        for (const int level : {engine::Gzip::kDefaultLevel, 0, 1, 4, 6, 7, 9}) {
            SCOPED_TRACE(std::string(p.name) + ", level " + std::to_string(level));
            const engine::Gzip::Result packed = engine::Gzip::Compress(p.bytes, level);
            ASSERT_TRUE(packed.Ok()) << packed.error;
            const ZlibRead read = ReadWithZlib(packed.bytes);
            EXPECT_TRUE(read.wholeMember);
            EXPECT_TRUE(read.bytes == p.bytes);
            const engine::Gzip::Result ours = engine::Gzip::Decompress(packed.bytes, p.bytes.size());
            ASSERT_TRUE(ours.Ok()) << ours.error;
            EXPECT_TRUE(ours.bytes == p.bytes);
        }
    }
}

TEST(GzipWriterTest, WritingInPiecesGivesTheSameMemberAsAtOnce) {
    const std::vector<uint8_t> data = FogLike(2 * kChunk + 999);
    const std::vector<uint8_t> whole = engine::Gzip::Compress(data).bytes;
    engine::GzipWriter writer;
    size_t at = 0;
    // The step runs 1, 4, 13, 40, 121 and so on. Tripling and adding one flips between odd and
    // even, so the two ways of writing take turns. An odd step modulo 200000 is still odd, so n is
    // never zero in the Write branch and the loop always moves on.
    for (size_t step = 1; at < data.size(); step = step * 3 + 1) {
        // Alternately through Write and straight into the writer's room.
        const size_t n = std::min(step % 200000, data.size() - at);
        if (step % 2) {
            writer.Write(std::span<const uint8_t>(data).subspan(at, n));
            at += n;
        } else {
            // The room may be larger or smaller than what is left, so the copy takes the lesser of
            // the two, and Advance tells the writer how many bytes were really filled in.
            const std::span<uint8_t> room = writer.Space();
            ASSERT_FALSE(room.empty());
            const size_t m = std::min(room.size(), data.size() - at);
            std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), m, room.begin());
            writer.Advance(m);
            at += m;
        }
    }
    const engine::Gzip::Result pieces = writer.Finish();
    ASSERT_TRUE(pieces.Ok()) << pieces.error;
    EXPECT_TRUE(pieces.bytes == whole);
    EXPECT_FALSE(writer.Finish().Ok());  // spent
}

TEST(GzipWriterTest, GzipToolReadsTheMember) {
    const std::vector<uint8_t> data = FogLike(2 * kChunk + 5);
    const engine::Gzip::Result packed = engine::Gzip::Compress(data);
    ASSERT_TRUE(packed.Ok());
    // The process id keeps test programs running at the same time from overwriting each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("velmora-gzip-" + std::to_string(::getpid()) + ".gz");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before gzip opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(packed.bytes.data()),
                                                 static_cast<std::streamsize>(packed.bytes.size()));
    // The tool checks the CRC and the length as it reads.
    const std::string command = "gzip -dc < '" + file.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<uint8_t> out;
    uint8_t buffer[65536];
    // Reads to the end of the output before pclose. Closing earlier could end gzip with a broken
    // pipe and spoil its exit status.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.insert(out.end(), buffer, buffer + n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(std::system(("gzip -t '" + file.string() + "' 2>/dev/null").c_str()), 0);
    std::filesystem::remove(file);
    EXPECT_TRUE(out == data);
}

TEST(GzipWriterTest, SpliceRefusesWhatIsNotOneWholeDeflateStream) {
    // A whole raw stream of a few blocks, made by zlib.
    const std::vector<uint8_t> data = FogLike(200000);
    std::vector<uint8_t> raw(compressBound(static_cast<uLong>(data.size())) + 64);
    z_stream zs{};
    // Negative window bits select a raw deflate stream, without a zlib or gzip header and trailer.
    ASSERT_EQ(deflateInit2(&zs, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = raw.data();
    zs.avail_out = static_cast<uInt>(raw.size());
    ASSERT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    raw.resize(zs.total_out);
    deflateEnd(&zs);

    std::vector<uint8_t> cut(raw.begin(), raw.end() - 1);
    std::vector<uint8_t> trailing = raw;
    trailing.push_back(0x5a);
    // The low three bits of 0x07 are all set: a final block of type 3, which the deflate format
    // reserves.
    std::vector<uint8_t> reservedType = {0x07, 0x00};
    for (const std::vector<uint8_t>* bad : {&cut, &trailing, &reservedType}) {
        // Works on a copy so that a refusal can also be shown to leave the buffer as it was.
        std::vector<uint8_t> copy = *bad;
        EXPECT_FALSE(engine::DeflateSplice::MakeContinuable(copy, 0));
        EXPECT_EQ(copy, *bad);
    }
    // What zlib wrote, made continuable and closed by an empty final block, still reads the same.
    std::vector<uint8_t> joined = {0xff};  // bytes before the stream are left alone
    joined.insert(joined.end(), raw.begin(), raw.end());
    ASSERT_TRUE(engine::DeflateSplice::MakeContinuable(joined, 1));
    // The second stream starts where the first now ends. The first has to be converted before the
    // second is appended, because bytes after a stream make the call refuse, as the trailing case
    // shows.
    const size_t second = joined.size();
    joined.insert(joined.end(), raw.begin(), raw.end());
    ASSERT_TRUE(engine::DeflateSplice::MakeContinuable(joined, second));
    joined.insert(joined.end(), std::begin(engine::DeflateSplice::kEmptyFinalBlock),
                  std::end(engine::DeflateSplice::kEmptyFinalBlock));
    // The 16 spare bytes let output that is too long show up in total_out instead of just running
    // out of room.
    std::vector<uint8_t> twice(2 * data.size() + 16);
    z_stream in{};
    ASSERT_EQ(inflateInit2(&in, -15), Z_OK);
    in.next_in = joined.data() + 1;
    in.avail_in = static_cast<uInt>(joined.size() - 1);
    in.next_out = twice.data();
    in.avail_out = static_cast<uInt>(twice.size());
    // Inflate stops at the first block marked final. Reaching both copies of the data therefore
    // proves that neither joined stream still carries that mark before the closing block.
    EXPECT_EQ(inflate(&in, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(in.avail_in, 0u);
    twice.resize(in.total_out);
    inflateEnd(&in);
    std::vector<uint8_t> expected = data;
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_TRUE(twice == expected);
}
