/*
 * Reuses returned copies of prefabs before building new ones. The static calls look up the pool
 * and pass on to CreateCopy and ReturnCopy, which share two maps: one holds a queue of idle copies
 * per prefab id, the other remembers which prefab a handed-out instance came from. Handing a copy
 * out writes its entry in the second map; returning it erases that entry and queues the copy in
 * the first.
 */
#include "core/VelmoraPoolManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Transform.h"

namespace velmora {

engine::GameObject* VelmoraPoolManager::Create(const engine::Prefab& prefab, engine::Vector3 position, float rotation) {
    VelmoraPoolManager* pool = activePool();
    return pool ? pool->CreateCopy(prefab, position, rotation) : nullptr;
}

engine::GameObject* VelmoraPoolManager::CreateAndRescale(const engine::Prefab& prefab, engine::Vector3 position,
                                                        float rotation) {
    engine::GameObject* copy = Create(prefab, position, rotation);
    if (copy) copy->GetTransform()->SetLocalScale(engine::Vector3::One());
    return copy;
}

bool VelmoraPoolManager::Return(engine::GameObject* object) {
    // Never makes a pool: a pool that is gone cannot have handed this object out.
    VelmoraPoolManager* pool = existingInstance();
    return pool ? pool->ReturnCopy(object) : false;
}

void VelmoraPoolManager::TurnOff() {
    if (VelmoraPoolManager* pool = activePool()) pool->turnedOn = false;
}

void VelmoraPoolManager::Clear() {
    VelmoraPoolManager* pool = activePool();
    if (!pool) return;
    for (auto& [id, queue] : pool->pooledObjects) queue.clear();
    // retrievedObjectKeys is left alone, so a copy still out finds its prefab id on return;
    // ReturnCopy then starts a fresh queue through operator[].
    pool->pooledObjects.clear();
}

size_t VelmoraPoolManager::IdleCount(const engine::Prefab& prefab) const {
    auto it = pooledObjects.find(prefab.GetId());
    return it == pooledObjects.end() ? 0 : it->second.size();
}

engine::GameObject* VelmoraPoolManager::CreateCopy(const engine::Prefab& prefab, engine::Vector3 position,
                                                  float rotation) {
    if (!turnedOn) return nullptr;
    if (!prefab.IsValid()) {
        engine::Log::Warning("VelmoraPoolManager.Create - The template is missing");
        return nullptr;
    }
    const int32_t templateId = prefab.GetId();
    auto& queue = pooledObjects[templateId];
    engine::GameObject* copy = nullptr;
    // Idle copies can die while waiting (a parent they were moved under was destroyed): skip those.
    while (!queue.empty() && !copy) {
        copy = queue.front().Get();
        queue.pop_front();
        if (copy && copy->IsDestroyPending()) copy = nullptr;
    }
    if (copy) {
        copy->SetActive(true);
        copy->GetTransform()->SetPosition(position);
        copy->GetTransform()->SetRotation(rotation);
    } else {
        // Placed before its creation hooks run, so they see where it stands.
        engine::BuildScope build;
        copy = prefab.Instantiate(GetTransform());
        if (!copy) return nullptr;
        copy->GetTransform()->SetPosition(position);
        copy->GetTransform()->SetRotation(rotation);
    }
    // Written for new and reused copies alike: the last return erased the entry, and without a new
    // one the next Return would refuse the copy.
    retrievedObjectKeys[copy->GetInstanceId()] = templateId;
    return copy;
}

bool VelmoraPoolManager::ReturnCopy(engine::GameObject* object) {
    if (!turnedOn || !object) return false;
    auto it = retrievedObjectKeys.find(object->GetInstanceId());
    if (it == retrievedObjectKeys.end()) return false;
    const int32_t templateId = it->second;
    // Erased before queueing, so a second Return of the same object finds no entry and gives
    // false. Otherwise it could wait twice in the queue and go to two callers.
    retrievedObjectKeys.erase(it);
    pooledObjects[templateId].emplace_back(object);
    object->SetActive(false);
    return true;
}

void VelmoraPoolManager::NameByPlace(engine::GameObject& copy, const std::string& place) {
    // Template names carry no "_", so what stands before the first one is the template's name.
    const std::string& name = copy.Name();
    // "OptionRow_3" with place "5" keeps the first 9 characters and becomes "OptionRow_5". A name
    // without "_" makes find give npos, and substr then takes the whole name.
    copy.SetName(name.substr(0, name.find('_')) + "_" + place);
}

}  // namespace velmora
