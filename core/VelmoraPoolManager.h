#pragma once
// The object pool through which every short-lived visual object (effects, flying texts, icons,
// list rows) is made and given back. Copies are keyed by the prefab they came from; idle copies
// wait, inactive, to be handed out again oldest first. The pool belongs to its scene.
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "core/SingletonTemplate.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class VelmoraPoolManager : public SingletonTemplate<VelmoraPoolManager> {
public:
    VelmoraPoolManager() = default;

    // The pool of the current scene (made on first use); nullptr once quitting.
    static VelmoraPoolManager* activePool() { return instance(); }

    // A copy of the prefab at a world position and rotation (degrees about z): an idle one when
    // there is one, else a new one under the pool's object. nullptr while the pool is off or for
    // an invalid prefab. A reused copy keeps its parent, scale and other state.
    static engine::GameObject* Create(const engine::Prefab& prefab, engine::Vector3 position, float rotation);
    // The same, handing back the copy's component of type T (nullptr when it has none).
    template <class T>
    static T* Create(const engine::Prefab& prefab, engine::Vector3 position, float rotation) {
        engine::GameObject* copy = Create(prefab, position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Create, then the copy's local scale set to one.
    static engine::GameObject* CreateAndRescale(const engine::Prefab& prefab, engine::Vector3 position, float rotation);

    // Names a copy after its template and the place it now takes in a list ("OptionRow_3"), so
    // that copies shown together can be told apart by path; a reused copy drops its old place.
    static void NameByPlace(engine::GameObject& copy, const std::string& place);

    // Takes a handed-out copy back (inactive, queued for reuse). false, leaving the object as it
    // is, when it was not handed out by the pool, was already returned, or the pool is off or gone.
    static bool Return(engine::GameObject* object);

    // Switches the pool off for good: Create gives nullptr and Return false from now on.
    static void TurnOff();
    // Forgets the idle copies (they stay, inactive, under the pool's object); handed-out copies
    // can still be returned.
    static void Clear();

    bool IsTurnedOn() const { return turnedOn; }
    // Idle copies waiting for the prefab.
    size_t IdleCount(const engine::Prefab& prefab) const;

private:
    engine::GameObject* CreateCopy(const engine::Prefab& prefab, engine::Vector3 position, float rotation);
    bool ReturnCopy(engine::GameObject* object);

    bool turnedOn = true;
    std::map<int32_t, std::deque<engine::Handle<engine::GameObject>>> pooledObjects;
    // Instance id of each handed-out copy -> identity of its prefab.
    std::map<int32_t, int32_t> retrievedObjectKeys;
};

}  // namespace velmora
