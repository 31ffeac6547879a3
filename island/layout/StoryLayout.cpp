/*
 * Puts the story characters' pictures into a CharacterPortrait and mounts that component on the
 * dialogue box. AttachPortrait finds the picture object below the dialogue, centres it, adds the
 * component and passes it to FillPortraits, which can also serve a portrait made elsewhere. Each
 * sprite is fetched from the shared sprite registry.
 */
#include "island/layout/StoryLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/story/CharacterPortrait.h"
#include "island/story/CharacterPortraitStrings.h"
#include "ui/IntroDialogMenu.h"

namespace velmora {

namespace {

engine::SpritePtr Portrait(const char* key) {
    // PORTRAIT_FOLDER ends in an underscore rather than a slash, so the key is appended to a file
    // name prefix: a key "x" asks for "portraits/portrait_x".
    return engine::SpriteRegistry::Get(std::string(StoryLayout::PORTRAIT_FOLDER) + key);
}

}  // namespace

void StoryLayout::FillPortraits(CharacterPortrait& portrait) {
    using C = CharacterPortraitStrings;
    portrait.uncleSprite = Portrait(C::UNCLE_CHAR);
    portrait.ashSprite = Portrait(C::ASH_CHAR);
    portrait.carrotSprite = Portrait(C::CARROT_CHAR);
    portrait.carrotSpriteSad = Portrait(C::CARROT_CHAR_SAD);
    portrait.wisemanSprite = Portrait(C::WISEMAN_CHAR);
    portrait.yvoSprite = Portrait(C::YVO_CHAR);
    portrait.oraSprite = Portrait(C::ORA_CHAR);
    portrait.ianSprite = Portrait(C::IAN_CHAR);
    portrait.neaSprite = Portrait(C::NEA_CHAR);
    portrait.iraSprite = Portrait(C::IRA_CHAR);
    portrait.iraSpriteGrumpy = Portrait(C::IRA_CHAR_GRUMPY);
    portrait.samSprite = Portrait(C::SAM_CHAR);
    portrait.octoSpriteNormal = Portrait(C::OCTO_CHAR_NORMAL);
    portrait.octoSpriteDefeated = Portrait(C::OCTO_CHAR_DEFEATED);
}

CharacterPortrait* StoryLayout::AttachPortrait(IntroDialogMenu& dialog) {
    engine::Transform* picture = dialog.GetTransform()->Find("Panel/Portrait/Picture");
    auto* rect = dynamic_cast<engine::RectTransform*>(picture);
    auto* image = picture ? picture->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    // Tested before anything is changed, so a dialogue without a suitable picture stays as it was
    // and the caller gets nullptr.
    if (!rect || !image) return nullptr;
    // The portrait sizes itself; it sits in the middle of its frame.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* portrait = picture->GetGameObject()->AddComponent<CharacterPortrait>();
    portrait->characterImage = image;
    FillPortraits(*portrait);
    // The dialogue gets the portrait only after its sprites are filled in.
    dialog.charPortrait = portrait;
    return portrait;
}

}  // namespace velmora
