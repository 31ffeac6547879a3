/*
 * Builds a workshop's option rows from a table of production lines and reacts to clicks and hovers
 * on them. The rows' callbacks carry only a line's index, so Toggle and Explain look the switch up
 * on the tile again instead of holding a pointer to it. Toggle flips the switch, rebuilds the rows
 * and ends in Explain, so the panel and the text follow the new state.
 */
#include "buildings/processors/WorkshopProcessor.h"

#include "buildings/BuildingOptionPanel.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "core/TranslationHandler.h"

namespace velmora {

InfoCardTemplate WorkshopProcessor::cardTemplate{InfoCardLayouts::GENERIC_PRODUCTION};

namespace {

// Fills "{0}", "{1}" ... in order; searching resumes after each inserted value, so a value is
// never matched again.
std::string Fill(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

}  // namespace

// Keeps a reference to the table, not a copy, so the caller's vector must outlive the processor.
WorkshopProcessor::WorkshopProcessor(IslandTileStruct* buildingTile, const std::vector<Line>& lines)
    : BuildingProcessor(buildingTile), lines_(lines) {
    cardTemplate.Load();
}

engine::GameObject* WorkshopProcessor::getDescriptor() { return ProductionCard(cardTemplate); }

BuildingProcessor::BuildingOptionList WorkshopProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // A record of another class yields nullptr, and its line then gets neither a switch row
        // nor a slider.
        const bool* flag = line.productionOn(*tile);
        if (!flag) continue;
        const bool on = *flag;
        list.options.emplace_back(line.icon,
                                  Fill(TranslationHandler::Translate(line.statusKey), {TranslationHandler::Translate(on ? "on" : "off")}),
                                  [this, i] { Toggle(i); }, [this, i] { Explain(i); }, false, false);
        // Present whether the line runs or not: a limit set now holds once it is switched on.
        list.options.emplace_back(BuildingOption::ICON_TYPE::RESOURCE_SLIDER, line.product, nullptr, nullptr, false,
                                  true);
    }
    return list;
}

void WorkshopProcessor::Toggle(size_t line) {
    if (line >= lines_.size()) return;
    bool* on = lines_[line].productionOn(*tile);
    if (!on) return;
    *on = !*on;
    // The switch is flipped first because getBuildingOptions reads it to choose between "on" and
    // "off".
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->Refresh(getBuildingOptions(), true);
    Explain(line);
}

void WorkshopProcessor::Explain(size_t line) {
    if (line >= lines_.size()) return;
    const Line& l = lines_[line];
    const bool* flag = l.productionOn(*tile);
    if (!flag) return;
    const bool on = *flag;
    // The title names what a click would do, so a running line shows the "off" text.
    const std::string title =
        Fill(TranslationHandler::Translate(on ? "turn_item_production_off" : "turn_item_production_on"),
             {TranslationHandler::Translate(l.product)});
    // Levels count from 0: at level 2 there are 3 batches, and a perBatch amount of 4 is shown as
    // 12.
    const int32_t batches = tile->buildingLevel + 1;
    std::vector<std::string> numbers;
    for (int32_t amount : l.perBatch) numbers.push_back(std::to_string(amount * batches));
    ExplainAction(title, Fill(TranslationHandler::Translate(l.descriptionKey), numbers));
}

}  // namespace velmora
