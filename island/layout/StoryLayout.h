#pragma once
// The story's scene data in the island scene: the character portraits of the dialogue box.
namespace velmora {

class CharacterPortrait;
class IntroDialogMenu;

class StoryLayout {
public:
    static constexpr const char* PORTRAIT_FOLDER = "portraits/portrait_";
    // Puts the portrait on the dialogue box's picture ("Panel/Portrait/Picture"): centred in its
    // frame and sized by the portrait, with every character's picture.
    static CharacterPortrait* AttachPortrait(IntroDialogMenu& dialog);
    // The portrait with every character's picture, on an image the caller made.
    static void FillPortraits(CharacterPortrait& portrait);
};

}  // namespace velmora
