/*
 * Drives the settings screen and its game and graphics sub-menus through their controls in a
 * headless host, and checks where a change lands: in the profile's live settings, on the labels,
 * in the audio and screen calls, and in the save file. The fixture puts its own profile and a fake
 * screen behind the menus' static hooks, loads a scene with the menus built in, and clears the
 * hooks on teardown. A typical test writes to the live settings, opens a menu that shows them,
 * then moves sliders, toggles or the pad. Time passes only in host steps, so slides and dialogs
 * must be stepped through.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/CreditsMenu.h"
#include "frontend/GameScenes.h"
#include "frontend/GameSettingsMenu.h"
#include "frontend/GraphicSettingsMenu.h"
#include "frontend/MainMenuScene.h"
#include "frontend/SettingsMenu.h"
#include "frontend/layout/SettingsLayout.h"
#include "tests/core/ProfileFixtures.h"
#include "tests/engine/audio/AudioTestUtil.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/MusicHandler.h"
#include "ui/PauseMenu.h"
#include "ui/PlayerInputAxes.h"
#include "ui/SlidePanel.h"
#include "ui/UiSounds.h"
#include "ui/layout/MenuLayouts.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptedInput;
using engine::SizeI;
using velmora::GameSettingsMenu;
using velmora::GraphicSettingsMenu;
using velmora::PlayerInputAxes;
using velmora::Profile;
using velmora::SettingsMenu;

// A screen whose sizes the test chooses, remembering what the menu asked of it.
class FakeScreen : public GraphicSettingsMenu::ScreenControl {
public:
    std::vector<SizeI> Resolutions() override { return sizes; }
    int DisplayCount() override { return displays; }
    // Each size is appended, not overwritten, so a test can tell by the length of the list whether
    // the menu called at all and how often.
    void SetResolution(int width, int height, bool fullScreen) override {
        applied.push_back({width, height});
        appliedFullScreen = fullScreen;
    }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void ConfineCursor(bool on) override { confined = on; }
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    void ActivateDisplay(int index) override { activated.push_back(index); }

    // 1280x720 stands twice in a row, so the menu offers three entries from these four: index 0 is
    // 1280x720, 1 is 1600x900 and 2 is 1920x1080. Tests that move the resolution slider rely on
    // these indexes.
    std::vector<SizeI> sizes{{1280, 720}, {1280, 720}, {1600, 900}, {1920, 1080}};
    int displays = 2;
    std::vector<SizeI> applied;
    bool appliedFullScreen = false;
    bool fullScreen = false;
    bool confined = false;
    int frameRate = 0;
    std::vector<int> activated;
};

// The fixture owns the host, the profile and the fake screen. The manager and menu pointers are
// borrowed from the loaded scene, so they must not be used once that scene is gone.
class SettingsMenuTest : public velmora::testing::ProfileTestBase {
protected:
    // An eighth of a second is exact in binary, so adding up frames brings no rounding error.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::UiSounds::Clear();
        // Confirm sounds are counted instead of played, which lets a test tell a change made by
        // the player from values merely being shown.
        velmora::UiSounds::playButtonConfirm = [this] { ++confirms; };
        profile = std::make_unique<Profile>();
        SettingsMenu::profileSource = [this] { return profile.get(); };
        screen = std::make_shared<FakeScreen>();
        // Both hooks are set before the scene loads, because the graphics menu reads the list of
        // sizes as it wakes.
        GraphicSettingsMenu::screenControl = screen;
        engine::SceneManager::RegisterScene("settings_under_test", [] {
            engine::Canvas* canvas = velmora::MenuLayouts::BuildSceneInterface();
            velmora::SettingsLayout::BuildSettingsMenu(canvas);
        });
        // The reset returns to the game's real main menu.
        velmora::GameScenes::RegisterAll();
        ASSERT_TRUE(host->LoadScene("settings_under_test"));
        host->Step(1);
        manager = velmora::MenuManager::currentManager();
        settings = host->FindObject<SettingsMenu>();
        game = host->FindObject<GameSettingsMenu>();
        graphics = host->FindObject<GraphicSettingsMenu>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // menu pointer.
        ASSERT_TRUE(manager && settings && game && graphics);
    }
    void TearDown() override {
        // The hooks are static and outlive the fixture. profileSource captures this, so leaving it
        // set would give the next user a dangling pointer.
        SettingsMenu::profileSource = nullptr;
        GraphicSettingsMenu::screenControl = nullptr;
        // The time scale is global, so it goes back to 1 whatever a menu did to it.
        engine::Time::SetTimeScale(1.0f);
        velmora::UiSounds::Clear();
        // The host goes while the profile is still alive, since the menus hold a plain pointer to
        // it. Left to the destructor, members would go in reverse order and the profile would be
        // destroyed before the host.
        host.reset();
        // The main menu made the game's profile; the next test starts without one, nor a main menu.
        Profile::DestroyInstance();
        engine::SceneManager::UnregisterScene(velmora::MainMenuScene::SCENE_NAME);
    }

    // Slides the settings in as the pause menu does and waits until it takes input.
    void OpenSettings() {
        velmora::SlidePanel::Open(settings->GetGameObject(), settings->menu.Get(), velmora::SlidePanel::BELOW_SCREEN,
                                  nullptr);
        // The wait is capped at 20 steps, 2.5 seconds at this frame length, so a menu that stays
        // locked fails the test instead of hanging it.
        ASSERT_TRUE(host->StepUntil([this] { return settings->menu->IsInteractable(); }, 20));
    }
    // Adding 0.5 before the cast rounds to the nearest whole step: 0.5 seconds is 4 frames, and
    // 0.3 seconds gives 2.4 + 0.5 = 2.9, cut to 2.
    void Seconds(float seconds) { host->Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Tap(const std::string& action) {
        ScriptedInput::TapAction(action);
        host->Step(1);
    }
    // One step of the pad's stick, released again.
    void Stick(float h, float v) {
        // The first step sees the stick pushed and the second sees it centred. Without the centred
        // frame, two pushes in a row would reach the menu as one held stick.
        ScriptedInput::SetAxis(PlayerInputAxes::GetHMovementAxis(), h);
        ScriptedInput::SetAxis(PlayerInputAxes::GetVMovementAxis(), v);
        host->Step(1);
        ScriptedInput::SetAxis(PlayerInputAxes::GetHMovementAxis(), 0.0f);
        ScriptedInput::SetAxis(PlayerInputAxes::GetVMovementAxis(), 0.0f);
        host->Step(1);
    }
    // The settings as the save file holds them now.
    velmora::Settings SavedSettings() const {
        // Decodes the bytes on disk instead of looking at the live profile, so it shows what was
        // really written. If they cannot be read, the check fails with the reader's message and
        // default settings come back, so the empty optional is never dereferenced.
        Profile::ReadResult read = Profile::ReadSaveBytes(SaveFileBytes());
        EXPECT_TRUE(read.contents.has_value()) << read.error;
        return read.contents ? read.contents->settings : velmora::Settings();
    }
    // A reference to the live settings: tests write through it to prepare a menu and read through
    // it to see what a control changed.
    velmora::Settings& Current() { return profile->settings; }
    // A missing label yields a text that matches no expectation, so it shows up as a failed
    // comparison instead of a null access.
    static std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->Text() : "(none)"; }
    velmora::ModalMenu* Dialog() const { return velmora::ModalMenu::currentMenu(); }
    bool InMainMenu() const { return velmora::MainMenuScene::instance() != nullptr; }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<Profile> profile;
    std::shared_ptr<FakeScreen> screen;
    velmora::MenuManager* manager = nullptr;
    SettingsMenu* settings = nullptr;
    GameSettingsMenu* game = nullptr;
    GraphicSettingsMenu* graphics = nullptr;
    int confirms = 0;
};

// The first four volumes are exact in binary, so they are true ties: 12.5 and 62.5 go down to the
// even 12 and 62, while 37.5 and 87.5 go up to 38 and 88. Rounding half up would give 13 and 63
// instead. 0.334 covers the plain case, 33.4 to 33.
TEST(SettingsMenuVolumeText, VolumesShowAsWholePercentagesRoundedHalfToEven) {
    const struct {
        float volume;
        int percent;
    } cases[] = {{0.125f, 12}, {0.375f, 38}, {0.625f, 62}, {0.875f, 88}, {0.0f, 0}, {1.0f, 100}, {0.5f, 50}, {0.334f, 33}};
    for (const auto& c : cases) EXPECT_EQ(SettingsMenu::VolumePercent(c.volume), c.percent) << c.volume;
}

// The volumes are set before opening, because the menu takes them from the profile as it is shown.
// Moving the sliders into place then must not count as a change, hence the zero confirm sounds at
// the end.
TEST_F(SettingsMenuTest, OpeningShowsTheProfilesVolumesOnSlidersAndLabels) {
    Current().soundVolume = 0.125f;
    Current().musicVolume = 0.375f;
    OpenSettings();
    EXPECT_EQ(settings->profile, profile.get());
    EXPECT_FLOAT_EQ(settings->soundSlider->Value(), 0.125f);
    EXPECT_FLOAT_EQ(settings->musicSlider->Value(), 0.375f);
    EXPECT_EQ(Text(settings->soundText), "Sound volume: 12%");
    EXPECT_EQ(Text(settings->musicText), "Music volume: 38%");
    EXPECT_EQ(confirms, 0) << "showing the settings is not a change";
}

TEST_F(SettingsMenuTest, VolumeSlidersChangeTheSettingsAndReachTheMixerAtOnce) {
    velmora::MusicHandler* handler =
        velmora::MusicHandler::CreatePlayer(2)->GetComponent<velmora::MusicHandler>();
    // Connecting ties the handler to the live settings. From here on the test calls nothing on the
    // handler to pass a volume along, so whatever reaches the sources came from the sliders.
    handler->Connect(profile->settings);
    handler->PlayMusic(audiotest::Constant("song", 0.5f, 48000), 1.0f, true, 0.0f);
    const int channel = handler->PlayAudio(audiotest::Constant("click", 0.5f, 48000));
    // The channel is used as an index into sfxSource below, so a negative one has to stop the test
    // here.
    ASSERT_GE(channel, 0);
    OpenSettings();

    settings->musicSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Current().musicVolume, 0.25f);
    // The source is compared with the getter, not with 0.25, so the check holds whatever the
    // getter makes of the stored value.
    EXPECT_FLOAT_EQ(handler->musicSource->GetVolume(), Current().getMusicVolume());
    EXPECT_EQ(Text(settings->musicText), "Music volume: 25%");
    settings->soundSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Current().soundVolume, 0.5f);
    EXPECT_FLOAT_EQ(handler->sfxSource[static_cast<size_t>(channel)]->GetVolume(), Current().getSoundVolume());
    // One sound for each of the two slider moves; opening the menu added none.
    EXPECT_EQ(confirms, 2);

    settings->musicSlider->SetValue(0.0f);  // at 0.01 or less music counts as off
    EXPECT_TRUE(handler->musicSource->IsMuted());
}

TEST_F(SettingsMenuTest, EverySettingChangedOnTheControlsIsSavedWhenTheMenuCloses) {
    // 1280x720 is entry 0 of the list, so moving the slider to entry 2 further down is a real
    // change for ApplyResolution to carry out.
    Current().screenW = 1280;
    Current().screenH = 720;
    int closes = 0;
    bool savedBeforeClose = false;
    settings->Init([&] {
        ++closes;
        // This runs inside Close, so a save file that already has content here proves that saving
        // comes before the close call. Whoever takes over can rely on the settings being on disk.
        savedBeforeClose = !SaveFileBytes().empty();
    });
    OpenSettings();
    settings->soundSlider->SetValue(0.3f);
    settings->musicSlider->SetValue(0.7f);
    game->Open();
    Seconds(0.5f);
    game->upgradeDisplayToggle->SetIsOn(false);
    game->dockingAnimToggle->SetIsOn(false);
    game->showWeeklySummaryToggle->SetIsOn(false);
    game->fixedIslandScrollToggle->SetIsOn(true);
    game->mousewheelSensitivitySlider->SetValue(7.0f);
    game->islandViewSensitivitySlider->SetValue(9.0f);
    EXPECT_EQ(Text(game->dockingText), "Docking animations: off");
    EXPECT_EQ(Text(game->fixedIslandScrollText), "Fixed island scroll speed: on");
    EXPECT_EQ(Text(game->mouseWheelText), "Mouse wheel sensitivity: 7");
    game->Close();
    Seconds(0.5f);
    graphics->Open();
    Seconds(0.5f);
    graphics->framerateCapSlider->SetValue(3.0f);
    graphics->resolutionSlider->SetValue(2.0f);  // 1920 x 1080 of the three distinct sizes
    graphics->ApplyResolution();
    graphics->ToggleFullscreen();
    graphics->disableCustomCursorSlider->SetValue(1.0f);
    graphics->Close();
    Seconds(0.5f);
    // Both sub-menus have been closed by now, so this also shows that closing a sub-menu does not
    // save; that is left to the Close of the settings menu itself.
    EXPECT_TRUE(SaveFileBytes().empty()) << "nothing is written before the menu closes";

    settings->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(savedBeforeClose);
    // Read back from the file, with one check for each control moved above; a setting the menu
    // changed live but the save left out would fail here.
    const velmora::Settings saved = SavedSettings();
    EXPECT_FLOAT_EQ(saved.soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(saved.musicVolume, 0.7f);
    EXPECT_FALSE(saved.showUpgradeCosts);
    EXPECT_FALSE(saved.dockingAnimations);
    EXPECT_FALSE(saved.showWeeklySummary);
    EXPECT_TRUE(saved.fixedIslandScrollSpeed);
    EXPECT_EQ(saved.mouseScrollwheelSensitivity, 7);
    EXPECT_EQ(saved.islandScrollSensitivity, 9);
    EXPECT_EQ(saved.frameLimitIndex, 3);
    EXPECT_EQ(saved.screenW, 1920);
    EXPECT_EQ(saved.screenH, 1080);
    EXPECT_TRUE(saved.fullScreenMode);
    EXPECT_TRUE(saved.hardwareCursor);
}

// The setting is a whole number: 4.9 is stored as 4, not rounded to 5, and the label shows the
// stored 4 rather than the slider's position.
TEST_F(SettingsMenuTest, SensitivitySlidersStoreTheirValueCutTowardZero) {
    game->Open();
    engine::Slider* wheel = game->mousewheelSensitivitySlider.Get();
    wheel->SetWholeNumbers(false);  // a scene may give the slider free values
    wheel->SetValue(4.9f);
    EXPECT_EQ(Current().mouseScrollwheelSensitivity, 4);
    EXPECT_EQ(Text(game->mouseWheelText), "Mouse wheel sensitivity: 4");
}

TEST_F(SettingsMenuTest, SubMenusSlideInFromBelowShowTheSettingsAndTakeInputOnlyOnceIn) {
    Current().dockingAnimations = false;
    Current().islandScrollSensitivity = 5;
    OpenSettings();
    game->Open();
    // No step has run since Open, so the checks from here to the wait describe the very start of
    // the slide: values, labels and the current menu are already right, while input is still
    // locked.
    EXPECT_FALSE(game->menu->IsInteractable());
    EXPECT_FALSE(game->dockingAnimToggle->IsOn());
    EXPECT_TRUE(game->upgradeDisplayToggle->IsOn());
    EXPECT_FLOAT_EQ(game->islandViewSensitivitySlider->Value(), 5.0f);
    EXPECT_EQ(Text(game->islandSensitivityText), "Island scroll sensitivity: 5");
    EXPECT_EQ(Text(game->upgradeDisplayText), "Upgrade costs on the island view: on");
    EXPECT_EQ(manager->getCurrentMenu(), game->menu.Get());
    ASSERT_TRUE(host->StepUntil([this] { return game->menu->IsInteractable(); }, 10));
    EXPECT_FALSE(Current().dockingAnimations) << "showing is not changing";
    game->Close();
    Seconds(0.5f);
    EXPECT_FALSE(game->GetGameObject()->IsActiveSelf());
    // Closing gives the place of current menu back to the settings underneath, which the pad needs
    // in order to go on there.
    EXPECT_EQ(manager->getCurrentMenu(), settings->menu.Get());
}

// An entry is dropped only if it equals the one just before it in both width and height. So
// 800x600, 1024x768, 800x600 keeps all three, and 800x600 followed by 800x601 keeps both. An empty
// list stays empty.
TEST(GraphicResolutions, OnlyRepeatsInARowAreDropped) {
    const struct {
        std::vector<SizeI> screen;
        std::vector<SizeI> offered;
    } cases[] = {
        {{}, {}},
        {{{800, 600}}, {{800, 600}}},
        {{{800, 600}, {800, 600}, {1024, 768}, {1024, 768}, {1024, 768}}, {{800, 600}, {1024, 768}}},
        {{{800, 600}, {1024, 768}, {800, 600}}, {{800, 600}, {1024, 768}, {800, 600}}},
        {{{800, 600}, {800, 601}, {801, 601}}, {{800, 600}, {800, 601}, {801, 601}}},
    };
    for (const auto& c : cases) {
        auto screen = std::make_shared<FakeScreen>();
        screen->sizes = c.screen;
        // The screen must be in place before the component is added below, since the menu reads
        // the sizes on waking. A new host for each case keeps the cases apart.
        GraphicSettingsMenu::screenControl = screen;
        engine::HeadlessHost host;
        auto* menu = engine::GameObject::Create("Graphics")->AddComponent<GraphicSettingsMenu>();
        EXPECT_EQ(menu->availableResolutions, c.screen) << "read when the menu wakes";
        EXPECT_EQ(menu->resolutions, c.offered);
    }
    // This test has no fixture to clean up after it, so it clears the static hook itself;
    // otherwise the last case's screen would stay behind for later tests.
    GraphicSettingsMenu::screenControl = nullptr;
}

TEST_F(SettingsMenuTest, AStoredResolutionTheScreenNoLongerOffersSelectsTheFirstEntry) {
    // 1024x768 is not among the fake screen's sizes, so the lookup finds no match and falls back
    // to index 0.
    Current().screenW = 1024;
    Current().screenH = 768;
    graphics->Open();
    EXPECT_EQ(graphics->selectedResolutionIndex, 0);
    EXPECT_FLOAT_EQ(graphics->resolutionSlider->Value(), 0.0f);
    // The slider ends at the number of entries minus one: three distinct sizes give 2.
    EXPECT_FLOAT_EQ(graphics->resolutionSlider->MaxValue(), 2.0f);
    EXPECT_EQ(Text(graphics->selectedResolutionText), "1280x720");
    // Falling back to the first entry is not a choice by the player, so the apply button stays
    // off.
    EXPECT_FALSE(graphics->resolutionButton->IsInteractableSelf());

    Current().screenW = 1600;
    Current().screenH = 900;
    // The refresh looks the stored size up again while the menu stays open, and this time finds it
    // at index 1.
    graphics->RefreshGraphicSettings();
    EXPECT_EQ(graphics->selectedResolutionIndex, 1);
    EXPECT_EQ(Text(graphics->selectedResolutionText), "1600x900");
}

TEST_F(SettingsMenuTest, ChoosingAResolutionWaitsForApplyWhichSetsTheScreenAndStoresTheSize) {
    Current().screenW = 1280;
    Current().screenH = 720;
    // The fake starts with appliedFullScreen false, so it can only become true if applying a size
    // passes the stored full-screen mode along.
    Current().fullScreenMode = true;
    graphics->Open();
    graphics->resolutionSlider->SetValue(1.0f);
    EXPECT_TRUE(graphics->resolutionButton->IsInteractableSelf());
    EXPECT_EQ(Text(graphics->selectedResolutionText), "1600x900");
    EXPECT_TRUE(screen->applied.empty());
    EXPECT_EQ(Current().screenW, 1280) << "not stored before it is applied";
    graphics->ApplyResolution();
    ASSERT_EQ(screen->applied.size(), 1u);
    EXPECT_EQ(screen->applied[0], (SizeI{1600, 900}));
    EXPECT_TRUE(screen->appliedFullScreen);
    EXPECT_EQ(Current().screenW, 1600);
    EXPECT_EQ(Current().screenH, 900);
    // The chosen size is now also the stored one, so there is nothing left to apply and the button
    // goes off again.
    EXPECT_FALSE(graphics->resolutionButton->IsInteractableSelf());
}

TEST_F(SettingsMenuTest, AScreenWithNoSizesListedLeavesTheResolutionAlone) {
    screen->sizes.clear();
    // The menu read the sizes when the scene loaded, so emptying the fake's list has no effect
    // until the menu is told to read it again.
    graphics->RecalcResolutions();
    Current().screenW = 1366;
    Current().screenH = 768;
    graphics->Open();
    // With no entry to show, the label falls back to the stored size. Applying must then neither
    // call the screen nor touch the stored size, although the selected index has no entry behind
    // it.
    EXPECT_EQ(Text(graphics->selectedResolutionText), "1366x768");
    graphics->ApplyResolution();
    EXPECT_TRUE(screen->applied.empty());
    EXPECT_EQ(Current().screenW, 1366);
}

TEST_F(SettingsMenuTest, AStoredDisplayBeyondTheDisplaysPresentIsLoweredToTheLast) {
    Current().displayIndex = 5;
    graphics->Open();
    // Two displays make 1 the highest index. The stored 5 is corrected in the settings themselves
    // as the menu opens, not just on the slider.
    EXPECT_EQ(Current().displayIndex, 1);
    EXPECT_EQ(graphics->selectedDisplayIndex, 1);
    EXPECT_EQ(Text(graphics->selectedDisplayText), "1");
    EXPECT_FLOAT_EQ(graphics->displaySlider->MaxValue(), 1.0f);

    graphics->displaySlider->SetValue(0.0f);
    EXPECT_EQ(graphics->selectedDisplayIndex, 0);
    EXPECT_TRUE(graphics->resolutionButton->IsInteractableSelf());
    EXPECT_EQ(Current().displayIndex, 1) << "the display chosen is shown, not stored";

    // The slider stands at 0 while the stored index is 1, and it is display 1 that gets activated:
    // ApplyMonitor goes by the setting, not by the slider.
    Current().displayIndex = 1;
    graphics->ApplyMonitor();
    Current().displayIndex = 2;  // no such display
    graphics->ApplyMonitor();
    // Two calls but a single entry: index 2 lies beyond the two displays and is not passed on to
    // the screen.
    EXPECT_EQ(screen->activated, std::vector<int>{1});
}

// The slider holds an index into a list of caps, not a rate: index 0 stands for 30 and 4 for 144,
// while 5 means no cap and reaches the screen as -1. Going to 0 after 5 makes sure that choosing
// the first entry is a real move.
TEST_F(SettingsMenuTest, FrameCapChoicesSetTheTargetFrameRateAtOnce) {
    graphics->Open();
    const struct {
        int index;
        int frameRate;
        const char* label;
    } cases[] = {{5, -1, "Frame rate cap: none"}, {0, 30, "Frame rate cap: 30"}, {4, 144, "Frame rate cap: 144"}};
    for (const auto& c : cases) {
        graphics->framerateCapSlider->SetValue(static_cast<float>(c.index));
        EXPECT_EQ(Current().frameLimitIndex, c.index);
        EXPECT_EQ(screen->frameRate, c.frameRate);
        EXPECT_EQ(Text(graphics->selectedFramerateCapText), c.label);
    }
}

TEST_F(SettingsMenuTest, FullScreenAndCursorOptionsFlipTheirSettings) {
    Current().fullScreenMode = false;
    graphics->Open();
    EXPECT_EQ(Text(graphics->customCursorText), "Hardware cursor: off");
    // One toggle changes three things together: the stored setting, the screen mode and the
    // confined cursor. The second toggle must undo both screen calls, or the cursor would stay
    // locked to a window.
    graphics->ToggleFullscreen();
    EXPECT_TRUE(Current().fullScreenMode);
    EXPECT_TRUE(screen->fullScreen);
    EXPECT_TRUE(screen->confined);
    EXPECT_EQ(Text(graphics->fullScreenText), "Full screen: on");
    graphics->ToggleFullscreen();
    EXPECT_FALSE(screen->fullScreen);
    EXPECT_FALSE(screen->confined);

    // This slider works as a switch. Despite its name, 1 turns the hardware cursor setting on and
    // 0 turns it off.
    graphics->disableCustomCursorSlider->SetValue(1.0f);
    EXPECT_TRUE(Current().hardwareCursor);
    EXPECT_EQ(Text(graphics->customCursorText), "Hardware cursor: on");
    graphics->disableCustomCursorSlider->SetValue(0.0f);
    EXPECT_FALSE(Current().hardwareCursor);
}

// Answers to the two reset questions: the second button goes on, the first or the pad's cancel
// backs out.
enum class Answer { First, Second, PadCancel };

TEST_F(SettingsMenuTest, OnlyTheSecondButtonTwiceResetsEverything) {
    const struct {
        std::vector<Answer> answers;
        bool resets;
    } cases[] = {
        {{Answer::First}, false},
        {{Answer::Second, Answer::First}, false},
        {{Answer::PadCancel}, false},
        {{Answer::Second, Answer::PadCancel}, false},
        {{Answer::Second, Answer::Second}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answers: " << c.answers.size() << ", resets " << c.resets);
        // Every case starts from a fresh profile. The volume of 0.2 and the started session are
        // then set as marks: they must survive backing out and be gone after a full reset.
        profile->Reset();
        Current().soundVolume = 0.2f;
        profile->sessions[1]->gameStarted = true;
        OpenSettings();
        settings->ConfirmFullDataReset();
        for (Answer answer : c.answers) {
            // On the second pass this also proves that the first answer led to another question,
            // since a dialog has to be active again.
            ASSERT_TRUE(Dialog() && Dialog()->GetGameObject()->IsActiveSelf());
            Seconds(0.5f);  // past the dialog's lock-out
            if (answer == Answer::PadCancel) {
                Tap(PlayerInputAxes::GetCancelButtonName());
            } else if (answer == Answer::First) {
                // The method names run against their effect here: Confirm presses the first
                // button, which keeps the progress, and Cancel presses the second, which goes on
                // towards erasing.
                Dialog()->Confirm();
            } else {
                Dialog()->Cancel();
            }
            host->Step(1);
        }
        if (c.resets) {
            // The reset ends by loading the main menu, which takes some frames. It leaves the
            // scene the settings pointer belongs to, so the resetting case has to stay last in the
            // table.
            ASSERT_TRUE(host->StepUntil([this] { return InMainMenu(); }, 10));
            EXPECT_FLOAT_EQ(Current().soundVolume, velmora::Settings::DEFAULT_SOUND_VOLUME);
            EXPECT_FALSE(profile->sessions[1]->gameStarted);
            EXPECT_EQ(profile->activeSession, nullptr);
            // The defaults must be in the save file as well, or the old settings would return at
            // the next start.
            const velmora::Settings saved = SavedSettings();
            EXPECT_FLOAT_EQ(saved.soundVolume, velmora::Settings::DEFAULT_SOUND_VOLUME);
        } else {
            EXPECT_FALSE(Dialog()->GetGameObject()->IsActiveSelf()) << "the dialog went";
            EXPECT_FLOAT_EQ(Current().soundVolume, 0.2f);
            EXPECT_TRUE(profile->sessions[1]->gameStarted);
            // Backing out may not write a file either, so the whole reset has to wait for the
            // second answer.
            EXPECT_TRUE(SaveFileBytes().empty());
            EXPECT_FALSE(InMainMenu());
        }
    }
}

// In both questions the first button keeps the progress and the second erases, so pressing confirm
// without reading loses nothing.
TEST_F(SettingsMenuTest, TheResetQuestionsAskWithTheSafeAnswerFirst) {
    OpenSettings();
    settings->ConfirmFullDataReset();
    EXPECT_EQ(Text(Dialog()->desc), velmora::TranslationHandler::Translate("full_reset_confirmation"));
    EXPECT_EQ(Text(Dialog()->yesText), "Keep my progress");
    EXPECT_EQ(Text(Dialog()->noText), "Erase");
    EXPECT_TRUE(Dialog()->noButton->GetGameObject()->IsActiveSelf());
    Seconds(0.5f);
    // Cancel presses the second button, so it brings up the second question, whose texts are
    // checked next, instead of closing the dialog.
    Dialog()->Cancel();
    EXPECT_EQ(Text(Dialog()->desc), "Are you really sure? This cannot be undone.");
    EXPECT_EQ(Text(Dialog()->yesText), "No, keep it");
    EXPECT_EQ(Text(Dialog()->noText), "Yes, erase everything");
}

TEST_F(SettingsMenuTest, ALanguageChosenSinceTheLastVisitShowsWhenTheMenusOpenAgain) {
    // The translation handler is shared by all tests, so its folder is remembered here to be put
    // back at the end.
    const fs::path saved = velmora::TranslationHandler::ResourceFolder();
    const fs::path folder = fs::path(std::getenv("VELMORA_DATA_DIR")) / "settings-language";
    fs::create_directories(folder / "language");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the handler is asked to load it.
    std::ofstream(folder / "language" / "de.xml")
        << "<lang><line key=\"sound_volume\">Lautstaerke: {0} %</line>"
           "<line key=\"settings_on\">an</line><line key=\"settings_off\">aus</line>"
           "<line key=\"docking_animation\">Anlegen zeigen: {0}</line></lang>";
    OpenSettings();
    EXPECT_EQ(Text(settings->soundText), "Sound volume: 100%");
    velmora::TranslationHandler::SetResourceFolder(folder);
    velmora::TranslationHandler::getInstance().SetLanguage("de");
    // Switching the object off and on stands for leaving the menu and coming back: the labels are
    // filled in again when it is shown.
    settings->GetGameObject()->SetActive(false);
    settings->GetGameObject()->SetActive(true);
    game->Open();
    // The texts are copied first and English is restored before anything is compared, so a
    // mismatch here cannot leave German behind for later tests.
    const std::string sound = Text(settings->soundText);
    const std::string docking = Text(game->dockingText);
    velmora::TranslationHandler::SetResourceFolder(saved);
    velmora::TranslationHandler::getInstance().SetLanguage("en", saved / "language" / "en.xml");
    EXPECT_EQ(sound, "Lautstaerke: 100 %");
    EXPECT_EQ(docking, "Anlegen zeigen: an");
}

TEST_F(SettingsMenuTest, ThePadWalksTheGridMovesSlidersOpensSubMenusAndBacksOutSaving) {
    Current().soundVolume = 0.5f;
    Current().musicVolume = 0.5f;
    int closes = 0;
    settings->Init([&] { ++closes; });
    OpenSettings();
    host->Step(1);
    velmora::GamepadMultiRowMenu* grid = settings->menu.Get();
    // The sound slider is the first row of the grid and runs from 0 to 1, so one push to the right
    // takes 0.5 to 0.6.
    Stick(1.0f, 0.0f);  // on the sound slider: a tenth of its range
    EXPECT_NEAR(Current().soundVolume, 0.6f, 1e-5f);
    Stick(0.0f, -1.0f);
    EXPECT_EQ(grid->GetYIndex(), 1);
    Stick(-1.0f, 0.0f);
    EXPECT_NEAR(Current().musicVolume, 0.4f, 1e-5f);
    // The sound volume is looked at again to show that the push moved the slider in the current
    // row and no other.
    EXPECT_NEAR(Current().soundVolume, 0.6f, 1e-5f);
    Stick(0.0f, -1.0f);
    Stick(1.0f, 0.0f);  // Game options -> Graphics
    // In a row of buttons a sideways push moves the selection instead of a value, here from column
    // 0 to 1 in the third row.
    EXPECT_EQ(grid->GetYIndex(), 2);
    EXPECT_EQ(grid->GetXIndex(), 1);
    Tap(PlayerInputAxes::GetConfirmButtonName());
    EXPECT_TRUE(graphics->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(host->StepUntil([this] { return graphics->menu->IsInteractable(); }, 10));
    EXPECT_FALSE(grid->IsInteractable()) << "covered by the graphics menu";
    // The graphics menu lies on top, so the first cancel closes that one alone. The settings stay
    // open and current, and only the next cancel closes them.
    Tap(PlayerInputAxes::GetCancelButtonName());
    Seconds(0.5f);
    EXPECT_FALSE(graphics->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(manager->getCurrentMenu(), grid);
    host->Step(1);
    Tap(PlayerInputAxes::GetCancelButtonName());
    EXPECT_EQ(closes, 1);
    // Leaving with the pad has to save just as calling Close does.
    EXPECT_NEAR(SavedSettings().soundVolume, 0.6f, 1e-5f);
}

TEST_F(SettingsMenuTest, TheCreditsOpenFromTheSettingsAndDrawBelowTheResetDialog) {
    OpenSettings();
    settings->OpenCredits();
    Seconds(0.5f);
    ASSERT_TRUE(settings->credits);
    EXPECT_TRUE(settings->credits->isOpen);
    EXPECT_EQ(manager->getCurrentMenu(), settings->credits->creditMenu.Get());
    // Siblings with a higher index are drawn over those with a lower one. The dialog must
    // therefore come after both the settings and the credits, and the graphics menu after the
    // settings it covers.
    engine::Transform* dialog = Dialog()->GetTransform();
    EXPECT_LT(settings->GetTransform()->GetSiblingIndex(), dialog->GetSiblingIndex());
    EXPECT_LT(settings->credits->GetTransform()->GetSiblingIndex(), dialog->GetSiblingIndex());
    EXPECT_LT(settings->GetTransform()->GetSiblingIndex(), graphics->GetTransform()->GetSiblingIndex());
}

TEST_F(SettingsMenuTest, ThePauseMenuOpensTheSettingsAndGetsControlBackWhenTheyClose) {
    auto* pause = host->FindObject<velmora::PauseMenu>();
    ASSERT_NE(pause, nullptr);
    // Joins the two menus by hand, as this scene is built from separate parts. The test then opens
    // the settings through the pause menu instead of the fixture's helper, so the real hand-over
    // is exercised.
    pause->settingsMenu = settings->ScreenView();
    pause->Show();
    Seconds(0.5f);
    pause->OpenSettings();
    ASSERT_TRUE(host->StepUntil([this] { return settings->menu->IsInteractable(); }, 20));
    EXPECT_TRUE(settings->closeCall != nullptr) << "the pause menu hands its close action over";
    settings->musicSlider->SetValue(0.2f);
    settings->Close();
    // Closing slides the settings out before the pause menu takes input again, so this waits for
    // it rather than checking at once.
    ASSERT_TRUE(host->StepUntil([pause] { return pause->menu->IsInteractable(); }, 20));
    EXPECT_FALSE(settings->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(SavedSettings().musicVolume, 0.2f);
}

}  // namespace
