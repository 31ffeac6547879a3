#pragma once
// A weak reference to a scene object or component: reads as empty once the target is destroyed,
// so holders never touch a dead object.
#include <memory>
#include <type_traits>

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: empty handles convert from nullptr like pointers
    Handle(T* target) : target_(target) {  // NOLINT: handles are made from raw pointers freely
        if (target) lifetime_ = target->Lifetime();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        target_ = nullptr;
        lifetime_.reset();
    }

    // Two handles are equal when they point at the same live target (or are both empty).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
