#pragma once
// Delivery of UI events to the components that implement a handler interface.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventTrigger.h"

namespace engine {

class EventDispatch {
public:
    // Whether this component takes events of handler interface H now.
    template <typename H>
    static bool Takes(const Component& c) {
        if (c.IsDestroyPending() || !c.IsActiveAndEnabled() || !dynamic_cast<const H*>(&c)) return false;
        const auto* trigger = dynamic_cast<const EventTrigger*>(&c);
        return !trigger || trigger->Wants<H>();
    }

    // Whether the object has an enabled component implementing H.
    template <typename H>
    static bool Handles(const GameObject* object) {
        if (!object || !object->IsActiveInHierarchy()) return false;
        for (const auto& c : object->Components()) {
            if (Takes<H>(*c)) return true;
        }
        return false;
    }

    // The first object from `start` up through its parents that handles H, or nullptr.
    template <typename H>
    static GameObject* FindHandler(GameObject* start) {
        for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent()) {
            if (Handles<H>(t->GetGameObject())) return t->GetGameObject();
        }
        return nullptr;
    }

    // Calls `call(handler)` on every enabled component of the object implementing H. Returns
    // whether any did.
    template <typename H, typename Call>
    static bool Execute(GameObject* object, Call&& call) {
        if (!object) return false;
        std::vector<H*> handlers;
        for (const auto& c : object->Components()) {
            if (Takes<H>(*c)) handlers.push_back(dynamic_cast<H*>(c.get()));
        }
        // Handlers found first: one may add or remove components while handling.
        for (H* h : handlers) call(*h);
        return !handlers.empty();
    }
};

}  // namespace engine
