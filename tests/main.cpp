// Test entry point: every test runs headless with its own persistent data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ControllerEngine.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "ui/Fader.h"
#include "ui/SingletonPanelManager.h"

namespace {

// A quit, asked for or delivered to the scene-wide objects, lasts for the rest of the process.
// Tests run many application lifetimes in one process, so each starts without one; otherwise a
// test after a quitting one would find no message bus, depending on the order the tests run in.
class QuitStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Platform::ClearQuitRequest();
        velmora::ObserverEngine::ResetQuitting();
        velmora::VelmoraPoolManager::ResetQuitting();
        velmora::ControllerEngine::ResetQuitting();
        velmora::Fader::ResetQuitting();
        velmora::SingletonPanelManager::ResetQuitting();
        // Fixtures load texts of their own that show placeholders; the next test reads the game's.
        velmora::TranslationHandler::getInstance().SetLanguage(engine::SystemLanguage::Code());
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new QuitStateReset);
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
