/*
 * Offers one quest and carries the player's answer to the session or back to the offerer. Both
 * Show overloads store what accepting and declining mean in accept_ and declined_, then continue
 * in Open. TakeQuest and CancelQuest let Choose fill a bar first; only when it is full do the
 * stored functions run and the window close. shown_ points at the quest on offer, whoever owns it,
 * and is null again once an answer is carried out.
 */
#include "ui/journal/QuestOfferWindow.h"

#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "ui/hud/QuestDataDisplay.h"
#include "world/ActiveSession.h"

namespace velmora {

void QuestOfferWindow::Awake() {
    if (acceptButton) acceptButton->OnClick().AddListener([this] { TakeQuest(); });
    if (declineButton) declineButton->OnClick().AddListener([this] { CancelQuest(); });
}

void QuestOfferWindow::Show(QuestPtr quest, OnDeclined onDeclined) {
    if (!quest) return;
    proposedQuest = std::move(quest);
    // Moving the unique_ptr passes on ownership without moving the quest itself, so Accepted can
    // still look it up by address. When CanAddQuest says no, proposedQuest stays filled and
    // declined_ can hand it back.
    accept_ = [this] {
        GameSession* session = ActiveSession::Get();
        // Asked first: a quest handed to AddQuest and refused would be gone.
        return session && session->CanAddQuest() && session->AddQuest(std::move(proposedQuest));
    };
    declined_ = [this, onDeclined = std::move(onDeclined)] {
        if (onDeclined && proposedQuest) onDeclined(std::move(proposedQuest));
    };
    Open(*proposedQuest);
}

// The offerer still owns this quest, so it has to stay alive while shown_ points at it. declined_
// is empty because there is nothing to give back.
void QuestOfferWindow::Show(const QuestGenerator::Quest& quest, std::function<bool()> accept) {
    proposedQuest.reset();
    accept_ = std::move(accept);
    declined_ = nullptr;
    Open(quest);
}

void QuestOfferWindow::Open(const QuestGenerator::Quest& quest) {
    GetGameObject()->SetActive(true);
    actionTaken = false;
    shown_ = &quest;
    // An earlier showing leaves the chosen bar filled, so both start again at zero width.
    if (acceptMask) acceptMask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);
    if (declineMask) declineMask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);
    if (questDisplay) questDisplay->Init(quest.GetName(), quest.GetDescription(), quest.goldReward, quest.ticketReward);
    MenuManager::OpenWithOverlay(overlay, window, this, HiddenPos, nullptr, OpenPos, true, true, false);
}

// actionTaken is set before the bar starts, so a second click during the CHOICE_TIME it needs does
// nothing. Without a mask there is no tween to wait for and the choice runs at once.
void QuestOfferWindow::Choose(engine::RectTransform* mask, std::function<void()> then) {
    actionTaken = true;
    SetInteractable(false);
    if (!mask) {
        then();
        return;
    }
    engine::UiTween::Width(*mask, CHOICE_WIDTH, CHOICE_TIME).SetEase(engine::Ease::OutSine).OnComplete(std::move(then));
}

void QuestOfferWindow::Close(std::function<void()> closed) {
    MenuManager::CloseWithOverlay(overlay, window, this, HiddenPos, std::move(closed), MenuManager::SLIDE_TIME, true,
                                  true);
}

void QuestOfferWindow::TakeQuest() {
    if (actionTaken || !shown_) return;
    Choose(acceptMask, [this] {
        // The pointer is kept in a local because shown_ is cleared before accept_ runs, and
        // Accepted still needs it after the window has closed.
        const QuestGenerator::Quest* quest = shown_;
        shown_ = nullptr;
        // The offering buildings only offer with a free slot, but the session decides: a quest
        // it refuses goes back like a declined one rather than being reported as taken.
        if (!accept_ || !accept_()) {
            engine::Log::Warning("QuestOfferWindow.TakeQuest - the session did not take the quest");
            if (declined_) declined_();
            Close(nullptr);
            return;
        }
        EffectSounds::Play("questDone", 1.f, 1.f, 1.f);
        Close([this, quest] { Accepted(quest); });
    });
}

void QuestOfferWindow::Accepted(const QuestGenerator::Quest* quest) {
    // The quest belongs to the session now; only use it while the session still holds it.
    GameSession* session = ActiveSession::Get();
    // Only addresses are compared here. The quest may have left the session while the window was
    // closing, so the pointer is not dereferenced until a match is found.
    bool held = false;
    if (session)
        for (const auto& q : session->questList) held = held || q.get() == quest;
    if (questStarted && held) questStarted(*quest);
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage("", ObserverEngine::ObserverMessage(QUEST_ACCEPTED));
    EffectDirector* director = EffectDirector::activeDirector;
    if (director && journalButton) {
        engine::Vector3 from = EffectDirector::EffectPoint(originObject.Get(), 0.f);
        engine::Vector3 to = journalButton->Position();
        director->TakeQuestEffect(from, {to.x - 32.f, to.y + 32.f, to.z});
    }
}

void QuestOfferWindow::CancelQuest() {
    if (actionTaken || !shown_) return;
    Choose(declineMask, [this] {
        // Cleared first, because declined_ may give the quest away and shown_ would then point at
        // something the window no longer controls.
        shown_ = nullptr;
        if (declined_) declined_();
        Close(nullptr);
    });
}

}  // namespace velmora
