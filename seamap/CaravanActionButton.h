#pragma once
// One stop of the route editor's list: its name and island, the stop's own button, and buttons
// to insert a stop before it and to remove it, each with a hint while the pointer or the pad
// cursor is on it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class CaravanActionButton : public engine::Component {
public:
    using VoidIndexedCallback = std::function<void(int32_t)>;
    static constexpr int32_t ADD_HINT_MODE = 0;
    static constexpr int32_t REMOVE_HINT_MODE = 1;
    static constexpr int32_t ACTION_HINT_MODE = 2;

    void Init(const std::string& name, const std::string& tipText, const std::string& tipDescText, int32_t actionIdx,
              VoidIndexedCallback deleteCb, VoidIndexedCallback addCb, VoidIndexedCallback selectCb);
    void Add();
    void Select();
    void Remove();
    void ExplainAdd();
    void ExplainRemove();
    void ExplainAction();
    void HideHintAdd() { HideHint(ADD_HINT_MODE); }
    void HideHintRemove() { HideHint(REMOVE_HINT_MODE); }
    void HideHintAction() { HideHint(ACTION_HINT_MODE); }

    engine::Label* actionName = nullptr;
    int32_t index = 0;
    VoidIndexedCallback onDelete;
    VoidIndexedCallback onAdd;
    VoidIndexedCallback onSelect;
    engine::Button* addButton = nullptr;
    engine::Button* removeButton = nullptr;
    std::string tip;
    std::string tipDesc;
    int32_t hintMode = -1;

private:
    void Explain(int32_t mode, engine::RectTransform* at, const std::string& header, const std::string& text,
                 float outsideX);
    void HideHint(int32_t mode);
};

// The hint of an action to choose for a stop.
class CaravanHintButton : public engine::Component {
public:
    void OnEnable() override {
        hinttext.clear();
        hintheader.clear();
    }
    void Init(const std::string& header, const std::string& text) {
        hintheader = header;
        hinttext = text;
    }
    void ShowHint();
    void HideHint();

    std::string hinttext;
    std::string hintheader;
};

}  // namespace velmora
