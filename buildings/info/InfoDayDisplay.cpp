/*
 * Takes a good's line from the pool, attaches it to a card and sets its picture. TakeLine only
 * places the line, so the caller has to call Set and write the texts afterwards.
 */
#include "buildings/info/InfoDayDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void InfoDayDisplay::Set(engine::SpritePtr icon) {
    if (!resourceImage) return;
    // A good without a picture leaves the slot empty rather than a blank white square.
    resourceImage->SetEnabled(icon != nullptr);
    // The move comes last because the null test above still needs the icon.
    resourceImage->SetSprite(std::move(icon));
}

InfoDayDisplay* InfoDayDisplay::TakeLine(const engine::Prefab& lineTemplate, engine::Transform* card,
                                         engine::Vector2 at, bool rescaleChildren) {
    engine::GameObject* line = VelmoraPoolManager::Create(lineTemplate, {0, 0, 0}, 0.0f);
    if (!line) return nullptr;
    auto* display = line->GetComponent<InfoDayDisplay>();
    if (!display) {
        // Returned here because the caller only gets nullptr and could not give the line back
        // itself.
        VelmoraPoolManager::Return(line);
        return nullptr;
    }
    engine::RectTransform* rect = InfoCardParts::RectOf(line);
    if (rect) rect->SetParent(card, false);
    else line->GetTransform()->SetParent(card, false);
    line->SetActive(true);
    // A pooled line may still carry the scale of its last use, so it is reset each time.
    line->GetTransform()->SetLocalScale({1, 1, 1});
    if (rescaleChildren) {
        engine::Transform* t = line->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->SetLocalScale({1, 1, 1});
    }
    if (rect) rect->SetAnchoredPosition(at);
    return display;
}

}  // namespace velmora
