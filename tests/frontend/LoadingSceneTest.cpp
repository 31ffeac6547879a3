// The start-up road: the loading scene settles the language, waits for the main menu's load, the
// profile and a button, then fades into the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Image.h"
#include "frontend/LanguageChoiceMenu.h"
#include "frontend/LoadingScene.h"
#include "frontend/ProfileWait.h"
#include "ui/GamepadMultiRowMenu.h"
#include "frontend/mobile/ResolutionManager.h"
#include "frontend/platform/GooglePlayServices_Util.h"
#include "frontend/layout/LoadingSceneLayout.h"
#include "tests/frontend/FakeCloudGameClient.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using engine::ScriptedInput;
using velmora::LanguageChoiceMenu;
using velmora::LoadingScene;
using velmora::Profile;

// Adds short readers for the loading scene's state on top of the front-end fixture. They check for
// a missing scene or list first and then answer false or null, so they can be polled every frame,
// even after the main menu has replaced the loading scene.
class LoadingSceneTest : public frontendtest::FrontEndTest {
protected:
    // A failed ASSERT in a helper leaves only the helper, not the test that called it; the failure
    // is still recorded.
    void LoadLoadingScene() { ASSERT_TRUE(host->LoadScene(LoadingScene::SCENE_NAME)); }
    bool PanelShows() const { return Loading() && Loading()->IsAnyButtonPanelShowing(); }
    LanguageChoiceMenu* Languages() const { return Loading() ? Loading()->languageChoiceMenu.Get() : nullptr; }
    bool ListShows() const { return Languages() && Languages()->IsShowing(); }
    // A save file whose profile carries this language.
    void WriteSaveWithLanguage(const std::string& code) {
        // Both the preliminary language and the translation handler are set while the save bytes
        // are built. Afterwards the preliminary language is cleared, so that a scene loaded next
        // has to find the language in the file and not in this leftover static.
        Profile::preliminaryLanguage = code;
        Profile source;
        velmora::TranslationHandler::getInstance().SetLanguage(code);
        ASSERT_TRUE(engine::Files::WriteAtomic(Profile::SAVE_FILE, source.BuildSaveBytes()));
        Profile::preliminaryLanguage.clear();
        velmora::TranslationHandler::getInstance().SetLanguage("en");
    }
};

TEST_F(LoadingSceneTest, TheMainMenuAppearsOnlyAfterTheLoadTheProfileAndAButton) {
    LoadLoadingScene();
    EXPECT_FALSE(PanelShows());
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    // The panel shows only when the load is complete, so the bar has to be full by then.
    EXPECT_FLOAT_EQ(Loading()->progressBarFront->FillAmount(), 1.0f);
    // Without a press the menu never comes.
    Seconds(3.0f);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LoadingScene::SCENE_NAME);

    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    // MenuTakesInput asks for more than the menu's existence: the fade must have let go of the
    // input too, hence the longer limit of 4 s.
    ASSERT_TRUE(Within(4.0f, [this] { return MenuTakesInput(); }));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), velmora::MainMenuScene::SCENE_NAME);
}

TEST_F(LoadingSceneTest, APressBeforeThePanelDoesNotCountButAKeyStillHeldDoes) {
    LoadLoadingScene();
    // A tap in the very first frame, before the panel shows, is forgotten.
    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    // Time for a remembered tap to take effect, if there were one. The panel still standing and
    // buttonPressed still false show that it was dropped.
    Seconds(2.0f);
    EXPECT_TRUE(PanelShows());
    EXPECT_FALSE(Loading()->buttonPressed);

    // Held from before the panel showed, it counts as soon as the panel asks.
    host->LoadScene(LoadingScene::SCENE_NAME);
    // Pressed and not released until the menu is there, unlike TapKey above, so the button is
    // still down when the panel starts to ask.
    ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    ASSERT_TRUE(Within(4.0f, [this] { return Menu() != nullptr; }));
    ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
}

TEST_F(LoadingSceneTest, ThePanelWaitsForAProfileThatIsSetUpAfterTheLoad) {
    auto cloud = std::make_shared<velmora::testing::FakeCloudGameClient>();
    // The fake client keeps its answers back until Release() hands out one at a time, which lets
    // the test stop between the steps of the profile's set-up.
    cloud->holdAnswers = true;
    velmora::LoadingSceneLayout::cloudClient = cloud;
    LoadLoadingScene();
    // Longer than the 2 s in which the panel shows in the other tests, but well under the profile
    // wait's limit, so only the unanswered cloud can be holding the panel back.
    Seconds(3.0f);
    EXPECT_FALSE(PanelShows()) << "the profile still waits for the cloud's answers";
    ASSERT_NE(GameProfile(), nullptr);
    EXPECT_FALSE(GameProfile()->IsSetup());
    cloud->Release();  // sign-in
    cloud->Release();  // the slot opens
    cloud->Release();  // its bytes (an empty slot) are read
    // No frame is stepped after the third answer: the profile finishes its set-up inside that
    // call, and the panel follows within the next frames.
    ASSERT_TRUE(GameProfile()->IsSetup());
    ASSERT_TRUE(Within(1.0f, [this] { return PanelShows(); }));
}

TEST_F(LoadingSceneTest, AProfileThatNeverReportsSetUpStillReachesTheMenuWithTheSaveFile) {
    // A save file with a started game in slot 2, and a cloud that never answers.
    {
        // The inner block ends this profile's life before the scene creates its own, so the two
        // flags can reach the test only through the file.
        Profile source;
        source.startedFirstGame = true;
        source.sessions[2]->gameStarted = true;
        ASSERT_TRUE(engine::Files::WriteAtomic(Profile::SAVE_FILE, source.BuildSaveBytes()));
    }
    auto cloud = std::make_shared<velmora::testing::FakeCloudGameClient>();
    cloud->holdAnswers = true;
    velmora::LoadingSceneLayout::cloudClient = cloud;
    engine::LogCapture log;
    LoadLoadingScene();
    // Stops one second short of the limit, where the panel must still be missing; the 2 s window
    // after it covers the limit itself. With a limit of 10 s that means looking at 9 s and then up
    // to 11 s.
    Seconds(velmora::ProfileWait::LIMIT_SECONDS - 1.0f);
    EXPECT_FALSE(PanelShows());
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    EXPECT_TRUE(log.Contains("did not report set up within 10 s"));
    // The cloud has answered nothing at this point, yet the profile counts as set up and carries
    // the started game from the local file.
    EXPECT_TRUE(GameProfile()->IsSetup());
    EXPECT_TRUE(GameProfile()->startedFirstGame);
    EXPECT_TRUE(GameProfile()->sessions[2]->gameStarted);
    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Within(4.0f, [this] { return MenuTakesInput(); }));
}

TEST_F(LoadingSceneTest, AStoredLanguageLeadsStraightToTheFade) {
    WriteSaveWithLanguage("en");
    systemLanguage = "";  // would open the list if asked
    LoadLoadingScene();
    // Read directly after the load, before any frame: the stored language is already known when
    // the scene begins.
    EXPECT_EQ(Loading()->preselectedLanguage, "en");
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    ScriptedInput::TapKey(SDL_SCANCODE_RETURN);
    // Two frames are enough for the press to be noticed and the fade to start. The list must not
    // have opened in between, although the system query would have given no answer.
    host->Step(2);
    EXPECT_FALSE(ListShows());
    EXPECT_TRUE(Loading()->loadInProgress);
    ASSERT_TRUE(Within(3.0f, [this] { return Menu() != nullptr; }));
}

TEST_F(LoadingSceneTest, TheSystemLanguageIsTakenWhenNothingIsStored) {
    // With no stored language the query's answer is taken over as the preliminary language, and a
    // single press still leads to the menu without the list.
    systemLanguage = "de";
    LoadLoadingScene();
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Within(4.0f, [this] { return Menu() != nullptr; }));
    EXPECT_EQ(Profile::preliminaryLanguage, "de");
}

TEST_F(LoadingSceneTest, AFailingLanguageQueryFallsBackToEnglish) {
    systemLanguage = "";
    // Replaces the query itself, not the fixture's string of the same name. An exception is
    // treated differently from an empty answer: it is logged with its text and English is used,
    // while an empty answer opens the list, as in the next test.
    velmora::LoadingScene::systemLanguage = []() -> std::string { throw std::runtime_error("no locale service"); };
    engine::LogCapture log;
    LoadLoadingScene();
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Within(4.0f, [this] { return Menu() != nullptr; }));
    EXPECT_EQ(Profile::preliminaryLanguage, "en");
    EXPECT_TRUE(log.Contains("no locale service"));
}

TEST_F(LoadingSceneTest, WithoutAnyLanguageTheListAsksAndTheChoiceRestartsTheRoad) {
    systemLanguage = "";
    LoadLoadingScene();
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Within(1.0f, [this] { return ListShows(); }));
    Seconds(2.0f);
    EXPECT_EQ(Menu(), nullptr) << "no fade while the language is not settled";

    // The list shows before it accepts input, so the click waits for its menu to become
    // interactable.
    ASSERT_TRUE(Within(1.0f, [this] { return Languages()->menu->IsInteractable(); }));
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Click("Canvas/LanguageChoiceMenu/Panel/en"));
    host->Step(1);
    // The road starts over, in the chosen language, and asks no more.
    ASSERT_NE(Loading(), nullptr);
    // One frame after the click the loading scene is there again with its panel hidden, which
    // shows a fresh start and not a continued one.
    EXPECT_FALSE(PanelShows());
    EXPECT_EQ(Profile::preliminaryLanguage, "en");
    EXPECT_EQ(Loading()->preselectedLanguage, "en");
    Profile::FinishSaving();  // the file is written on the save's worker
    // A missing file is passed on as empty bytes, and the ASSERT below keeps the language from
    // being read out of an empty result.
    const Profile::ReadResult saved = Profile::ReadSaveBytes(engine::Files::ReadAll(Profile::SAVE_FILE).value_or(std::vector<uint8_t>{}));
    ASSERT_TRUE(saved.contents.has_value()) << "the choice is saved";
    EXPECT_EQ(saved.contents->language, "en");
    ASSERT_TRUE(Within(2.0f, [this] { return PanelShows(); }));
    ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Within(4.0f, [this] { return Menu() != nullptr; }));
    EXPECT_FALSE(ListShows());
}

TEST_F(LoadingSceneTest, TheStartUpPlacesThePersistentPlatformObjectsOnce) {
    LoadLoadingScene();
    host->Step(2);
    // The second load is the real check: the platform objects from the first one outlive the scene
    // change, so placing them again would make the counts 2.
    LoadLoadingScene();
    host->Step(2);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<velmora::GooglePlayServices_Util>().size(), 1u);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<velmora::ResolutionManager>().size(), 1u);
}

}  // namespace
