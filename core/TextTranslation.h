#pragma once
// Turns the text key a label holds in the scene data into the text of the active language when
// the label's object starts.
#include "engine/scene/Component.h"

namespace velmora {

class TextTranslation : public engine::Component {
public:
    TextTranslation() = default;
    explicit TextTranslation(bool replaceEnter) : replaceEnterChars(replaceEnter) {}

    // For plain labels: also turn backslash-n pairs of an untranslated text into line breaks
    // (rich labels always do).
    bool replaceEnterChars = false;

protected:
    void Start() override;
};

}  // namespace velmora
