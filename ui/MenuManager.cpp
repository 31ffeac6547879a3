#include "ui/MenuManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/FadeUtil.h"
#include "ui/MenuMouseCloser.h"
#include "ui/UiSounds.h"

namespace velmora {

namespace {

// Every manager alive, so a menu that dies can leave whichever stack holds it.
std::vector<MenuManager*>& LiveManagers() {
    static std::vector<MenuManager*> managers;
    return managers;
}

// Calls into a menu only while it lives.
struct MenuRef {
    MenuManager::Menu* menu;
    std::weak_ptr<const void> alive;
    explicit MenuRef(MenuManager::Menu* m) : menu(m), alive(m ? m->MenuLifetime() : std::weak_ptr<const void>{}) {}
    MenuManager::Menu* Get() const { return alive.expired() ? nullptr : menu; }
};

}  // namespace

MenuManager::Menu::~Menu() {
    for (MenuManager* manager : LiveManagers()) manager->Forget(this);
}

MenuManager::~MenuManager() { std::erase(LiveManagers(), this); }

MenuManager* MenuManager::currentManager() {
    MenuManager* manager = current_.Get();
    return manager && !manager->IsDestroyPending() ? manager : nullptr;
}

void MenuManager::Awake() {
    LiveManagers().push_back(this);
    MenuManager* registered = currentManager();
    if (!registered) {
        current_ = this;
        registered_ = true;
        if (destroyDuplicates) engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    } else if (destroyDuplicates && registered != this) {
        engine::Object::Destroy(GetGameObject());
    }
    // Otherwise this manager stays unregistered and idle.
}

void MenuManager::Update() {
    // One waiting action a frame, and only while nothing is open; an action that opens a menu
    // holds the rest back until the stack is empty again.
    if (!activeMenus.empty() || scheduledActions.empty()) return;
    OnActionCallback action = std::move(scheduledActions.front());
    scheduledActions.erase(scheduledActions.begin());
    if (action) action();
}

void MenuManager::AttemptOpen(Menu* newActiveMenu, bool unique) {
    if (MenuManager* manager = currentManager()) manager->Push(newActiveMenu, unique);
}

void MenuManager::AttemptClose(Menu* activeMenu) {
    if (MenuManager* manager = currentManager()) manager->Pop(activeMenu);
}

void MenuManager::ScheduleOpen(OnActionCallback openAction) {
    if (MenuManager* manager = currentManager()) manager->scheduledActions.push_back(std::move(openAction));
}

void MenuManager::Push(Menu* newActiveMenu, bool unique) {
    if (!newActiveMenu) return;
    if (!activeMenus.empty() && activeMenus.back() == newActiveMenu) return;
    Menu* previousTop = activeMenus.empty() ? nullptr : activeMenus.back();
    bool reopening = false;
    if (unique) {
        auto it = std::find(activeMenus.begin(), activeMenus.end(), newActiveMenu);
        if (it != activeMenus.end()) {
            activeMenus.erase(it);
            reopening = true;
        }
    }
    activeMenus.push_back(newActiveMenu);
    if (previousTop) previousTop->MenuDisable(true);
    newActiveMenu->MenuEnable(reopening);
}

void MenuManager::Pop(Menu* activeMenu) {
    if (activeMenus.empty()) return;
    auto it = std::find(activeMenus.begin(), activeMenus.end(), activeMenu);
    if (it == activeMenus.end()) return;
    const auto index = static_cast<size_t>(it - activeMenus.begin());
    if (index + 1 != activeMenus.size()) {
        engine::Log::Info(
            "MenuManager.Pop - ActiveMenu was not the last menu from the activesMenusList. MenuIndex : " +
            std::to_string(index) + ", name : " + activeMenu->GetId());
    }
    activeMenu->MenuDisable(false);
    // The disable hook may have changed the stack; remove this entry wherever it now stands.
    auto again = std::find(activeMenus.begin(), activeMenus.end(), activeMenu);
    if (again != activeMenus.end()) activeMenus.erase(again);
    if (!activeMenus.empty()) activeMenus.back()->MenuEnable(true);
}

bool MenuManager::isOpen(const Menu* menu) const {
    return std::find(activeMenus.begin(), activeMenus.end(), menu) != activeMenus.end();
}

void MenuManager::DebugListMenus() const {
    for (Menu* menu : activeMenus) engine::Log::Info("Open Menu:" + menu->GetId());
}

void MenuManager::Forget(const Menu* menu) { std::erase(activeMenus, menu); }

void MenuManager::SwitchCloser(engine::GameObject* overlay, bool on) {
    if (!overlay) return;
    if (auto* closer = overlay->GetComponent<MenuMouseCloser>()) closer->SetEnabled(on);
}

void MenuManager::OpenWithOverlay(engine::GameObject* menuOverlay, engine::RectTransform* menuContainer,
                                  Menu* activeMenu, engine::Vector2 startPos, OnActionCallback openCallback) {
    OpenWithOverlay(menuOverlay, menuContainer, activeMenu, startPos, std::move(openCallback), {0.0f, 0.0f}, true,
                    true, false);
}

void MenuManager::OpenWithOverlay(engine::GameObject* menuOverlay, engine::RectTransform* menuContainer,
                                  Menu* activeMenu, engine::Vector2 startPos, OnActionCallback openCallback,
                                  engine::Vector2 finalPos, bool fadeBg, bool enableSound, bool unique) {
    (void)unique;  // a window opened this way is always moved to the top, never stacked twice
    if (menuOverlay) menuOverlay->SetActive(true);
    if (fadeBg) FadeUtil::FadeOutBg(menuOverlay, 0.25f, OVERLAY_FADE, 0.0f, nullptr);
    AttemptOpen(activeMenu, true);
    if (menuContainer) menuContainer->SetAnchoredPosition(startPos);
    if (enableSound) UiSounds::MenuSlide();
    SwitchCloser(menuOverlay, false);

    MenuRef menu(activeMenu);
    engine::Handle<engine::GameObject> overlay(menuOverlay);
    auto finished = [menu, overlay, openCallback = std::move(openCallback)] {
        if (Menu* m = menu.Get()) m->SetInteractable(true);
        if (openCallback) openCallback();
        // The click-closer comes back once the window stands, callback or not, so every
        // overlay window can be dismissed by a click outside it.
        SwitchCloser(overlay.Get(), true);
    };
    if (menuContainer) {
        engine::UiTween::AnchorPos(*menuContainer, finalPos, SLIDE_TIME)
            .SetEase(engine::Ease::OutSine)
            .SetUnscaled()
            .OnComplete(std::move(finished));
    }
    // Only now: the push above has already turned the menu on as the new top.
    if (activeMenu) activeMenu->SetInteractable(false);
    if (!menuContainer) finished();
}

void MenuManager::CloseWithOverlay(engine::GameObject* menuOverlay, engine::RectTransform* menuContainer,
                                   Menu* activeMenu, engine::Vector2 finalPos, OnActionCallback closeCallback,
                                   float closeTime, bool fadeBg, bool enableSound) {
    if (fadeBg) FadeUtil::FadeOutBg(menuOverlay, 0.75f * closeTime, 0.0f, OVERLAY_FADE, nullptr);
    SwitchCloser(menuOverlay, false);
    if (activeMenu) activeMenu->SetInteractable(false);
    if (enableSound) UiSounds::MenuSlide();

    MenuRef menu(activeMenu);
    engine::Handle<engine::GameObject> overlay(menuOverlay);
    // The window stays on the stack, so hasMenuOpen() holds, until the slide-out has ended.
    auto finished = [menu, overlay, closeCallback = std::move(closeCallback)] {
        if (Menu* m = menu.Get()) AttemptClose(m);
        if (engine::GameObject* o = overlay.Get()) o->SetActive(false);
        if (closeCallback) closeCallback();
    };
    if (menuContainer) {
        engine::UiTween::AnchorPos(*menuContainer, finalPos, closeTime)
            .SetEase(engine::Ease::InSine)
            .SetUnscaled()
            .OnComplete(std::move(finished));
    } else {
        finished();
    }
}

}  // namespace velmora
