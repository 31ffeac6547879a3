/*
 * Plays through removals and additions on a copy of a container's slots, leaving the container
 * itself untouched. Slots sit in the inline array until they outgrow it, then in the heap vector;
 * data_ points at whichever is in use, and the operations go through it. Emptied slots stay in
 * place, so indexes keep their meaning and Add can fill the gaps later.
 */
#include "core/ContainerSketch.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {
ContainerSketch::Slot Make(std::string_view key, int32_t amount) {
    return {key.data(), static_cast<uint32_t>(key.size()), amount, true};
}
ContainerSketch::Slot Empty() { return {nullptr, 0, 0, false}; }
}  // namespace

ContainerSketch::ContainerSketch(const ResourceContainer& container) : capacity_(container.storageCapacity) {
    const size_t count = container.currentItems.size();
    if (count > INLINE_SLOTS) {
        heap_.resize(count);
        data_ = heap_.data();
    }
    size_ = count;
    for (size_t i = 0; i < count; ++i) {
        const ResourceContainer::Slot& s = container.currentItems[i];
        data_[i] = s ? Make(s->key, s->amount) : Empty();
    }
}

void ContainerSketch::Append(const Slot& slot) {
    if (data_ == inline_.data()) {
        if (size_ < INLINE_SLOTS) {
            inline_[size_++] = slot;
            return;
        }
        // The 17th slot does not fit inline, so the full array moves to the heap first.
        heap_.assign(inline_.begin(), inline_.end());
    }
    heap_.resize(size_);
    heap_.push_back(slot);
    // push_back may have moved the vector's storage, so the pointer is taken anew after each
    // append.
    data_ = heap_.data();
    size_ = heap_.size();
}

int32_t ContainerSketch::CountAmount(std::string_view key) const {
    // Summed in 64 bits and clamped on return, so many large stacks cannot wrap around.
    int64_t total = 0;
    for (const Slot& s : Slots()) {
        if (HoldsGoods(s) && ResourceContainer::SameKey(s.Key(), key)) total += s.amount;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Takes from the front, stack by stack. With stacks of 5 and 5 and 7 needed, the first is emptied,
// the second keeps 3 and 7 is returned. Without strict, a shortage takes all there is and returns
// that smaller number; with strict it changes nothing.
int32_t ContainerSketch::RemoveItem(std::string_view key, int32_t needed, bool strict) {
    if (strict && CountAmount(key) < needed) return 0;
    int64_t taken = 0;
    for (Slot& slot : Mutable()) {
        if (!HoldsGoods(slot) || !ResourceContainer::SameKey(slot.Key(), key)) continue;
        taken += slot.amount;
        if (taken >= needed) {
            slot.amount = static_cast<int32_t>(taken - needed);
            if (slot.amount == 0) slot = Empty();
            taken = needed;
            break;
        }
        slot = Empty();
    }
    return static_cast<int32_t>(taken);
}

ResourceContainer::AddRecord ContainerSketch::Add(std::string_view key, int32_t amount, int32_t stackLimit) {
    ResourceContainer::AddRecord record{amount, -1};
    if (amount <= 0 || stackLimit < 1) return record;
    int64_t left = amount;
    auto fill = [&](Slot& stack, size_t index) {
        ResourceContainer::FillStack(stack.amount, left, stackLimit, index, record);
    };
    for (size_t i = 0; i < size_ && left > 0; ++i) {
        Slot& s = data_[i];
        if (s.present && ResourceContainer::SameKey(s.Key(), key) && s.amount < stackLimit) fill(s, i);
    }
    // Gaps are used only after the existing stacks of the good, and before the list grows.
    for (size_t i = 0; i < size_ && left > 0; ++i) {
        if (data_[i].present) continue;
        data_[i] = Make(key, 0);
        fill(data_[i], i);
    }
    // Adding 25 with a limit of 10 appends stacks of 10, 10 and 5 while capacity allows. The
    // signed comparison makes a negative capacity end the loop at once.
    while (left > 0 && static_cast<int64_t>(size_) < capacity_) {
        const int32_t put = static_cast<int32_t>(std::min<int64_t>(left, stackLimit));
        Append(Make(key, put));
        left -= put;
        if (record.firstIndex < 0) record.firstIndex = static_cast<int32_t>(size_ - 1);
    }
    record.notAdded = static_cast<int32_t>(left);
    return record;
}

}  // namespace velmora
