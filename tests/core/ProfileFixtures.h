#pragma once
// What profile tests stand on: an empty data folder, a manual real-time clock, a goods
// catalogue, the test world, and save files of any version written byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Captain.h"
#include "core/GameServiceWrapper.h"
#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Time.h"
#include "tests/core/SessionFixtures.h"

namespace velmora::testing {

// One save slot as a file of that version holds it: one ship, the test map, a few flags.
struct OldSlot {
    int32_t version = Profile::CURRENT_SAVE_FILE_VERSION;
    std::vector<std::string> flags{"HR"};
    int32_t tutorialStep = 4;
    double gold = 420.0;

    void Write(engine::BinaryWriter& w) const {
        w.WriteBool(true);      // started
        w.WriteFloat(3600.f);   // play time
        w.WriteDouble(gold);
        if (version >= 6) w.WriteDouble(3.0);  // guild tickets
        w.WriteInt32(1);  // ships
        // The hold lists every slot of its capacity, as a hold read back from a file does.
        w.WriteInt32(2);
        w.WriteInt32(2);
        w.WriteString("res_battery");
        w.WriteInt32(7);
        w.WriteString("");
        w.WriteInt32(0);
        w.WriteFloat(693.f);  // position
        w.WriteFloat(594.f);
        w.WriteInt32(2);  // crew, maximum, optimal
        w.WriteInt32(5);
        w.WriteInt32(3);
        w.WriteFloat(20.f);  // fuel: maximum, current, use per second
        w.WriteFloat(12.5f);
        w.WriteFloat(0.5f);
        w.WriteInt32(10);  // upkeep
        w.WriteInt32(1);   // module slots
        w.WriteBool(true);  // docked
        w.WriteInt16(0);    // starter ship
        w.WriteInt32(300);
        w.WriteFloat(1.f);
        w.WriteInt16(0);  // the one module slot: none, new
        w.WriteFloat(1.f);
        if (version >= 8) w.WriteBool(false);  // no caravan route
        if (version >= 15) w.WriteInt32(6);     // water
        w.WriteInt32(TestMap::BLOCK_MARKER);
        w.WriteInt32(14);  // capital
        w.WriteInt32(SessionMap::NO_GOAL);
        w.WriteInt32(14);  // island the player is at
        w.WriteInt32(5);   // clock: days a week, day length, week, time in day, day, month
        w.WriteFloat(10.f);
        w.WriteInt32(3);
        w.WriteFloat(2.5f);
        w.WriteInt32(4);
        w.WriteInt32(1);
        if (version >= 6) {
            w.WriteBool(true);
            w.WriteBool(true);
            w.WriteBool(false);
        }
        w.WriteInt32(0);  // quests
        w.WriteInt32(static_cast<int32_t>(flags.size()));
        for (const auto& f : flags) w.WriteString(f);
        if (version >= 4) {
            w.WriteInt32(1);
            w.WriteString("res_tea");
        }
        Captain().Save(w);
        if (version >= 7) {
            w.WriteInt32(0);  // no purchase prices
            w.WriteInt32(1);
            w.WriteString("res_wood");
            w.WriteInt32(8);
        }
        w.WriteInt32(tutorialStep);
        w.WriteBool(false);  // daily action
        w.WriteInt32(1);     // resume on the island
        w.WriteInt32(0);     // price knowledge: towns, goods
        w.WriteInt32(0);
        if (version >= 13) {
            w.WriteInt32(250);
            w.WriteBool(false);
            w.WriteInt16(1);
            w.WriteInt32(2);
            w.WriteBool(true);
        }
        if (version >= 15) {
            w.WriteInt32(1);  // one letter, read
            w.WriteInt32(3);
            w.WriteBool(true);
            w.WriteInt32(0);  // no notes
        }
        if (version >= 16) w.WriteFloat(55.f);
    }
};

// A whole save file of that version with values unlike the defaults wherever the version has
// the field.
struct OldSaveFile {
    int32_t version = Profile::CURRENT_SAVE_FILE_VERSION;
    std::string language = "de";
    std::vector<std::string> flags{"HR"};

    std::vector<uint8_t> Stream() const {
        engine::BinaryWriter w;
        w.WriteInt32(version);
        if (version != 0) w.WriteBool(false);  // started first game
        w.WriteString(language);
        if (version >= 2) w.WriteBool(true);  // island purchase tip shown
        w.WriteFloat(0.25f);
        w.WriteFloat(0.75f);
        w.WriteInt32(1280);
        w.WriteInt32(720);
        w.WriteBool(true);
        if (version >= 10) {
            w.WriteInt32(3);
            w.WriteBool(false);
            w.WriteInt32(5);
            w.WriteInt32(2);
            w.WriteBool(true);
            w.WriteBool(false);
            w.WriteBool(false);
        }
        if (version >= 13) w.WriteBool(true);
        for (double gold : {420.0, 421.0, 422.0}) OldSlot{version, flags, 4, gold}.Write(w);
        return w.TakeBytes();
    }
    std::vector<uint8_t> File() const { return Gzip(Stream()); }

    static std::vector<uint8_t> Gzip(const std::vector<uint8_t>& stream) {
        return engine::Gzip::Compress(stream).bytes;
    }
};

// A store service whose answers the test gives: it records what it was asked and holds each
// callback until the test answers it (or answers at once when told to).
class TestGameService : public GameServiceWrapper {
public:
    bool CanUseCloudSave() const override { return opened; }
    void OpenSavedGame(const std::string& name, OpenCallback callback) override {
        openedNames.push_back(name);
        pendingOpen = std::move(callback);
        if (answerOpenAtOnce) AnswerOpen(openSucceeds);
    }
    void LoadGameData(ReadCallback callback) override {
        ++reads;
        pendingRead = std::move(callback);
    }
    void SaveGame(const std::vector<uint8_t>& bytes) override { commits.push_back(bytes); }
    void UnlockSuccess(const std::string& id) override { unlocked.push_back(id); }

    void AnswerOpen(bool success) {
        if (success) opened = true;
        auto callback = std::move(pendingOpen);
        pendingOpen = nullptr;
        if (callback) callback(success);
    }
    void AnswerRead(std::optional<std::vector<uint8_t>> bytes) {
        auto callback = std::move(pendingRead);
        pendingRead = nullptr;
        if (callback) callback(std::move(bytes));
    }

    bool opened = false;
    bool answerOpenAtOnce = false;
    bool openSucceeds = true;
    std::vector<std::string> openedNames;
    int reads = 0;
    std::vector<std::vector<uint8_t>> commits;
    std::vector<std::string> unlocked;
    OpenCallback pendingOpen;
    ReadCallback pendingRead;
};

// Every profile test starts with an empty data folder, real time at 0 and no language chosen.
class ProfileTestBase : public ::testing::Test {
protected:
    ProfileTestBase()
        : catalogue({{"res_wood", "wood", 100, 1, ""}, {"res_battery", "battery", 500, 1, ""}}),
          clock(std::make_shared<engine::ManualClock>()) {
        EmptyDataFolder();
        engine::Time::SetClock(clock);
        Profile::preliminaryLanguage.clear();
        TranslationHandler::getInstance().SetLanguage("en");
    }
    ~ProfileTestBase() override {
        GameServiceWrapper::SetInstance(nullptr);
        engine::Files::SetFailureHook(nullptr);
        engine::Time::SetClock(nullptr);
        Profile::preliminaryLanguage.clear();
        Profile::showSavingIndicator = nullptr;
        EmptyDataFolder();
    }

    static void EmptyDataFolder() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path(), ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
    static void WriteSaveFile(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(engine::Files::WriteAll(Profile::SAVE_FILE, bytes));
    }
    // Saves end on a worker thread: what is on disk is read once every running save has ended.
    static std::vector<uint8_t> SaveFileBytes() { return SavedBytes(Profile::SAVE_FILE); }
    static std::vector<uint8_t> SavedBytes(const std::string& name) {
        Profile::FinishSaving();
        return engine::Files::ReadAll(name).value_or(std::vector<uint8_t>{});
    }
    static bool SaveFileExists() {
        Profile::FinishSaving();
        return engine::Files::Exists(Profile::SAVE_FILE);
    }
    // The inflated stream of a save file's bytes.
    static std::vector<uint8_t> StreamOf(const std::vector<uint8_t>& file) {
        return engine::Gzip::Decompress(file, Profile::MAX_SAVE_STREAM_BYTES).bytes;
    }

    ScopedTestWorld world;
    ResourceLoader catalogue;
    std::shared_ptr<engine::ManualClock> clock;
};

}  // namespace velmora::testing
