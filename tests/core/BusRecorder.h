#pragma once
// Test listener that keeps every message heard on one channel of the game's bus.
#include <string>
#include <vector>

#include "core/ObserverEngine.h"

namespace velmora::testing {

class BusRecorder : public ObserverEngine::ObserverListener {
public:
    explicit BusRecorder(const std::string& channel) { ObserverEngine::instance()->AddListener(channel, this); }
    void Receive(const ObserverEngine::ObserverMessage& message) override { messages.push_back(message); }
    std::vector<ObserverEngine::ObserverMessage> messages;
};

}  // namespace velmora::testing
