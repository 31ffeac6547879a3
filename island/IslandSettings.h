#pragma once
// The player's settings as the island scene reads them: the profile's, or a new profile's
// defaults while there is no profile (no goods catalogue loaded yet).
namespace velmora {

class Settings;

class IslandSettings {
public:
    static const Settings& Current();
};

}  // namespace velmora
