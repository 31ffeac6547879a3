// The sandbox road again, in a real SDL window on the desktop backend with SDL's renderer, its
// input sent through SDL's own event queue: keys and the mouse as pushed SDL events, and a pad
// attached as an SDL virtual joystick, whose A starts the game through SDL's game-controller
// mapping. It ends on the sea map with a picture of the window that must not be blank. CTest
// runs it under xvfb-run; without a display it is skipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/io/PngWriter.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "frontend/GameScenes.h"
#include "frontend/LoadingScene.h"
#include "frontend/MainMenuScene.h"
#include "engine/scene/SceneManager.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "tests/playthrough/SandboxRoad.h"
#include "tests/playthrough/WindowHost.h"

namespace playthrough {
namespace {

constexpr float kFrame = 0.0625f;

// How a frame's colours spread: a blank or one-colour window has one colour nearly everywhere.
struct ColourSpread {
    size_t colours = 0;
    double commonest = 1.0;  // share of the pixels in the commonest colour
};

ColourSpread SpreadOf(const std::vector<uint8_t>& rgba) {
    std::map<uint32_t, size_t> counts;
    const size_t pixels = rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
        // Near colours count as one, so noise in gradients does not pass for a picture.
        const uint32_t key = (uint32_t(rgba[i * 4] >> 3) << 10) | (uint32_t(rgba[i * 4 + 1] >> 3) << 5) | (rgba[i * 4 + 2] >> 3);
        ++counts[key];
    }
    ColourSpread spread;
    spread.colours = counts.size();
    size_t most = 0;
    for (const auto& [key, n] : counts) most = std::max(most, n);
    spread.commonest = pixels ? static_cast<double>(most) / static_cast<double>(pixels) : 1.0;
    return spread;
}

class WindowRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<GameWorld>();
        window = std::make_unique<WindowHost>(kFrame);
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!window->Ready() || !driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen") {
            GTEST_SKIP() << "needs a display (CTest runs this under xvfb-run); video driver: "
                         << (driver ? driver : "none");
        }
        engine::Random::Seed(2026);
        velmora::GameScenes::InstallServices();
        velmora::GameScenes::RegisterAll();
        hands = std::make_unique<SdlQueueHands>(window->Window());
        player = std::make_unique<Player>(*hands, [this](int frames) { window->Step(frames); }, kFrame);
    }
    void TearDown() override {
        player.reset();
        hands.reset();
        window.reset();
        world.reset();
        engine::SceneManager::UnregisterScene(velmora::LoadingScene::SCENE_NAME);
        engine::SceneManager::UnregisterScene(velmora::MainMenuScene::SCENE_NAME);
    }

    std::unique_ptr<GameWorld> world;
    std::unique_ptr<WindowHost> window;
    std::unique_ptr<SdlQueueHands> hands;
    std::unique_ptr<Player> player;
};

TEST_F(WindowRoadTest, TheSandboxRoadPlaysInARealWindowAndEndsOnAPictureOfTheSea) {
    ASSERT_GE(hands->PadDeviceIndex(), 0) << "SDL attached no virtual pad: " << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(hands->PadDeviceIndex())) << "SDL does not map the virtual pad as a controller";
    GameWorld::ReturningPlayer();
    SandboxRoadState state;
    SandboxRoadOptions options;
    options.padStartsTheGame = true;
    std::vector<RoadStep> road = SandboxRoad(options, state);
    road.insert(road.begin() + 1, RoadStep{"the pad's press came through SDL's controller mapping", [](Player& p) {
                                              return p.Check(engine::Input::ActiveDevice() == engine::InputDevice::Gamepad,
                                                             "the pad is not the active device");
                                          }});
    road.push_back({"the window shows the sea map", [this](Player& p) {
                        p.Seconds(2.0f);
                        std::vector<uint8_t> rgba;
                        engine::SizeI size;
                        if (!p.Check(window->CaptureFrame(rgba, size), "the window's frame could not be read")) return false;
                        // For people to look at when the road breaks; the check below is the test.
                        engine::PngWriter::WriteRgba("window-road-sea.png", rgba.data(), size.width, size.height);
                        const ColourSpread spread = SpreadOf(rgba);
                        return p.Check(size.width > 0 && size.height > 0, "the frame is empty") &&
                               p.Check(spread.colours >= 16, "the frame has only " + std::to_string(spread.colours) +
                                                                " colours") &&
                               p.Check(spread.commonest < 0.9, "one colour covers " +
                                                                   std::to_string(int(spread.commonest * 100)) +
                                                                   "% of the frame");
                    }});
    PlayRoad("the sandbox road in a window", *player, road);
}

}  // namespace
}  // namespace playthrough
