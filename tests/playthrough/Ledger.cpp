#include "tests/playthrough/Ledger.h"

#include <algorithm>

#include "core/InGameTimer.h"
#include "core/ResourceHolder.h"
#include "engine/scene/SceneManager.h"
#include "core/GameSession.h"
#include "world/ActiveSession.h"

namespace playthrough {

namespace {

int32_t DaysPlayed() {
    // Never through the profile: a message sent while a profile is being made must not make
    // another.
    const velmora::GameSession* game = velmora::ActiveSession::Get();
    if (!game) return 0;
    const velmora::InGameTimer& t = game->timer;
    return (t.month * 4 + t.week) * t.daysInAWeek + t.day;
}

}  // namespace

Ledger::Ledger() {
    // Each scene has a bus of its own; the book joins it as the scene is made, before anything in
    // it can announce a change.
    listenerId_ = engine::SceneManager::AddSceneLoadedListener([this](const std::string&) { Follow(); });
    Follow();
}

Ledger::~Ledger() { engine::SceneManager::RemoveSceneLoadedListener(listenerId_); }

void Ledger::Follow() {
    velmora::ObserverEngine* bus = velmora::ObserverEngine::instance();
    if (!bus || bus == followed_) return;
    bus->AddListener(velmora::ResourceHolder::RESOURCE_CHANNEL, this);
    followed_ = bus;
}

void Ledger::Receive(const velmora::ObserverEngine::ObserverMessage& message) {
    if (closed_ || message.key != velmora::ResourceHolder::RESOURCE_MESSAGE_KEY) return;
    Entry entry;
    entry.activity = activity_;
    entry.kind = message.Get<int32_t>(velmora::ResourceHolder::RES_TYPE_KEY);
    entry.change = message.Get<int32_t>(velmora::ResourceHolder::RES_CHANGE_VALUE_KEY);
    entry.total = message.Get<int32_t>(velmora::ResourceHolder::RES_NEW_TOTAL_VALUE_KEY);
    entry.day = DaysPlayed();
    entries_.push_back(std::move(entry));
}

int32_t Ledger::Sum(int32_t kind, const std::string& activity, size_t from) const {
    int32_t sum = 0;
    for (size_t i = from; i < entries_.size(); ++i)
        if (entries_[i].kind == kind && entries_[i].activity == activity) sum += entries_[i].change;
    return sum;
}

std::vector<Ledger::Entry> Ledger::Outside(const std::vector<std::string>& activities, size_t from) const {
    std::vector<Entry> out;
    for (size_t i = from; i < entries_.size(); ++i)
        if (entries_[i].change != 0 &&
            std::find(activities.begin(), activities.end(), entries_[i].activity) == activities.end())
            out.push_back(entries_[i]);
    return out;
}

std::string Ledger::Breaks(int32_t kind, int32_t start, int32_t now) const {
    int32_t total = start;
    for (const Entry& entry : entries_) {
        if (entry.kind != kind) continue;
        if (entry.total != total + entry.change)
            return "after " + std::to_string(total) + ", " + Describe(entry) + " does not add up";
        total = entry.total;
    }
    if (total != now) return "the book ends at " + std::to_string(total) + " but the session holds " + std::to_string(now);
    return "";
}

std::string Describe(const Ledger::Entry& entry) {
    return std::string(entry.kind == velmora::ResourceHolder::GOLD ? "gold " : "tickets ") +
           (entry.change >= 0 ? "+" : "") + std::to_string(entry.change) + " (to " + std::to_string(entry.total) +
           ") on day " + std::to_string(entry.day) + " while " + entry.activity;
}

}  // namespace playthrough
