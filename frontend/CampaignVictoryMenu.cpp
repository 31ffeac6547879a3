/*
 * Plays the ending as a chain of callbacks. Show opens the panel, OnOpened starts the music and
 * the first slide, and NextFrame sets picture and caption; the end of typing starts a wait that
 * calls NextFrame again. When the texts run out, a last wait leads to BackToMenu. Meanwhile Update
 * sets the global time scale until the return begins. Callbacks hold a Handle and test it, because
 * the component may be gone when they run.
 */
#include "frontend/CampaignVictoryMenu.h"

#include <functional>

#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "frontend/EndScreenReturn.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/MusicHandler.h"
#include "ui/PlayerInputAxes.h"
#include "ui/UiSounds.h"
#include "ui/animation/GraduallyFillingText.h"

namespace velmora {

namespace {

// Depth first, with a node tested before its children, so a parent wins over a descendant of the
// same name. Null when nothing matches.
engine::GameObject* FindByName(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->GetGameObject()->Name() == name) return root->GetGameObject();
    for (engine::Transform* child : root->Children())
        if (engine::GameObject* found = FindByName(child, name)) return found;
    return nullptr;
}

// Both parameters are taken by value so that the coroutine owns them while suspended; a reference
// to the caller's temporary lambda would dangle after the first co_await.
engine::Routine After(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    action();
}

// Null for a null component, and also when its transform is not a RectTransform.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

}  // namespace

void CampaignVictoryMenu::Show() {
    // The flag is not cleared again, so the ending opens once per component and captionBaseY is
    // not read a second time from a caption already moved.
    if (shown) return;
    shown = true;
    inputHandler = 0;
    for (const char* name : HIDDEN_OBJECTS) {
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects()) {
            if (engine::GameObject* found = FindByName(root->GetTransform(), name)) {
                found->SetActive(false);
                // Leaves only the loop over the roots: the first match for this name is hidden and
                // the search goes on with the next name.
                break;
            }
        }
    }
    // Taken before a slide moves the caption, since the raised position is computed from it.
    if (engine::RectTransform* caption = RectOf(fillText.Get())) captionBaseY = caption->AnchoredPosition().y;
    if (engine::Image* image = targetImage.Get()) image->SetAlpha(0.0f);
    GamepadMultiRowMenu* grid = menu.Get();
    engine::Handle<CampaignVictoryMenu> self(this);
    MenuManager::OpenWithOverlay(GetGameObject(), RectOf(grid), grid, HIDDEN_POS, [self] {
        if (CampaignVictoryMenu* ending = self.Get()) ending->OnOpened();
    }, {0.0f, 0.0f}, true, false, false);
}

void CampaignVictoryMenu::OnOpened() {
    if (MusicHandler* music = MusicHandler::currentHandler(); music && endingMusic)
        music->PlayMusic(endingMusic, 1.0f, true, MUSIC_FADE_IN);
    if (engine::Image* image = background.Get()) {
        // An older fade on this image would go on writing alpha against the new one.
        engine::TweenManager::Kill(image);
        image->SetAlpha(0.5f);
        // Unscaled, so the darkening keeps its 1.5 seconds even while cancel is held and time runs
        // at three times the speed.
        engine::UiTween::Fade(*image, 0.9f, MUSIC_FADE_IN).SetUnscaled();
    }
    NextFrame();
}

void CampaignVictoryMenu::Update() {
    // Without this, the next Update could put the fast scale back after BackToMenu has reset it to
    // 1.
    if (returning) return;
    const bool hurry = engine::Input::GetButton(PlayerInputAxes::GetCancelButtonName());
    // Written on every update, so releasing the button restores normal speed; a scale set by other
    // code would be overwritten too.
    engine::Time::SetTimeScale(hurry ? FAST_TIME_SCALE : 1.0f);
}

void CampaignVictoryMenu::NextFrame() {
    if (returning) return;
    // Starts from -1, so the first call shows slide 0. With three texts, the fourth call goes to
    // the ending below.
    ++frame;
    const uint64_t token = ++slideToken;
    engine::Handle<CampaignVictoryMenu> self(this);
    const auto slides = static_cast<int32_t>(endingTextQuotes.size());
    if (frame < slides) {
        const auto index = static_cast<size_t>(frame);
        // The texts decide how many slides there are; the picture list may be shorter or have
        // empty entries.
        const bool hasPicture = index < endingSprites.size() && endingSprites[index];
        ShowPicture(hasPicture ? endingSprites[index] : nullptr);
        // A slide without picture has its caption alone in the middle of the screen.
        MoveCaption(hasPicture ? captionBaseY : captionBaseY + CAPTION_RAISE);
        if (GraduallyFillingText* text = fillText.Get()) {
            text->GetGameObject()->SetActive(true);
            text->Init(TranslationHandler::Translate(endingTextQuotes[index]), false, [self, token] {
                CampaignVictoryMenu* ending = self.Get();
                // Tested here and again after the hold, because a direct NextFrame can come during
                // either. A caption started with token 2 is dropped once the token is 3.
                if (!ending || ending->slideToken != token) return;
                ending->StartRoutine(After(CAPTION_HOLD, [self, token] {
                    CampaignVictoryMenu* e = self.Get();
                    if (e && e->slideToken == token) e->NextFrame();
                }));
            }, CHAR_DELAY);
        }
        return;
    }
    // Held at the count, so another call lands here again. That would start a second wait, but
    // BackToMenu lets only the first one through.
    frame = slides;
    UiSounds::FadeOutMusic(ENDING_FADE);
    if (engine::Image* image = background.Get()) {
        engine::TweenManager::Kill(image);
        image->SetAlpha(0.8f);
        engine::UiTween::Fade(*image, 1.0f, 0.25f);
    }
    StartRoutine(After(ENDING_FADE, [self] {
        if (CampaignVictoryMenu* ending = self.Get()) ending->BackToMenu();
    }));
}

void CampaignVictoryMenu::ShowPicture(const engine::SpritePtr& sprite) {
    engine::Image* image = targetImage.Get();
    if (!image) return;
    engine::TweenManager::Kill(image);
    // The old picture fades out before the new one is set, so a change takes 0.5 + 0.5 seconds.
    // With no sprite it stops after the fade-out.
    engine::Tween out = engine::UiTween::Fade(*image, 0.0f, PICTURE_FADE);
    if (!sprite) return;
    engine::Handle<engine::Image> target(image);
    // The sprite is captured by value, as the caller's reference need not outlast the fade.
    out.OnComplete([target, sprite] {
        engine::Image* picture = target.Get();
        if (!picture) return;
        picture->SetSprite(sprite);
        engine::UiTween::Fade(*picture, 1.0f, PICTURE_FADE);
    });
}

// Takes an absolute y, so slides without picture in a row do not climb: from a base of -300 each
// of them goes to -60.
void CampaignVictoryMenu::MoveCaption(float y) {
    engine::RectTransform* caption = RectOf(fillText.Get());
    if (!caption) return;
    engine::TweenManager::Kill(caption);
    engine::UiTween::AnchorPosY(*caption, y, PICTURE_FADE);
}

// The time scale is global and would outlast this menu, so it is reset first. The goal must be
// marked before the save, or the profile would be written without it.
void CampaignVictoryMenu::BackToMenu() {
    if (returning) return;
    returning = true;
    engine::Time::SetTimeScale(1.0f);
    EndScreenReturn::MarkGoalReached(EndScreenReturn::Game());
    EndScreenReturn::SaveProfile();
    EndScreenReturn::ShowSavingIndicator();
    EndScreenReturn::LoadMainMenu();
    UiSounds::FadeOutMusic(EndScreenReturn::MUSIC_FADE_TIME);
}

}  // namespace velmora
