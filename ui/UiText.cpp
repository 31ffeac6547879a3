/*
 * Works on UTF-8 bytes directly, telling characters apart by their first byte.
 */
#include "ui/UiText.h"

namespace velmora {

namespace {

// Bytes after a character's first have the top bits 10: 0xA9 & 0xC0 gives 0x80.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string UiText::Format(std::string text, std::initializer_list<std::string_view> args) {
    size_t index = 0;
    for (std::string_view arg : args) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own
        // placeholder cannot loop forever.
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + arg.size())) {
            text.replace(at, placeholder.size(), arg);
        }
    }
    return text;
}

size_t UiText::CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

size_t UiText::PrefixBytes(std::string_view text, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // Tested before counting, so the cut falls on a character's first byte: one character of
        // "éa" gives 2.
        if (seen == characters) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace velmora
