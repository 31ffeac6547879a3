/*
 * Shows one letter at a time. Show opens the popup and fills in the translated text and signature;
 * Hide reports the letter as read, starts the icon's flight and closes the popup. The mail pointer
 * is not owned and also marks the popup as open, so it must stay valid until Hide.
 */
#include "ui/journal/LetterDisplay.h"

#include "core/GameSession.h"
#include "core/Mail.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "world/ActiveSession.h"

namespace velmora {

void LetterDisplay::Show(Mail* shown) {
    if (!shown) return;
    GetGameObject()->SetActive(true);
    mail = shown;
    MenuManager::OpenWithOverlay(overlay, container, this, ClosedPos,
                                 [sound = mailOpenSound] { EffectSounds::Play(sound, 1.f, 1.f, 1.f); }, {0.f, 0.f},
                                 true, true, false);
    if (const Mail::LetterContents* letter = Mail::GetLetter(mail->key)) {
        if (letterText) letterText->SetText(TranslationHandler::Translate(letter->text_key));
        if (letterSignature) letterSignature->SetText(TranslationHandler::Translate(letter->from_name));
    }
}

void LetterDisplay::Hide() {
    // No mail means the popup is already closed or was never shown, so a second call starts no
    // second flight.
    if (!mail) return;
    GameSession* session = ActiveSession::Get();
    // Reading counts on closing, not opening, and a letter opened again is not reported twice.
    if (session && !mail->wasRead) session->ReadMail(mail);
    mail = nullptr;
    EffectDirector* director = EffectDirector::activeDirector;
    // The flight is optional: if any of these is missing, the popup closes without it.
    if (director && journalButton && letterSprite && letterText) {
        const engine::Vector3 to = journalButton->Position();
        director->ItemGainedEffect(letterText->GetTransform()->Position(), {to.x - 32.f, to.y + 32.f, to.z},
                                   letterSprite->GetSprite(), {2.f, 2.f, 2.f});
    }
    MenuManager::CloseWithOverlay(overlay, container, this, ClosedPos, nullptr, MenuManager::SLIDE_TIME, false, true);
}

}  // namespace velmora
