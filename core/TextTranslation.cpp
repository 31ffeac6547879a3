/*
 * Takes the first plain label on the object, or the first rich one when there is no plain one, and
 * replaces its text, read as a key, with the translation.
 */
#include "core/TextTranslation.h"

#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace velmora {

void TextTranslation::Start() {
    engine::Label* plain = nullptr;
    engine::Label* rich = nullptr;
    for (engine::Label* label : GetGameObject()->GetComponents<engine::Label>()) {
        if (!label->RichText() && !plain) plain = label;
        if (label->RichText() && !rich) rich = label;
    }
    if (plain) {
        std::string text = TranslationHandler::Translate(plain->Text());
        // Translate has already converted the pairs of a text it found, so this pass changes only
        // a key returned untranslated.
        if (replaceEnterChars) text = TranslationHandler::ReplaceLineBreaks(std::move(text));
        plain->SetText(text);
    } else if (rich) {
        rich->SetText(TranslationHandler::ReplaceLineBreaks(TranslationHandler::Translate(rich->Text())));
    }
}

}  // namespace velmora
