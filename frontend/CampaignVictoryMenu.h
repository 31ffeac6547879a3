#pragma once
// The story's ending: a slide show of pictures with typed captions over a darkened screen and the
// ending music, opened by the island scene once the botanical garden sings again. Each caption
// stays three seconds after it is typed, then the next slide comes; after the last one the screen
// goes dark and the game returns to the main menu with its goal reached. Holding cancel plays the
// ending three times as fast.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
}

namespace velmora {

class GamepadMultiRowMenu;
class GraduallyFillingText;

class CampaignVictoryMenu : public engine::Component {
public:
    static constexpr engine::Vector2 HIDDEN_POS{0.0f, -1500.0f};
    static constexpr float CHAR_DELAY = 1.0f / 24.0f;
    static constexpr float PICTURE_FADE = 0.5f;
    static constexpr float CAPTION_RAISE = 240.0f;  // where the caption goes on a slide without picture
    static constexpr float CAPTION_HOLD = 3.0f;     // a typed caption stays this long
    static constexpr float MUSIC_FADE_IN = 1.5f;
    static constexpr float ENDING_FADE = 4.0f;      // music out and the wait after the last slide
    static constexpr float FAST_TIME_SCALE = 3.0f;
    // Objects of the island scene hidden behind the ending.
    static constexpr const char* HIDDEN_OBJECTS[] = {"BottomMenu", "ResourceHolder"};

    void Show();
    // The next slide, or the end after the last one.
    void NextFrame();
    // Back to the main menu with the goal reached; once only.
    void BackToMenu();

    bool IsReturning() const { return returning; }

    engine::Handle<GamepadMultiRowMenu> menu;
    std::string activeText;  // kept with the screen's data; nothing reads it
    int32_t inputHandler = 0;
    int32_t frame = -1;  // the current slide; -1 before the first
    engine::Handle<engine::Image> targetImage;
    engine::Handle<GraduallyFillingText> fillText;
    engine::Handle<engine::Image> background;  // the darkened screen behind the slides
    std::vector<engine::SpritePtr> endingSprites;  // scene data; an entry may be empty
    std::vector<std::string> endingTextQuotes;     // scene data; one slide per key
    engine::AudioClipPtr endingMusic;

protected:
    void Update() override;

private:
    void ShowPicture(const engine::SpritePtr& sprite);
    void MoveCaption(float y);
    void OnOpened();

    bool returning = false;
    bool shown = false;
    // Counts slides started, so a caption's wait that belongs to a slide already passed (one
    // skipped by a direct NextFrame) does not advance the show a second time.
    uint64_t slideToken = 0;
    float captionBaseY = 0.0f;
};

}  // namespace velmora
