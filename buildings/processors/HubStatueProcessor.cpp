/*
 * Runs the statues, from their rows to the rewards of restoring them. A tune played right leads to
 * RestoreStatue, which sets that statue's flag, has the scene rebuild it and passes on
 * CheckDecodeFourthScroll to look at the flags together. Progress lives in the session's flags and
 * the recharge in the tile record, so the restoration steps are static and need no living
 * processor. Challenging the skies is separate: it sets the time to the next octopus and starts
 * the recharge.
 */
#include "buildings/processors/HubStatueProcessor.h"

#include <array>
#include <string_view>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Random.h"
#include "world/records/StatueTileStruct.h"

namespace velmora {

namespace {

// One class serves five building types; the differences between them come from looking up the
// tile's type in STATUES.
const BuildingProcessorFactory::Registration registration{
    {IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR, IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR,
     IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR, IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR,
     IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR},
    BuildingProcessorFactory::Make<HubStatueProcessor>};

using Icon = StoryPanel::Icon;
using Tune = StorySceneActions::NOTE_SEQUENCE_TYPE;

// Ties a statue's building type to the flag that marks it restored and the tune that restores it.
struct CharacterStatue {
    std::string_view key;
    const char* flag;
    Tune tune;
};

// The hub statue is left out on purpose of the lookup: it has no tune or flag, so it gets no duduk
// row.
constexpr std::array<CharacterStatue, 4> STATUES = {{
    {IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR, "G1", StorySceneActions::STATUE_ONE},
    {IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR, "G2", StorySceneActions::STATUE_TWO},
    {IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR, "G3", StorySceneActions::STATUE_THREE},
    {IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR, "G4", StorySceneActions::STATUE_LAST},
}};

// The result points into a constant table, so it stays valid for the whole run; nullptr means the
// type has no tune.
const CharacterStatue* FindStatue(const std::string& key) {
    for (const CharacterStatue& statue : STATUES)
        if (statue.key == key) return &statue;
    return nullptr;
}

// With the upper bound excluded, the whole-number draw gives 4 or 5 seconds.
constexpr int32_t OCTOPUS_MIN_SECONDS = 4;
constexpr int32_t OCTOPUS_MAX_SECONDS = 6;  // excluded

}  // namespace

InfoCardTemplate HubStatueProcessor::cardTemplate{InfoCardLayouts::HUB_STATUE};

// The cast leaves statue_ null if the record is of another type; the code below then treats the
// statue as having no recharge to wait for.
HubStatueProcessor::HubStatueProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), statue_(dynamic_cast<StatueTileStruct*>(record)) {
    cardTemplate.Load();
}

const char* HubStatueProcessor::StatueFlag(const std::string& key) {
    const CharacterStatue* statue = FindStatue(key);
    return statue ? statue->flag : nullptr;
}

BuildingProcessor::BuildingOptionList HubStatueProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(tile->buildingType), tile);
    GameSession* session = StoryPanel::Session();
    if (!session) return list;
    auto& rows = list.options;
    const CharacterStatue* character = FindStatue(tile->buildingType);
    // BD is the flag GiantProcessor sets when its second scroll is decoded, the one whose sheet
    // shows the first statue's tune. Until then no statue offers the duduk, and a restored one
    // stops offering it.
    if (character && session->isCampaign() && session->hasFlag("BD") && !session->hasFlag(character->flag)) {
        const Tune tune = character->tune;
        // The song outlives this processor: the callbacks hold the record only.
        IslandTileStruct* record = tile;
        rows.push_back(StoryPanel::Button(Icon::QUEST, TranslationHandler::Translate("play_duduk"), [record, tune] {
            StoryPanel::AfterClosing([record, tune] {
                if (StorySceneActions* scene = StorySceneActions::Active())
                    scene->StartSpellPlay(tune, [record] { RestoreStatue(*record); });
            });
        }));
    }
    const int32_t daysLeft = statue_ ? statue_->daysLeft : 0;
    if (daysLeft != 0) {
        rows.push_back(StoryPanel::ComeBackIn(Icon::POWER, daysLeft));
    } else {
        rows.push_back(StoryPanel::Button(Icon::POWER, TranslationHandler::Translate("challenge_the_skies"),
                                          [this] { ChallengeTheSkies(); }, [this] {
                                              if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
                                                  panel->HideCharacter();
                                              ExplainAction(TranslationHandler::Translate("challenge_the_skies"),
                                                            TranslationHandler::Translate("challenge_the_skies_desc"));
                                          }));
    }
    return list;
}

void HubStatueProcessor::ChallengeTheSkies() {
    GameSession* session = StoryPanel::Session();
    // A statue still recharging stays silent, also when pressed from a stale panel.
    if (!session || (statue_ && statue_->daysLeft != 0)) return;
    if (StorySceneActions* scene = StorySceneActions::Active()) scene->PlaySound("thunder");
    session->nextOctoEncounter = static_cast<float>(engine::Random::Range(OCTOPUS_MIN_SECONDS, OCTOPUS_MAX_SECONDS));
    // Starting the recharge makes the check at the top turn down a second press.
    if (statue_) statue_->daysLeft = StatueTileStruct::RELOAD_TIME;
    StoryPanel::Notice("challenge_the_skies_done");
    StoryPanel::CloseNoCallback();
}

// Works from the record alone, since the processor that offered the song may be gone when the tune
// ends.
void HubStatueProcessor::RestoreStatue(const IslandTileStruct& record) {
    GameSession* session = StoryPanel::Session();
    const CharacterStatue* character = FindStatue(record.buildingType);
    if (!session || !character) return;
    // The flag has to be set before the check runs, because the check reads the flags and would
    // otherwise miss this statue.
    session->AddFlag(character->flag);
    if (StorySceneActions* scene = StorySceneActions::Active()) {
        scene->PlaySound("statue_restored");
        scene->RebuildStatue(record, CheckDecodeFourthScroll);
    } else {
        // With no scene to animate the rebuilding, the check runs at once, so progress does not
        // depend on the animation.
        CheckDecodeFourthScroll();
    }
}

// Nothing happens until the first three flags are set, in whatever order they came. If G4 is set
// as well, the reward follows directly; if not, the fourth tune is shown.
void HubStatueProcessor::CheckDecodeFourthScroll() {
    GameSession* session = StoryPanel::Session();
    if (!session || !session->hasFlag("G1") || !session->hasFlag("G2") || !session->hasFlag("G3")) return;
    StorySceneActions* scene = StorySceneActions::Active();
    if (session->hasFlag("G4")) {
        // The reward comes once, however often a restoration animation ends.
        if (!session->AddFlag("S5")) return;
        // Paid before the scene is consulted, so the gold arrives even if there is nothing to
        // display it; the flying coins are only for show.
        session->resources.ChangeMoneyBy(LAST_STATUE_GOLD);
        if (scene)
            scene->ShowItemGained("seed_5", [] {
                // The scene is looked up again because this callback runs later, when the earlier
                // pointer may no longer hold.
                if (StorySceneActions* current = StorySceneActions::Active())
                    current->FlyCoins(REWARD_COINS, REWARD_COIN_DELAY);
            });
        return;
    }
    if (scene)
        scene->ShowNoteSheet({StorySceneActions::STATUE_LAST, StorySceneActions::SheetPicture::FOURTH_STATUE,
                              engine::Vector2{132.0f, -212.0f}, 10.0f, 6, ""});
    StoryPanel::Notice("new_island_revealed");
}

engine::GameObject* HubStatueProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(tile->buildingType);
}

}  // namespace velmora
