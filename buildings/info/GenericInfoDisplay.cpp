/*
 * Lends the holder object to one pooled card at a time. Show takes over a card and lays it out,
 * while Hide and a change of card both go through ReleaseCard, which empties the holder and
 * forgets the card. The handle shownInfo links these calls and tells them which card is owed to
 * the pool.
 */
#include "buildings/info/GenericInfoDisplay.h"

#include <vector>

#include "buildings/info/InfoCardParts.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void GenericInfoDisplay::Show(engine::GameObject* info, engine::Vector2 anchoredPos) {
    // A card still shown goes back first, so it is not left orphaned under the holder.
    if (shownInfo && shownInfo.Get() != info) ReleaseCard();
    GetGameObject()->SetActive(true);
    shownInfo = info;
    // Without a card the holder stays active but empty, and its old size and place are kept.
    if (!info) return;
    engine::RectTransform* holder = InfoCardParts::RectOf(GetGameObject());
    engine::RectTransform* card = InfoCardParts::RectOf(info);
    if (card) card->SetParent(GetTransform(), false);
    else info->GetTransform()->SetParent(GetTransform(), false);
    info->SetActive(true);
    if (holder && card) {
        const engine::Vector2 size = card->Size();
        holder->SetSizeDelta(size);
        // Measured from the holder's lower-left corner, half its size is its middle.
        card->SetAnchors({0, 0}, {0, 0});
        card->SetPivot({0.5f, 0.5f});
        // A card of 200 by 100 is put at (100, 50).
        card->SetAnchoredPosition({size.x / 2, size.y / 2});
        holder->SetAnchoredPosition(anchoredPos);
    }
    info->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
}

void GenericInfoDisplay::Hide() {
    ReleaseCard();
    GetGameObject()->SetActive(false);
}

void GenericInfoDisplay::ReleaseCard() {
    engine::Transform* t = GetTransform();
    std::vector<engine::Transform*> children;
    // The children are copied out first because detaching them changes the list being walked.
    for (int i = 0; i < t->ChildCount(); ++i) children.push_back(t->GetChild(i));
    for (engine::Transform* child : children) child->SetParent(nullptr, false);
    if (engine::GameObject* card = shownInfo.Get()) VelmoraPoolManager::Return(card);
    // Clearing the handle keeps a second Hide from returning the same card twice.
    shownInfo = engine::Handle<engine::GameObject>{};
}

}  // namespace velmora
