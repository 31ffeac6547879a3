#pragma once
// The persistent single objects of the front end (the cloud wrapper, the review manager, the
// back-key manager): the first copy to wake becomes the instance and its object survives scene
// loads; a later copy removes itself so the first one keeps its state.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace velmora {

// True when self became the instance. keepRoot keeps the root of self's object (and with it
// everything under it) across loads instead of the object alone.
template <class T>
bool ClaimPersistentInstance(T*& instance, T* self, bool keepRoot) {
    if (instance && instance != self) {
        engine::Object::Destroy(self);
        return false;
    }
    instance = self;
    engine::GameObject* keep = self->GetGameObject();
    if (keepRoot) keep = self->GetTransform()->Root()->GetGameObject();
    engine::SceneManager::DontDestroyOnLoad(keep);
    return true;
}

template <class T>
void ReleasePersistentInstance(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace velmora
