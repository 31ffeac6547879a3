#pragma once
// A book of the model's messages over a whole game: every change of gold and guild tickets the
// session announces on the "resources" channel, every unit of goods an island's storage of the
// player announces it took in, and every battery the ship announces it burned for charge, with
// what the player was doing when it came (the road names its activity before each piece of play)
// and the day it came on. It follows the game from scene to scene (each scene has a bus of its
// own), so nothing announced is missed, and it can say whether the money in the session, and the
// goods in all the player's containers, are what the book adds up to.
//
// The game moves every other unit of goods without a word (a trade, a caravan's load, a reward, a
// building's cost): the step of the road that makes such a change books it with `BookGoods`, from
// what it read in the model where it made it. A workshop crafting on the player's island tells only
// what it made (from the workshop, not the storage) and nothing of what it took: a road with
// workshops must book both from the recipe, or the count names the difference.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"

namespace playthrough {

class Ledger final : public velmora::ObserverEngine::ObserverListener {
public:
    struct Entry {
        std::string activity;
        int32_t kind = 0;  // ResourceHolder::RESOURCE_TYPE; unused for goods
        std::string good;  // the goods key of a change of goods, "" for money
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

    // Units of goods the player holds, per goods key: every ship's hold (the player's and the
    // caravans berthed at any office) and the storages of the player's islands.
    using Goods = std::map<std::string, int32_t>;
    static Goods PlayersGoods();
    // A change of goods the game made without a message, as the step that made it read it.
    void BookGoods(const std::string& good, int32_t change);
    // "" when the goods the player holds are those of the last count plus every change of goods
    // booked since; otherwise each good that differs. Either way the count now is the next one's
    // start.
    std::string GoodsBreak();

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Follow();

    void Book(Entry entry);

    std::vector<Entry> entries_;
    Goods goodsCounted_;
    size_t goodsCountedAt_ = 0;
    std::string activity_ = "starting";
    bool closed_ = false;
    velmora::ObserverEngine* followed_ = nullptr;
    int listenerId_ = -1;
};

std::string Describe(const Ledger::Entry& entry);

}  // namespace playthrough
