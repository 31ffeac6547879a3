#pragma once
// Character speech revealed one character at a time on game time (it stalls while the game is
// paused), with a longer pause after a full stop, comma or exclamation mark. The hidden rest is
// drawn transparent so the revealed words never move as the line fills.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class GraduallyFillingText : public engine::Component {
public:
    using OnDone = std::function<void()>;
    static constexpr float DEFAULT_CHAR_DELAY = 0.0625f;
    // How long the finished line stays before the object is hidden or the callback runs.
    static constexpr float DONE_WAIT = 0.5f;

    void Init(const std::string& _plannedText, bool _disableOnDone, OnDone _onDone,
              float _charDelay = DEFAULT_CHAR_DELAY);
    // Writes to the interface text when there is one, else to the world text.
    void SetText(const std::string& txt);
    // Appends one character (a whole UTF-8 sequence) to the planned text.
    void AddToText(const std::string& c);
    void SetAlphaText();

    // Characters of the planned text (not bytes: translations are UTF-8).
    int32_t SymbolCount() const { return static_cast<int32_t>(symbolStarts.size()); }
    bool IsDone() const { return activeSymbol >= SymbolCount(); }

    std::string plannedText;
    int32_t activeSymbol = 0;
    float charDelay = DEFAULT_CHAR_DELAY;
    float defaultCharDelay = DEFAULT_CHAR_DELAY;
    float lastCharPostedTime = 0.0f;
    engine::Label* message = nullptr;
    // Text drawn in the world (a speech bubble over a figure), when there is no interface text.
    std::function<void(const std::string&)> messageOnSprite;
    bool disableOnDone = false;
    OnDone onDone;
    engine::Label* opposingText = nullptr;

protected:
    void Update() override;

private:
    void IndexSymbols();
    // Byte offset where a character starts; the text's length past the last one.
    size_t ByteOffset(int32_t symbol) const;
    void FinishLater();

    std::vector<size_t> symbolStarts;
    // Set by Init until the completion is scheduled, so even an empty line completes.
    bool completionPending = false;
};

}  // namespace velmora
