/*
 * Turns the player's gold and the bank balance into panel rows, gold transfers and an info card.
 * One signed number holds both states: savings are positive, and a value under DEBT_BELOW is a
 * debt. Paying in raises it either way, so investments also run through RepayAmount, while
 * WithdrawMoney lowers it. Without a session no transfer happens, and a record of another class
 * yields neither rows nor a card.
 */
#include "buildings/processors/BankProcessor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/BankInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "world/ActiveSession.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_bank"}, BuildingProcessorFactory::Make<BankProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

// Whole gold amounts above the int32 range cannot reach the purse in one change.
int32_t ToGold(double amount) {
    // The clamp has to precede the cast, because converting a double outside the int32 range is
    // undefined. Negative amounts become 0.
    return static_cast<int32_t>(std::clamp(amount, 0.0, static_cast<double>(BankTileStruct::MAX_INVESTMENT)));
}

}  // namespace

InfoCardTemplate BankProcessor::cardTemplate{InfoCardLayouts::BANK};

BankProcessor::BankProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// Null for a record of another class; the callers here test for it before touching the balance.
BankTileStruct* BankProcessor::bank() const { return dynamic_cast<BankTileStruct*>(tile); }

BuildingProcessor::BuildingOptionList BankProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("velmora_bank"), tile);
    const GameSession* session = ActiveSession::Get();
    const BankTileStruct* account = bank();
    if (!session || !account) return list;
    const int32_t gold = Rows::Gold(*session);
    const double balance = account->investment;
    const bool inDebt = balance < DEBT_BELOW;

    // Ten gold or less replaces only the paying rows; the balance rows further down still appear.
    // From 11 gold on, a tenth is at least 1 whole gold.
    if (gold <= 10) {
        list.options.push_back(Rows::Label(Rows::Text("need_more_gold")));
    } else if (inDebt) {
        // Flooring the negative balance rounds the debt up: -100.4 becomes -101, so 101 gold is
        // asked and no fraction stays owed.
        const int32_t debt = ToGold(-std::floor(static_cast<float>(balance)));
        // Full repayment is offered only when the purse exceeds the debt by more than a fifth: a
        // debt of 100 needs at least 121 gold.
        if (static_cast<float>(gold) > std::nearbyint(static_cast<float>(debt) * 1.2f))
            list.options.push_back(Rows::Button(Icon::INVEST, Rows::Text("repay_part", {std::to_string(debt)}),
                                                [this, debt] { RepayAmount(debt); }));
        // A fifth of the purse in whole gold, 104 giving 20. The callback never pays beyond the
        // debt: with 1000 gold the part is 200, but a debt of 150 takes 150.
        const int32_t part = gold / 5;
        list.options.push_back(Rows::Button(Icon::INVEST, Rows::Text("repay_part", {std::to_string(part)}),
                                            [this, part, debt] { RepayAmount(std::min(part, debt)); }));
    } else {
        list.options.push_back(Rows::Button(Icon::INVEST, Rows::Text("invest_ten_percent", {std::to_string(gold / 10)}),
                                            [this] { InvestTenPercent(); }));
        const auto half = static_cast<int32_t>(std::floor(gold * 0.5));
        list.options.push_back(Rows::Button(Icon::INVEST, Rows::Text("invest_fifty_percent", {std::to_string(half)}),
                                            [this] { InvestFiftyPercent(); }));
    }

    // Independent of the purse. A balance from DEBT_BELOW up to just under 1 adds no row, as it
    // holds no whole gold to withdraw.
    if (inDebt) {
        const std::string owed = std::to_string(ToGold(-std::floor(balance)));
        list.options.push_back(
            Rows::Label(QuestGenerator::FormatText(TranslationHandler::TranslateRichText("current_money_owed"), {owed})));
    } else if (balance >= 1.0) {
        const std::string amount = std::to_string(ToGold(std::floor(balance)));
        list.options.push_back(Rows::Label(Rows::Text("current_investment", {amount})));
        list.options.push_back(
            Rows::Button(Icon::INVEST, Rows::Text("withdraw_all", {amount}), [this] { WithdrawAll(); }));
    }
    return list;
}

void BankProcessor::InvestMoney(float percentage) {
    const GameSession* session = ActiveSession::Get();
    if (!session) return;
    // The cast drops the fraction: 57 gold at 0.1 gives 5.7, so 5 is paid in.
    RepayAmount(static_cast<int32_t>(static_cast<float>(Rows::Gold(*session)) * percentage));
}

void BankProcessor::RepayAmount(int32_t goldAmount) {
    GameSession* session = ActiveSession::Get();
    BankTileStruct* account = bank();
    if (!session || !account) return;
    AchievementWrapper::Complete(AchievementWrapper::AType::INVESTED_INTO_BANK);
    session->resources.ChangeMoneyBy(-goldAmount);
    // What passes the cap is lost with the gold paid in.
    account->investment = std::min(account->investment + goldAmount, BankTileStruct::MAX_INVESTMENT);
    Rows::CloseThen(nullptr);
}

void BankProcessor::WithdrawMoney(float percentage) {
    GameSession* session = ActiveSession::Get();
    BankTileStruct* account = bank();
    if (!session || !account) return;
    // The fraction is taken of the balance in single precision, which can round above the balance
    // itself; capping at the whole balance keeps a withdrawal from leaving a debt behind, which
    // would refuse the player the bank's help at defeat. A debt has nothing to withdraw.
    const double computed = std::floor(static_cast<float>(account->investment) * percentage);
    // A balance of 250.7 at 0.5 gives 125; at 1.0 it gives 250 and leaves 0.7 in the account. For
    // a balance of -50 the upper bound is 0, so nothing moves.
    const double amount = std::clamp(computed, 0.0, std::max(0.0, std::floor(account->investment)));
    if (computed != amount)
        engine::Log::Info("BankProcessor.WithdrawMoney: withdrawal of " + std::to_string(computed) +
                          " capped at the balance");
    // The same whole number goes into the purse and comes off the balance, so no gold appears or
    // vanishes between them.
    const int32_t gold = ToGold(amount);
    session->resources.ChangeMoneyBy(gold);
    account->investment -= gold;
    Rows::CloseThen(nullptr);
}

engine::GameObject* BankProcessor::getDescriptor() {
    const BankTileStruct* account = bank();
    if (!account) return nullptr;
    // The caption switches at the same DEBT_BELOW threshold as the rows, so card and panel agree
    // on what counts as a debt.
    const double balance = account->investment;
    return cardTemplate.Fill<BankInfoDisplay>([&](BankInfoDisplay& card) {
        card.Init(TranslationHandler::Translate("velmora_bank"),
                  TranslationHandler::TranslateRichText(balance < DEBT_BELOW ? "bank_debt" : "bank_investment"),
                  std::trunc(balance));
    });
}

}  // namespace velmora
