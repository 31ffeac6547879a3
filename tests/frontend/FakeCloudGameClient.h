#pragma once
// A cloud game service the test drives: saved games kept in memory (a name may hold two copies
// in conflict), answers given at once or held until the test releases them, and every request
// recorded.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/platform/CloudGameClient.h"

namespace velmora::testing {

class FakeCloudGameClient : public CloudGameClient, public CloudGameClient::SavedGameClient {
public:
    struct Copy {
        SavedGameMetadata metadata;
        std::vector<uint8_t> bytes;
    };
    struct Commit {
        SavedGameMetadata game;
        MetadataUpdate update;
        std::vector<uint8_t> bytes;
    };

    // Service behaviour.
    Status signInStatus = Status::Success;
    Status openStatus = Status::Success;
    Status readStatus = Status::Success;
    bool hasSavedGames = true;
    // Held answers wait in `pending` until Release.
    bool holdAnswers = false;

    // Copies by name; two copies of a name are in conflict until an open resolves them.
    std::map<std::string, std::vector<Copy>> games;

    // What the game asked.
    int signIns = 0;
    std::vector<std::string> opened;
    std::vector<ConflictResolution> resolutions;
    int reads = 0;
    std::vector<Commit> commits;
    std::vector<std::pair<std::string, double>> progress;

    void AddCopy(const std::string& name, std::chrono::milliseconds played, std::vector<uint8_t> bytes) {
        std::vector<Copy>& copies = games[name];
        SavedGameMetadata metadata{name, played, "", static_cast<int64_t>(copies.size() + 1)};
        copies.push_back({metadata, std::move(bytes)});
    }

    // Runs the held answers, oldest first.
    void Release() {
        std::vector<std::function<void()>> answers = std::move(pending);
        pending.clear();
        for (auto& answer : answers) answer();
    }

    void Authenticate(std::function<void(Status)> callback) override {
        ++signIns;
        Answer([callback, status = signInStatus] { callback(status); });
    }
    CloudGameClient::SavedGameClient* SavedGames() override { return hasSavedGames ? this : nullptr; }
    void ReportProgress(const std::string& id, double value, std::function<void(bool)> callback) override {
        progress.emplace_back(id, value);
        if (callback) Answer([callback] { callback(true); });
    }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource, ConflictResolution resolution,
                                             OpenCallback callback) override {
        opened.push_back(filename);
        resolutions.push_back(resolution);
        Status status = openStatus;
        SavedGameMetadata result{filename, std::chrono::milliseconds{0}, "", 0};
        if (status == Status::Success) {
            std::vector<Copy>& copies = games[filename];
            if (copies.empty()) copies.push_back({SavedGameMetadata{filename, {}, "", 1}, {}});
            // The service settles a conflict by the game's rule and forgets the losing copy.
            while (copies.size() > 1) {
                const SavedGameMetadata& kept = Resolve(resolution, copies[0].metadata, copies[1].metadata);
                copies.erase(copies.begin() + (&kept == &copies[0].metadata ? 1 : 0));
            }
            result = copies[0].metadata;
        }
        Answer([callback, status, result] { callback(status, result); });
    }
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) override {
        ++reads;
        std::vector<uint8_t> bytes;
        for (const Copy& copy : games[game.filename]) {
            if (copy.metadata.handle == game.handle) bytes = copy.bytes;
        }
        Answer([callback, status = readStatus, bytes] { callback(status, bytes); });
    }
    void CommitUpdate(const SavedGameMetadata& game, const MetadataUpdate& update, const std::vector<uint8_t>& bytes,
                      CommitCallback callback) override {
        commits.push_back({game, update, bytes});
        for (Copy& copy : games[game.filename]) {
            if (copy.metadata.handle == game.handle) {
                copy.bytes = bytes;
                copy.metadata.totalTimePlayed = update.playedTime;
                copy.metadata.description = update.description;
            }
        }
        if (callback) Answer([callback] { callback(Status::Success); });
    }

private:
    void Answer(std::function<void()> answer) {
        if (holdAnswers) {
            pending.push_back(std::move(answer));
        } else {
            answer();
        }
    }
    std::vector<std::function<void()>> pending;
};

}  // namespace velmora::testing
