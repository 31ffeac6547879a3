#pragma once
// Base of the controls the player operates (buttons, toggles, sliders): interactable or not, a
// look per state (normal, highlighted under the pointer, pressed, selected, disabled) shown on a
// target graphic as a colour tint or a swapped sprite, and selection by pointer press.
// A selectable takes input only while it is interactable, enabled, active and every canvas
// group above it allows interaction.
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.92f, 0.92f, 0.92f, 1.0f};
        Color pressed{0.75f, 0.75f, 0.75f, 1.0f};
        Color selected{0.92f, 0.92f, 0.92f, 1.0f};
        Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
    };
    // Sprites for the states; an empty one shows the image's own sprite.
    struct SpriteState {
        SpritePtr highlighted;
        SpritePtr pressed;
        SpritePtr selected;
        SpritePtr disabled;
    };

    bool IsInteractableSelf() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Own flag, enabled and active, and allowed by the canvas groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return sprites_; }
    void SetSprites(const SpriteState& sprites);

    // The graphic showing the state; defaults to a graphic on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    State CurrentState() const;
    bool IsHighlighted() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    // Makes this the event system's selected element.
    void Select();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups may change interactability at any time; the look follows each frame.
    void LateUpdate() override;
    void ApplyState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState sprites_;
    Handle<Graphic> target_;
    bool targetSet_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    State shown_ = State::Normal;
};

}  // namespace engine
