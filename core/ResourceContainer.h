#pragma once
// A slot inventory of goods: ship holds, island storages, trade-post stock, market stalls,
// caravan orders and crafting inputs. Each slot is empty or holds one stack of one good key.
// Stack limits are not stored here: every adding operation gets the limit from its caller,
// usually the goods catalogue.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class ResourceContainer {
public:
    // One stack. The container hands out its own stack objects, so windows may edit them.
    class StoredItem {
    public:
        StoredItem() = default;
        StoredItem(std::string itemKey, int32_t itemAmount) : key(std::move(itemKey)), amount(itemAmount) {}
        // The single-stack form: key, then amount.
        StoredItem(engine::BinaryReader& reader, int32_t version);
        void Save(engine::BinaryWriter& writer) const;

        bool operator==(const StoredItem&) const = default;

        std::string key;
        int32_t amount = 0;
    };

    // What Add did: the part that found no room, and the first slot that received goods (-1
    // when none did).
    struct AddRecord {
        int32_t notAdded = 0;
        int32_t firstIndex = -1;
        bool operator==(const AddRecord&) const = default;
    };

    // A change event without arguments; windows add their refresh on open and remove it on close.
    class ChangeEvent {
    public:
        using Listener = std::function<void()>;
        int AddListener(Listener listener);
        void RemoveListener(int id);
        void Invoke() const;
        size_t ListenerCount() const { return listeners_.size(); }

    private:
        int nextId_ = 1;
        std::vector<std::pair<int, Listener>> listeners_;
    };

    using Slot = std::unique_ptr<StoredItem>;

    explicit ResourceContainer(int32_t capacity);
    // New stack objects, same capacity and list length, empty slots stay empty; the copy gets
    // its own event with no listeners.
    ResourceContainer(const ResourceContainer& other);
    // Copies slots and capacity; the listeners of this container stay as they are.
    ResourceContainer& operator=(const ResourceContainer& other);
    ResourceContainer(ResourceContainer&&) noexcept = default;
    ResourceContainer& operator=(ResourceContainer&&) noexcept = default;
    // The save block below; the version is not needed by this block.
    ResourceContainer(engine::BinaryReader& reader, int32_t version);

    // Sets the capacity only (it may shrink below the slots in use, which keep their goods).
    void Expand(int32_t newCapacity) { storageCapacity = newCapacity; }
    // Every slot empty; no event.
    void Clear() { currentItems.clear(); }

    AddRecord Add(std::string_view key, int32_t amount, int32_t stackLimit);
    bool CanAddItem(std::string_view key, int32_t amount, int32_t stackLimit) const;
    // amount when all of it fits; otherwise a smaller value (callers only compare with amount).
    int32_t CanAddItemAmount(std::string_view key, int32_t amount, int32_t stackLimit) const;

    // Empty slots, slots with a stack of amount 0 and the missing slots up to the capacity.
    int32_t CountFreeSlots() const;
    bool IsEmpty() const;
    // Sum of the amounts of all stacks.
    int32_t ItemAmount() const;
    bool hasItem(std::string_view key) const;
    int32_t CountAmount(std::string_view key) const;
    bool hasAmount(std::string_view key, int32_t needed) const { return CountAmount(key) >= needed; }

    // The stack object itself, or nullptr for an empty slot or an index outside the list.
    StoredItem* GetItemAt(int32_t index);
    const StoredItem* GetItemAt(int32_t index) const;
    const std::vector<Slot>& getRawItems() const { return currentItems; }

    // A uniformly drawn slot among those holding goods; -1 when none does.
    int32_t GetRandomItemIndex() const;

    // Takes up to amount from one slot and returns what was taken as a new stack; nothing (and
    // no event) for a missing or empty slot.
    std::optional<StoredItem> RemoveAt(int32_t index, int32_t amount);
    std::optional<StoredItem> RemoveNextItemFromStack(bool removeAll);
    // Takes up to needed of a key in slot order; with strict, all or nothing. Returns the taken.
    int32_t RemoveItem(std::string_view key, int32_t needed, bool strict);

    // Empties this container into the target; what the target cannot take is lost (callers that
    // must not lose goods test CanMoveAllItemsFrom first).
    void MoveItems(ResourceContainer& target);
    // Moves what fits and keeps the rest here.
    void MoveItemsIfPossible(ResourceContainer& target);
    bool CanMoveAllItemsFrom(const ResourceContainer& source) const;
    void CopyItemsTo(ResourceContainer& target) const;
    // Merges partial stacks toward the front; empty slots are not closed up.
    void AutoArrange();

    // Same amount of every key in both, whatever the slot layout.
    static bool AreEqual(const ResourceContainer& a, const ResourceContainer& b);

    // Puts as much of `left` on a stack as its limit allows and marks the first slot that took
    // goods; Add and the planning sketch fill stacks alike.
    static void FillStack(int32_t& stackAmount, int64_t& left, int32_t stackLimit, size_t index, AddRecord& record) {
        const int64_t room = static_cast<int64_t>(stackLimit) - stackAmount;
        if (left > room) {
            stackAmount = stackLimit;
            left -= room;
        } else {
            stackAmount = static_cast<int32_t>(stackAmount + left);
            left = 0;
        }
        if (record.firstIndex < 0) record.firstIndex = static_cast<int32_t>(index);
    }

    // Key equality for the slot walks, which compare keys all day: goods keys are short
    // ("res_apple_juice"), so two word loads decide most of them without a library call.
    static bool SameKey(std::string_view a, std::string_view b) {
        const size_t n = a.size();
        if (n != b.size()) return false;
        if (n < 8 || n > 16) return a == b;
        uint64_t a0, b0, a1, b1;
        std::memcpy(&a0, a.data(), 8);
        std::memcpy(&b0, b.data(), 8);
        std::memcpy(&a1, a.data() + n - 8, 8);
        std::memcpy(&b1, b.data() + n - 8, 8);
        return a0 == b0 && a1 == b1;
    }

    void Save(engine::BinaryWriter& writer) const;

    int32_t storageCapacity = 0;
    std::vector<Slot> currentItems;
    ChangeEvent onContainerChanged;

    // A corrupt capacity in a save must not allocate a huge slot list; beyond this many entries
    // the empty tail is left implicit, which every operation treats the same way.
    static constexpr int32_t MAX_LOADED_EMPTY_SLOTS = 4096;

private:
    static bool HoldsGoods(const Slot& slot) { return slot && slot->amount > 0; }
    void CopySlotsFrom(const ResourceContainer& other);
};

}  // namespace velmora
