#pragma once
// The keys of the story's characters, as the dialogue boxes and the portrait take them, and the
// text keys of their names.
namespace velmora {

class CharacterPortraitStrings {
public:
    static constexpr const char* CARROT_CHAR = "carrot";
    static constexpr const char* CARROT_CHAR_SAD = "sad_carrot";
    static constexpr const char* UNCLE_CHAR = "uncle";
    static constexpr const char* ASH_CHAR = "ash";
    static constexpr const char* WISEMAN_CHAR = "wiseman";
    static constexpr const char* YVO_CHAR = "yvo";
    static constexpr const char* ORA_CHAR = "ora";
    static constexpr const char* IAN_CHAR = "ian";
    static constexpr const char* NEA_CHAR = "nea";
    static constexpr const char* IRA_CHAR = "ira";
    static constexpr const char* IRA_CHAR_GRUMPY = "ira_grumpy";
    static constexpr const char* SAM_CHAR = "sam";
    static constexpr const char* OCTO_CHAR_NORMAL = "octo_normal";
    static constexpr const char* OCTO_CHAR_DEFEATED = "octo_defeated";

    static constexpr const char* ASH_NAME = "ash_name";
    static constexpr const char* UNCLE_NAME = "uncle_name_new";
    static constexpr const char* WISEMAN_NAME = "wiseman_name";
    static constexpr const char* YVO_NAME = "yvo_name";
    static constexpr const char* ORA_NAME = "ora_name";
    static constexpr const char* IAN_NAME = "ian_name";
    static constexpr const char* NEA_NAME = "nea_name";
    static constexpr const char* IRA_NAME = "ira_name";
    // Before the fish tells its name it is only "the huge fish".
    static constexpr const char* SAM_NAME_HIDDEN = "velmora_hugefish";
    static constexpr const char* SAM_NAME = "sam_name";
};

}  // namespace velmora
