#pragma once
// The one live instance of a scene-side service that processors call (the option panel, the
// island scene): set while it exists, cleared only by the instance that holds it.
namespace velmora {

template <class T>
class SceneSlot {
public:
    static T* Get() { return current_; }
    static void Set(T* instance) { current_ = instance; }
    static void Clear(const T* instance) {
        if (current_ == instance) current_ = nullptr;
    }

private:
    static inline T* current_ = nullptr;
};

}  // namespace velmora
