#pragma once
// The reputation notice: a text, a bar filling from the old score to the new one and, when a
// new rank was reached, the rank's name and description a second after it appeared. Runs on
// unscaled time.
#include <string>

#include "core/FactionRelationship.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "ui/NoticeFade.h"

namespace engine {
class Image;
class Label;
}

namespace velmora {

class FactionPanel : public engine::Component {
public:
    using ReputationIncreaseResult = FactionRelationship::Faction::ReputationIncreaseResult;

    static constexpr float RANK_REVEAL_DELAY = 1.0f;
    static constexpr float FILL_TIME = 0.75f;

    static FactionPanel* activeFactionPanel();

    void Show(const std::string& text, float showTime, const ReputationIncreaseResult& rep,
              bool showRankAchievedHeader);
    void Close();

    // The bar's share for a score; a rank without a point requirement counts as full.
    static float FillFor(int32_t score, int32_t pointRequirement);

    bool IsShown() const;
    bool IsFading() const { return static_cast<bool>(fade) && fade.IsRunning(); }
    bool RankRevealed() const { return rankRevealed; }

    NoticeFade::Parts parts;  // img, toastText (parts.text), closeBtn, childImages; privilegeText follows
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Label> privilegeText;
    float showTime = 1.5f;
    ReputationIncreaseResult currentResult;
    bool showRankAchievedHeader = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnAppeared();
    void RevealRank();

    static inline engine::Handle<FactionPanel> active_;
    float t = 0.0f;
    bool pointerOver = false;  // nothing sets it: the reputation notice always times out
    bool rankRevealed = false;
    engine::RoutineHandle fade;
    engine::Sequence afterAppear_;
};

}  // namespace velmora
