#pragma once
// Text helpers of the interface: filling "{0}"-style placeholders after translation, and
// counting or cutting texts by characters rather than bytes (typewriters, notice lengths).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

class UiText {
public:
    // Every "{i}" replaced by the i-th argument.
    static std::string Format(std::string text, std::initializer_list<std::string_view> args);
    // Characters (UTF-8 code points) in the text.
    static size_t CharacterCount(std::string_view text);
    // Byte length of the first `characters` characters (the whole text when it has fewer).
    static size_t PrefixBytes(std::string_view text, size_t characters);
};

}  // namespace velmora
