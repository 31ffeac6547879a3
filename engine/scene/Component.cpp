/*
 * Forwards a component's calls to whoever holds the state: its game object for name and transform,
 * the world for enabling, and the routine runner for routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineRunner.h"

namespace engine {

Component::Component() : Object(std::string()) {}

Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

// Until the component is attached, its own stored name is used.
const std::string& Component::Name() const {
    return gameObject_ ? gameObject_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::SetEnabled(bool enabled) {
    // Once attached, the change goes through the world; before that, only the flag is stored.
    if (gameObject_) {
        World::Get().SetEnabled(this, enabled);
    } else {
        enabled_ = enabled;
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Get().Start(this, std::move(routine)); }

// Goes by the handle alone; the component it is called on plays no part.
void Component::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopAllRoutines() { RoutineRunner::Get().StopOwnedBy(this); }

}  // namespace engine
