// Saving and loading a whole profile of three slots, each holding the largest map (16 x 16 cells
// as the generator makes them, with a full-size fog record), beside zlib alone on the same bytes:
// deflate of the same stream at the same level, and inflate of the same file, timed pair by pair
// in one run; and what the main thread pays, and the peak memory of a save.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// On a busy machine the fastest repetition is the fairest figure for a time.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Milliseconds(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Sizes(benchmark::State& state) {
    state.counters["stream_MB"] = static_cast<double>(Data().stream.size()) / 1e6;
    state.counters["file_KB"] = static_cast<double>(Data().file.size()) / 1e3;
}

// zlib alone: one gzip member of the whole stream at the default level, as the save uses.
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

// Times ours and zlib's on the same bytes one right after the other in every iteration, so a
// colleague's build that slows the machine slows both; the figure is the median of the
// iteration ratios. The iteration time is ours.
void PairByPair(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& zlib) {
    std::vector<double> ratios;
    std::vector<double> zlibTimes;
    for (auto _ : state) {
        const double mine = Milliseconds(ours);
        const double theirs = Milliseconds(zlib);
        state.SetIterationTime(mine / 1e3);
        ratios.push_back(mine / theirs);
        zlibTimes.push_back(theirs);
    }
    state.counters["ratio_to_zlib"] = Median(ratios);
    state.counters["zlib_ms"] = Median(zlibTimes);
    Sizes(state);
}

}  // namespace

// The whole save as the game runs it: the main thread's part, then the worker's compression and
// atomic replacement of the file, against zlib deflating the same stream.
static void BM_ProfileSaveAgainstZlib(benchmark::State& state) {
    Fixture& data = Data();
    PairByPair(
        state,
        [&] {
            data.profile->Save(true);
            data.profile->WaitForSave();
        },
        [&] { benchmark::DoNotOptimize(ZlibDeflate(data.stream)); });
}
BENCHMARK(BM_ProfileSaveAgainstZlib)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// The save's bytes alone (no file), against zlib on the same stream.
static void BM_ProfileSaveBytesAgainstZlib(benchmark::State& state) {
    Fixture& data = Data();
    PairByPair(
        state, [&] { benchmark::DoNotOptimize(data.profile->BuildSaveBytes()); },
        [&] { benchmark::DoNotOptimize(ZlibDeflate(data.stream)); });
}
BENCHMARK(BM_ProfileSaveBytesAgainstZlib)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

static void BM_ProfileLoadAgainstZlib(benchmark::State& state) {
    Fixture& data = Data();
    PairByPair(
        state,
        [&] {
            velmora::Profile::ReadResult read = velmora::Profile::ReadSaveBytes(data.file);
            if (!read.contents) state.SkipWithError(read.error.c_str());
            benchmark::DoNotOptimize(read);
        },
        [&] { benchmark::DoNotOptimize(ZlibInflate(data.file, data.stream.size())); });
}
BENCHMARK(BM_ProfileLoadAgainstZlib)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// What the frame pays: taking the model's stream and handing it to the worker.
static void BM_ProfileSaveMainThreadPart(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) {
        data.profile->Save(true);
        state.PauseTiming();
        data.profile->WaitForSave();
        state.ResumeTiming();
    }
    Sizes(state);
}
BENCHMARK(BM_ProfileSaveMainThreadPart)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The memory a whole save adds at its peak (main part and worker, libdeflate's tables
// included), as a multiple of the inflated stream it writes: the kernel's peak of resident memory,
// reset just before the save, over what was resident then, with freed memory given back first so
// that none of it is reused unseen. Counted in whole pages the save touches.
namespace {
long long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::atoll(line.c_str() + field.size() + 1);
    }
    return -1;
}
}  // namespace

static void BM_ProfileSavePeakMemory(benchmark::State& state) {
    Fixture& data = Data();
    long long peak = 0;
    for (auto _ : state) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long long before = StatusKilobytes("VmRSS");
        data.profile->Save(true);
        data.profile->WaitForSave();
        peak = std::max(peak, StatusKilobytes("VmHWM") - before);
    }
    if (peak < 0) state.SkipWithError("no /proc/self/status to read");
    state.counters["peak_MB"] = static_cast<double>(peak) * 1024 / 1e6;
    state.counters["peak_to_stream"] = static_cast<double>(peak) * 1024 / static_cast<double>(data.stream.size());
    Sizes(state);
}
BENCHMARK(BM_ProfileSavePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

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
