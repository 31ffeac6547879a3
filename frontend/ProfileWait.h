#pragma once
// How long the front end waits for the profile to report set up. A store's cloud slot that never
// answers would otherwise keep the game on its loading bar for good; past the limit the profile
// gives up on the cloud and reads the save file on this device instead.
namespace velmora {

class Profile;

class ProfileWait {
public:
    static constexpr float LIMIT_SECONDS = 10.0f;

    // The game's profile once it reports set up, else nullptr. Asked with at least LIMIT_SECONDS
    // of waiting behind it, a profile still not set up goes on with the save file (logged).
    static Profile* Ready(float secondsWaited);
};

}  // namespace velmora
