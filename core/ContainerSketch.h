#pragma once
// A light copy of a goods container's slots for planning: crafting asks "what if these inputs were
// taken and these outputs added" many times a day, and a real copy of the container would allocate
// every stack. The sketch keeps keys as views into the container it was taken from (and into the
// caller's key strings), so it lives only while those do; it raises no events.
//
// Its operations give the same results and leave the same slot layout as the container's own
// CountAmount, RemoveItem and Add.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/ResourceContainer.h"

namespace velmora {

class ContainerSketch {
public:
    // Plain data, so a sketch starts without touching its unused slots.
    struct Slot {
        const char* keyData;
        uint32_t keySize;
        int32_t amount;
        bool present;  // false: an empty slot of the list
        std::string_view Key() const { return {keyData, keySize}; }
    };

    explicit ContainerSketch(const ResourceContainer& container);
    ContainerSketch(const ContainerSketch&) = delete;
    ContainerSketch& operator=(const ContainerSketch&) = delete;

    int32_t CountAmount(std::string_view key) const;
    int32_t RemoveItem(std::string_view key, int32_t needed, bool strict);
    ResourceContainer::AddRecord Add(std::string_view key, int32_t amount, int32_t stackLimit);

    std::span<const Slot> Slots() const { return {data_, size_}; }
    int32_t Capacity() const { return capacity_; }

private:
    static bool HoldsGoods(const Slot& slot) { return slot.present && slot.amount > 0; }
    std::span<Slot> Mutable() { return {data_, size_}; }
    void Append(const Slot& slot);

    // Storages and holds have a handful of slots: those stay on the stack.
    static constexpr size_t INLINE_SLOTS = 16;
    std::array<Slot, INLINE_SLOTS> inline_;
    std::vector<Slot> heap_;
    Slot* data_ = inline_.data();
    size_t size_ = 0;
    int32_t capacity_ = 0;
};

}  // namespace velmora
