#pragma once
// The game's message bus. Model code announces changes on named channels; screens and scene
// controllers listen. Delivery is synchronous, on the sender's call stack, in registration order.
// The bus is a scene object: its channels and registrations end with the scene it was first used
// in. It also forces a save when the application is sent to the background.
#include <any>
#include <cstdint>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/SingletonTemplate.h"
#include "engine/platform/Log.h"

namespace velmora {

class ObserverEngine : public SingletonTemplate<ObserverEngine> {
public:
    // One message: what happened (key) and an integer-keyed payload whose indexes each key fixes.
    class ObserverMessage {
    public:
        explicit ObserverMessage(std::string messageKey) : key(std::move(messageKey)) {}

        std::string key;
        std::map<int32_t, std::any> data;

        bool Has(int32_t index) const { return data.find(index) != data.end(); }

        // The value at index if it is there as a T, without a copy or a log line; nullptr otherwise.
        template <class T>
        const T* Find(int32_t index) const {
            auto it = data.find(index);
            return it == data.end() ? nullptr : std::any_cast<T>(&it->second);
        }

        // Stores a value; string literals are kept as std::string so Get<std::string> finds them.
        template <class T>
        void Set(int32_t index, T&& value) {
            using V = std::decay_t<T>;
            if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
                data[index] = std::string(value);
            } else {
                data[index] = std::forward<T>(value);
            }
        }

        // The value at index as T. An enumeration may be read from a stored int32 (senders often
        // store enum values as int32). A missing or differently typed value is logged and reads
        // as T{}: a listener's slip must not take the sender down.
        template <class T>
        T Get(int32_t index) const {
            auto it = data.find(index);
            if (it == data.end()) {
                LogBadGet(index, "no value");
                return T{};
            }
            if (const T* v = std::any_cast<T>(&it->second)) return *v;
            if constexpr (std::is_enum_v<T>) {
                if (const int32_t* v = std::any_cast<int32_t>(&it->second)) return static_cast<T>(*v);
            }
            if constexpr (std::is_same_v<T, std::string>) {
                if (const char* const* v = std::any_cast<const char*>(&it->second)) return std::string(*v);
            }
            LogBadGet(index, "a value of another type");
            return T{};
        }

    private:
        void LogBadGet(int32_t index, std::string_view what) const;
    };

    // Anything that wants messages. A listener that is destroyed drops out of every bus on its
    // own, so a closed window never leaves a dangling entry behind.
    class ObserverListener {
    public:
        virtual void Receive(const ObserverMessage& message) = 0;

    protected:
        ObserverListener() = default;
        ObserverListener(const ObserverListener&) = default;
        ObserverListener& operator=(const ObserverListener&) = default;
        virtual ~ObserverListener();
    };

    ObserverEngine();
    ~ObserverEngine() override;

    // instance() (from SingletonTemplate) is the bus of the current scene; nullptr once the
    // application is quitting.

    // Creates the channel on first use and appends the listener; no duplicate check, so a
    // listener added twice hears every message twice.
    void AddListener(const std::string& channel, ObserverListener* listener);
    void SendGameMessage(std::string_view channel, const ObserverMessage& message);
    // Every listener of every channel: channels in creation order, listeners in registration order.
    void SendToAllChannels(const ObserverMessage& message);

    bool HasChannel(const std::string& channel) const;
    // Entries on a channel (a listener added twice counts twice); 0 for an unknown channel.
    int32_t ListenerCount(const std::string& channel) const;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Channel {
        std::string name;
        // Entries of destroyed listeners become nullptr rather than being erased, so the index
        // walk of a delivery in progress stays in step.
        std::vector<ObserverListener*> listeners;
    };

    void Deliver(size_t channelIndex, const ObserverMessage& message);
    void Forget(const ObserverListener* listener);
    // Saves a running game once per frame however many background events arrive in it.
    void TriggerMobileSave();

    std::vector<Channel> channels_;
    // Found by the sender's name without building a string: the world posts thousands a day.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> channelIndex_;
    size_t lastChannel_ = SIZE_MAX;  // the channel of the last message sent
    int64_t lastMobileSaveFrame_ = -1;
};

}  // namespace velmora
