/*
 * Gives each object its number and lifetime token, and sorts destroy requests by kind before
 * handing them to World.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
int32_t nextInstanceId = 1;
}

// The char's value is irrelevant; its shared ownership is what lets weak references notice the
// end.
Object::Object(std::string name)
    : instanceId_(nextInstanceId++), name_(std::move(name)), lifetime_(std::make_shared<char>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        World::Get().MarkForDestroy(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        World::Get().MarkForDestroy(component);
    }
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    // Zero and negative delays take the plain path.
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    World::Get().DestroyLater(object, delaySeconds);
}

}  // namespace engine
