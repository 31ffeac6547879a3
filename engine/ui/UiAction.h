#pragma once
// A list of listeners invoked together: a button's click, a slider's value change. Listeners may
// add or remove listeners (themselves included) while being invoked; the change takes effect on
// the next Invoke.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiAction {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = ++lastId_;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (entry.listener) entry.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
