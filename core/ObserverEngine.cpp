#include "core/ObserverEngine.h"

#include <algorithm>

#include "core/ISaveService.h"
#include "engine/time/Time.h"

namespace velmora {
namespace {

// Every bus alive, so a dying listener can strike itself from each of them. Never destroyed:
// listeners held by other function statics (the profile's sessions) die at exit in an order
// nobody controls, and they must still find the list.
std::vector<ObserverEngine*>& LiveBuses() {
    static auto* buses = new std::vector<ObserverEngine*>();
    return *buses;
}

}  // namespace

void ObserverEngine::ObserverMessage::LogBadGet(int32_t index, std::string_view what) const {
    engine::Log::Error("ObserverEngine.ObserverMessage.Get - Message '" + key + "' has " +
                       std::string(what) + " at index " + std::to_string(index));
}

ObserverEngine::ObserverListener::~ObserverListener() {
    for (ObserverEngine* bus : LiveBuses()) bus->Forget(this);
}

ObserverEngine::ObserverEngine() { LiveBuses().push_back(this); }

ObserverEngine::~ObserverEngine() {
    auto& buses = LiveBuses();
    buses.erase(std::remove(buses.begin(), buses.end(), this), buses.end());
}

void ObserverEngine::OnApplicationPause(bool paused) {
    if (paused) TriggerMobileSave();
}

void ObserverEngine::OnApplicationFocus(bool focused) {
    if (!focused) TriggerMobileSave();
}

void ObserverEngine::TriggerMobileSave() {
    const int64_t frame = engine::Time::FrameCount();
    if (frame == lastMobileSaveFrame_) {
        engine::Log::Info("ObserverEngine: Mobile save already triggered this frame \u2013 skipping duplicate.");
        return;
    }
    lastMobileSaveFrame_ = frame;
    ISaveService* profile = ISaveService::Active();
    if (!profile || !profile->HasActiveSession()) return;
    engine::Log::Info("ObserverEngine: App minimized/lost focus. Forcing save...");
    profile->Save(true);
    // A paused application may be ended without another frame: the file is written before the
    // pause returns, not on the worker's time.
    profile->WaitForSave();
}

void ObserverEngine::AddListener(const std::string& channel, ObserverListener* listener) {
    if (!listener) {
        engine::Log::Warning("ObserverEngine.AddListener - No listener given for channel " + channel);
        return;
    }
    auto it = channelIndex_.find(channel);
    if (it == channelIndex_.end()) {
        it = channelIndex_.emplace(channel, channels_.size()).first;
        channels_.push_back(Channel{channel, {}});
    }
    channels_[it->second].listeners.push_back(listener);
}

void ObserverEngine::SendGameMessage(std::string_view channel, const ObserverMessage& message) {
    // The world's tick sends thousands of messages on one channel in a row: comparing with the
    // last channel's name is cheaper than hashing it. Channels are never removed or reordered,
    // so a remembered index stays good.
    if (lastChannel_ < channels_.size() && channels_[lastChannel_].name == channel) {
        Deliver(lastChannel_, message);
        return;
    }
    auto it = channelIndex_.find(channel);
    if (it == channelIndex_.end()) {
        engine::Log::Warning("Observer Channel Not Found: " + std::string(channel));
        return;
    }
    lastChannel_ = it->second;
    Deliver(it->second, message);
}

void ObserverEngine::SendToAllChannels(const ObserverMessage& message) {
    // Indexes, not iterators: a listener may still add a channel while this runs.
    for (size_t c = 0; c < channels_.size(); ++c) Deliver(c, message);
}

void ObserverEngine::Deliver(size_t channelIndex, const ObserverMessage& message) {
    // The list is looked up again for every index: listeners may register on this very channel
    // (and then hear this message too) or send nested messages while we walk it.
    for (size_t i = 0; i < channels_[channelIndex].listeners.size(); ++i) {
        ObserverListener* listener = channels_[channelIndex].listeners[i];
        if (listener) listener->Receive(message);
    }
}

void ObserverEngine::Forget(const ObserverListener* listener) {
    for (Channel& channel : channels_) {
        std::replace(channel.listeners.begin(), channel.listeners.end(),
                     const_cast<ObserverListener*>(listener), static_cast<ObserverListener*>(nullptr));
    }
}

bool ObserverEngine::HasChannel(const std::string& channel) const {
    return channelIndex_.find(channel) != channelIndex_.end();
}

int32_t ObserverEngine::ListenerCount(const std::string& channel) const {
    auto it = channelIndex_.find(channel);
    if (it == channelIndex_.end()) return 0;
    const auto& list = channels_[it->second].listeners;
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](auto* l) { return l != nullptr; }));
}

}  // namespace velmora
