/*
 * Keeps goods in a list of optional stacks and adds, counts, takes and merges them by key. The
 * list may be shorter than the capacity, the missing tail counting as free slots, or longer after
 * the capacity has shrunk. Taking a whole stack resets its slot instead of erasing it, so indexes
 * stay put during a walk. Transfers and AutoArrange are built on Add and RemoveAt, which run the
 * change listeners before they return. Add's callers supply the stack limit, and the transfers and
 * AutoArrange fetch it from ResourceLoader.
 */
#include "core/ResourceContainer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "core/ResourceLoader.h"
#include "engine/platform/Random.h"

namespace velmora {

namespace {

// Totals are summed in 64 bits and saturate here, so a huge sum reads as the int32 limit instead
// of wrapping to a negative count.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Slots needed for an amount under a limit: amount / limit + 0.499 in single precision, rounded
// half to even (so exactly two and a half stacks count as two).
float SlotsNeeded(int64_t amount, int32_t limit) {
    // Adding 0.499 before rounding makes a started stack count as a slot: under a limit of 10, 20
    // gives 2.499 and so 2 slots, while 21 gives 2.599 and so 3.
    const float s = static_cast<float>(amount) / static_cast<float>(limit) + 0.499f;
    return std::nearbyint(s);
}

}  // namespace

// ---- StoredItem ----

ResourceContainer::StoredItem::StoredItem(engine::BinaryReader& reader, int32_t /*version*/) {
    // Key before amount, the order in which Save writes them.
    key = reader.ReadString();
    amount = reader.ReadInt32();
}

void ResourceContainer::StoredItem::Save(engine::BinaryWriter& writer) const {
    writer.WriteString(key);
    writer.WriteInt32(amount);
}

// ---- ChangeEvent ----

int ResourceContainer::ChangeEvent::AddListener(Listener listener) {
    // Ids count up and are not handed out again after a removal, so an old id cannot hit a newer
    // listener.
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ResourceContainer::ChangeEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ResourceContainer::ChangeEvent::Invoke() const {
    // A window may close (and remove itself) while it refreshes; call a snapshot.
    const auto snapshot = listeners_;
    // Because of the snapshot, a listener removed during this round is still called in it, and one
    // added during it waits for the next Invoke.
    for (const auto& entry : snapshot) {
        // Calling an empty std::function would throw.
        if (entry.second) entry.second();
    }
}

// ---- construction ----

ResourceContainer::ResourceContainer(int32_t capacity) : storageCapacity(capacity) {}

ResourceContainer::ResourceContainer(const ResourceContainer& other) { CopySlotsFrom(other); }

ResourceContainer& ResourceContainer::operator=(const ResourceContainer& other) {
    if (this != &other) CopySlotsFrom(other);
    return *this;
}

// The new list is built completely before it replaces the old one. The old stacks are destroyed at
// that point, so pointers obtained earlier from GetItemAt end here.
void ResourceContainer::CopySlotsFrom(const ResourceContainer& other) {
    storageCapacity = other.storageCapacity;
    std::vector<Slot> slots;
    slots.reserve(other.currentItems.size());
    for (const Slot& s : other.currentItems) slots.push_back(s ? std::make_unique<StoredItem>(*s) : nullptr);
    currentItems = std::move(slots);
}

ResourceContainer::ResourceContainer(engine::BinaryReader& reader, int32_t /*version*/) {
    storageCapacity = reader.ReadInt32();
    const int32_t listLength = reader.ReadInt32();
    // Save writes no entries under such a capacity, so there is nothing more to read.
    if (storageCapacity <= 0) return;
    // Entries stand in the file only for slots below both the capacity and the list length;
    // each takes at least a length byte and an int32.
    if (listLength < 0) throw engine::ReadError("negative container slot count");
    const int32_t stored = std::min(storageCapacity, listLength);
    reader.CheckCount(stored, 5);
    // Restores the empty tail within a bound: capacity 30 with 20 stored entries gives 30 slots,
    // while capacity 10000 with 20 stored gives 4096 and leaves the rest to be grown by Add.
    const int32_t listSize = std::max(stored, std::min(storageCapacity, MAX_LOADED_EMPTY_SLOTS));
    currentItems.reserve(static_cast<size_t>(listSize));
    for (int32_t i = 0; i < stored; ++i) {
        std::string key = reader.ReadString();
        const int32_t amount = reader.ReadInt32();
        // Key and amount are both read before this test, which keeps the reader in step. An
        // unusable entry becomes an empty slot, so the entries after it keep their indexes.
        if (amount > 0 && !key.empty()) {
            currentItems.push_back(std::make_unique<StoredItem>(std::move(key), amount));
        } else {
            currentItems.push_back(nullptr);
        }
    }
    currentItems.resize(static_cast<size_t>(listSize));
}

void ResourceContainer::Save(engine::BinaryWriter& writer) const {
    const int32_t listLength = static_cast<int32_t>(currentItems.size());
    writer.WriteInt32(storageCapacity);
    writer.WriteInt32(listLength);
    // The loading constructor derives the same count from the two integers just written; change
    // both sides together.
    const int32_t written = std::min(storageCapacity, listLength);
    for (int32_t i = 0; i < written; ++i) {
        const Slot& s = currentItems[static_cast<size_t>(i)];
        // An empty slot is written as an empty key with amount 0, which loading turns back into an
        // empty slot.
        writer.WriteString(s ? std::string_view(s->key) : std::string_view());
        writer.WriteInt32(s ? s->amount : 0);
    }
}

// ---- adding ----

ResourceContainer::AddRecord ResourceContainer::Add(std::string_view key, int32_t amount, int32_t stackLimit) {
    // Three passes share `left` and `record`. Take 25 of a key under a limit of 10, with slots
    // holding 7 of it and nothing, and capacity 3: the first pass places 3, the second 10, the
    // third appends a stack of 10, and notAdded is 2 with firstIndex 0.
    AddRecord record{amount, -1};
    // Under a limit below 1 a stack could only hold 0, which counts as an empty slot: place nothing.
    if (amount <= 0 || stackLimit < 1) {
        // Listeners are called even though nothing was placed.
        onContainerChanged.Invoke();
        return record;
    }
    int64_t left = amount;
    auto touched = [&record](size_t index) {
        if (record.firstIndex < 0) record.firstIndex = static_cast<int32_t>(index);
    };
    auto fill = [&](StoredItem& stack, size_t index) { FillStack(stack.amount, left, stackLimit, index, record); };

    // Top up stacks of the same key first.
    for (size_t i = 0; i < currentItems.size() && left > 0; ++i) {
        // Full stacks must be skipped: FillStack would record one as the first index although it
        // took nothing.
        StoredItem* s = currentItems[i].get();
        if (s && SameKey(s->key, key) && s->amount < stackLimit) fill(*s, i);
    }
    // Then fill empty entries of the list.
    for (size_t i = 0; i < currentItems.size() && left > 0; ++i) {
        if (currentItems[i]) continue;
        // Starting from amount 0 lets FillStack see the whole limit as room, just as when topping
        // up.
        currentItems[i] = std::make_unique<StoredItem>(std::string(key), 0);
        fill(*currentItems[i], i);
    }
    // Then grow the list up to the capacity.
    while (left > 0 && static_cast<int64_t>(currentItems.size()) < storageCapacity) {
        const int32_t put = static_cast<int32_t>(std::min<int64_t>(left, stackLimit));
        currentItems.push_back(std::make_unique<StoredItem>(std::string(key), put));
        left -= put;
        touched(currentItems.size() - 1);
    }
    record.notAdded = static_cast<int32_t>(left);
    onContainerChanged.Invoke();
    return record;
}

int32_t ResourceContainer::CanAddItemAmount(std::string_view key, int32_t amount, int32_t stackLimit) const {
    if (stackLimit < 1) return amount > 0 ? 0 : amount;  // Add places nothing under such a limit
    const int32_t freeSlots = CountFreeSlots();
    // Quick exit: with enough free slots for the whole amount, existing stacks need not be looked
    // at.
    if (static_cast<float>(freeSlots) >= SlotsNeeded(amount, stackLimit)) return amount;

    int64_t rest = amount;
    for (const Slot& s : currentItems) {
        if (rest <= 0) break;
        if (!s || !SameKey(s->key, key) || s->amount >= stackLimit) continue;
        if (rest + s->amount > stackLimit) {
            // This stack takes only its remaining room; the rest is carried on to the next stack
            // of the key.
            rest -= static_cast<int64_t>(stackLimit) - s->amount;
        } else {
            rest = 0;
        }
    }
    const float r = SlotsNeeded(rest, stackLimit);
    // The value returned here tells only that the amount does not fit, not how much would. With 25
    // to add, limit 10, no free slot and one stack of 7, rest is 22 and r is 3, giving 25 - 22 -
    // 30 = -27. Compare it with amount, as CanAddItem does.
    if (static_cast<float>(freeSlots) < r) {
        return ClampToInt32(static_cast<int64_t>(amount) - rest -
                            static_cast<int64_t>(stackLimit) * static_cast<int64_t>(r));
    }
    return amount;
}

bool ResourceContainer::CanAddItem(std::string_view key, int32_t amount, int32_t stackLimit) const {
    return CanAddItemAmount(key, amount, stackLimit) == amount;
}

// ---- queries ----

int32_t ResourceContainer::CountFreeSlots() const {
    int64_t free = 0;
    for (const Slot& s : currentItems) {
        if (!s || s->amount == 0) ++free;
    }
    // The size difference covers slots not yet in the list, and turns negative when the list
    // outgrew the capacity: capacity 10 with 8 entries, 3 of them empty, gives 5, but after
    // shrinking to 5 it gives 0.
    return ClampToInt32(free + storageCapacity - static_cast<int64_t>(currentItems.size()));
}

// A stack whose amount is 0 or less does not count as goods here.
bool ResourceContainer::IsEmpty() const {
    return std::none_of(currentItems.begin(), currentItems.end(), HoldsGoods);
}

int32_t ResourceContainer::ItemAmount() const {
    int64_t total = 0;
    for (const Slot& s : currentItems) {
        if (s) total += s->amount;
    }
    return ClampToInt32(total);
}

bool ResourceContainer::hasItem(std::string_view key) const {
    return std::any_of(currentItems.begin(), currentItems.end(),
                       [key](const Slot& s) { return HoldsGoods(s) && SameKey(s->key, key); });
}

int32_t ResourceContainer::CountAmount(std::string_view key) const {
    int64_t total = 0;
    for (const Slot& s : currentItems) {
        if (HoldsGoods(s) && SameKey(s->key, key)) total += s->amount;
    }
    return ClampToInt32(total);
}

// The container keeps ownership. The pointer ends when the slot is reset, which taking the last
// unit or merging does.
ResourceContainer::StoredItem* ResourceContainer::GetItemAt(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= currentItems.size()) return nullptr;
    return currentItems[static_cast<size_t>(index)].get();
}

const ResourceContainer::StoredItem* ResourceContainer::GetItemAt(int32_t index) const {
    // The non-const overload only looks the slot up, so dropping const here changes nothing.
    return const_cast<ResourceContainer*>(this)->GetItemAt(index);
}

int32_t ResourceContainer::GetRandomItemIndex() const {
    std::vector<int32_t> filled;
    for (size_t i = 0; i < currentItems.size(); ++i) {
        if (HoldsGoods(currentItems[i])) filled.push_back(static_cast<int32_t>(i));
    }
    // Without this exit the draw would index an empty vector.
    if (filled.empty()) return -1;
    return filled[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(filled.size())))];
}

// ---- removing ----

std::optional<ResourceContainer::StoredItem> ResourceContainer::RemoveAt(int32_t index, int32_t amount) {
    if (index < 0 || static_cast<size_t>(index) >= currentItems.size()) return std::nullopt;
    Slot& slot = currentItems[static_cast<size_t>(index)];
    if (!HoldsGoods(slot)) return std::nullopt;
    // HoldsGoods guarantees an upper bound of at least 1, as clamp needs. A negative amount takes
    // 0 and still returns a stack, with the event.
    const int32_t taken = std::clamp(amount, 0, slot->amount);
    // The key is copied before the reset below can destroy the stack it belongs to.
    StoredItem result(slot->key, taken);
    slot->amount -= taken;
    if (slot->amount == 0) slot.reset();
    // Comes after all changes so listeners see the final state; `slot` must not be used past this
    // point, since a listener may change the list.
    onContainerChanged.Invoke();
    return result;
}

std::optional<ResourceContainer::StoredItem> ResourceContainer::RemoveNextItemFromStack(bool removeAll) {
    for (size_t i = 0; i < currentItems.size(); ++i) {
        if (!HoldsGoods(currentItems[i])) continue;
        return RemoveAt(static_cast<int32_t>(i), removeAll ? currentItems[i]->amount : 1);
    }
    return std::nullopt;
}

int32_t ResourceContainer::RemoveItem(std::string_view key, int32_t needed, bool strict) {
    // A strict shortage leaves every stack untouched and raises no event.
    if (strict && CountAmount(key) < needed) return 0;
    int64_t taken = 0;
    for (Slot& slot : currentItems) {
        if (!HoldsGoods(slot) || !SameKey(slot->key, key)) continue;
        taken += slot->amount;
        // Needing 12 from stacks of 5 and 10, the first is emptied, the running total reaches 15,
        // and the surplus of 3 stays in the second slot.
        if (taken >= needed) {
            slot->amount = static_cast<int32_t>(taken - needed);
            if (slot->amount == 0) slot.reset();
            taken = needed;
            break;
        }
        slot.reset();
    }
    // One event for the whole walk, also when no stack matched.
    onContainerChanged.Invoke();
    return static_cast<int32_t>(taken);
}

// ---- between containers ----

void ResourceContainer::MoveItems(ResourceContainer& target) {
    // Each pass takes a stack out before adding it to the target. The target must be another
    // container, or the goods would return to the slots being emptied and the loop would not end.
    while (auto item = RemoveNextItemFromStack(true)) {
        target.Add(item->key, item->amount, ResourceLoader::GetMaxStackSize(item->key));
    }
}

void ResourceContainer::MoveItemsIfPossible(ResourceContainer& target) {
    for (size_t i = 0; i < currentItems.size(); ++i) {
        if (!HoldsGoods(currentItems[i])) continue;
        // Copies are needed because Add runs the target's listeners, which could reset this slot;
        // the slot is tested again below for the same reason.
        const std::string key = currentItems[i]->key;
        const int32_t amount = currentItems[i]->amount;
        const AddRecord added = target.Add(key, amount, ResourceLoader::GetMaxStackSize(key));
        if (added.notAdded == 0) {
            RemoveAt(static_cast<int32_t>(i), amount);
        } else if (currentItems[i]) {
            // With 30 here and room for 18 in the target, notAdded is 12 and that stays in the
            // slot.
            currentItems[i]->amount = added.notAdded;
        }
    }
}

bool ResourceContainer::CanMoveAllItemsFrom(const ResourceContainer& source) const {
    // The trial copy has no listeners, so the rehearsal is silent and leaves this container alone.
    // Adding the stacks one after another lets them compete for the same room, which separate
    // checks would miss.
    ResourceContainer trial(*this);
    for (const Slot& s : source.currentItems) {
        if (!s) continue;
        if (trial.Add(s->key, s->amount, ResourceLoader::GetMaxStackSize(s->key)).notAdded > 0) return false;
    }
    return true;
}

void ResourceContainer::CopyItemsTo(ResourceContainer& target) const {
    // Snapshot first: copying a container into itself must not chase its own growth.
    std::vector<StoredItem> stacks;
    for (const Slot& s : currentItems) {
        if (s) stacks.push_back(*s);
    }
    // Stacks or parts of stacks that find no room are simply not copied; the returned record is
    // ignored.
    for (const StoredItem& s : stacks) target.Add(s.key, s.amount, ResourceLoader::GetMaxStackSize(s.key));
}

// Each slot in turn is filled from later stacks of its key. With limit 10 and stacks of 4, 3 and
// 8, the front takes 3, then 3 more, leaving 10, an empty slot and 5.
void ResourceContainer::AutoArrange() {
    // Key prints of the slots as they are now. Merging only empties slots and never changes a
    // key, so they hold for the whole walk, unless a listener of the change event edits the
    // container while we merge: with listeners the walk compares the keys themselves.
    constexpr size_t MAX_PRINTED = 64;
    // Filled and read only while `printed` holds; limits likewise has a value only where
    // limitKnown is set.
    uint64_t prints[MAX_PRINTED];
    int32_t limits[MAX_PRINTED];
    bool limitKnown[MAX_PRINTED] = {};
    const size_t count = currentItems.size();
    const bool printed = count <= MAX_PRINTED && onContainerChanged.ListenerCount() == 0;
    if (printed) {
        // Equal prints only preselect; SameKey still decides, so two keys sharing a print are not
        // merged. The 0 of an empty slot is harmless, since such slots are also tested for a
        // stack.
        for (size_t i = 0; i < count; ++i) prints[i] = currentItems[i] ? ResourceLoader::KeyPrint(currentItems[i]->key) : 0;
    }
    for (size_t i = 0; i < currentItems.size(); ++i) {
        StoredItem* front = currentItems[i].get();
        if (!front || front->key.empty()) continue;
        // Only a later stack of the same good can change this one; most slots have none, and
        // then the catalogue need not be asked for the good's limit at all.
        size_t first = i + 1;
        while (first < currentItems.size() &&
               !((!printed || prints[first] == prints[i]) && HoldsGoods(currentItems[first]) &&
                 SameKey(currentItems[first]->key, front->key)))
            ++first;
        if (first >= currentItems.size()) continue;
        int32_t limit;
        if (printed && limitKnown[i]) {
            limit = limits[i];
        } else {
            limit = ResourceLoader::GetMaxStackSize(front->key);
            // Later stacks of the good are fronts too once this one is done: they need not ask again.
            if (printed) {
                for (size_t j = first; j < count; ++j) {
                    if (prints[j] != prints[i] || !currentItems[j] || !SameKey(currentItems[j]->key, front->key)) continue;
                    limits[j] = limit;
                    limitKnown[j] = true;
                }
            }
        }
        // A stack at or above its limit is left as it is.
        if (front->amount >= limit) continue;
        int64_t room = static_cast<int64_t>(limit) - front->amount;
        for (size_t j = first; j < currentItems.size() && room > 0; ++j) {
            const StoredItem* later = currentItems[j].get();
            if (!later || !SameKey(later->key, front->key)) continue;
            // Bounding by limit keeps the cast in range even when a negative front amount makes
            // room exceed int32.
            const auto taken = RemoveAt(static_cast<int32_t>(j), static_cast<int32_t>(std::min<int64_t>(room, limit)));
            // A later stack of the key may hold nothing, and RemoveAt then returns no value.
            if (!taken) continue;
            if (taken->amount >= room) {
                front->amount = limit;
                // RemoveAt raised its event while the taken goods were in neither slot; this
                // second one lets listeners see the full total again.
                onContainerChanged.Invoke();
                break;
            }
            front->amount += taken->amount;
            room -= taken->amount;
            onContainerChanged.Invoke();
        }
    }
}

bool ResourceContainer::AreEqual(const ResourceContainer& a, const ResourceContainer& b) {
    // Collects the keys of both sides, so a key found only in one is compared with a count of 0 in
    // the other.
    std::map<std::string, bool, std::less<>> keys;
    for (const Slot& s : a.currentItems) {
        if (s) keys[s->key] = true;
    }
    for (const Slot& s : b.currentItems) {
        if (s) keys[s->key] = true;
    }
    for (const auto& [key, unused] : keys) {
        // Totals are compared, not stacks: 10 and 5 of a key equal a single 15, and a stack of 0
        // equals no stack.
        if (a.CountAmount(key) != b.CountAmount(key)) return false;
    }
    return true;
}

}  // namespace velmora
