#pragma once
// Base of everything that lives in a scene: game objects and their components.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique within the process, never reused.
    int32_t GetInstanceId() const { return instanceId_; }
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True from the Destroy call until the object is gone at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    // Expires when the object is destroyed; lets tweens and handles notice a dead target
    // without keeping it alive.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    // Destroys a game object (with its children and components) or a single component at the
    // end of the current frame. Destroying an object twice, or nullptr, does nothing.
    static void Destroy(Object* object);
    // The same, once `delaySeconds` of scaled time have passed (at the end of that frame).
    static void Destroy(Object* object, float delaySeconds);

protected:
    explicit Object(std::string name);

private:
    friend class World;
    int32_t instanceId_;
    std::string name_;
    std::shared_ptr<const void> lifetime_;
    bool destroyPending_ = false;
};

}  // namespace engine
