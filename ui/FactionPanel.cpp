/*
 * Runs the reputation notice as a chain of timed steps. Show sets the bar to the old score and
 * starts the fade-in, whose end calls OnAppeared to fill the bar and, for a new rank, queue
 * RevealRank. Update counts the time and starts the fade-out through Close. The steps capture a
 * handle rather than this, since the panel can be destroyed while they wait.
 */
#include "ui/FactionPanel.h"

#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTween.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

// The bar's parent is taken as its frame, so switching the frame off hides the bar too. Null when
// there is no bar or it has no parent.
engine::GameObject* BarFrame(engine::Image* bar) {
    if (!bar) return nullptr;
    engine::Transform* parent = bar->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

}  // namespace

FactionPanel* FactionPanel::activeFactionPanel() {
    // A panel already marked for destruction counts as none, even while its handle still resolves.
    FactionPanel* panel = active_.Get();
    return panel && !panel->IsDestroyPending() ? panel : nullptr;
}

float FactionPanel::FillFor(int32_t score, int32_t pointRequirement) {
    // Also keeps a zero requirement out of the division. A score of 30 against 120 gives 0.25; a
    // score above the requirement gives more than 1, as nothing is clamped here.
    if (pointRequirement <= 0) return 1.0f;
    return static_cast<float>(score) / static_cast<float>(pointRequirement);
}

void FactionPanel::Awake() {
    active_ = this;
    if (!parts.img) parts.img = GetGameObject()->GetComponent<engine::Image>();
    for (engine::RawImage* raw : GetGameObject()->GetComponentsInChildren<engine::RawImage>(true)) {
        parts.childRawImages.emplace_back(raw);
    }
    if (privilegeText) parts.followers.push_back(privilegeText);
    if (engine::Label* label = parts.text.Get()) {
        parts.normalTextColor = label->GetColor();
        parts.transparentTextColor = parts.normalTextColor;
        parts.transparentTextColor.a = 0.0f;
    }
    GetGameObject()->SetActive(false);
}

bool FactionPanel::IsShown() const { return GetGameObject()->IsActiveSelf(); }

void FactionPanel::Show(const std::string& text, float time, const ReputationIncreaseResult& rep,
                        bool rankHeader) {
    showTime = time;
    showRankAchievedHeader = rankHeader;
    currentResult = rep;
    rankRevealed = false;
    GetGameObject()->SetActive(true);
    if (engine::GameObject* frame = BarFrame(progressBar.Get())) frame->SetActive(true);
    if (engine::Label* l = privilegeText.Get()) l->GetGameObject()->SetActive(false);
    engine::Label* label = parts.text.Get();
    if (label) {
        label->GetGameObject()->SetActive(true);
        label->SetText(text);
    }
    // The count starts with the fade-in, so showTime covers that fade as well.
    t = 0.0f;
    StopRoutine(fade);
    // A rank reveal queued by the previous notice would otherwise go off during this one.
    afterAppear_.Kill();
    if (engine::Image* bar = progressBar.Get()) {
        // A fill still running from an earlier notice would overwrite the start value set next.
        engine::TweenManager::Kill(bar);
        bar->SetFillAmount(FillFor(rep.scoreBefore, rep.repLevel.pointRequirement));
    }
    NoticeFade::Apply(parts, 0.0f);
    engine::Handle<FactionPanel> self(this);
    fade = StartRoutine(NoticeFade::Run(&parts, true, [self] {
        if (FactionPanel* panel = self.Get()) panel->OnAppeared();
    }));
}

void FactionPanel::OnAppeared() {
    // The fade-in has ended, so the handle is dropped and Close is no longer held back by
    // IsFading.
    fade = {};
    if (engine::Image* bar = progressBar.Get()) {
        engine::UiTween::FillAmount(*bar, FillFor(currentResult.scoreAfter, currentResult.repLevel.pointRequirement),
                                    FILL_TIME)
            .SetUnscaled();
    }
    if (!currentResult.reachedNewRep) return;
    engine::Handle<FactionPanel> self(this);
    afterAppear_ = engine::TweenManager::NewSequence();
    // The delay counts from the end of the fade-in, not from Show, so showTime must outlast the
    // fade plus this delay for the rank to be readable.
    afterAppear_.AppendInterval(RANK_REVEAL_DELAY).AppendCallback([self] {
        if (FactionPanel* panel = self.Get()) panel->RevealRank();
    });
    afterAppear_.SetUnscaled();
}

void FactionPanel::RevealRank() {
    rankRevealed = true;
    if (engine::GameObject* frame = BarFrame(progressBar.Get())) frame->SetActive(false);
    engine::Label* label = parts.text.Get();
    engine::Label* privilege = privilegeText.Get();
    if (privilege) {
        privilege->GetGameObject()->SetActive(true);
        // Takes over the text's current colour, alpha included, so the swap causes no jump in
        // brightness.
        if (label) privilege->SetColor(label->GetColor());
    }
    if (label) label->GetGameObject()->SetActive(false);
    UiSounds::Success();
    if (!privilege) return;
    const std::string name = TranslationHandler::Translate(currentResult.repLevel.relationshipLevelNameKey);
    const std::string description = TranslationHandler::Translate(currentResult.repLevel.relationshipDescriptionKey);
    privilege->SetText(showRankAchievedHeader
                           ? UiText::Format(TranslationHandler::Translate("reputation_rank_achieved"),
                                            {name, description})
                           : name + description);
}

void FactionPanel::Close() {
    // Update calls this every frame once the time is up. Calls during a fade are dropped, so a
    // showTime shorter than the fade-in closes the notice right after it, and a running fade-out
    // is not started again.
    if (!IsShown() || IsFading()) return;
    engine::Handle<FactionPanel> self(this);
    fade = StartRoutine(NoticeFade::Run(&parts, false, [self] {
        FactionPanel* panel = self.Get();
        if (!panel) return;
        panel->fade = {};
        // A reveal still waiting must not fire on the hidden panel.
        panel->afterAppear_.Kill();
        panel->GetGameObject()->SetActive(false);
    }));
}

void FactionPanel::Update() {
    t += engine::Time::UnscaledDeltaTime();
    if (t > showTime && !pointerOver) Close();
}

}  // namespace velmora
