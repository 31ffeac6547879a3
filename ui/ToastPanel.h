#pragma once
// The one-line notice: fades in, stays about 1.5 s plus a second for every full 15 characters,
// then fades out; any button press after it has appeared, or a new notice, ends it early.
// Hovering a blocking notice keeps it up. Everything runs on unscaled time, so notices work
// while the game is paused.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/RoutineHandle.h"
#include "engine/ui/EventHandlers.h"
#include "ui/NoticeFade.h"

namespace velmora {

class ToastPanel : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler {
public:
    static constexpr float TOAST_TIME = 1.5f;

    // The scene's notice panel, or nullptr.
    static ToastPanel* activeToastPanel();

    // A panel made with ignoreToast never becomes the scene's notice panel.
    explicit ToastPanel(bool ignoreToast = false) : ignoreToast(ignoreToast) {}

    // Replaces whatever notice is up. isPositive changes nothing; with block the background
    // catches the pointer, so hovering it keeps the notice up.
    void Show(const std::string& text, bool isPositive, bool block);
    void Close();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    bool IsShown() const;
    bool IsClosing() const { return closing; }
    bool IsFading() const { return static_cast<bool>(fade) && fade.IsRunning(); }
    float DisplayClock() const { return t; }

    const bool ignoreToast;
    NoticeFade::Parts parts;  // img, toastText (parts.text), closeBtn, childImages
    bool autoHide = true;
    bool MoveAtStart = false;
    engine::Vector2 FinalPos;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static inline engine::Handle<ToastPanel> active_;
    float t = 0.0f;
    bool pointerOver = false;
    bool closing = false;
    engine::RoutineHandle fade;
};

}  // namespace velmora
