#pragma once
// Opens a web address in the player's browser. Only http and https addresses are passed on,
// and only as one argument to xdg-open (no shell ever sees them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // False, with a logged warning, for a refused address or a failed launch.
    static bool Open(std::string_view url);
    // http:// or https:// followed by a host, no spaces or control characters.
    static bool IsAllowed(std::string_view url);

    // Starts a program from an argv array; the default spawns it and reaps it in the background.
    // Tests replace it so no browser starts.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetSpawner(Spawner spawner);
    static bool SpawnDetached(const std::vector<std::string>& argv);
};

}  // namespace engine
