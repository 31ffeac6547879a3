// The real executable, started headless as a player would start it: the loading scene, then the
// main menu taking input; and the showcase scenes still reachable by name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "stb_image.h"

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

// stb_image is built once for the test program, in the PNG writer's test.
// The mean of the picture's red, green and blue over every pixel, 0 to 255.
double MeanBrightness(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!pixels) return -1.0;
    double sum = 0.0;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
    for (size_t i = 0; i < count; ++i) sum += pixels[i];
    stbi_image_free(pixels);
    return count ? sum / static_cast<double>(count) : -1.0;
}

// Without --frames a screenshot shows a second of play, past the scene's fade from black.
TEST(StartUpRunTest, AScreenshotShowsTheSceneAfterItsFadeIn) {
    const std::filesystem::path folder = engine::DataFolder::Path() / "screenshots";
    std::filesystem::create_directories(folder);
    auto shot = [&](const std::string& name, const std::string& frames) {
        const std::filesystem::path file = folder / name;
        const GameRun run = RunGame("--screenshot '" + file.string() + "' --scene island_visit " + frames);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return MeanBrightness(file);
    };
    const double shown = shot("default.png", "");
    const double first = shot("first.png", "--frames 1");
    // The sky and sea of the island's backdrop against a screen still black.
    EXPECT_GT(shown, 100.0);
    EXPECT_LT(first, 20.0) << "the scene no longer fades in: this test needs another scene";
}

}  // namespace
