/*
 * Turns a speaker's key into a sprite and fits the image's rectangle to it. Show looks the key up
 * with SpriteOf, keeps the result in shown_ and sizes the image from it, so shown_ is what links
 * one call to the next.
 */
#include "island/story/CharacterPortrait.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/story/CharacterPortraitStrings.h"

namespace velmora {

using Keys = CharacterPortraitStrings;

engine::SpritePtr CharacterPortrait::SpriteOf(const std::string& key) const {
    // Holds the addresses of the members, so sprites are not copied just to search the list.
    const std::pair<const char*, const engine::SpritePtr*> table[] = {
        {Keys::ASH_CHAR, &ashSprite},
        {Keys::OCTO_CHAR_NORMAL, &octoSpriteNormal},
        {Keys::NEA_CHAR, &neaSprite},
        {Keys::OCTO_CHAR_DEFEATED, &octoSpriteDefeated},
        {Keys::IRA_CHAR_GRUMPY, &iraSpriteGrumpy},
        {Keys::WISEMAN_CHAR, &wisemanSprite},
        {Keys::YVO_CHAR, &yvoSprite},
        {Keys::UNCLE_CHAR, &uncleSprite},
        {Keys::CARROT_CHAR_SAD, &carrotSpriteSad},
        {Keys::IRA_CHAR, &iraSprite},
        {Keys::IAN_CHAR, &ianSprite},
        {Keys::ORA_CHAR, &oraSprite},
        {Keys::CARROT_CHAR, &carrotSprite},
        {Keys::SAM_CHAR, &samSprite},
    };
    for (const auto& [name, sprite] : table)
        if (key == name) return *sprite;
    return nullptr;
}

float CharacterPortrait::ScaleOf(const std::string& key) {
    return key == Keys::OCTO_CHAR_NORMAL || key == Keys::OCTO_CHAR_DEFEATED ? OCTO_SCALE : SCALE;
}

engine::Vector2 CharacterPortrait::ShownSize() const {
    auto* rect = characterImage ? dynamic_cast<engine::RectTransform*>(characterImage->GetTransform()) : nullptr;
    return rect ? rect->SizeDelta() : engine::Vector2{};
}

void CharacterPortrait::Show(const std::string& key) {
    if (!characterImage) return;
    if (key.empty()) {
        characterImage->GetGameObject()->SetActive(false);
        return;
    }
    characterImage->GetGameObject()->SetActive(true);
    // Null covers both an unknown key and a known one whose sprite was not set.
    if (engine::SpritePtr sprite = SpriteOf(key)) shown_ = sprite;
    characterImage->SetSprite(shown_);
    // At the default unitsPerPixel, SCALE gives 3 * 1/3 = 1 unit per pixel, and OCTO_SCALE makes a
    // 90 pixel picture 60 units wide.
    const float scale = ScaleOf(key) * unitsPerPixel;
    auto* rect = dynamic_cast<engine::RectTransform*>(characterImage->GetTransform());
    if (rect && shown_) rect->SetSizeDelta({shown_->Width() * scale, shown_->Height() * scale});
}

}  // namespace velmora
