/*
 * Stores callbacks by event type and runs them in the order added; the counts also decide, through
 * Wants, whether events are delivered to the trigger at all.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Add(Type type, Callback callback) {
    // An empty callback would throw when called, and would make the trigger claim events it does
    // nothing with.
    if (callback) entries_[type].push_back(std::move(callback));
}

void EventTrigger::Clear(Type type) { entries_.erase(type); }

void EventTrigger::ClearAll() { entries_.clear(); }

int EventTrigger::CallbackCount(Type type) const {
    const auto it = entries_.find(type);
    return it == entries_.end() ? 0 : static_cast<int>(it->second.size());
}

void EventTrigger::OnSelect() {
    PointerEventData data;
    Fire(Type::Select, data);
}

void EventTrigger::OnDeselect() {
    PointerEventData data;
    Fire(Type::Deselect, data);
}

void EventTrigger::Fire(Type type, PointerEventData& data) {
    const auto it = entries_.find(type);
    if (it == entries_.end()) return;
    // A copy: a callback may clear and rebind the trigger it is running from.
    const std::vector<Callback> callbacks = it->second;
    for (const Callback& callback : callbacks) callback(data);
}

}  // namespace engine
