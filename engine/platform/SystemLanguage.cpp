#include "engine/platform/SystemLanguage.h"

#include <cstdlib>

namespace engine {

std::string SystemLanguage::Code() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromLocale(value);
    }
    return {};
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write a hyphen before the territory.
    const size_t end = locale.find_first_of("_.@-");
    const std::string_view language = locale.substr(0, end);
    if (language.size() != 2) return {};  // "C", "POSIX" and three-letter codes the game has no text for
    std::string code;
    for (char c : language) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        code += c;
    }
    return code;
}

}  // namespace engine
