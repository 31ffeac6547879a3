#pragma once
// A book of the model's money messages over a whole game: every change of gold and guild tickets
// the session announces on the "resources" channel, with what the player was doing when it came
// (the road names its activity before each piece of play) and the day it came on. It follows
// the game from scene to scene (each scene has a bus of its own), so nothing announced is missed,
// and it can say whether the money in the session is what the book adds up to.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"

namespace playthrough {

class Ledger final : public velmora::ObserverEngine::ObserverListener {
public:
    struct Entry {
        std::string activity;
        int32_t kind = 0;  // ResourceHolder::RESOURCE_TYPE
        int32_t change = 0;
        int32_t total = 0;  // as the message reports it
        int32_t day = 0;    // days since the game began
    };

    Ledger();
    ~Ledger() override;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // From now on, changes are booked under this activity.
    void During(std::string activity) { activity_ = std::move(activity); }
    const std::string& Activity() const { return activity_; }

    // While the process's profile is thrown away and made again, its default slots announce gold
    // that is no game's: the book is closed then and takes nothing.
    void Close() { closed_ = true; }
    void Open() { closed_ = false; }

    void Receive(const velmora::ObserverEngine::ObserverMessage& message) override;

    // The sum of the changes of one currency booked under the activity since entry `from`.
    int32_t Sum(int32_t kind, const std::string& activity, size_t from = 0) const;
    // Entries booked under an activity that is not one of these since entry `from`.
    std::vector<Entry> Outside(const std::vector<std::string>& activities, size_t from = 0) const;
    // "" when each entry's total is the total before it plus its change and the last total is
    // `now`; otherwise the first entry that breaks the chain.
    std::string Breaks(int32_t kind, int32_t start, int32_t now) const;

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Follow();

    std::vector<Entry> entries_;
    std::string activity_ = "starting";
    bool closed_ = false;
    velmora::ObserverEngine* followed_ = nullptr;
    int listenerId_ = -1;
};

std::string Describe(const Ledger::Entry& entry);

}  // namespace playthrough
