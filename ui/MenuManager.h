#pragma once
// The stack of open menus of a scene. The top menu takes input; the menus beneath are told when
// they are covered and uncovered. Actions that must not interrupt an open window (a story
// dialogue a bus message brings, say) wait in a queue and run, one a frame, once no menu is open.
// Windows slide in and out through OpenWithOverlay / CloseWithOverlay, which keep the window on
// the stack from the start of its slide-in to the end of its slide-out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace velmora {

class MenuManager : public engine::Component {
public:
    using OnActionCallback = std::function<void()>;

    // What every stacked menu implements. A menu that is destroyed leaves every stack on its own.
    class Menu {
    public:
        // A name for log lines.
        virtual std::string GetId() = 0;
        // Became the top: newly pushed (false) or uncovered / moved up again (true).
        virtual void MenuEnable(bool reopening) = 0;
        // Stops being the top: covered by a push (true) or removed from the stack (false).
        virtual void MenuDisable(bool minimizing) = 0;
        // Off while a slide moves the menu, on again when a slide-in ends.
        virtual void SetInteractable(bool isInteractable) = 0;

        // Expires when the menu is destroyed, so pending slides never call a dead menu.
        std::weak_ptr<const void> MenuLifetime() const { return alive_; }

    protected:
        Menu() = default;
        Menu(const Menu&) : Menu() {}
        Menu& operator=(const Menu&) { return *this; }
        virtual ~Menu();

    private:
        std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    };

    // With destroyDuplicates the first manager lives across scene loads and later ones remove
    // themselves; the flag is fixed when the manager is made.
    explicit MenuManager(bool destroyDuplicates = false) : destroyDuplicates(destroyDuplicates) {}
    ~MenuManager() override;

    // The registered manager, or nullptr (one whose object was destroyed counts as absent).
    static MenuManager* currentManager();

    // Static operations act on the current manager and do nothing without one.
    static void AttemptOpen(Menu* newActiveMenu, bool unique);
    static void AttemptClose(Menu* activeMenu);
    // Runs on a later frame with no menu open, never at once; lost without a manager.
    static void ScheduleOpen(OnActionCallback openAction);

    // Slide-in of a window: the overlay (a dimming image) is shown and faded to half, the menu
    // pushed (always as unique) and the container slid from startPos to (0, 0).
    static void OpenWithOverlay(engine::GameObject* menuOverlay, engine::RectTransform* menuContainer,
                                Menu* activeMenu, engine::Vector2 startPos, OnActionCallback openCallback);
    static void OpenWithOverlay(engine::GameObject* menuOverlay, engine::RectTransform* menuContainer,
                                Menu* activeMenu, engine::Vector2 startPos, OnActionCallback openCallback,
                                engine::Vector2 finalPos, bool fadeBg, bool enableSound, bool unique);
    // Slide-out: the menu leaves the stack, the overlay hides and closeCallback runs when the
    // slide ends.
    static void CloseWithOverlay(engine::GameObject* menuOverlay, engine::RectTransform* menuContainer,
                                 Menu* activeMenu, engine::Vector2 finalPos, OnActionCallback closeCallback,
                                 float closeTime, bool fadeBg, bool enableSound);

    static constexpr float SLIDE_TIME = 0.33f;  // slide-ins, and slide-outs as a rule
    static constexpr float OVERLAY_FADE = 0.5f;

    void Push(Menu* newActiveMenu, bool unique);
    void Pop(Menu* activeMenu);
    bool hasMenuOpen() const { return !activeMenus.empty(); }
    int CountOpen() const { return static_cast<int>(activeMenus.size()); }
    Menu* getCurrentMenu() const { return activeMenus.empty() ? nullptr : activeMenus.back(); }
    bool isOpen(const Menu* menu) const;
    void DebugListMenus() const;
    int ScheduledCount() const { return static_cast<int>(scheduledActions.size()); }

    const bool destroyDuplicates;
    // Bottom first, top last.
    std::vector<Menu*> activeMenus;
    std::vector<OnActionCallback> scheduledActions;

protected:
    void Awake() override;
    void Update() override;

private:
    void Forget(const Menu* menu);
    static void SwitchCloser(engine::GameObject* overlay, bool on);

    static inline engine::Handle<MenuManager> current_;
    bool registered_ = false;
};

}  // namespace velmora
