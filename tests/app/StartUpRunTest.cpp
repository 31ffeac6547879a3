// The real executable, started headless as a player would start it: the loading scene, then the
// main menu taking input; and the showcase scenes still reachable by name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string out;
};

// Runs the game with the arguments (fixed strings of this test only) in a data folder of its own.
GameRun RunGame(const std::string& arguments) {
    const std::filesystem::path data = engine::DataFolder::Path() / "startup-run";
    std::filesystem::create_directories(data);
    const std::string command = std::string("LANG=en_US.UTF-8 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                VELMORA_EXECUTABLE + "' --data-dir '" + data.string() + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.out += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return run;
}

TEST(StartUpRunTest, AHeadlessStartGoesFromTheLoadingSceneToTheMainMenu) {
    const GameRun run = RunGame("--headless --frames 240 --press-any-button --startup-report");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("velmora startup: first_frame_ns="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("velmora startup: main_menu_ns="), std::string::npos) << run.out;
}

TEST(StartUpRunTest, WithoutAPressTheStartWaitsOnTheLoadingScene) {
    const GameRun run = RunGame("--headless --frames 240 --startup-report");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("first_frame_ns="), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("main_menu_ns="), std::string::npos) << run.out;
}

TEST(StartUpRunTest, TheShowcaseScenesAreStillReachedByName) {
    EXPECT_EQ(RunGame("--headless --frames 5 --scene render_showcase").exitCode, 0);
    const GameRun unknown = RunGame("--headless --frames 5 --scene no_such_scene");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.out.find("no_such_scene"), std::string::npos) << unknown.out;
}

}  // namespace
