#pragma once
// The player's language as a two-letter code taken from the locale environment.
#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    // From LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not empty).
    // Empty when none is set or the locale names no language ("C", "POSIX").
    static std::string Code();
    // "de_DE.UTF-8" gives "de", "pt_BR" gives "pt", "C.UTF-8" gives "".
    static std::string FromLocale(std::string_view locale);
};

}  // namespace engine
