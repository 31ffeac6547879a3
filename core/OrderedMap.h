#pragma once
// A small map that remembers insertion order. Save blocks and the weekly bazaar decay walk the
// goods in the order they were first added, so a hash or tree order would change the files.
// Lookups are linear: the maps that use it hold a few dozen goods at most.
#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    V* Find(const K& key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // The value of key, appended with init first when the key is new.
    V& GetOrAdd(const K& key, const V& init) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, init);
        return entries_.back().second;
    }
    // Replaces the value of a present key in place (keeping its position), else appends.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
        } else {
            entries_.emplace_back(key, std::move(value));
        }
    }
    bool Erase(const K& key) {
        auto it = Locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    iterator Locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry> entries_;
};

}  // namespace velmora
