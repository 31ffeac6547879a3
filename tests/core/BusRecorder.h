#pragma once
// Records what arrives on chosen channels of the game's bus, for tests that check messages.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"

namespace velmora::testing {

class BusRecorder : public ObserverEngine::ObserverListener {
public:
    struct Entry {
        std::string key;
        ObserverEngine::ObserverMessage message;
    };

    explicit BusRecorder(std::initializer_list<const char*> channels) {
        for (const char* channel : channels) ObserverEngine::instance()->AddListener(channel, this);
    }

    void Receive(const ObserverEngine::ObserverMessage& message) override {
        entries.push_back({message.key, message});
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& e : entries) keys.push_back(e.key);
        return keys;
    }
    // "KEY=payload 0" per message, for messages with an int32 at index 0.
    std::vector<std::string> KeysWithValue() const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.key + "=" + std::to_string(e.message.Get<int32_t>(0)));
        return out;
    }
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& e : entries) n += e.key == key ? 1 : 0;
        return n;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;
};

}  // namespace velmora::testing
