/*
 * Looks a card's template up by name when first needed and makes pooled copies from it. A failed
 * lookup is tried again at the next Take.
 */
#include "buildings/info/InfoCardTemplate.h"

#include "buildings/info/InfoCardParts.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"

namespace velmora {

void InfoCardTemplate::Load() {
    if (!IsLoaded()) prefab_ = InfoCardLayouts::Load(cardName_);
}

engine::GameObject* InfoCardTemplate::Take() {
    Load();
    if (!IsLoaded()) return nullptr;
    return VelmoraPoolManager::Create(prefab_, {0, 0, 0}, 0.0f);
}

// A card without any label is still handed out, just unwritten.
engine::GameObject* InfoCardTemplate::TakeLabelled(const std::string& key) {
    engine::GameObject* card = Take();
    if (card) InfoCardParts::Write(InfoCardParts::FirstLabel(card), TranslationHandler::Translate(key));
    return card;
}

}  // namespace velmora
