#pragma once
// Base of scene-wide single objects (the message bus, the object pool, the input-mode engine...).
// The instance is found in the loaded scenes or made on first use, on an object named after the
// class; a second copy removes itself; the reference is cleared when the instance is destroyed,
// so the next scene finds or makes its own. Once the application quits there is none, so the
// teardown of the last scene cannot bring a fresh one to life.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"

namespace velmora {

template <class T>
class SingletonTemplate : public engine::Component {
public:
    // The current instance; found or made on first use; nullptr once quitting.
    static T* instance() {
        if (IsQuitting()) return nullptr;
        if (T* current = currentInstance.Get()) {
            if (!current->IsDestroyPending()) return current;
        }
        T* found = engine::SceneManager::FindObjectOfType<T>();
        if (!found) found = engine::GameObject::Create(ClassName())->template AddComponent<T>();
        currentInstance = found;
        return found;
    }

    // The current instance without finding or making one; nullptr when there is none.
    static T* existingInstance() {
        if (IsQuitting()) return nullptr;
        T* current = currentInstance.Get();
        return current && !current->IsDestroyPending() ? current : nullptr;
    }

    // Quitting lasts until the application that quit is gone: a later application in the same
    // process (a second headless run) gets its singletons back.
    static bool IsQuitting() {
        return quitLifetime == engine::Platform::Lifetime() || engine::Platform::QuitRequested();
    }

    // The class name without namespaces ("ObserverEngine"): the name of a made object.
    static std::string ClassName() {
        const char* mangled = typeid(T).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         std::free);
        std::string name = status == 0 && demangled ? demangled.get() : mangled;
        const size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    // For tests that run several application lifetimes in one process.
    static void ResetQuitting() { quitLifetime = -1; }

protected:
    SingletonTemplate() = default;

    // Deriving classes that override these call them first. A copy that finds another current
    // instance destroys itself and its object.
    void Awake() override {
        T* current = currentInstance.Get();
        if (current && current != static_cast<T*>(this) && !current->IsDestroyPending()) {
            engine::Object::Destroy(GetGameObject());
        }
    }
    void OnDestroy() override {
        if (currentInstance.Get() == static_cast<T*>(this)) currentInstance.Reset();
    }
    void OnApplicationQuit() override { quitLifetime = engine::Platform::Lifetime(); }

    // True for a second copy that is removing itself; its own set-up should stop there.
    bool IsDuplicate() const { return currentInstance.Get() != static_cast<const T*>(this) && IsDestroyPending(); }

private:
    static inline engine::Handle<T> currentInstance;
    static inline long quitLifetime = -1;
};

}  // namespace velmora
