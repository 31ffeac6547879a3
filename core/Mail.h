#pragma once
// A letter or note the player received, and the campaign's rules for when letters arrive.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class GameSession;

class Mail {
public:
    struct LetterContents {
        std::string from_name;  // text key of the sender's name
        std::string text_key;   // text key of the letter
        std::string read_flag;  // story flag set once it is read, "" for none
    };

    static constexpr const char* MAIL_CHANNEL = "mail";
    static constexpr const char* MAIL_READ_KEY = "read";
    static constexpr const char* RECEIVED_MAIL_KEY = "received_mail";
    static constexpr const char* RECEIVED_NOTE_KEY = "received_note";
    static constexpr const char* MAILBOX_BUILT_KEY = "mailbox_built";

    static const std::map<int32_t, LetterContents> LETTER_VARIANTS;
    static const std::map<int32_t, LetterContents> NOTE_VARIANTS;

    explicit Mail(int32_t key) : key(key) {}
    Mail(engine::BinaryReader& reader, int32_t version);
    void Save(engine::BinaryWriter& writer) const;

    // The table entry of a letter key, nullptr when there is none.
    static const LetterContents* GetLetter(int32_t key);

    // Delivers each campaign letter whose moment has come, once. Run when the island scene starts.
    static void CheckReceiveMail(GameSession& session);

    // Story conditions that belong to the building processors; a check nobody set reads false.
    struct StoryChecks {
        std::function<bool(const GameSession&)> grietteVisitQuestAvailable;
        std::function<bool(const GameSession&)> newspaperArticleQuestAvailable;
        std::function<bool(const GameSession&)> botanicalLetterAvailable;
    };
    static StoryChecks storyChecks;

    int32_t key = 0;
    bool wasRead = false;
};

}  // namespace velmora
