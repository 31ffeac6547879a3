// Test entry point: every test runs headless with its own persistent data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Keep the player's real save folder out of reach of the tests.
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("velmora-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    setenv("VELMORA_DATA_DIR", dataDir.c_str(), 1);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return result;
}
