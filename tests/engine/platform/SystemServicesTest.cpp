/*
 * Checks the services between the engine and the operating system: language detection, the choice
 * of data folder, opening web addresses, the quit flag and the log file. They depend on
 * process-wide state, so tests undo what they change: EnvironmentGuard restores variables at scope
 * exit, fixtures reset the spawner or folder, and DataFolder::Reset makes the next Path call
 * choose again. Address tests record the command in a replacement spawner instead of starting a
 * browser, while one separate test spawns real processes. VELMORA_DATA_DIR must be set before the
 * suite runs, because paths are built from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    // A null value removes the variable, which is different from setting it to an empty string.
    void Set(const char* name, const char* value) {
        // Only the first call for a name records the old value. EnvironmentOrder sets LC_ALL three
        // times, and the destructor must return to what stood before the first.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // The text is copied because the pointer from getenv may stop being valid once setenv
            // or unsetenv changes the variable.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // An entry with nullopt means the variable did not exist before, so it is unset again rather
    // than left empty.
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(SystemLanguageTest, CodeFromLocaleStrings) {
    // The code is the part before the region, encoding or modifier, in lower case, and must be
    // exactly two letters: "ES_es" gives "es", while "fil" is too long and "e1" has a digit. "C"
    // and "POSIX" name no language.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"en_US", "en"},   {"pt_BR.utf8", "pt"}, {"fr", "fr"},
        {"sr_RS@latin", "sr"}, {"ES_es", "es"},   {"zh-CN", "zh"},      {"C", ""},
        {"POSIX", ""},         {"C.UTF-8", ""},   {"", ""},             {"fil_PH", ""},
        {"e1_XX", ""},         {"_DE", ""},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(engine::SystemLanguage::FromLocale(locale), code) << locale;
    }
}

TEST(SystemLanguageTest, EnvironmentOrder) {
    EnvironmentGuard env;
    // All three are removed first, since the machine running the tests may have its own locale
    // set. Each later step adds a variable that outranks the previous ones: LANG, then
    // LC_MESSAGES, then LC_ALL.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", nullptr);
    EXPECT_EQ(engine::SystemLanguage::Code(), "");
    env.Set("LANG", "it_IT.UTF-8");
    EXPECT_EQ(engine::SystemLanguage::Code(), "it");
    env.Set("LC_MESSAGES", "nl_NL");
    EXPECT_EQ(engine::SystemLanguage::Code(), "nl");
    env.Set("LC_ALL", "");  // set but empty counts as unset
    EXPECT_EQ(engine::SystemLanguage::Code(), "nl");
    // "C" is a real setting, unlike the empty one above, so it hides nl_NL and it_IT instead of
    // falling through to them.
    env.Set("LC_ALL", "C");
    EXPECT_EQ(engine::SystemLanguage::Code(), "");
}

TEST(DataFolderTest, ChosenFromTheEnvironmentInOrder) {
    EnvironmentGuard env;
    // Must be read before the guard replaces the variable on the next line, or root would end up
    // inside itself.
    const auto root = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "folder-order";
    env.Set("VELMORA_DATA_DIR", (root / "explicit").c_str());
    env.Set("XDG_DATA_HOME", (root / "xdg").c_str());
    env.Set("HOME", (root / "home").c_str());
    engine::DataFolder::Reset();
    EXPECT_EQ(engine::DataFolder::Path(), root / "explicit");
    // Asking for the path also creates the folder.
    EXPECT_TRUE(std::filesystem::is_directory(root / "explicit"));

    // A folder set in code wins over the environment until Reset drops it.
    engine::DataFolder::SetDataFolder(root / "command-line");
    EXPECT_EQ(engine::DataFolder::Path(), root / "command-line");

    env.Set("VELMORA_DATA_DIR", nullptr);
    engine::DataFolder::Reset();
    EXPECT_EQ(engine::DataFolder::Path(), root / "xdg" / "velmora");

    // A relative XDG_DATA_HOME is passed over, as the XDG base directory rules require, so the
    // choice falls to HOME.
    env.Set("XDG_DATA_HOME", "relative/ignored");
    engine::DataFolder::Reset();
    EXPECT_EQ(engine::DataFolder::Path(), root / "home" / ".local" / "share" / "velmora");
    EXPECT_TRUE(std::filesystem::is_directory(root / "home" / ".local" / "share" / "velmora"));

    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    engine::DataFolder::Reset();
    // Capturing starts after Reset because the message is expected from the Path call that finds
    // no candidate left.
    engine::LogCapture log;
    EXPECT_TRUE(engine::DataFolder::Path().empty());
    EXPECT_FALSE(engine::DataFolder::Resolve("session.sav").has_value());
    EXPECT_TRUE(log.Contains("DataFolder.Path"));
    engine::DataFolder::Reset();  // guard restores the variables; the folder is re-read after
}

TEST(DataFolderTest, ResetPicksUpTheSuiteFolderAgain) {
    engine::DataFolder::Reset();
    EXPECT_EQ(engine::DataFolder::Path(), std::filesystem::path(std::getenv("VELMORA_DATA_DIR")));
}

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed. It reads spawnWorks_ at call time, which lets a test change the
        // outcome after SetUp.
        engine::UrlOpener::SetSpawner([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return spawnWorks_;
        });
    }
    void TearDown() override { engine::UrlOpener::SetSpawner(nullptr); }

    std::vector<std::vector<std::string>> launched_;
    bool spawnWorks_ = true;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesReachTheSpawner) {
    const std::pair<const char*, bool> cases[] = {
        {"https://velmora.example/news", true},
        {"http://velmora.example", true},
        {"HTTPS://velmora.example/?a=1&b=2", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://velmora.example", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https:///path-only", false},
        {"https://velmora.example/a b", false},
        {"https://velmora.example/\n--help", false},
        {"-https://velmora.example", false},
        {"velmora.example", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        launched_.clear();
        engine::LogCapture log;
        EXPECT_EQ(engine::UrlOpener::Open(url), allowed) << url;
        if (allowed) {
            // Stops the test here when nothing was launched, since launched_[0] would then read
            // past the end.
            ASSERT_EQ(launched_.size(), 1u) << url;
            EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", url}));
        } else {
            EXPECT_TRUE(launched_.empty()) << url;
            EXPECT_TRUE(log.Contains("UrlOpener.Open: refused")) << url;
        }
    }
}

TEST_F(UrlOpenerTest, FailedLaunchIsReported) {
    spawnWorks_ = false;
    engine::LogCapture log;
    EXPECT_FALSE(engine::UrlOpener::Open("https://velmora.example"));
    EXPECT_TRUE(log.Contains("could not start xdg-open"));
}

TEST(UrlOpenerSpawnTest, SpawnsAProgramFromAnArgvArray) {
    // A real spawn of a harmless program: an argument with shell syntax reaches it untouched.
    const auto marker = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "spawned; rm -rf x";
    // A marker left by an earlier run would make the wait below succeed without any spawn.
    std::filesystem::remove(marker);
    ASSERT_TRUE(engine::UrlOpener::SpawnDetached({"touch", marker.string()}));
    // SpawnDetached does not wait for the program to finish, so the file may appear later: up to
    // 200 tries of 10 ms, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
    // A program that cannot be found must show in the return value, so success means more than
    // having attempted a launch.
    EXPECT_FALSE(engine::UrlOpener::SpawnDetached({"velmora-no-such-program-anywhere"}));
    EXPECT_FALSE(engine::UrlOpener::SpawnDetached({}));
}

TEST(PlatformTest, QuitRequestIsAFlagTheLoopReads) {
    // The flag is shared by the whole process: clearing it first removes any earlier request, and
    // clearing it last keeps this one from reaching other tests.
    engine::Platform::ClearQuitRequest();
    EXPECT_FALSE(engine::Platform::QuitRequested());
    engine::Platform::RequestQuit();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    engine::Platform::ClearQuitRequest();
    EXPECT_FALSE(engine::Platform::QuitRequested());
}

using LogFileTest = PlatformTestFolder;

TEST_F(LogFileTest, LogGoesToTheDataFolder) {
    // No path is passed, so finding velmora.log in folder_ shows that the log follows the current
    // data folder.
    ASSERT_TRUE(engine::Platform::OpenLogFile());
    engine::Log::Error("LogFileTest: a line for the file");
    engine::Log::OpenFile("");
    std::ifstream in(folder_ / "velmora.log");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("LogFileTest: a line for the file"), std::string::npos);
}
