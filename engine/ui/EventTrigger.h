#pragma once
// Pointer and selection events bound to callbacks per event type, for objects that need a
// reaction without a component of their own (hover hints on buttons, map icons). Entries can
// be cleared and bound again, e.g. when a pooled object is reused for something else.
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler {
public:
    enum class Type { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll, Select, Deselect };
    // Select and deselect callbacks receive an event with no pointer data.
    using Callback = std::function<void(PointerEventData&)>;

    void Add(Type type, Callback callback);
    // Drops the callbacks of one type, or of every type.
    void Clear(Type type);
    void ClearAll();
    int CallbackCount(Type type) const;

    // Whether the trigger has callbacks for the event of handler interface H. The event system
    // passes over a trigger without them, so a trigger that only shows a hover hint does not
    // swallow the clicks and drags meant for the scroll view or button above it.
    template <typename H>
    bool Wants() const {
        return CallbackCount(TypeOf<H>()) > 0;
    }

    void OnPointerEnter(PointerEventData& data) override { Fire(Type::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(Type::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(Type::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(Type::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(Type::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(Type::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(Type::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(Type::EndDrag, data); }
    void OnScroll(PointerEventData& data) override { Fire(Type::Scroll, data); }
    void OnSelect() override;
    void OnDeselect() override;

private:
    template <typename H>
    static constexpr Type TypeOf() {
        if constexpr (std::is_same_v<H, PointerEnterHandler>) return Type::PointerEnter;
        else if constexpr (std::is_same_v<H, PointerExitHandler>) return Type::PointerExit;
        else if constexpr (std::is_same_v<H, PointerDownHandler>) return Type::PointerDown;
        else if constexpr (std::is_same_v<H, PointerUpHandler>) return Type::PointerUp;
        else if constexpr (std::is_same_v<H, PointerClickHandler>) return Type::PointerClick;
        else if constexpr (std::is_same_v<H, BeginDragHandler>) return Type::BeginDrag;
        else if constexpr (std::is_same_v<H, DragHandler>) return Type::Drag;
        else if constexpr (std::is_same_v<H, EndDragHandler>) return Type::EndDrag;
        else if constexpr (std::is_same_v<H, ScrollHandler>) return Type::Scroll;
        else if constexpr (std::is_same_v<H, SelectHandler>) return Type::Select;
        else return Type::Deselect;
    }
    void Fire(Type type, PointerEventData& data);

    std::map<Type, std::vector<Callback>> entries_;
};

}  // namespace engine
