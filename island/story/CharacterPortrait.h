#pragma once
// The portrait in a dialogue box: the picture of the character who speaks, chosen by its key.
// The empty key switches the picture off; a key without a picture keeps the one shown last.
// The two octopus pictures are shown at two thirds the size of the others.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/CharacterPortraitView.h"

namespace engine {
class Image;
}

namespace velmora {

class CharacterPortrait : public engine::Component, public CharacterPortraitView {
public:
    static constexpr float SCALE = 3.0f;
    static constexpr float OCTO_SCALE = 2.0f;

    void Show(const std::string& key) override;

    // The sprite of a character key; nullptr for a key without one.
    engine::SpritePtr SpriteOf(const std::string& key) const;
    // The scale a key is shown at.
    static float ScaleOf(const std::string& key);
    const engine::SpritePtr& ShownSprite() const { return shown_; }
    engine::Vector2 ShownSize() const;

    engine::Image* characterImage = nullptr;
    engine::SpritePtr uncleSprite;
    engine::SpritePtr ashSprite;
    engine::SpritePtr carrotSprite;
    engine::SpritePtr carrotSpriteSad;
    engine::SpritePtr wisemanSprite;
    engine::SpritePtr yvoSprite;
    engine::SpritePtr oraSprite;
    engine::SpritePtr ianSprite;
    engine::SpritePtr neaSprite;
    engine::SpritePtr iraSprite;
    engine::SpritePtr iraSpriteGrumpy;
    engine::SpritePtr samSprite;
    engine::SpritePtr octoSpriteNormal;
    engine::SpritePtr octoSpriteDefeated;
    // Our portraits are drawn finer than the pixels the scale counts in: layout units per
    // sprite pixel before the scale.
    float unitsPerPixel = 1.0f / 3.0f;

private:
    engine::SpritePtr shown_;
};

}  // namespace velmora
