/*
 * Fills, scrolls and empties a panel that stacks pooled entries in a scrolled list. A caller
 * starts with Reset, which clears the old content and fades the panel in, then calls Add once per
 * entry. The running totalHeight decides where the next entry goes and, compared with baseHeight,
 * how far the list outgrows its view. HideAll either clears at once or fades out and leaves the
 * entries in place, so Reset has to come before the next Add. Update turns the mouse wheel and a
 * held gamepad button into changes of the scroll position, where 1 is the top and 0 the bottom.
 */
#include "seamap/IslandDescriptor.h"

#include <algorithm>
#include <vector>

#include "core/Profile.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTween.h"
#include "ui/PlayerInputAxes.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// Every graphic under an object, itself included, inactive ones too.
std::vector<engine::Graphic*> GraphicsOf(engine::GameObject* object) {
    return object ? object->GetComponentsInChildren<engine::Graphic>(true) : std::vector<engine::Graphic*>{};
}

// Fades up to the alpha the graphic already has, so a half-transparent graphic ends
// half-transparent. A running tween is completed first; otherwise an alpha caught midway would be
// taken as the target.
void FadeIn(engine::Graphic* graphic, bool instant) {
    engine::TweenManager::Complete(graphic, false);
    graphic->SetEnabled(true);
    if (instant) return;
    const float alpha = graphic->GetColor().a;
    graphic->SetColor(graphic->GetColor().WithAlpha(0.f));
    engine::UiTween::Fade(*graphic, alpha, IslandDescriptor::FADE_TIME).SetUnscaled();
}

void FadeOut(engine::Graphic* graphic) {
    engine::TweenManager::Complete(graphic, false);
    const float alpha = graphic->GetColor().a;
    // The graphic may be destroyed before the fade ends, so the callback goes through a handle
    // instead of the raw pointer.
    engine::Handle<engine::Graphic> handle(graphic);
    engine::UiTween::Fade(*graphic, 0.f, IslandDescriptor::FADE_TIME).SetUnscaled().OnComplete([handle, alpha] {
        if (engine::Graphic* g = handle.Get()) {
            // The old alpha is put back as the graphic is disabled. Left at 0, it would be read as
            // the target by the next FadeIn and the graphic would stay invisible.
            g->SetColor(g->GetColor().WithAlpha(alpha));
            g->SetEnabled(false);
        }
    });
}

}  // namespace

void IslandDescriptor::OnEnable() {
    // A height set beforehand is kept; only a value below 1 is replaced by the measured height of
    // the scroll view.
    if (baseHeight < 1.f && scrollableRect) {
        if (auto* view = dynamic_cast<engine::RectTransform*>(scrollableRect->GetTransform())) baseHeight = view->Size().y;
    }
}

void IslandDescriptor::Reset(bool notvisited, const std::string& name, bool instant) {
    HideAll(true);
    if (scrollableRect) scrollableRect->GetGameObject()->SetActive(true);
    // Must happen before the graphics are collected below: that search skips inactive objects, so
    // a hidden heading is not faded in.
    if (buildingHeader) buildingHeader->SetActive(!notvisited);
    if (islandName) islandName->SetText(name);
    auto* own = GetComponent<engine::Graphic>();
    for (engine::Graphic* graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
        // The panel's own graphic is left out and keeps its present state.
        if (graphic == own) continue;
        FadeIn(graphic, instant);
    }
}

void IslandDescriptor::Add(engine::GameObject* entry, bool instant) {
    engine::RectTransform* rect = RectOf(entry);
    if (!rect || !islandDescriptorTransform) return;
    // Pooled entries can arrive with a tween, scale, anchors or pivot from earlier use, so these
    // are all set again here.
    engine::TweenManager::Complete(rect, false);
    rect->SetParent(islandDescriptorTransform, false);
    rect->SetAsLastSibling();
    rect->SetLocalScale({1.f, 1.f, 1.f});
    // Entries stack downwards from the top of the list.
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    // totalHeight starts at 25, so the first entry lands at y 0. If it is 60 high, the total
    // becomes 85 and the second entry lands at -60. The initial 25 thus ends up as spare room
    // below the last entry.
    rect->SetAnchoredPosition({0.f, -(totalHeight - BASE_DISTANCE_FROM_TOP)});
    totalHeight += rect->Size().y;
    for (engine::Graphic* graphic : GraphicsOf(entry)) FadeIn(graphic, instant);
    if (totalHeight > baseHeight) {
        const engine::Vector2 size = islandDescriptorTransform->SizeDelta();
        // The size delta holds only the part that exceeds the view: a total of 460 in a view of
        // 400 gives 60. While everything fits, the 0 set by HideAll stands.
        islandDescriptorTransform->SetSizeDelta({size.x, totalHeight - baseHeight});
    }
    SetScrollPosition(1.f);
}

// Entries that are fading out still count, because they stay children of the list until they are
// returned.
int IslandDescriptor::EntryCount() const {
    return islandDescriptorTransform ? islandDescriptorTransform->ChildCount() : 0;
}

void IslandDescriptor::ReturnEntries() {
    if (!islandDescriptorTransform) return;
    // Works on a copy of the child list, since detaching entries changes the original during the
    // loop.
    const std::vector<engine::Transform*> children = islandDescriptorTransform->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* entry = (*it)->GetGameObject();
        // An entry that the pool does not take back is destroyed instead.
        if (!VelmoraPoolManager::Return(entry)) engine::Object::Destroy(entry);
        // Detached at once, so the next entries lay out from the top.
        entry->GetTransform()->SetParent(nullptr);
    }
}

void IslandDescriptor::HideAll(bool instant) {
    totalHeight = BASE_DISTANCE_FROM_TOP;
    if (instant) {
        // Tweens are completed before the entries leave, so that no fade keeps running on an
        // object already back in the pool.
        for (engine::Graphic* graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>(true))
            engine::TweenManager::Complete(graphic, false);
        ReturnEntries();
        if (islandDescriptorTransform) {
            const engine::Vector2 size = islandDescriptorTransform->SizeDelta();
            islandDescriptorTransform->SetSizeDelta({size.x, 0.f});
        }
        // Only the first child's subtree is switched off; a graphic on the panel object itself is
        // not touched.
        if (GetTransform()->ChildCount() > 0) {
            for (engine::Graphic* graphic : GraphicsOf(GetTransform()->GetChild(0)->GetGameObject()))
                graphic->SetEnabled(false);
        }
        return;
    }
    if (islandDescriptorTransform) {
        for (engine::Transform* child : islandDescriptorTransform->Children())
            for (engine::Graphic* graphic : GraphicsOf(child->GetGameObject())) FadeOut(graphic);
    }
    if (GetTransform()->ChildCount() > 0) {
        for (engine::Graphic* graphic : GraphicsOf(GetTransform()->GetChild(0)->GetGameObject())) FadeOut(graphic);
    }
}

float IslandDescriptor::ScrollPosition() const {
    return scrollableRect ? scrollableRect->VerticalNormalizedPosition() : 1.f;
}

void IslandDescriptor::SetScrollPosition(float y) {
    if (scrollableRect) scrollableRect->SetVerticalNormalizedPosition(y);
}

void IslandDescriptor::ScrollUp(float amount) { SetScrollPosition(std::clamp(ScrollPosition() + amount, 0.f, 1.f)); }

void IslandDescriptor::ScrollDown(float amount) { SetScrollPosition(std::clamp(ScrollPosition() - amount, 0.f, 1.f)); }

void IslandDescriptor::ScrollGamepad() {
    const float dt = engine::Time::DeltaTime();
    // At 0.5 a second the full list takes two seconds from top to bottom.
    float y = ScrollPosition() - SCROLL_SPEED * dt;
    if (y < 0.f) {
        permY += dt;
        // At the bottom for a moment: back to the top. Never below the bottom meanwhile.
        y = 0.f;
        // permY adds up the time spent at the bottom. With frames of 0.1 seconds it reads 0.1,
        // then 0.2, which is not yet above the delay, and the third frame jumps to the top.
        if (permY > SCROLL_DELAY) {
            permY = 0.f;
            y = 1.f;
        }
    } else {
        permY = 0.f;
    }
    SetScrollPosition(y);
}

void IslandDescriptor::Update() {
    const float dt = engine::Time::DeltaTime();
    const float wheel = engine::Input::MouseWheel().y;
    Profile* profile = dynamic_cast<Profile*>(ISaveService::Active());
    // Without an active Profile the wheel runs at a sensitivity of 1.
    const float sensitivity = profile ? static_cast<float>(profile->settings.mouseScrollwheelSensitivity) : 1.f;
    if (wheel > 0.05f) ScrollUp(dt * wheel * sensitivity);
    // ScrollDown subtracts its amount, so the negative wheel value is made positive first.
    // Movements within 0.05 of zero are ignored in both directions.
    if (wheel < -0.05f) ScrollDown(std::fabs(dt * wheel * sensitivity));
    if (engine::Input::GetButton(PlayerInputAxes::GetR2SpecialName())) ScrollGamepad();
}

}  // namespace velmora
