#include "buildings/BuildingOptionUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/MusicHolder.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

void BuildingOptionUI::Awake() {
    engine::Button::Awake();
    OnClick().AddListener([this] { Click(); });
}

void BuildingOptionUI::Init(ICON_TYPE icon, const std::string& _text, Callback _callback, Callback _hoverCallback,
                            Callback _hoverEndCallback) {
    if (caption) caption->SetText(_text);
    clickCallback = std::move(_callback);
    hoverCallback = std::move(_hoverCallback);
    hoverEndCallback = std::move(_hoverEndCallback);
    // The last matching picture wins; without one the icon keeps its previous picture.
    for (const IconRecord& record : possibleIcons) {
        if (record.iconType != icon || !iconImage || !record.sprite) continue;
        iconImage->SetSprite(record.sprite);
        if (auto* rect = iconImage->GetGameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(record.sprite->Size() * 2.f);
    }
}

void BuildingOptionUI::Click() {
    if (MusicHolder* holder = MusicHolder::instance()) holder->PlayButtonConfirm();
    // The callback may rebuild the panel and hand this row back to the pool; keep it alive here.
    Callback callback = clickCallback;
    if (callback) callback();
}

void BuildingOptionUI::OnSelect() {
    engine::Button::OnSelect();
    if (hoverCallback) hoverCallback();
}

void BuildingOptionUI::OnDeselect() {
    engine::Button::OnDeselect();
    if (!hoverCallback) return;
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
    if (hoverEndCallback) hoverEndCallback();
}

}  // namespace velmora
