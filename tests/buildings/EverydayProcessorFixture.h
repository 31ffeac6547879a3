#pragma once
// A fixture for the everyday building processors: the buildings world with texts that show each
// key and its filled-in numbers ("repay_part:24"), so rows can be compared as plain strings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "core/TranslationHandler.h"
#include "tests/buildings/BuildingsFixture.h"

namespace velmora::testing {

class EverydayProcessorTest : public QuestTest {
protected:
    using List = BuildingProcessor::BuildingOptionList;
    using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;

    EverydayProcessorTest() {
        // Each key reads as itself followed by its placeholders, which makes the numbers a row
        // was formatted with visible in its caption.
        const auto file = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "processor-texts.xml";
        std::ofstream out(file);
        out << "<lang>";
        for (const char* key : {"repay_part", "invest_ten_percent", "invest_fifty_percent", "current_money_owed",
                                "current_investment", "withdraw_all", "action_declare_bankrupcy", "action_refuel",
                                "action_refuel_half", "action_hire_one", "provide_bread", "provide_juice",
                                "trust_level", "tax_hint", "reduce_tax_by", "ships_stored", "ships_unused",
                                "water_per_day"})
            out << "<line key=\"" << key << "\">" << key << ":{0}</line>";
        out << "<line key=\"action_hire_all\">action_hire_all:{0}:{1}</line>";
        out << "<line key=\"water_storage\">water_storage:{0}/{1} </line>";
        out << "</lang>";
        out.close();
        TranslationHandler::getInstance().SetLanguage("en", file);
    }

    void SetGold(int32_t gold) {
        session.resources.ChangeMoneyBy(gold - session.resources.GetValue(ResourceHolder::GOLD));
    }
    int32_t Gold() const { return session.resources.GetValue(ResourceHolder::GOLD); }
    ShipData& Ship() { return *session.getPlayerShip(); }

    // Captions in order; label rows in brackets.
    static std::vector<std::string> Rows(const List& list) {
        std::vector<std::string> rows;
        for (const auto& row : list.options) rows.push_back(row.blankText ? "[" + row.name + "]" : row.name);
        return rows;
    }
    // Presses the button with this caption; fails the test when there is none.
    static void Click(const List& list, const std::string& caption) {
        for (const auto& row : list.options)
            if (!row.blankText && row.name == caption) {
                ASSERT_TRUE(row.clickCallback) << caption << " has no click";
                row.clickCallback();
                return;
            }
        FAIL() << "no button " << caption;
    }
    static const BuildingProcessor::BuildingOption* Find(const List& list, const std::string& caption) {
        for (const auto& row : list.options)
            if (row.name == caption) return &row;
        return nullptr;
    }

    FakePanel panel;
    FakeIslandScene scene;
};

}  // namespace velmora::testing
