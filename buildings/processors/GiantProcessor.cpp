#include "buildings/processors/GiantProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::GIANT_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<GiantProcessor>};

using Icon = StoryPanel::Icon;
using Sheet = StorySceneActions::NoteSheet;
using Picture = StorySceneActions::SheetPicture;

GiantProcessor::CostList Gems(int32_t amount) {
    return {ResourceCostHint::ResourceCostRecord(amount, ResourceCostHint::ResourceCostRecord::resType::item, "res_gem")};
}

// A scroll that can be decoded once found: the flag of finding it, the flag of decoding it, its
// price and how its tune is laid out.
struct Scroll {
    const char* found;
    const char* decoded;
    const GiantProcessor::CostList* costs;
    Sheet sheet;
};

const std::vector<Scroll>& Scrolls() {
    static const std::vector<Scroll> scrolls = {
        {"SA", "AD", &GiantProcessor::DECODE_COSTS_A,
         Sheet{StorySceneActions::HANDS, Picture::GIANTS, std::nullopt, 0.0f, 8, "scroll_a_header"}},
        {"SB", "BD", &GiantProcessor::DECODE_COSTS_B,
         Sheet{StorySceneActions::STATUE_ONE, Picture::THREE_STATUES, engine::Vector2{140.0f, -214.0f}, 12.0f, 6, ""}},
        {"SC", "CD", &GiantProcessor::DECODE_COSTS_C,
         Sheet{StorySceneActions::BOTANICAL, Picture::BOTANICAL, engine::Vector2{110.0f, -160.0f}, 0.0f, 8,
               "scroll_c_header"}},
    };
    return scrolls;
}

}  // namespace

InfoCardTemplate GiantProcessor::cardTemplate{InfoCardLayouts::GIANTS};

GiantProcessor::GiantProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

const GiantProcessor::CostList GiantProcessor::DECODE_COSTS_A = Gems(5);
const GiantProcessor::CostList GiantProcessor::DECODE_COSTS_B = Gems(20);
const GiantProcessor::CostList GiantProcessor::DECODE_COSTS_C = Gems(80);

BuildingProcessor::BuildingOptionList GiantProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::GIANT_IDENTIFICATOR), tile);
    GameSession* session = StoryPanel::Session();
    if (!session) return list;
    nt.reset();
    CHOSEN_COSTS = nullptr;
    chosenFlag_ = nullptr;
    // The giants only read scrolls once the wise men have sent the captain to them.
    if (session->hasFlag("10")) {
        for (const Scroll& scroll : Scrolls()) {
            if (!session->hasFlag(scroll.found) || session->hasFlag(scroll.decoded)) continue;
            nt = scroll.sheet.tune;
            CHOSEN_COSTS = scroll.costs;
            chosenFlag_ = scroll.decoded;
            chosenSheet_ = scroll.sheet;
            const CostList* costs = CHOSEN_COSTS;
            list.options.push_back(StoryPanel::Button(
                Icon::QUEST, TranslationHandler::Translate("decode_scroll"), [this] { DecodeNextScroll(); },
                [costs] {
                    StoryPanel::CostHint(TranslationHandler::Translate(IslandTileStruct::GIANT_IDENTIFICATOR),
                                         TranslationHandler::Translate("decode_scroll"), *costs);
                }));
            break;
        }
    }
    if (session->captain.HasSparePoints()) {
        list.options.push_back(StoryPanel::Button(Icon::QUEST, TranslationHandler::Translate("start_learning"), [] {
            StoryPanel::AfterClosing([] {
                if (StorySceneActions* scene = StorySceneActions::Active()) scene->OpenSkillWindow(true);
            });
        }));
    } else {
        list.options.push_back(StoryPanel::Label(Icon::CANCEL, TranslationHandler::Translate("come_back_when_you_have_level")));
    }
    return list;
}

void GiantProcessor::DecodeNextScroll() {
    // A second click from the same panel must not take the gems again.
    if (!CHOSEN_COSTS || !chosenFlag_ || StoryPanel::HasFlag(chosenFlag_)) return;
    if (!StoryPanel::TryPay(*CHOSEN_COSTS)) {
        StoryPanel::Notice("not_enough_gems_to_decode");
        return;
    }
    StoryPanel::Session()->AddFlag(chosenFlag_);
    // The sheet is a menu of its own: opened while the panel still slides away, it would stand
    // on the stack under a closing panel. The processor may be gone by then; the sheet is copied.
    StoryPanel::AfterClosing([sheet = chosenSheet_] {
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->ShowNoteSheet(sheet);
    });
}

engine::GameObject* GiantProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(IslandTileStruct::GIANT_IDENTIFICATOR);
}

}  // namespace velmora
