/*
 * Reveals a line by moving the boundary between visible and transparent text. Init indexes where
 * each character starts, Update turns elapsed time into revealed characters, and SetAlphaText
 * writes the whole line with the split at activeSymbol. completionPending lets FinishLater run
 * once per Init, whether the line ends in the loop or was empty from the start.
 */
#include "ui/animation/GraduallyFillingText.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace velmora {

void GraduallyFillingText::Init(const std::string& _plannedText, bool _disableOnDone, OnDone _onDone,
                                float _charDelay) {
    activeSymbol = 0;
    plannedText = _plannedText;
    IndexSymbols();
    SetText("");
    charDelay = _charDelay;
    disableOnDone = _disableOnDone;
    onDone = std::move(_onDone);
    completionPending = true;
}

void GraduallyFillingText::SetText(const std::string& txt) {
    if (message) {
        message->SetText(txt);
    } else if (messageOnSprite) {
        messageOnSprite(txt);
    }
}

void GraduallyFillingText::AddToText(const std::string& c) {
    plannedText += c;
    IndexSymbols();
}

void GraduallyFillingText::IndexSymbols() {
    symbolStarts.clear();
    for (size_t i = 0; i < plannedText.size(); ++i) {
        // Continuation bytes of a UTF-8 sequence (10xxxxxx) belong to the character before.
        if ((static_cast<unsigned char>(plannedText[i]) & 0xC0) != 0x80) symbolStarts.push_back(i);
    }
}

size_t GraduallyFillingText::ByteOffset(int32_t symbol) const {
    return symbol < SymbolCount() ? symbolStarts[static_cast<size_t>(symbol)] : plannedText.size();
}

void GraduallyFillingText::Update() {
    if (IsDone()) {
        // A line with nothing to reveal still ends as a full one would.
        if (completionPending) FinishLater();
        return;
    }
    lastCharPostedTime += engine::Time::DeltaTime();
    // A long frame can reveal several characters: at a delay of 0.0625 s, 0.2 s covers three plain
    // ones.
    while (lastCharPostedTime > charDelay && !IsDone()) {
        lastCharPostedTime -= charDelay;
        const char revealed = plannedText[ByteOffset(activeSymbol)];
        // The debt of two extra delays makes the next character wait three in all, 0.1875 s at the
        // default.
        if (revealed == '.' || revealed == ',' || revealed == '!') lastCharPostedTime -= 2.0f * charDelay;
        ++activeSymbol;
        if (IsDone() && completionPending) FinishLater();
    }
    SetAlphaText();
}

void GraduallyFillingText::FinishLater() {
    completionPending = false;
    if (!disableOnDone && !onDone) return;
    // Copies are captured, so a later Init can't change what this completion does.
    const bool hide = disableOnDone;
    OnDone done = onDone;
    engine::GameObject* go = GetGameObject();
    engine::TweenManager::NewSequence()
        .AppendInterval(DONE_WAIT)
        .AppendCallback([hide, done, go] {
            if (hide) go->SetActive(false);
            if (done) done();
        })
        .SetTarget(this)
        .SetLifetime(Lifetime());
}

void GraduallyFillingText::SetAlphaText() {
    if (plannedText.empty() || activeSymbol > SymbolCount()) return;
    // Splitting at a character's first byte keeps UTF-8 sequences whole; once all is revealed, the
    // tag lands at the end.
    const size_t split = ByteOffset(activeSymbol);
    SetText(plannedText.substr(0, split) + "<alpha=#00>" + plannedText.substr(split));
}

}  // namespace velmora
