// Saving and loading a whole profile of three slots, each holding the largest map (16 x 16 cells
// as the generator makes them, with a full-size fog record), beside zlib alone on the same bytes: deflate
// of the same stream at the same level, and inflate of the same file.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/SessionWorld.h"
#include "engine/io/Gzip.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/TradeRecordRegistry.h"
#include "world/WorldServices.h"

namespace {

using velmora::GameMap;

constexpr int32_t MAP_CELLS = 16;  // the largest map a new game offers

// A generated map of the largest size with a full fog record, a few broad bands of it sailed.
std::unique_ptr<GameMap> LargestMap() {
    std::unique_ptr<GameMap> map = velmora::MapGenerator::Generate(MAP_CELLS, MAP_CELLS, GameMap::MapSettings{});
    map->revealMap = std::make_unique<velmora::RevealMap>(map->GetMapW(), map->GetMapH());
    for (int32_t x = 0; x < map->revealMap->w; ++x) {
        for (int32_t y = 0; y < map->revealMap->h; ++y) {
            if ((x / 300 + y / 420) % 3 == 0) map->revealMap->Reveal(x, y);
        }
    }
    return map;
}

// The game's own world services, with every fresh slot holding the largest map.
class BenchWorld : public velmora::WorldServices {
public:
    std::unique_ptr<velmora::SessionMap> GenerateDefaultMap() override { return LargestMap(); }
};

// The profile and its bytes, made once for every benchmark of this file.
struct Fixture {
    Fixture()
        : folder(std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()))),
          catalogue(velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath())) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetDataFolder(folder);
        velmora::TradeRecordRegistry::Install();
        velmora::SessionWorld::Install(std::make_unique<BenchWorld>());
        profile = std::make_unique<velmora::Profile>();
        file = profile->BuildSaveBytes();
        stream = engine::Gzip::Decompress(file, velmora::Profile::MAX_SAVE_STREAM_BYTES).bytes;
    }
    ~Fixture() {
        profile.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    velmora::ResourceLoader catalogue;
    std::unique_ptr<velmora::Profile> profile;
    std::vector<uint8_t> file;
    std::vector<uint8_t> stream;
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

// On a busy machine the fastest repetition is the fairest figure for a ratio.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void Sizes(benchmark::State& state) {
    state.counters["stream_MB"] = static_cast<double>(Data().stream.size()) / 1e6;
    state.counters["file_KB"] = static_cast<double>(Data().file.size()) / 1e3;
}

// zlib alone: one gzip member at the default level, as the save uses.
std::vector<uint8_t> ZlibDeflate(const std::vector<uint8_t>& in) {
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 64);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// zlib alone, told the output size in advance.
std::vector<uint8_t> ZlibInflate(const std::vector<uint8_t>& in, size_t outSize) {
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    std::vector<uint8_t> out(outSize);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    return out;
}

}  // namespace

static void BM_ProfileSaveBytes(benchmark::State& state) {
    // Made before the timed loop, so no benchmark pays for building the maps.
    Fixture& data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(data.profile->BuildSaveBytes());
    Sizes(state);
}
BENCHMARK(BM_ProfileSaveBytes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_ZlibDeflateOfTheSaveStream(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(ZlibDeflate(data.stream));
    Sizes(state);
}
BENCHMARK(BM_ZlibDeflateOfTheSaveStream)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The whole save to disk, atomic replacement included.
static void BM_ProfileSaveToFile(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) data.profile->Save(true);
    Sizes(state);
}
BENCHMARK(BM_ProfileSaveToFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_ProfileLoadBytes(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) {
        velmora::Profile::ReadResult read = velmora::Profile::ReadSaveBytes(data.file);
        if (!read.contents) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read);
    }
    Sizes(state);
}
BENCHMARK(BM_ProfileLoadBytes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_ZlibInflateOfTheSaveFile(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(ZlibInflate(data.file, data.stream.size()));
    Sizes(state);
}
BENCHMARK(BM_ZlibInflateOfTheSaveFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
// The block readers and writers alone, without the gzip layer.
static void BM_ProfileStreamRead(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(velmora::Profile::ReadSaveStream(data.stream));
}
BENCHMARK(BM_ProfileStreamRead)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

static void BM_ProfileStreamWrite(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) {
        engine::BinaryWriter writer;
        for (const auto& slot : data.profile->sessions) slot->Save(writer);
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
}
BENCHMARK(BM_ProfileStreamWrite)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
