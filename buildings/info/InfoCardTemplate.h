#pragma once
// A processor class's info-card template. The class looks it up when its first object is made
// (again while it is still missing) and keeps it for the run; each card is a copy handed out by
// the object pool at the origin, unrotated, for the sea map's island panel to place.
#include <string>

#include "engine/scene/GameObject.h"

#include "core/VelmoraPoolManager.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class InfoCardTemplate {
public:
    explicit InfoCardTemplate(const char* cardName) : cardName_(cardName) {}

    // Looks the template up unless it is held already.
    void Load();
    bool IsLoaded() const { return prefab_.IsValid(); }
    const char* CardName() const { return cardName_; }

    // A card from the pool; nullptr while the template is missing or the pool is off.
    engine::GameObject* Take();
    // The card's display of type T; a card without one goes straight back to the pool.
    template <class T>
    T* Take() {
        engine::GameObject* card = Take();
        if (!card) return nullptr;
        T* display = card->GetComponent<T>();
        if (!display) VelmoraPoolManager::Return(card);
        return display;
    }
    // A card with its display of type T filled by fill(display); nullptr when there is none.
    template <class T, class Filler>
    engine::GameObject* Fill(Filler&& fill) {
        T* display = Take<T>();
        if (!display) return nullptr;
        fill(*display);
        return display->GetGameObject();
    }
    // A card whose first text label reads the translation of key.
    engine::GameObject* TakeLabelled(const std::string& key);

private:
    const char* cardName_;
    engine::Prefab prefab_;
};

}  // namespace velmora
