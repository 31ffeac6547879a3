#include "buildings/StoryMailChecks.h"

#include "buildings/processors/BotanicalGardenProcessor.h"
#include "buildings/processors/PostOfficeProcessor.h"
#include "core/GameSession.h"
#include "core/Mail.h"

namespace velmora {

void StoryMailChecks::Install() {
    // The post office's tests look the session over without changing it; they take it mutable
    // only for its quest lookups.
    Mail::storyChecks.grietteVisitQuestAvailable = [](const GameSession& session) {
        return PostOfficeProcessor::GrietteVisitQuestAvailable(const_cast<GameSession&>(session));
    };
    Mail::storyChecks.newspaperArticleQuestAvailable = [](const GameSession& session) {
        return PostOfficeProcessor::NewspaperArticleQuestAvailable(const_cast<GameSession&>(session));
    };
    Mail::storyChecks.botanicalLetterAvailable = [](const GameSession& session) {
        return BotanicalGardenProcessor::botanicalLetterAvailable(&session);
    };
}

}  // namespace velmora
