#pragma once
// The botanical garden as the player restores it: ruins, then cleared beds, then the replanted
// garden; its trees grow one by one while the garden's tune is played, and at the end Griette
// herself appears in the garden and says her last words.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Util.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class BasicAnimation;
class BotanicalGardenTileStruct;
class BotanicalTree;
class BuildingInteractionIcon;
class GraduallyFillingText;

class BotanicalDisplay : public engine::Component {
public:
    // The interface text Griette's words are typed into, when the display has none of its own.
    static constexpr const char* CAPTION_NAME = "GardenCaption";
    static constexpr int32_t REFRESH_AT_FRAME = 3;
    static constexpr float GRIETTE_FADE = 1.25f;
    static constexpr float CAMERA_SHIFT = 90.0f;
    static constexpr float CAMERA_TIME = 1.0f;
    static constexpr float CLOUD_DELAY = 1.0f;
    static constexpr float CLOUD_FADE = 1.25f;
    static constexpr float CHAR_TIME = 0.0625f;
    static constexpr float LINE_HOLD = 1.5f;
    static constexpr float LINE_FADE = 1.5f;
    static constexpr float SECOND_LINE_FADE_IN = 0.25f;
    static constexpr float MUSIC_FADE = 1.0f;
    static constexpr float CLOUD_FADE_OUT = 1.0f;
    static constexpr float TEXT_FADE_OUT = 0.5f;

    // Shows the level of the record's restoration.
    void Refresh();
    // The garden has been restored a step: its highlight plays and the new level shows.
    void Bump(int32_t newLevel);
    // Grows the next tree when the tune's group idx has come past it; false when nothing grows.
    bool GrowTree(int32_t idx, Util::VoidCallback onAppearDone);
    // The garden's final scene; onComplete runs when Griette has spoken.
    void Appear(Util::VoidCallback onComplete);
    void HideIcon();
    void ShowIcon();
    // The level animation shown; -1 for none.
    int32_t ShownLevel() const { return shownLevel_; }

    std::vector<BasicAnimation*> levelAnimations;
    BuildingInteractionIcon* targetIcon = nullptr;
    BasicAnimation* currentAnimation = nullptr;
    std::vector<BasicAnimation*> highlighterAnimations;
    std::vector<BotanicalTree*> trees;
    engine::SpriteRenderer* grietteSprite = nullptr;
    engine::SpriteRenderer* spriteCloud = nullptr;
    GraduallyFillingText* finalText = nullptr;
    std::string restorationSound = "botanicalRestored";
    BasicAnimation* currentHighligherAnimation = nullptr;
    int32_t treeIdx = 0;

protected:
    void Start() override;

private:
    BotanicalGardenTileStruct* Record() const;
    engine::Routine Highlight(BasicAnimation* highlight);
    engine::Routine FinalScene(Util::VoidCallback onComplete);
    void SetTextAlpha(float alpha);

    int32_t shownLevel_ = -1;
};

}  // namespace velmora
