/*
 * Surrounds a playthrough with a clean process state and gives its steps ways to read the front
 * end and the session. `GameWorld` resets the profile, language and services that outlive a single
 * test, and the fixture builds it first and drops it last. The `FrontEnd` queries tell whether a
 * given menu would react to input now, so a step can wait for it before pressing anything.
 * `SessionBytes` and `FirstDifference` work as a pair to compare two sessions by their saved form.
 */
#include "tests/playthrough/PlaythroughFixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "core/GameServiceWrapper.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "engine/io/BinaryWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "frontend/GameScenes.h"
#include "frontend/GraphicSettingsMenu.h"
#include "frontend/LoadingScene.h"
#include "frontend/MainMenuScene.h"
#include "frontend/ModeSetupMenu.h"
#include "frontend/SandboxSetupMenu.h"
#include "frontend/SessionChoiceMenu.h"
#include "frontend/layout/LoadingSceneLayout.h"
#include "island/LocalMapScene.h"
#include "tests/frontend/FrontEndFixture.h"
#include "island/ResourceGatheringSceneControls.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/UiSounds.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/goals/Wincondition.h"

namespace playthrough {

namespace {

// Each of these four goes through the one before and gives nullptr when a link is absent, so the
// queries below answer false outside the main menu scene.
velmora::MainMenuScene* Menu() { return velmora::MainMenuScene::instance(); }
velmora::SessionChoiceMenu* Slots() { return Menu() ? Menu()->sessionChoice.Get() : nullptr; }
velmora::ModeSetupMenu* Mode() { return Slots() ? Slots()->modeSelectionMenu.Get() : nullptr; }
velmora::SandboxSetupMenu* Sandbox() { return Mode() ? Mode()->sandboxMenu.Get() : nullptr; }

bool Takes(velmora::GamepadMultiRowMenu* grid) {
    velmora::MenuManager* manager = velmora::MenuManager::currentManager();
    // Being the manager's current menu is not enough; the grid must be interactable as well.
    return grid && manager && manager->getCurrentMenu() == grid && grid->IsInteractable();
}

}  // namespace

// ---- the world around a road ----

GameWorld::GameWorld() {
    EmptyDataFolder();
    velmora::Profile::DestroyInstance();
    velmora::Profile::preliminaryLanguage.clear();
    // Captions are found by their text, so the language is fixed and not taken from the machine.
    velmora::TranslationHandler::getInstance().SetLanguage("en");
    velmora::LoadingScene::systemLanguage = [] { return std::string("en"); };
    velmora::GraphicSettingsMenu::screenControl = std::make_shared<frontendtest::RecordingScreen>();
    // The links of the main menu open nothing on a test machine.
    engine::UrlOpener::SetSpawner([](const std::vector<std::string>&) { return true; });
    velmora::UiSounds::Clear();
}

GameWorld::~GameWorld() {
    velmora::ActiveSession::Set(nullptr);
    frontendtest::ResetStartUpServices();
}

void GameWorld::EmptyDataFolder() { frontendtest::EmptyGameDataFolder(); }

void GameWorld::ThrowProfileAway() {
    // The order matters: a save still running is finished first, then the active session is
    // cleared, because the profile owns the sessions and destroying it would leave that pointer
    // dangling.
    velmora::Profile::FinishSaving();
    velmora::ActiveSession::Set(nullptr);
    velmora::Profile::DestroyInstance();
}

// ---- reading the front end ----

bool FrontEnd::AnyButtonPanelShowing() {
    auto* loading = engine::SceneManager::FindObjectOfType<velmora::LoadingScene>(true);
    return loading && loading->IsAnyButtonPanelShowing();
}
bool FrontEnd::MainMenuTakesInput() { return Menu() && Menu()->IsAcceptingInput(); }
bool FrontEnd::SlotsTakeInput() { return Slots() && Takes(Slots()->profileSelectionMenu.Get()); }
bool FrontEnd::ModeSetupTakesInput() { return Mode() && Takes(Mode()->menu.Get()); }
bool FrontEnd::SandboxSetupTakesInput() { return Sandbox() && Takes(Sandbox()->menu.Get()); }
bool FrontEnd::DialogTakesInput() {
    velmora::ModalMenu* dialog = velmora::ModalMenu::currentMenu();
    return dialog && dialog->GetGameObject()->IsActiveInHierarchy() && dialog->IsAvailable();
}

// ---- reading the session ----

std::vector<uint8_t> SessionBytes(const velmora::GameSession& session) {
    // Uses the session's own `Save`, so the comparison covers exactly what that writes and nothing
    // else.
    engine::BinaryWriter writer;
    session.Save(writer);
    return writer.Bytes();
}

namespace {

// Little-endian, lowest byte first: 2C 01 00 00 reads as 300. The caller must make sure that four
// bytes are left at `at`.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | bytes[at + static_cast<size_t>(k)];
    return static_cast<int32_t>(v);
}

// The length of a container entry (7-bit length-prefixed key, int32 amount) at `at`; 0 when the
// bytes there cannot be one.
size_t EntryLength(const std::vector<uint8_t>& bytes, size_t at) {
    size_t length = 0;
    int shift = 0;
    size_t i = at;
    // Seven bits a byte, low group first, with the top bit meaning that more follow: 90 01 is 16 +
    // 128 = 144. The shift limit allows at most five prefix bytes. For the key "res_wood" the
    // entry is 1 + 8 + 4 = 13 bytes long.
    while (i < bytes.size() && shift < 35) {
        const uint8_t b = bytes[i++];
        length |= static_cast<size_t>(b & 0x7f) << shift;
        shift += 7;
        if (!(b & 0x80)) {
            const size_t end = i + length + 4;
            return end <= bytes.size() ? end - at : 0;
        }
    }
    return 0;
}

}  // namespace

// Walks both buffers with a cursor each, since they drift apart once padding is skipped. The
// arguments are not interchangeable: only `read` may have the extra empty slots.
std::string FirstDifference(const std::vector<uint8_t>& left, const std::vector<uint8_t>& read) {
    size_t a = 0;
    size_t b = 0;
    while (a < left.size() && b < read.size()) {
        if (left[a] == read[b]) {
            ++a;
            ++b;
            continue;
        }
        // A container read back lists its empty slots up to its capacity: the same goods, more
        // empty entries. At a mismatched slot count, the same entries must follow on both sides
        // and only empty ones (an empty key and 0) after them in what was read.
        bool padded = false;
        // The mismatch may lie in any of the count's four bytes, so the count is tried as starting
        // up to three bytes back. Counts 2 and 258 share their first byte and differ in the
        // second, which is found at `back` 1. Checking `back` against `a` is enough, because `b`
        // is never behind `a`.
        for (size_t back = 0; back < 4 && !padded && back <= a; ++back) {
            const size_t ia = a - back;
            const size_t ib = b - back;
            if (ia + 4 > left.size() || ib + 4 > read.size()) continue;
            const int32_t n = Int32At(left, ia);
            const int32_t m = Int32At(read, ib);
            // Only a larger count on the read side can be padding, and by no more than 4096 slots.
            if (n < 0 || m <= n || m - n > 4096) continue;
            size_t pa = ia + 4;
            size_t pb = ib + 4;
            bool same = true;
            for (int32_t e = 0; e < n && same; ++e) {
                // A length of 0 means the bytes are no entry, which rejects this guess at the
                // count.
                const size_t len = EntryLength(left, pa);
                same = len > 0 && pb + len <= read.size() &&
                       std::equal(left.begin() + static_cast<long>(pa), left.begin() + static_cast<long>(pa + len),
                                  read.begin() + static_cast<long>(pb));
                pa += len;
                pb += len;
            }
            for (int32_t e = n; e < m && same; ++e) {
                // An empty entry is five bytes: a zero key length and a zero amount. With counts 2
                // and 5, three of these are skipped and `b` moves 15 bytes further than `a`.
                same = pb + 5 <= read.size() && read[pb] == 0 && Int32At(read, pb + 1) == 0;
                pb += 5;
            }
            if (same) {
                // Both cursors jump past the container, and the plain comparison goes on behind
                // it.
                a = pa;
                b = pb;
                padded = true;
            }
        }
        if (padded) continue;
        std::ostringstream out;
        out << "byte " << a << " of " << left.size() << " differs (" << int(left[a]) << " against " << int(read[b])
            << " at byte " << b << " of " << read.size() << ")";
        return out.str();
    }
    if (a != left.size() || b != read.size())
        return "one ends at byte " + std::to_string(a == left.size() ? a : b) + ", the other goes on";
    return "equal";
}

velmora::GameSession* ActiveGame() {
    velmora::Profile* profile = velmora::Profile::getInstance();
    return profile ? profile->activeSession : nullptr;
}

velmora::GameSession* SlotGame(int32_t slot) {
    velmora::Profile* profile = velmora::Profile::getInstance();
    // The slot is used as an index unchecked, so it must be one the profile has. A slot without a
    // game gives nullptr.
    return profile ? profile->sessions[static_cast<size_t>(slot)].get() : nullptr;
}

velmora::GameMap* ActiveMap() {
    velmora::GameSession* game = ActiveGame();
    return game ? dynamic_cast<velmora::GameMap*>(game->currentMap.get()) : nullptr;
}

int32_t Gold() {
    velmora::GameSession* game = ActiveGame();
    // Gives 0 for a missing game as well as for an empty purse; check `ActiveGame` where the
    // difference matters.
    return game ? game->resources.GetValue(velmora::ResourceHolder::GOLD) : 0;
}

// ---- the fixture ----

void PlaythroughTest::SetUp() {
    // The world comes first, so the host and the scenes start from an emptied data folder and no
    // old profile.
    world = std::make_unique<GameWorld>();
    host = std::make_unique<engine::HeadlessHost>(frameTime);
    // A fixed seed makes the random draws, and with them a road, repeatable from run to run.
    engine::Random::Seed(2026);
    engine::Canvas::SetScreenSize({1920, 1080});
    velmora::GameScenes::InstallServices();
    velmora::GameScenes::RegisterAll();
    player = std::make_unique<Player>(hands, [this](int frames) { host->Step(frames); }, frameTime);
}

void PlaythroughTest::TearDown() {
    // Reverse order of `SetUp`: the player steps frames through the host, and the world's
    // destructor resets services that the host's scenes may still use.
    player.reset();
    host.reset();
    world.reset();
    // A later test in this process meets only the scenes it registers itself.
    engine::SceneManager::UnregisterScene(velmora::LoadingScene::SCENE_NAME);
    engine::SceneManager::UnregisterScene(velmora::MainMenuScene::SCENE_NAME);
}

void GameWorld::ReturningPlayer() {
    velmora::Profile* profile = velmora::Profile::getInstance();
    // Marks the first game as already started and writes that to disk. The instance is then
    // dropped, so the next profile has to be made afresh with the saved file in place.
    profile->startedFirstGame = true;
    profile->Save(true);
    ThrowProfileAway();
}


}  // namespace playthrough
