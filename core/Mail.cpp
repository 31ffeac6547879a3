/*
 * Decides which campaign letters are due and hands them to the session, and holds the tables that
 * turn a letter's key into its text keys. Each run tests the rules afresh against the session's
 * flags, the map's goals and wreck record and the story checks set from outside; a letter comes
 * only once because the session is asked whether it already has that key. A mail is saved as just
 * its key and read mark, so the wording can change without touching a save.
 */
#include "core/Mail.h"

#include "core/GameSession.h"
#include "core/SessionMap.h"
#include "core/ShipData.h"

namespace velmora {

namespace {

// Shipwreck record numbers as the record saves them.
constexpr int16_t WRECK_NORMAL = 0;
constexpr int16_t WRECK_SHIPWRECKED = 1;
constexpr int16_t WRECK_WAITING_FOR_CHICKEN = 2;
constexpr int16_t WRECK_CHICKEN = 3;
constexpr int16_t CHICKEN_NEEDS_WHEAT = 0;
constexpr int16_t CHICKEN_NEEDS_EGG = 1;
constexpr int16_t CHICKEN_GROWING = 2;

// Calling an empty std::function throws, so an unset check is caught here and counts as a
// condition that does not hold.
bool Holds(const std::function<bool(const GameSession&)>& check, const GameSession& session) {
    return check && check(session);
}

}  // namespace

// There is no letter 8.
const std::map<int32_t, Mail::LetterContents> Mail::LETTER_VARIANTS = {
    {0, {"ash_name", "ash_visit_me_letter", "4"}},
    {1, {"uncle_name_new", "uncle_suggest_scroll_wisemen", ""}},
    {2, {"wiseman_name", "wisemen_seed_mail", ""}},
    {3, {"yvo_name", "yvo_hands_mail", ""}},
    {4, {"uncle_name_new", "uncle_mail_carrot_description", ""}},
    {5, {"ash_name", "ash_mail_lighthouse_description", ""}},
    {6, {"ash_name", "ash_mail_lighthouse_restored_description", ""}},
    {7, {"uncle_name_new", "uncle_mail_griette_discovered", ""}},
    {9, {"ora_name", "ora_shipwreck_mail", ""}},
    {10, {"uncle_name_new", "uncle_mail_newspaper", ""}},
    {11, {"nea_name", "shipwreck_mail_1", ""}},
    {12, {"nea_name", "shipwreck_mail_2", ""}},
    {13, {"ash_name", "inn_mail_1", ""}},
    {14, {"ash_name", "inn_mail_2", ""}},
    {15, {"wiseman_name", "botanical_mail", ""}},
    {16, {"yvo_name", "mail_broken_module", ""}},
    {17, {"uncle_name_new", "mail_carrot_final", ""}},
};

const std::map<int32_t, Mail::LetterContents> Mail::NOTE_VARIANTS = {
    {1, {"note_name_1", "note_text_1", ""}},
    {2, {"note_name_1", "note_text_1", ""}},
    {3, {"note_name_1", "note_text_1", ""}},
    {4, {"note_name_1", "note_text_1", ""}},
};

Mail::StoryChecks Mail::storyChecks;

// Reads in the order Save writes. The key is not checked against the tables, so GetLetter may
// still return nullptr for it.
Mail::Mail(engine::BinaryReader& reader, int32_t /*version*/) {
    key = reader.ReadInt32();
    wasRead = reader.ReadBool();
}

void Mail::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(key);
    writer.WriteBool(wasRead);
}

const Mail::LetterContents* Mail::GetLetter(int32_t key) {
    const auto it = LETTER_VARIANTS.find(key);
    return it == LETTER_VARIANTS.end() ? nullptr : &it->second;
}

void Mail::CheckReceiveMail(GameSession& session) {
    if (!session.isCampaign()) return;
    SessionMap* map = session.currentMap.get();
    // The condition is worked out by the caller even when the letter is already held, so
    // conditions must stay free of side effects.
    auto deliver = [&](int32_t key, bool when) {
        if (when && !session.HasMail(key)) session.ReceiveMail(Mail(key), true, false);
    };
    auto flag = [&](const char* f) { return session.hasFlag(f); };

    // Strictly more than 15: the letter is due from the sixteenth visited island on.
    deliver(0, map && map->GetVisitedIslandCount() > 15);
    // A second, negated flag withdraws a letter that is no longer useful: with HR and S2 both set
    // before a run, letter 2 is skipped while letter 3 still arrives.
    deliver(1, flag("SA") && !flag("AD"));
    deliver(2, flag("HR") && !flag("S2"));
    deliver(3, flag("HR"));
    deliver(4, flag("12") && !flag("S4"));

    const auto lighthouse = map ? map->GetCondition(SessionMap::GOAL_BUILD_A_LIGHTHOUSE) : std::nullopt;
    deliver(5, lighthouse && lighthouse->revealed && session.islandId != lighthouse->targetIslandId);
    deliver(6, flag("LR"));

    const auto inns = map ? map->GetCondition(SessionMap::GOAL_SUPPLY_INNS) : std::nullopt;
    deliver(13, inns && inns->revealed);
    deliver(14, inns && inns->triggered);

    // Without a map the capital reads as -1.
    const int32_t capital = map ? map->GetCapitalIslandId() : -1;
    deliver(7, Holds(storyChecks.grietteVisitQuestAvailable, session) && session.islandId != capital);
    deliver(10, Holds(storyChecks.newspaperArticleQuestAvailable, session));
    deliver(15, Holds(storyChecks.botanicalLetterAvailable, session));

    // The shipwreck rules look at the wreck island's first record; without that island they
    // are skipped.
    const auto wreck = map ? map->GetShipwreckState() : std::nullopt;
    const bool hasWreck = wreck.has_value();
    // -1 matches none of the record numbers above, so a missing wreck fits no rule.
    const int16_t status = hasWreck ? wreck->status : int16_t{-1};
    const int16_t stage = hasWreck ? wreck->chickenStage : int16_t{-1};
    deliver(11, hasWreck && flag("SE") && status == WRECK_WAITING_FOR_CHICKEN &&
                    (stage == CHICKEN_NEEDS_WHEAT || stage == CHICKEN_NEEDS_EGG));
    // Letters 11 and 12 split the waiting status by stage: 0 or 1 brings 11, 2 brings 12, so one
    // record never earns both.
    deliver(12, hasWreck && (status == WRECK_CHICKEN ||
                             (status == WRECK_WAITING_FOR_CHICKEN && stage == CHICKEN_GROWING)));

    deliver(17, flag("S1") && flag("S2") && flag("S3") && flag("S5") && flag("S6") && !flag("S4"));

    // A big enough crew hears of the wreck, which only then appears on the map.
    const ShipData* ship = session.getPlayerShip();
    // A wreck record exists only when there is a map, so map needs no test of its own here. Letter
    // and status change go together: once the record has left the normal status, this branch does
    // not run again.
    if (hasWreck && ship && ship->maxCrew >= 20 && status == WRECK_NORMAL && !session.HasMail(9)) {
        session.ReceiveMail(Mail(9), true, false);
        map->SetShipwreckStatus(WRECK_SHIPWRECKED);
    }
}

}  // namespace velmora
