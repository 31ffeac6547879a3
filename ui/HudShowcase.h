#pragma once
// Showcase scenes of the HUD and the quest offer on a made-up session, for screenshots:
//   velmora --screenshot hud.png --scene hud_showcase
namespace velmora {

class HudShowcase {
public:
    static constexpr const char* kHudScene = "hud_showcase";
    static constexpr const char* kQuestOfferScene = "quest_offer_showcase";
    static constexpr const char* kJournalScene = "journal_showcase";
    static void Register();
};

}  // namespace velmora
