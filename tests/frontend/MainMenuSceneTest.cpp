// The main menu on the real scene: its start, the first-game quick start, the save slots with
// continue and erase, the new-game panels, settings, the language list, the links, the backup
// notice and quitting, by mouse, keys and pad actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "frontend/CreditsMenu.h"
#include "frontend/GameStarter.h"
#include "frontend/LanguageChoiceMenu.h"
#include "frontend/ModeSetupMenu.h"
#include "frontend/SandboxSetupMenu.h"
#include "frontend/SessionChoiceMenu.h"
#include "frontend/SettingsMenu.h"
#include "tests/frontend/FrontEndFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/animation/SamePositionRandomFloat.h"
#include "world/GameMap.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/Wincondition.h"

namespace {

using engine::ScriptedInput;
using velmora::GameSession;
using velmora::GameStarter;
using velmora::MainMenuScene;
using velmora::Profile;
using velmora::Wincondition;

// Each prefix ends in a slash, so a test appends the child's name: kSlots + "Slot1/Summary"
// becomes "Canvas/SessionChoiceMenu/Panel/Slot1/Summary". The same strings serve clicks, label
// reads and host->Find.
constexpr const char* kColumn = "Canvas/MainMenu/Panel/";
constexpr const char* kSlots = "Canvas/SessionChoiceMenu/Panel/";
constexpr const char* kMode = "Canvas/ModeSetupMenu/Panel/";
constexpr const char* kSandbox = "Canvas/SandboxSetupMenu/Panel/";

// Adds to the front-end fixture the helpers that walk from the menu to its panels and ask which of
// them takes input. Panels open over several frames, so tests poll these predicates through Within
// before the next click instead of counting frames.
class MainMenuSceneTest : public frontendtest::FrontEndTest {
protected:
    bool Click(const std::string& path) {
        engine::UiDriver ui(*host);
        return ui.Click(path);
    }
    // A path without a label gives "(none)", so a wrong path shows up as a readable mismatch in
    // EXPECT_EQ and no empty optional is dereferenced.
    std::string Text(const std::string& path) {
        engine::UiDriver ui(*host);
        return ui.LabelText(path).value_or("(none)");
    }
    // A direction key held for one frame, as a player taps it.
    void Key(SDL_Scancode key) {
        // Press and release each get their own frame. Two calls in a row are therefore two
        // separate taps, which the tests rely on when they move two steps along a row.
        ScriptedInput::PressKey(key);
        host->Step(1);
        ScriptedInput::ReleaseKey(key);
        host->Step(1);
    }
    // Confirm acts on whatever the current menu has selected, not on the pointer's position, so
    // the selection must be right before the call.
    void Confirm() {
        ScriptedInput::TapAction("Confirm");
        host->Step(1);
    }
    // A panel counts as open once it is both the manager's current menu and interactable. A null
    // grid or a missing manager gives false, so the check can be polled while the scene is still
    // being set up.
    static bool Takes(velmora::GamepadMultiRowMenu* grid) {
        velmora::MenuManager* manager = velmora::MenuManager::currentManager();
        return grid && manager && manager->getCurrentMenu() == grid && grid->IsInteractable();
    }
    // Each accessor goes through the one above it and passes a null on: without a menu there are
    // no slots, without slots no mode panel, without that no sandbox panel. The predicates below
    // then report false.
    velmora::SessionChoiceMenu* Slots() const { return Menu() ? Menu()->sessionChoice.Get() : nullptr; }
    velmora::ModeSetupMenu* Mode() const { return Slots() ? Slots()->modeSelectionMenu.Get() : nullptr; }
    velmora::SandboxSetupMenu* Sandbox() const { return Mode() ? Mode()->sandboxMenu.Get() : nullptr; }
    bool SlotsOpen() const { return Slots() && Takes(Slots()->profileSelectionMenu.Get()); }
    bool ModeOpen() const { return Mode() && Takes(Mode()->menu.Get()); }
    bool SandboxOpen() const { return Sandbox() && Takes(Sandbox()->menu.Get()); }
    // Showing is not enough, as the dialog may be up before it is available; tests wait for both
    // before they click Yes or No.
    bool DialogTakes() const { return DialogShowing() && Dialog()->IsAvailable(); }

    // A profile that has played before, with these slots started; saved so the menu reads it.
    void PlayedBefore(std::initializer_list<int32_t> started) {
        Profile* profile = GameProfile();
        // Set even for an empty list. This flag makes Play open the slots; without it Play starts
        // the campaign at once. PlayedBefore({}) therefore means a returning player whose three
        // slots are all empty.
        profile->startedFirstGame = true;
        velmora::GatherGoldWincondition gold;
        for (int32_t slot : started) GameStarter::StartGoalGame(*profile, slot, gold, 0, false);
    }
    // Needs a profile with startedFirstGame set, otherwise Play leaves for the game and the wait
    // runs out. A failed ASSERT ends this helper alone; the calling test goes on with its next
    // line.
    void OpenSlotPanel() {
        OpenMainMenu();
        ASSERT_TRUE(Click(std::string(kColumn) + "Play"));
        ASSERT_TRUE(Within(2.0f, [this] { return SlotsOpen(); }));
    }
    // The slot must be an empty one: clicking a started slot asks whether to continue it, and the
    // mode panel would not open.
    void OpenModePanelForSlot(int32_t slot) {
        OpenSlotPanel();
        ASSERT_TRUE(Click(std::string(kSlots) + "Slot" + std::to_string(slot)));
        ASSERT_TRUE(Within(2.0f, [this] { return ModeOpen(); }));
    }
};

TEST_F(MainMenuSceneTest, TheMenuStartsItsMusicAndFrameCapOnceTheProfileIsSetUp) {
    // Set before the scene is loaded, because the menu applies the cap while it starts. Index 5 is
    // the setting that must arrive at the screen as -1 below.
    GameProfile()->settings.frameLimitIndex = 5;
    ASSERT_TRUE(host->LoadScene(MainMenuScene::SCENE_NAME));
    auto song = engine::AudioClip::Silence("menu_song", 44100, 2, 44100 * 4);
    // The clip goes in after the load and before the first frame, so it is already in the holder
    // when the menu starts its music in a later frame.
    velmora::MusicHolder::instance()->mainmenuSoundtrack = song;
    host->Step(1);
    // One frame after the load the menu must still refuse input; it becomes usable during the wait
    // that follows.
    EXPECT_FALSE(MenuTakesInput());
    ASSERT_TRUE(Within(2.0f, [this] { return MenuTakesInput(); }));
    velmora::MusicHandler* player = velmora::MusicHandler::currentHandler();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->musicSource, nullptr);
    EXPECT_EQ(player->musicSource->GetClip(), song);
    EXPECT_TRUE(player->musicSource->IsPlaying());
    // Comparing the whole list also shows that the frame rate was set exactly once.
    EXPECT_EQ(screen->frameRates, std::vector<int>{-1}) << "no cap, as the settings say";
    EXPECT_EQ(Text(std::string(kColumn) + "Language"), "Language: en");
}

TEST_F(MainMenuSceneTest, TheFirstPlayEverStartsACampaignAtTheCapitalAndAsksForTheIsland) {
    OpenMainMenu();
    // No PlayedBefore here: this test depends on the fixture's profile being one that has not
    // played yet.
    ASSERT_FALSE(GameProfile()->startedFirstGame);
    Confirm();  // Play is the column's first button
    ASSERT_TRUE(ReachesGameScene(GameStarter::ISLAND_SCENE));
    Profile* profile = GameProfile();
    EXPECT_TRUE(profile->startedFirstGame);
    GameSession* game = profile->activeSession;
    // The quick start goes straight to the first slot without asking; the comparison is of the
    // session object itself, not of its contents.
    ASSERT_EQ(game, profile->sessions[0].get());
    EXPECT_TRUE(game->gameStarted);
    EXPECT_TRUE(game->isCampaign());
    EXPECT_EQ(game->tutorialStep, GameSession::START_SHOW_INTRO);
    // The session holds its map through a base type. The cast gives null for any other kind of
    // map, hence the check before the width is read.
    auto* map = dynamic_cast<velmora::GameMap*>(game->currentMap.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapTileWidth, 10);
    EXPECT_EQ(game->islandId, map->GetCapitalIslandId());
}

TEST_F(MainMenuSceneTest, AfterTheFirstGamePlayOpensTheSlotsAndTheShipSailsOff) {
    PlayedBefore({});
    OpenSlotPanel();
    // An empty name means that no game scene was loaded: Play opened the panel and did not start a
    // game as well.
    EXPECT_EQ(GameSceneLoaded(), "");
    Seconds(1.0f);
    // The pointer is read again after the return to the column. That works because moving between
    // panels does not reload the scene, so the ship stays the same object.
    const velmora::SamePositionRandomFloat* ship = Menu()->verticalAdjustableElements[0].Get();
    EXPECT_FLOAT_EQ(ship->extraPos.x, MainMenuScene::SHIP_SAIL_OFF_X);
    // Every slot is empty: no erase button, the close button on the second row.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(host->Find(std::string(kSlots) + "Erase" + std::to_string(i))->IsActiveSelf());
    // The first index is the column, the second the row. With the erase buttons hidden their row
    // drops out and Close moves up to row 1; when slots are started, the erase test finds it at
    // row 2.
    EXPECT_EQ(Slots()->profileSelectionMenu->GetButtonObject(0, 1), host->Find(std::string(kSlots) + "Close"));
    EXPECT_EQ(Text(std::string(kSlots) + "Slot1/Summary"), "Start a new game");

    // Back to the column with the ship returning.
    ScriptedInput::TapAction("Cancel");
    ASSERT_TRUE(Within(2.0f, [this] { return MenuTakesInput(); }));
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ship->extraPos.x, 0.0f);
}

TEST_F(MainMenuSceneTest, ContinuingAGameReopensTheScreenItWasLeftOn) {
    // The screens are kept as plain integers so that the table can also hold 4, a value beside the
    // three named screens that is expected to open the island. Each row pairs the recorded value
    // with the scene it must lead to.
    const std::pair<int32_t, const char*> cases[] = {{GameSession::NAVIGATION, GameStarter::NAVIGATION_SCENE},
                                                     {GameSession::ISLAND, GameStarter::ISLAND_SCENE},
                                                     {GameSession::EVENT, GameStarter::EVENT_SCENE},
                                                     {4, GameStarter::ISLAND_SCENE}};
    PlayedBefore({0, 1});
    for (const auto& [recorded, scene] : cases) {
        SCOPED_TRACE(scene);
        GameProfile()->sessions[1]->currentScreen = static_cast<GameSession::CURRENT_SCREEN>(recorded);
        // Slot 0 is made active again in each round. From the second round on slot 1 would
        // otherwise be active already, and the last check would pass even if choosing the slot had
        // switched nothing.
        GameProfile()->SetSession(0);
        OpenSlotPanel();
        ASSERT_TRUE(Click(std::string(kSlots) + "Slot1"));
        // A started slot asks before it continues, so the scene change must come from the Yes
        // below and not from the click on the slot.
        ASSERT_TRUE(Within(1.0f, [this] { return DialogTakes(); }));
        EXPECT_EQ(Dialog()->desc->Text(), "Continue this voyage?");
        ASSERT_TRUE(Click("Canvas/ModalMenu/Dialog/Yes"));
        ASSERT_TRUE(ReachesGameScene(scene));
        EXPECT_EQ(GameProfile()->activeSession, GameProfile()->sessions[1].get());
    }
}

TEST_F(MainMenuSceneTest, DecliningToContinueStaysOnTheSlots) {
    PlayedBefore({2});
    OpenSlotPanel();
    ASSERT_TRUE(Click(std::string(kSlots) + "Slot2"));
    ASSERT_TRUE(Within(1.0f, [this] { return DialogTakes(); }));
    ASSERT_TRUE(Click("Canvas/ModalMenu/Dialog/No"));
    ASSERT_TRUE(Within(1.0f, [this] { return SlotsOpen(); }));
    // The two seconds give a wrongly started game time to load, so that the empty scene name means
    // something.
    Seconds(2.0f);
    EXPECT_EQ(GameSceneLoaded(), "");
}

TEST_F(MainMenuSceneTest, ErasingAsksFirstAndClearsOnlyThatSlotUntilTheNextSave) {
    PlayedBefore({0, 1, 2});
    GameProfile()->Save(true);
    Profile::FinishSaving();  // the file is written on the save's worker
    // A missing file turns into an empty vector, which the next line rejects. Without that check
    // the comparison at the end could pass with no file on either side.
    const std::vector<uint8_t> saved = engine::Files::ReadAll(Profile::SAVE_FILE).value_or(std::vector<uint8_t>{});
    ASSERT_FALSE(saved.empty());
    OpenSlotPanel();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(host->Find(std::string(kSlots) + "Erase" + std::to_string(i))->IsActiveSelf());
    EXPECT_EQ(Slots()->profileSelectionMenu->GetButtonObject(0, 2), host->Find(std::string(kSlots) + "Close"));

    ASSERT_TRUE(Click(std::string(kSlots) + "Erase1"));
    ASSERT_TRUE(Within(1.0f, [this] { return DialogTakes(); }));
    ASSERT_TRUE(Click("Canvas/ModalMenu/Dialog/No"));
    // The answer is taken up over the next frames; checking at once could pass merely because
    // nothing had been handled yet.
    host->Step(2);
    EXPECT_TRUE(GameProfile()->sessions[1]->gameStarted);

    ASSERT_TRUE(Click(std::string(kSlots) + "Erase1"));
    ASSERT_TRUE(Within(1.0f, [this] { return DialogTakes(); }));
    ASSERT_TRUE(Click("Canvas/ModalMenu/Dialog/Yes"));
    host->Step(2);
    Profile* profile = GameProfile();
    EXPECT_FALSE(profile->sessions[1]->gameStarted);
    // Erasing also makes the emptied slot the active one, besides clearing its game.
    EXPECT_EQ(profile->activeSession, profile->sessions[1].get());
    EXPECT_TRUE(profile->sessions[0]->gameStarted);
    EXPECT_TRUE(profile->sessions[2]->gameStarted);
    EXPECT_FALSE(host->Find(std::string(kSlots) + "Erase1")->IsActiveSelf());
    EXPECT_TRUE(host->Find(std::string(kSlots) + "Erase2")->IsActiveSelf());
    EXPECT_EQ(Text(std::string(kSlots) + "Slot1/Summary"), "Start a new game");
    // Waits for a save that the erasure might have started. Without it an unwanted write could
    // still be under way, and the file would look unchanged by luck.
    Profile::FinishSaving();
    EXPECT_EQ(engine::Files::ReadAll(Profile::SAVE_FILE).value_or(std::vector<uint8_t>{}), saved)
        << "the erasure reaches the file with the next save only";
}

TEST_F(MainMenuSceneTest, AGoalGameStartsFromTheModePanelWithTheChosenLength) {
    PlayedBefore({});
    OpenModePanelForSlot(2);
    EXPECT_EQ(Text(std::string(kMode) + "Goal"), velmora::TranslationHandler::Translate("objective_campaign_name"));
    // The campaign has no length to choose, so the label shows a dash until another goal is
    // picked.
    EXPECT_EQ(Text(std::string(kMode) + "Length"), "-");
    // Left from the campaign wraps round to get rich (index 4), through the sandbox.
    Key(SDL_SCANCODE_LEFT);
    EXPECT_EQ(Text(std::string(kMode) + "Length"), "A sea of 6 x 6");
    Key(SDL_SCANCODE_LEFT);
    EXPECT_EQ(Text(std::string(kMode) + "Goal"), velmora::TranslationHandler::Translate("objective_gold_name"));
    // Down moves from the goal row to the length row, where two steps right arrive at 20000. The
    // label, the description and the started game's target must all show that same number.
    Key(SDL_SCANCODE_DOWN);
    Key(SDL_SCANCODE_RIGHT);
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(Text(std::string(kMode) + "Length"), "20000");
    EXPECT_EQ(Text(std::string(kMode) + "Description"), "Gather 20000 gold.");
    EXPECT_EQ(Text(std::string(kMode) + "Tutorial"), "Play the tutorial: No");
    ASSERT_TRUE(Click(std::string(kMode) + "Start"));
    ASSERT_TRUE(ReachesGameScene(GameStarter::ISLAND_SCENE));
    GameSession* game = GameProfile()->activeSession;
    ASSERT_EQ(game, GameProfile()->sessions[2].get());
    Wincondition* goal = game->GetMajorGoal(Wincondition::GET_RICH);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->targetProgress, 20000);
    EXPECT_EQ(dynamic_cast<velmora::GameMap*>(game->currentMap.get())->mapTileWidth, 8);
    // The tutorial was left at No, so the session starts past it with the "SD" flag set. The
    // sandbox test answers Yes and gets START_SHOW_INTRO instead.
    EXPECT_EQ(game->tutorialStep, GameSession::TASK_SELL_DONE);
    EXPECT_TRUE(game->hasFlag("SD"));
}

TEST_F(MainMenuSceneTest, TheSandboxPanelStartsAGameWithThePlayersOptions) {
    PlayedBefore({});
    OpenModePanelForSlot(1);
    // From here on keys only: the pointer rests in a corner, over nothing.
    ScriptedInput::MoveMouse(4.0f, 4.0f);
    Key(SDL_SCANCODE_LEFT);    // the sandbox
    Key(SDL_SCANCODE_DOWN);
    // The sandbox sea starts at 6 x 6, as the goal test reads it, so one step right gives the 8 x
    // 8 that the map is checked for at the end.
    Key(SDL_SCANCODE_RIGHT);   // a sea of 8 x 8
    Key(SDL_SCANCODE_DOWN);
    Key(SDL_SCANCODE_RIGHT);   // replay the tutorial
    EXPECT_EQ(Text(std::string(kMode) + "Tutorial"), "Play the tutorial: Yes");
    EXPECT_EQ(Text(std::string(kMode) + "Description"),
              velmora::TranslationHandler::Translate("sandbox_mode_description"));
    Key(SDL_SCANCODE_DOWN);
    Key(SDL_SCANCODE_RIGHT);  // from Back to Start
    Confirm();
    // For the sandbox, Start leads to a further panel and not into the game; the game begins with
    // that panel's own Start.
    ASSERT_TRUE(Within(2.0f, [this] { return SandboxOpen(); }));
    EXPECT_EQ(Text(std::string(kSandbox) + "Ship"), "Starting ship: Starter");
    EXPECT_EQ(Text(std::string(kSandbox) + "Gold"), "Starting gold: 150");
    EXPECT_EQ(Text(std::string(kSandbox) + "Upkeep"), "Upkeep: 1 x");

    Key(SDL_SCANCODE_RIGHT);                                // tiny ship
    ASSERT_TRUE(Click(std::string(kSandbox) + "GoldNext"));  // 500 gold
    Key(SDL_SCANCODE_DOWN);
    Key(SDL_SCANCODE_DOWN);
    Key(SDL_SCANCODE_LEFT);                                 // upkeep 0
    ASSERT_TRUE(Click(std::string(kSandbox) + "Prices"));   // prices drift
    ASSERT_TRUE(Click(std::string(kSandbox) + "FreeFastForwardToggle"));
    EXPECT_EQ(Text(std::string(kSandbox) + "Ship"), "Starting ship: Tiny");
    EXPECT_EQ(Text(std::string(kSandbox) + "Gold"), "Starting gold: 500");
    EXPECT_EQ(Text(std::string(kSandbox) + "Upkeep"), "Upkeep: 0 x");
    EXPECT_TRUE(Sandbox()->priceToggle->IsOn());
    // The toggle and the field run opposite ways: the toggle being on means that prices drift, so
    // stablePrices is false.
    EXPECT_FALSE(Sandbox()->stablePrices);
    EXPECT_TRUE(Sandbox()->freeFF);

    ASSERT_TRUE(Click(std::string(kSandbox) + "Start"));
    ASSERT_TRUE(ReachesGameScene(GameStarter::ISLAND_SCENE));
    GameSession* game = GameProfile()->activeSession;
    ASSERT_EQ(game, GameProfile()->sessions[1].get());
    auto* map = dynamic_cast<velmora::GameMap*>(game->currentMap.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapTileWidth, 8);
    EXPECT_EQ(map->mapTileHeight, 8);
    EXPECT_EQ(map->GetGoalType(), Wincondition::NONE);
    EXPECT_EQ(game->getPlayerShip()->shipType, velmora::ShipData::SHIP_TYPE::TINY);
    EXPECT_EQ(game->resources.GetValue(velmora::ResourceHolder::GOLD), 500);
    // Zero is a real choice here and has to reach the session as it is, not be replaced by the
    // default of 1.
    EXPECT_EQ(game->sessionSettings.maintenanceCostMultiplier, 0);
    EXPECT_FALSE(game->sessionSettings.stablePrices);
    EXPECT_TRUE(game->sessionSettings.freeFF);
    EXPECT_EQ(game->tutorialStep, GameSession::START_SHOW_INTRO);
}

TEST_F(MainMenuSceneTest, BackFromTheSetupPanelsReturnsStepByStep) {
    PlayedBefore({});
    OpenModePanelForSlot(0);
    Key(SDL_SCANCODE_LEFT);  // the sandbox
    ASSERT_TRUE(Click(std::string(kMode) + "Start"));
    ASSERT_TRUE(Within(2.0f, [this] { return SandboxOpen(); }));
    ScriptedInput::TapAction("Cancel");
    ASSERT_TRUE(Within(2.0f, [this] { return ModeOpen(); }));
    // The choices made stay while the scene lives.
    EXPECT_EQ(Mode()->conditionIndex, velmora::ModeSetupMenu::SANDBOX_INDEX);
    ASSERT_TRUE(Click(std::string(kMode) + "Back"));
    ASSERT_TRUE(Within(2.0f, [this] { return SlotsOpen(); }));
    ASSERT_TRUE(Click(std::string(kSlots) + "Close"));
    ASSERT_TRUE(Within(2.0f, [this] { return MenuTakesInput(); }));
    // Walking through the panels and back must leave the slot empty; a game is started by the
    // final Start alone.
    EXPECT_FALSE(GameProfile()->sessions[0]->gameStarted);
}

TEST_F(MainMenuSceneTest, AFailedLoadWithABackupOffersItAndEitherAnswerRestoresIt) {
    // The backup holds a played profile; the save file is damaged.
    {
        Profile source;
        source.startedFirstGame = true;
        // The bytes come from a profile that differs from a new one in startedFirstGame, so that
        // flag later tells whether the backup was really read.
        ASSERT_TRUE(engine::Files::WriteAtomic(Profile::EmergencyBackupName(0), source.BuildSaveBytes()));
    }
    ASSERT_TRUE(engine::Files::WriteAll(Profile::SAVE_FILE, std::vector<uint8_t>{1, 2, 3, 4}));
    // Both files are in place before the test first asks for the profile: it is the failed load,
    // with a backup at hand, that raises restoreBackup.
    ASSERT_TRUE(GameProfile()->restoreBackup);
    engine::LogCapture log;
    ASSERT_TRUE(host->LoadScene(MainMenuScene::SCENE_NAME));
    ASSERT_TRUE(Within(3.0f, [this] { return DialogTakes(); }));
    EXPECT_EQ(Dialog()->desc->Text(), velmora::TranslationHandler::Translate("crash_happened_backup_found"));
    // The notice has no No button, and the Cancel below stands for the other way of closing it. It
    // must restore the backup just as Yes would.
    EXPECT_FALSE(Dialog()->noButton->GetGameObject()->IsActiveSelf());
    ScriptedInput::TapAction("Cancel");
    ASSERT_TRUE(Within(1.0f, [this] { return MenuTakesInput(); }));
    EXPECT_TRUE(log.Contains("Emergency backup restored"));
    EXPECT_FALSE(GameProfile()->restoreBackup);
    EXPECT_TRUE(GameProfile()->startedFirstGame) << "the restored file was read";
    EXPECT_EQ(engine::Files::ReadAll(Profile::SAVE_FILE), engine::Files::ReadAll(Profile::EmergencyBackupName(0)));

    // Reopening the column later asks nothing.
    GameProfile()->restoreBackup = true;
    ASSERT_TRUE(Click(std::string(kColumn) + "Settings"));
    ASSERT_TRUE(Within(2.0f, [this] { return Takes(Menu()->settingsMenu->menu.Get()); }));
    ASSERT_TRUE(Click("Canvas/SettingsMenu/Panel/Back"));
    ASSERT_TRUE(Within(2.0f, [this] { return MenuTakesInput(); }));
    Seconds(1.0f);
    EXPECT_FALSE(DialogShowing());
}

TEST_F(MainMenuSceneTest, SettingsAndCreditsOpenFromTheMenuAndClosingSaves) {
    OpenMainMenu();
    ASSERT_TRUE(Click(std::string(kColumn) + "Settings"));
    velmora::SettingsMenu* settings = Menu()->settingsMenu.Get();
    ASSERT_TRUE(Within(2.0f, [&] { return Takes(settings->menu.Get()); }));
    ASSERT_TRUE(Click("Canvas/SettingsMenu/Panel/Credits"));
    velmora::CreditsMenu* credits = settings->credits.Get();
    ASSERT_TRUE(Within(2.0f, [&] { return credits->isOpen; }));
    ScriptedInput::TapAction("Cancel");
    ASSERT_TRUE(Within(2.0f, [&] { return Takes(settings->menu.Get()); }));
    // Lets any save in progress finish first, so that the missing file proves that closing the
    // credits saves nothing. Closing the settings, further down, is what writes it.
    Profile::FinishSaving();
    EXPECT_FALSE(engine::Files::Exists(Profile::SAVE_FILE));
    ScriptedInput::TapAction("Cancel");
    ASSERT_TRUE(Within(2.0f, [this] { return MenuTakesInput(); }));
    Profile::FinishSaving();  // the file is written on the save's worker
    EXPECT_TRUE(engine::Files::Exists(Profile::SAVE_FILE));
}

TEST_F(MainMenuSceneTest, TheLinksOpenTheirAddressesInTheBrowser) {
    OpenMainMenu();
    for (const char* link : {"Chat", "Videos", "News", "Studio"}) ASSERT_TRUE(Click(std::string(kColumn) + link));
    // One comparison of the whole list checks the addresses, their order and that each click
    // opened a single page.
    EXPECT_EQ(opened, (std::vector<std::string>{MainMenuScene::CHAT_ADDRESS, MainMenuScene::VIDEO_ADDRESS,
                                                MainMenuScene::NEWS_ADDRESS, MainMenuScene::STUDIO_ADDRESS}));
}

TEST_F(MainMenuSceneTest, HoveringARowLowersThePictureByDepth) {
    OpenMainMenu();
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Hover(std::string(kColumn) + "Quit"));
    Seconds(0.5f);
    const auto& elements = Menu()->verticalAdjustableElements;
    ASSERT_EQ(elements.size(), 3u);
    for (size_t i = 0; i < elements.size(); ++i) {
        // The shift is -10 times the hovered row's index, 2 as checked below, scaled by (i + 1) /
        // 3. The three elements end at about -6.67, -13.33 and -20, so a later element moves
        // further.
        EXPECT_FLOAT_EQ(elements[i]->extraPos.y, -10.0f * 2.0f * static_cast<float>(i + 1) / 3.0f) << i;
    }
    EXPECT_EQ(Menu()->prevIndex, 2);
}

TEST_F(MainMenuSceneTest, ChoosingALanguageStartsTheRoadAgain) {
    OpenMainMenu();
    ASSERT_TRUE(Click(std::string(kColumn) + "Language"));
    velmora::LanguageChoiceMenu* list = Menu()->languageMenu.Get();
    ASSERT_TRUE(Within(2.0f, [&] { return Takes(list->menu.Get()); }));
    // English is the language already in use, so this also shows that picking the current one goes
    // through the loading scene again.
    ASSERT_TRUE(Click("Canvas/LanguageChoiceMenu/Panel/en"));
    host->Step(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), velmora::LoadingScene::SCENE_NAME);
    EXPECT_EQ(Profile::preliminaryLanguage, "en");
}

TEST_F(MainMenuSceneTest, QuitSavesAndEndsTheGame) {
    OpenMainMenu();
    ASSERT_TRUE(Click(std::string(kColumn) + "Quit"));
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // The quit request is there at once, but the file is written on the worker, so the test waits
    // before it looks for it.
    Profile::FinishSaving();
    EXPECT_TRUE(engine::Files::Exists(Profile::SAVE_FILE));
}

}  // namespace
