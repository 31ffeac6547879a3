// The octopus encounter on the real scene: its start (the screen to resume on, the docked ship,
// the rising octopus, the sky of the sea it was taken from), the dialogues of a first and a later
// meeting, the battle's scoring and its rules of input, the win and loss payouts with the
// octopus's moves, the pause key, and the road from the sea into the encounter and back.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "encounter/layout/EventSceneLayout.h"
#include "island/Docking.h"
#include "island/layout/DockingShipLayout.h"
#include "island/LocalMapScene.h"
#include "seamap/MapWindow.h"
#include "tests/encounter/EncounterSceneFixture.h"
#include "ui/PauseMenu.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/ParallaxBackground.h"
#include "ui/hud/InfoPanels.h"

namespace encountertest {
namespace {

using Score = OctoBattle::Score;
using velmora::TranslationHandler;

// Expected texts go through the same lookup by key as the game's, so the checks hold whatever
// wording the loaded translation has.
std::string T(const char* key) { return TranslationHandler::Translate(key); }

// ---------------------------------------------------------------- the rules

TEST(OctoBattleRulesTest, EachPlaceIsRightAndInPlaceRightButMisplacedOrWrong) {
    // One row: the secret, the attempt, then the expected counts in the order right place, wrong
    // place, not in the secret. For secret {0, 1, 2} and attempt {1, 3, 2} the 2 is in place, the
    // 1 belongs to the first place and the 3 is absent, which gives {1, 1, 1}.
    struct Case {
        std::array<int32_t, 3> secret;
        std::vector<int32_t> attempt;
        Score score;
    };
    const Case cases[] = {
        {{0, 1, 2}, {0, 1, 2}, {3, 0, 0}},
        {{0, 1, 2}, {2, 0, 1}, {0, 3, 0}},
        {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}},
        {{0, 1, 2}, {0, 1, 3}, {2, 0, 1}},
        {{0, 1, 2}, {3, 0, 1}, {0, 2, 1}},
        {{0, 1, 2}, {1, 3, 2}, {1, 1, 1}},
        {{3, 1, 0}, {0, 3, 2}, {0, 2, 1}},
        {{2, 3, 1}, {3, 2, 0}, {0, 2, 1}},
    };
    // Both sequences go into the trace because the failing expectations themselves would print
    // only bare counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.secret) + " against " + ::testing::PrintToString(c.attempt));
        const Score got = OctoBattle::ScoreAttempt(c.secret, c.attempt);
        EXPECT_EQ(got.correctNotePositions, c.score.correctNotePositions);
        EXPECT_EQ(got.wrongPosition, c.score.wrongPosition);
        EXPECT_EQ(got.wrongNote, c.score.wrongNote);
    }
}

// Only one of the four notes lies outside any secret, and an attempt can't repeat a note, so at
// most one of its three notes can be wrong. This runs all 24 * 24 pairs to hold the scoring to
// that.
TEST(OctoBattleRulesTest, EveryAttemptOfThreeDistinctNotesHoldsAtLeastTwoOfTheSecret) {
    // Every secret and every attempt: three distinct notes out of four, in order.
    std::vector<std::array<int32_t, 3>> all;
    for (int32_t a = 0; a < 4; ++a)
        for (int32_t b = 0; b < 4; ++b)
            for (int32_t c = 0; c < 4; ++c)
                if (a != b && b != c && a != c) all.push_back({a, b, c});
    // 4 * 3 * 2 orderings. Without this check a mistake in the filter above could leave the loops
    // below with little or nothing to compare.
    ASSERT_EQ(all.size(), 24u);
    for (const auto& secret : all) {
        for (const auto& attempt : all) {
            const Score s = OctoBattle::ScoreAttempt(secret, {attempt.begin(), attempt.end()});
            // The three counts split the attempt: each note falls under exactly one of them, so
            // they add up to its length.
            EXPECT_EQ(s.correctNotePositions + s.wrongPosition + s.wrongNote, 3);
            EXPECT_LE(s.wrongNote, 1);
            // Checked in both directions: three notes in place means the sequences are equal, and
            // equal sequences give three in place.
            EXPECT_EQ(s.correctNotePositions == 3, secret == attempt);
        }
    }
}

TEST(OctoBattleRulesTest, ALossTakesATenthButNeverRaisesGold) {
    // The tenth is rounded down, so 1234 gives 123 and 9 gives 0. Debts must give 0: a plain
    // division of -1234 by 10 is -123, and taking that away would add gold. The last pair lies
    // close to the int32_t limit, where scaling the amount up before dividing would overflow.
    const std::pair<int32_t, int32_t> cases[] = {
        {1234, 123}, {10, 1}, {9, 0}, {1, 0}, {0, 0}, {-1, 0}, {-1234, 0}, {2000000000, 200000000}};
    for (const auto& [gold, taken] : cases) EXPECT_EQ(EventScene::LossPenalty(gold), taken) << gold;
}

// ---------------------------------------------------------------- the scene's start

TEST_F(EncounterSceneTest, TheSceneRecordsItselfDocksTheShipAndTheOctopusRises) {
    // Set to another screen first, so that finding EVENT after the load shows the scene wrote it.
    session->currentScreen = GameSession::NAVIGATION;
    Load();
    EXPECT_EQ(session->currentScreen, GameSession::EVENT) << "a game saved now continues here";
    ASSERT_NE(scene->dockingShip, nullptr);
    EXPECT_TRUE(scene->dockingShip->IsDocked());
    EXPECT_EQ(scene->dockingShip->GetTransform()->Position().y, velmora::DockingShipLayout::WATER_LINE);

    engine::Transform* octopus = scene->octopus->GetTransform();
    const float screen = static_cast<float>(engine::Screen::Height());
    ASSERT_GT(screen, 0.f);
    // The bound asks for more than half a screen below the resting place, so a rise that has
    // already begun while loading still passes.
    EXPECT_LT(octopus->Position().y, velmora::EventSceneLayout::OCTOPUS_AT.y - screen / 2.f) << "a screen below the water";
    EXPECT_FLOAT_EQ(octopus->Position().x, velmora::EventSceneLayout::OCTOPUS_AT.x + velmora::Octopus::APPEAR_SHIFT_X);
    // The extra 0.2 s lets the rise finish, since the next check wants the exact resting height.
    Seconds(velmora::Octopus::APPEAR_TIME + 0.2f);
    EXPECT_FLOAT_EQ(octopus->Position().y, velmora::EventSceneLayout::OCTOPUS_AT.y);
    EXPECT_TRUE(saves.saves.empty()) << "the encounter saves nothing itself";
}

TEST_F(EncounterSceneTest, TheSkyIsThatOfTheSeaTheShipWasTakenFrom) {
    using velmora::GameMap;
    // The zone test is a plain function pointer and the sky a pointer to a member of EventScene,
    // so one loop can serve every zone and read the sprite from whichever scene was loaded last.
    struct Case {
        const char* zone;
        bool (*test)(int32_t);
        engine::Color clear;
        engine::SpritePtr EventScene::*sky;
    };
    const Case cases[] = {
        {"red", &GameMap::TileIsRedZone, engine::Color::FromBytes(72, 153, 172), &EventScene::redZoneBackground},
        {"yellow", &GameMap::TileIsYellowZone, engine::Color::FromBytes(223, 160, 147), &EventScene::yellowZoneBackground},
        {"light blue", &GameMap::TileIsLightblueZone, engine::Color::FromBytes(128, 158, 162),
         &EventScene::lightblueZoneBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto cell = CellWhere(c.test);
        ASSERT_TRUE(cell.has_value()) << "the generated map has a cell of every zone";
        // The position has to be set before Load, because the scene takes its sky from the ship's
        // cell when it starts.
        Ship().mapPosition = *cell;
        Load();
        EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), c.clear);
        // If the sprite were missing, the comparison below could pass with null on both sides.
        ASSERT_NE(scene->*c.sky, nullptr);
        EXPECT_EQ(scene->staticBackground->GetSprite(), scene->*c.sky);
        EXPECT_TRUE(scene->giantCloudLayers->IsActiveSelf()) << "the zone's clouds are shown";
    }
    // Open sea of no zone keeps the plain sky and hides the zone clouds.
    const auto plain = CellWhere([](int32_t zone) {
        // Built from the same three zone tests as the table, so this cell can't belong to any of
        // the cases above.
        return !GameMap::TileIsRedZone(zone) && !GameMap::TileIsYellowZone(zone) && !GameMap::TileIsLightblueZone(zone);
    });
    ASSERT_TRUE(plain.has_value());
    Ship().mapPosition = *plain;
    Load();
    // The case before this one left the clouds shown, but each Load brings a new scene, so nothing
    // of that may carry over.
    EXPECT_FALSE(scene->giantCloudLayers->IsActiveSelf());
    EXPECT_NE(scene->staticBackground->GetSprite(), scene->yellowZoneBackground);
}

TEST_F(EncounterSceneTest, TheZoneBandsReachAcrossTheViewAndTheCloudsSitAtItsBottom) {
    using velmora::GameMap;
    using velmora::ParallaxBackground;
    struct Case {
        const char* zone;
        bool (*test)(int32_t);
        // Despite its name, this says whether the zone lays out its background rows anew; no
        // colour is checked through it.
        bool tintsBackgrounds;
    };
    const Case cases[] = {
        {"red", &GameMap::TileIsRedZone, false},
        {"yellow", &GameMap::TileIsYellowZone, true},
        {"light blue", &GameMap::TileIsLightblueZone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto cell = CellWhere(c.test);
        ASSERT_TRUE(cell.has_value());
        Ship().mapPosition = *cell;
        Load();
        engine::Camera* camera = engine::Camera::Main();
        const float w = static_cast<float>(camera->ViewportSize().width);
        const float h = camera->EffectiveOrthographicSize();
        // Bands run from one full viewport width left of the middle to 250 units past the same
        // distance on the right. For a viewport 800 wide that is from -800 to 1050.
        const float right = w + 250.0f;

        // Every storm band hangs just above the group, which stands at the bottom of the view.
        const float bottom = scene->giantCloudLayers->GetTransform()->Position().y;
        size_t clouds = 0;
        for (engine::Transform* child : scene->giantCloudLayers->GetTransform()->Children()) {
            auto* band = child->GetGameObject()->GetComponent<ParallaxBackground>();
            // The group may also have children that are not bands. They are skipped, and the count
            // below makes sure that some bands were really checked.
            if (!band) continue;
            ++clouds;
            // Both corners have the same height, so a storm band is a line across the view and not
            // an area.
            EXPECT_EQ(band->topLeft, (engine::Vector2{-w, bottom + 5.0f}));
            EXPECT_EQ(band->bottomRight, (engine::Vector2{right, bottom + 5.0f}));
        }
        EXPECT_GT(clouds, 0u);

        // The yellow and light-blue seas lay the rows out that are not clouds; the cloud rows
        // and every row of the red sea stay as they were.
        ASSERT_GT(scene->backgrounds.size(), 1u);
        // The index matters here: NON_CLOUD_LAYERS lists rows by their place in this list, so
        // reordering the backgrounds changes which of them are laid out.
        for (size_t i = 0; i < scene->backgrounds.size(); ++i) {
            SCOPED_TRACE(i);
            const ParallaxBackground* row = scene->backgrounds[i];
            const bool listed = std::find(velmora::LocalMapScene::NON_CLOUD_LAYERS.begin(),
                                          velmora::LocalMapScene::NON_CLOUD_LAYERS.end(),
                                          static_cast<int32_t>(i)) != velmora::LocalMapScene::NON_CLOUD_LAYERS.end();
            if (c.tintsBackgrounds && listed) {
                // Unlike the storm bands, these rows cover a height, from 5 units above the
                // camera's half height down to 2.
                EXPECT_EQ(row->topLeft, (engine::Vector2{-w, h + 5.0f}));
                EXPECT_EQ(row->bottomRight, (engine::Vector2{right, 2.0f}));
            } else {
                // Laying a row out would set toX, so a zero there shows that the row was not
                // touched.
                EXPECT_EQ(row->toX, 0.0f) << "a row left alone is never laid out";
            }
        }
    }
}

// ---------------------------------------------------------------- dialogues

TEST_F(EncounterSceneTest, AFirstMeetingTalksTwiceAndALaterOneOnce) {
    // The flag decides which dialogue is used, so the test is worth something only if the session
    // starts without it.
    ASSERT_FALSE(session->hasFlag(EventScene::MET_FLAG));
    Load();
    EXPECT_EQ(NextDialog(), T("octopus_intro_firstmeet"));
    EXPECT_EQ(Dialog()->header->Text(), T("octopus_header"));
    EXPECT_EQ(DialogButton(), T("do_i_know_you"));
    // Read while the first box is still open, so the flag can't depend on the player finishing the
    // talk.
    EXPECT_TRUE(session->hasFlag(EventScene::MET_FLAG)) << "written as soon as they meet";
    // The battle stays inactive behind the boxes, which keeps notes from being played during the
    // talk.
    EXPECT_FALSE(battle->GetGameObject()->IsActiveSelf());
    CloseDialog();
    EXPECT_EQ(NextDialog(), T("octopus_intro_firstmeet_2"));
    EXPECT_EQ(DialogButton(), T("bring_it_on"));
    CloseDialog();
    ASSERT_TRUE(host->StepUntil([this] { return BattleListening(); }, 60));
    EXPECT_FALSE(DialogOpen());

    // The next capture: the octopus knows the captain.
    Load();
    // The session outlives the reload, so the flag written during the first visit now selects the
    // shorter greeting.
    EXPECT_EQ(NextDialog(), T("octopus_intro_next"));
    EXPECT_EQ(DialogButton(), T("bring_it_on"));
    CloseDialog();
    EXPECT_TRUE(host->StepUntil([this] { return BattleListening(); }, 60)) << "one box, then the battle";
}

// ---------------------------------------------------------------- the battle

TEST_F(EncounterSceneTest, EachAttemptIsLoggedAsItsNotesAndItsCounts) {
    // With the flag already set the octopus has a single box to say before the battle, which is
    // the shorter way there. The other battle tests start in the same way.
    session->AddFlag(EventScene::MET_FLAG);
    Load();
    ToTheBattle();
    const std::vector<int32_t> secret = Secret();
    std::vector<int32_t> sorted = secret;
    std::sort(sorted.begin(), sorted.end());
    // Equal notes stand side by side once sorted, so finding no equal neighbours proves that all
    // three differ. A copy is sorted because the order of the secret is needed below.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "three distinct notes";
    for (int32_t note : secret) {
        EXPECT_GE(note, 0);
        EXPECT_LT(note, 4);
    }

    // The secret's first two notes swapped, then the note that is not in it.
    int32_t outside = 0;
    while (std::find(secret.begin(), secret.end(), outside) != secret.end()) ++outside;
    // With secret {2, 0, 3} the note outside is 1, and the attempts are {0, 2, 3} and {2, 0, 1}.
    // The first has one note in place and two misplaced, the second has two in place and one
    // wrong. Neither wins, so both stay in the log.
    const std::vector<std::vector<int32_t>> attempts = {{secret[1], secret[0], secret[2]},
                                                         {secret[0], secret[1], outside}};
    const Score expected[] = {{1, 2, 0}, {2, 0, 1}};
    for (size_t a = 0; a < attempts.size(); ++a) {
        Attempt(attempts[a]);
        // The counts are ready as soon as the third note is in, while the battle is still in
        // CHECKING_INPUT; the outcome follows later.
        EXPECT_EQ(battle->status, OctoBattle::Status::CHECKING_INPUT);
        EXPECT_EQ(battle->correctNotePositions, expected[a].correctNotePositions);
        EXPECT_EQ(battle->wrongPosition, expected[a].wrongPosition);
        EXPECT_EQ(battle->wrongNote, expected[a].wrongNote);
    }
    // The second miss has to be settled before the log is read, so this waits until the battle
    // takes notes again.
    ASSERT_TRUE(host->StepUntil([this] { return BattleListening(); }, 200));

    // The log: three notes and one result per row, row by row down the log.
    std::vector<engine::RectTransform*> notes;
    std::vector<velmora::MusicResultDisplay*> results;
    for (engine::Transform* child : battle->historyLog->Children()) {
        if (!child->GetGameObject()->IsActiveSelf()) continue;
        // Notes and results are children of the same log and are told apart only by this
        // component. Their order among the children is kept, and the position checks below rely on
        // it.
        if (auto* result = child->GetGameObject()->GetComponent<velmora::MusicResultDisplay>()) {
            results.push_back(result);
        } else {
            notes.push_back(dynamic_cast<engine::RectTransform*>(child));
        }
    }
    // Two attempts of three notes each, with one result for each attempt.
    ASSERT_EQ(notes.size(), 6u);
    ASSERT_EQ(results.size(), 2u);
    for (size_t i = 0; i < notes.size(); ++i) {
        // The remainder gives the column and the quotient the row. Note 4 is the second note of
        // the second attempt, so it stands one step right of BASE_X and one step below BASE_Y.
        const float x = OctoBattle::BASE_X + OctoBattle::NOTE_X_DISTANCE * static_cast<float>(i % 3);
        const float y = OctoBattle::BASE_Y - OctoBattle::NOTE_Y_DISTANCE * static_cast<float>(i / 3);
        EXPECT_EQ(notes[i]->AnchoredPosition(), (engine::Vector2{x, y})) << i;
        const int32_t note = attempts[i / 3][i % 3];
        // The note's number is also its index in noteOutlines, so the picture must match the note
        // that was played at that place.
        EXPECT_EQ(notes[i]->GetGameObject()->GetComponent<engine::Image>()->GetSprite(), battle->noteOutlines[static_cast<size_t>(note)]);
    }
    for (size_t a = 0; a < results.size(); ++a) {
        EXPECT_EQ(results[a]->goodPos->Text(), std::to_string(expected[a].correctNotePositions));
        EXPECT_EQ(results[a]->wrongPos->Text(), std::to_string(expected[a].wrongPosition));
        EXPECT_EQ(results[a]->wrongNote->Text(), std::to_string(expected[a].wrongNote));
        // Results stand in a fixed column at 155, on the same height as the notes of their
        // attempt.
        EXPECT_EQ(dynamic_cast<engine::RectTransform*>(results[a]->GetTransform())->AnchoredPosition(),
                  (engine::Vector2{155.f, OctoBattle::BASE_Y - OctoBattle::NOTE_Y_DISTANCE * static_cast<float>(a)}));
    }
}

TEST_F(EncounterSceneTest, ANoteAlreadyInTheAttemptNeitherSoundsNorShows) {
    session->AddFlag(EventScene::MET_FLAG);
    Load();
    ToTheBattle();
    engine::NullAudioDevice* device = engine::AudioSystem::GetNullDevice();
    ASSERT_NE(device, nullptr);
    // A played note appears in the device's events under the name of its note object, so that name
    // is what gets counted.
    const std::string first = battle->notes[static_cast<size_t>(battle->sequence[0])]->Name();
    // Counts every time this clip has been played since the device began recording; the checks
    // therefore compare with the count taken before the first press.
    const auto played = [&] {
        int n = 0;
        for (const auto& e : device->Events()) n += e.type == engine::AudioEvent::Type::Play && e.clip == first;
        return n;
    };
    const int before = played();
    const size_t logged = battle->historyLog->Children().size();
    // One note only, so the attempt stays unfinished and no scoring gets in the way.
    Attempt({battle->sequence[0]});
    EXPECT_EQ(played(), before + 1);
    Attempt({battle->sequence[0]});
    EXPECT_EQ(played(), before + 1) << "the second press is silent";
    EXPECT_EQ(battle->playerSequence, (std::vector<int32_t>{battle->sequence[0]}));
    EXPECT_EQ(battle->historyLog->Children().size(), logged + 1) << "and shows nothing";
    // Had the repeated note been counted, the attempt would have moved on towards its third note.
    // One accepted note of three leaves the battle reading.
    EXPECT_EQ(battle->status, OctoBattle::Status::READING_INPUT);
}

TEST_F(EncounterSceneTest, NotesCanBePlayedWithKeysAndAPad) {
    session->AddFlag(EventScene::MET_FLAG);
    Load();
    ToTheBattle();
    // One frame before the first key, so that the press falls in a frame of its own.
    host->Step(1);
    // The cursor starts on the first note; the arrows move it and Return plays it.
    for (SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN}) {
        engine::ScriptedInput::PressKey(key);
        // The key is held for one frame and released for the next ones, so that each press counts
        // as a new one.
        host->Step(1);
        engine::ScriptedInput::ReleaseKey(key);
        host->Step(2);
    }
    // The pad goes on from where the keys left the cursor. The arrow moved it from 0 to 1 and
    // Return played 1; the pad then moves it to 2 and A plays 2, which gives {1, 2}.
    const int pad = engine::ScriptedInput::ConnectJoystick();
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A}) {
        engine::ScriptedInput::PressJoystickButton(pad, button);
        host->Step(1);
        engine::ScriptedInput::ReleaseJoystickButton(pad, button);
        host->Step(1);
    }
    engine::ScriptedInput::DisconnectJoystick(pad);
    EXPECT_EQ(battle->playerSequence, (std::vector<int32_t>{1, 2}));
}

TEST_F(EncounterSceneTest, APerfectFirstAttemptReplaysTheMelodyThriceAndWinsFiveHundred) {
    session->AddFlag(EventScene::MET_FLAG);
    SetGold(700);
    Load();
    ToTheBattle();
    engine::NullAudioDevice* device = engine::AudioSystem::GetNullDevice();
    // The device keeps earlier events too, so the place where the list ends now is remembered and
    // only what follows is looked at.
    const size_t heardBefore = device->Events().size();
    const std::vector<int32_t> secret = Secret();
    Attempt(secret);
    // The score is known at once, although the outcome has to wait for the melody.
    EXPECT_EQ(battle->correctNotePositions, 3);
    // About 4.1 s of melody and 1.5 s more: no outcome before then.
    Seconds(5.0f);
    // The attempt is counted when its outcome is reached and not when it is scored. After 5.0 s of
    // about 5.6 s it must still be uncounted.
    EXPECT_EQ(battle->attemptCounter, 0);
    EXPECT_FALSE(DialogOpen());
    ASSERT_TRUE(host->StepUntil([this] { return DialogOpen(); }, 40));
    EXPECT_EQ(battle->attemptCounter, 1);
    EXPECT_FALSE(battle->GetGameObject()->IsActiveSelf()) << "the battle is over";

    // The notes heard: the attempt, then the melody three times.
    std::vector<int32_t> heard;
    const auto& events = device->Events();
    for (size_t e = heardBefore; e < events.size(); ++e) {
        // The list holds other kinds of event and other clips as well. Only plays whose clip
        // carries the name of one of the four notes are turned back into note numbers.
        if (events[e].type != engine::AudioEvent::Type::Play) continue;
        for (int32_t n = 0; n < 4; ++n)
            if (battle->notes[static_cast<size_t>(n)] && events[e].clip == battle->notes[static_cast<size_t>(n)]->Name())
                heard.push_back(n);
    }
    std::vector<int32_t> expected;
    // Four rounds of the secret: one from the player's own attempt and three from the replay,
    // twelve notes in all.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), secret.begin(), secret.end());
    EXPECT_EQ(heard, expected);

    EXPECT_EQ(NextDialog(), T("octo_lost"));
    EXPECT_EQ(DialogButton(), T("button_i_win"));
    EXPECT_TRUE(scene->octopus->defeatedEyes->IsActiveSelf());
    EXPECT_EQ(Gold(), 700) << "paid when the box closes";
    CloseDialog();
    // 700 and the prize of 500.
    EXPECT_EQ(Gold(), 1200);
    // The beaten octopus sinks half a screen before the sea comes back.
    engine::Transform* octopus = scene->octopus->GetTransform();
    const float risen = octopus->Position().y;
    // A whole-number division, so an odd screen height loses its last half unit. The 0.01 in the
    // wait below allows for rounding in the movement.
    const float halfScreen = static_cast<float>(engine::Screen::Height() / 2);
    ASSERT_TRUE(host->StepUntil([&] { return octopus->Position().y <= risen - halfScreen + 0.01f; }, 60));
    // Shows the order: the sinking has to be complete while the encounter scene is still there.
    EXPECT_FALSE(AtSea());
    ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 60));
    // Read again after the change of scene, in case the way out pays a second time.
    EXPECT_EQ(Gold(), 1200) << "paid once";
    EXPECT_EQ(session->currentScreen, GameSession::NAVIGATION) << "the sea records itself";
}

TEST_F(EncounterSceneTest, FourMissesBringFourAttacksAndTheFifthLosesATenth) {
    session->AddFlag(EventScene::MET_FLAG);
    SetGold(1234);
    Load();
    ToTheBattle();
    velmora::Octopus* octopus = scene->octopus;
    // The first three misses bring the three attacks in turn and the fourth starts again with the
    // first.
    const std::array<velmora::BasicAnimation*, 4> attacks = {octopus->attack1, octopus->attack2, octopus->attack3,
                                                             octopus->attack1};
    for (int32_t miss = 0; miss < 4; ++miss) {
        SCOPED_TRACE(miss);
        Attempt(Miss());
        // The attack starts some frames after the miss, so this waits for the octopus to leave its
        // default animation before asking which one is playing.
        ASSERT_TRUE(host->StepUntil([&] { return octopus->Playing() != octopus->defaultAnimation; }, 60));
        EXPECT_EQ(octopus->Playing(), attacks[static_cast<size_t>(miss)]);
        EXPECT_EQ(battle->attemptCounter, miss + 1);
        EXPECT_EQ(battle->status, OctoBattle::Status::CHECKING_INPUT) << "no notes while the octopus strikes";
        // Listening again and being back in the default animation belong together: the next
        // attempt may begin only when the strike is over.
        ASSERT_TRUE(host->StepUntil([this] { return BattleListening(); }, 60));
        EXPECT_EQ(octopus->Playing(), octopus->defaultAnimation);
    }
    Attempt(Miss());
    EXPECT_EQ(NextDialog(), T("octo_won"));
    EXPECT_EQ(DialogButton(), T("button_oh_no"));
    // Each miss adds one to the counter, so the fifth brings it to MAX_ATTEMPTS and ends the
    // battle.
    EXPECT_EQ(battle->attemptCounter, OctoBattle::MAX_ATTEMPTS);
    EXPECT_EQ(octopus->Playing(), octopus->defaultAnimation) << "the fifth miss brings no attack";
    EXPECT_EQ(Gold(), 1234);
    CloseDialog();
    // A tenth of 1234 is 123, which leaves 1111. As with the prize, nothing is taken before the
    // box is closed.
    EXPECT_EQ(Gold(), 1111);
    EXPECT_EQ(octopus->Playing(), octopus->dab);
    // It dabs, then swims off to the right while the screen fades.
    engine::Transform* swimmer = octopus->GetTransform();
    const float x = swimmer->Position().x;
    // The swim has to show while the encounter is still on screen, so it is waited for first and
    // the sea only after it.
    ASSERT_TRUE(host->StepUntil([&] { return swimmer->Position().x > x + 50.f; }, 40));
    EXPECT_FALSE(AtSea());
    ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 40)) << "the fade to the sea takes 2.5 s";
    EXPECT_EQ(Gold(), 1111);
}

TEST_F(EncounterSceneTest, ALossWithLittleOrNoGoldTakesNothingAndNeverRaisesIt) {
    session->AddFlag(EventScene::MET_FLAG);
    // Each pair is the gold before and after. 9 is too little for a tenth, debts stay as they are,
    // and 20 shows that the penalty does apply to a small purse.
    const std::pair<int32_t, int32_t> cases[] = {{9, 9}, {0, 0}, {-57, -57}, {-1234, -1234}, {20, 18}};
    for (const auto& [gold, after] : cases) {
        SCOPED_TRACE(gold);
        SetGold(gold);
        Load();
        ToTheBattle();
        // The fifth attempt: its miss ends the battle.
        battle->attemptCounter = OctoBattle::MAX_ATTEMPTS - 1;
        // With the counter set to one below the limit, a single miss reaches it and the four
        // attacks are left out.
        Attempt(Miss());
        EXPECT_EQ(NextDialog(), T("octo_won"));
        CloseDialog();
        EXPECT_EQ(Gold(), after);
        // The road back has to finish before the next round sets the gold and loads again, or the
        // old change of scene would run into the new one.
        ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 80));
        EXPECT_EQ(Gold(), after);
    }
}

TEST_F(EncounterSceneTest, ThePauseKeyStopsTheBattleAndContinuesIt) {
    session->AddFlag(EventScene::MET_FLAG);
    Load();
    ToTheBattle();
    // The miss leaves an outcome pending, which is what the pause has to hold back.
    Attempt(Miss());
    engine::ScriptedInput::TapKey(SDL_SCANCODE_P);
    host->Step(2);
    auto* pause = engine::SceneManager::FindObjectOfType<velmora::PauseMenu>();
    ASSERT_NE(pause, nullptr) << "the pause menu opened over the note panel";
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    // Frames still run here, but with a time scale of zero no game time passes for the battle's
    // waits.
    Seconds(5.f);
    EXPECT_EQ(battle->attemptCounter, 0) << "no outcome while paused";
    pause->Continue();
    ASSERT_TRUE(host->StepUntil([this] { return BattleListening(); }, 120));
    // The held outcome arrives after the pause, and exactly once.
    EXPECT_EQ(battle->attemptCounter, 1);
}

TEST_F(EncounterSceneTest, TheChallengeRunningOutAtSeaCarriesTheShipIntoTheEncounterAndBack) {
    session->AddFlag(EventScene::MET_FLAG);
    SetGold(300);
    // Set before the sea loads and kept short, so that a brief voyage is enough to use it up.
    session->nextOctoEncounter = 0.5f;
    ASSERT_TRUE(host->LoadScene("NavigationScene"));
    host->Step(5);
    auto* window = host->FindObject<velmora::MapWindow>();
    ASSERT_NE(window, nullptr);
    // Under way toward the middle of the map, where the octopus takes it.
    const engine::Vector2 from = window->ShipPosition();
    // Half the map's width and height, in the same units as the ship's position on the map window.
    const engine::Vector2 middle{static_cast<float>(Map().GetMapW()) / 2.f, static_cast<float>(Map().GetMapH()) / 2.f};
    const engine::Vector2 toward = middle - from;
    const float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
    // The next line divides by this length, so a ship already in the middle would have no
    // direction to sail in.
    ASSERT_GT(length, 1.f);
    // The offset is cut to a length of 300 while keeping its direction. If the middle lies (600,
    // 800) away, the length is 1000 and the ship is sent (180, 240) from where it is.
    window->MoveTowardsWithRouteDrawn(from + toward * (300.f / length));
    // The encounter announces itself through its static instance, since here the game opens the
    // scene and not the test.
    ASSERT_TRUE(host->StepUntil([] { return EventScene::instance != nullptr; }, 200)) << "carried off";
    // The fixture's pointers are filled in by hand because Load was not used; the helpers below
    // work on them.
    scene = EventScene::instance;
    battle = scene->octoBattle;
    EXPECT_EQ(session->currentScreen, GameSession::EVENT);
    EXPECT_LT(session->nextOctoEncounter, 0.f) << "the challenge is spent";

    ToTheBattle();
    battle->attemptCounter = OctoBattle::MAX_ATTEMPTS - 1;
    Attempt(Miss());
    EXPECT_EQ(NextDialog(), T("octo_won"));
    CloseDialog();
    // 300 less a tenth, so the penalty is the same for an encounter reached from the sea.
    EXPECT_EQ(Gold(), 270);
    ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 80));
    EXPECT_EQ(session->currentScreen, GameSession::NAVIGATION);
}

}  // namespace
}  // namespace encountertest
