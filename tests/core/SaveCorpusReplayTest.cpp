// Every input of the save loader's fuzz corpus, through the same reads and round trips as the
// fuzz target, in the ordinary build: inputs that once crashed or leaked stay fixed without
// clang, and none may cost more memory than its size and what it inflates to allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/SessionWorld.h"
#include "engine/platform/Log.h"
#include "tests/engine/io/PeakAllocations.h"
#include "world/WorldServices.h"

namespace {

using velmora::Profile;

class SaveCorpusReplayTest : public ::testing::Test {
protected:
    SaveCorpusReplayTest() : catalogue({{"res_wood", "wood", 100, 1, ""}, {"res_battery", "battery", 500, 1, ""}}) {
        velmora::WorldServices::Install();
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    }
    ~SaveCorpusReplayTest() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        velmora::SessionWorld::Install(nullptr);
    }
    velmora::ResourceLoader catalogue;
};

// What read must hold to: a failure says why; what reads writes back a stream that reads again
// and then stays the same.
void CheckRoundTrip(const Profile::ReadResult& read, const std::string& name) {
    if (!read.contents) {
        EXPECT_FALSE(read.error.empty()) << name;
        return;
    }
    const std::vector<uint8_t> written = Profile::WriteSaveStream(*read.contents);
    const Profile::ReadResult again = Profile::ReadSaveStream(written);
    ASSERT_TRUE(again.contents.has_value()) << name << ": " << again.error;
    EXPECT_TRUE(Profile::WriteSaveStream(*again.contents) == written) << name;
}

}  // namespace

TEST_F(SaveCorpusReplayTest, EveryCorpusInputReadsOrFailsCleanlyWithinItsMemory) {
    // VELMORA_SAVE_CORPUS replays another folder, such as a fuzzing run's work folder.
    const char* other = std::getenv("VELMORA_SAVE_CORPUS");
    const std::filesystem::path corpus =
        other ? std::filesystem::path(other) : std::filesystem::path(VELMORA_SOURCE_DIR) / "fuzz" / "corpus" / "save_loader";
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    size_t worstPeak = 0;
    std::string worst;
    for (const std::filesystem::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = path.filename().string();
        Profile::ReadResult asStream;
        Profile::ReadResult asFile;
        const size_t peak = PeakAllocations::During([&] {
            asStream = Profile::ReadSaveStream(bytes);
            asFile = Profile::ReadSaveBytes(bytes);
        });
        CheckRoundTrip(asStream, name);
        CheckRoundTrip(asFile, name);
        // A file's model and its inflated stream are some times its size; never the gigabytes a
        // damaged count, length or size field would claim.
        EXPECT_LE(peak, 64 * bytes.size() + (size_t{1} << 20)) << name << " of " << bytes.size() << " bytes";
        if (peak > worstPeak) {
            worstPeak = peak;
            worst = name + " (" + std::to_string(bytes.size()) + " bytes)";
        }
    }
    RecordProperty("inputs", static_cast<int>(inputs.size()));
    RecordProperty("worst_peak_bytes", std::to_string(worstPeak) + " for " + worst);
    std::cout << "corpus replay: " << inputs.size() << " inputs, the worst peak " << worstPeak << " bytes for " << worst
              << "\n";
}
