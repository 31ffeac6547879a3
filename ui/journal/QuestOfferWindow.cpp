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
    GetGameObject()->SetActive(true);
    actionTaken = false;
    proposedQuest = std::move(quest);
    onDeclined_ = std::move(onDeclined);
    if (acceptMask) acceptMask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);
    if (declineMask) declineMask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);
    if (questDisplay)
        questDisplay->Init(proposedQuest->GetName(), proposedQuest->GetDescription(), proposedQuest->goldReward,
                           proposedQuest->ticketReward);
    MenuManager::OpenWithOverlay(overlay, window, this, HiddenPos, nullptr, OpenPos, true, true, false);
}

void QuestOfferWindow::Choose(engine::RectTransform* mask, std::function<void()> then) {
    actionTaken = true;
    SetInteractable(false);
    if (!mask) {
        then();
        return;
    }
    engine::UiTween::Width(*mask, CHOICE_WIDTH, CHOICE_TIME).SetEase(engine::Ease::OutSine).OnComplete(std::move(then));
}

void QuestOfferWindow::TakeQuest() {
    if (actionTaken || !proposedQuest) return;
    Choose(acceptMask, [this] {
        GameSession* session = ActiveSession::Get();
        QuestGenerator::Quest* quest = proposedQuest.get();
        // The offering buildings only offer with a free slot, but the session decides: a quest it
        // refuses is handed back like a declined one rather than reported as taken.
        // (Asked first: a refused quest passed to AddQuest would be gone.)
        const bool added = session && session->CanAddQuest() && session->AddQuest(std::move(proposedQuest));
        if (!added) {
            engine::Log::Warning("QuestOfferWindow.TakeQuest - the session did not take the quest");
            QuestPtr back = std::move(proposedQuest);
            OnDeclined give = std::move(onDeclined_);
            MenuManager::CloseWithOverlay(overlay, window, this, HiddenPos, nullptr, MenuManager::SLIDE_TIME, true, true);
            if (give && back) give(std::move(back));
            return;
        }
        EffectSounds::Play("questDone", 1.f, 1.f, 1.f);
        MenuManager::CloseWithOverlay(overlay, window, this, HiddenPos, [this, quest] { Accepted(quest); },
                                      MenuManager::SLIDE_TIME, true, true);
    });
}

void QuestOfferWindow::Accepted(const QuestGenerator::Quest* quest) {
    // The quest belongs to the session now; only use it while the session still holds it.
    GameSession* session = ActiveSession::Get();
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
    if (actionTaken || !proposedQuest) return;
    Choose(declineMask, [this] {
        QuestPtr back = std::move(proposedQuest);
        OnDeclined give = std::move(onDeclined_);
        MenuManager::CloseWithOverlay(overlay, window, this, HiddenPos, nullptr, MenuManager::SLIDE_TIME, true, true);
        if (give && back) give(std::move(back));
    });
}

}  // namespace velmora
