/*
 * Sells fuel for the player's ship and offers bankruptcy to a player who cannot pay for a single
 * unit. getBuildingOptions chooses the rows from the tank, the gold and the half price; the refuel
 * methods then work out price and gold afresh when clicked instead of relying on the caption. The
 * prices build on each other: UnitPrice comes from the depot's record, FullPrice multiplies it by
 * the missing fuel, and HalfPrice halves that. A paid refuel takes the gold, adds the fuel and
 * plays the effect, and the panel closes whether or not anything was bought.
 */
#include "buildings/processors/FuelDepotProcessor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/RefuelStationInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/goals/MajorGameEvents.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_fueldepot"},
                                                          BuildingProcessorFactory::Make<FuelDepotProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

}  // namespace

InfoCardTemplate FuelDepotProcessor::cardTemplate{InfoCardLayouts::FUEL_DEPOT};

FuelDepotProcessor::FuelDepotProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

int32_t FuelDepotProcessor::UnitPrice() const {
    const auto* depot = dynamic_cast<const FuelDepotTileStruct*>(tile);
    return depot ? depot->costPerFuel : 0;
}

int32_t FuelDepotProcessor::FullPrice() const {
    const ShipData* ship = Rows::PlayerShip();
    return ship ? ship->getFuelNeeded() * UnitPrice() : 0;
}

int32_t FuelDepotProcessor::HalfPrice() const {
    // In the default rounding mode a tie goes to the even number: a full price of 25 gives 12, and
    // 27 gives 14.
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(FullPrice()) / 2.f));
}

BuildingProcessor::BuildingOptionList FuelDepotProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("fuel_depot_welcome_header"), tile);
    const GameSession* session = ActiveSession::Get();
    const ShipData* ship = Rows::PlayerShip();
    if (!session || !ship) return list;
    const int32_t gold = Rows::Gold(*session);
    const int32_t half = HalfPrice();
    // The order matters: a full tank is ruled out first, so the branches below deal with missing
    // fuel. With an empty tank and a unit price of 5, 4 gold leads to bankruptcy while 5 gold goes
    // on to the refuel rows.
    if (!ship->needsFuel()) {
        list.options.push_back(Rows::Label(Rows::Text("already_full_fuel")));
    } else if (!ship->hasFuel() && gold < UnitPrice()) {
        list.options.push_back(Rows::Button(Icon::POWER,
                                            Rows::Text("action_declare_bankrupcy", {std::to_string(half)}),
                                            [this] { DeclareBankrupcy(); }));
    } else if (gold > half) {
        list.options.push_back(Rows::Button(Icon::POWER, Rows::Text("action_refuel", {std::to_string(FullPrice())}),
                                            [this] { Refuel(); }));
        // Half can round to nothing while fuel is still missing: a full price of 1 gives 0.5,
        // which becomes 0, and the row is left out.
        if (half > 0)
            list.options.push_back(Rows::Button(Icon::POWER, Rows::Text("action_refuel_half", {std::to_string(half)}),
                                                [this] { RefuelHalf(); }));
    } else {
        // Reached with gold at or below the half price, for example 20 gold when the full price is
        // 40.
        list.options.push_back(
            Rows::Button(Icon::POWER, Rows::Text("action_refuel_all_you_can"), [this] { RefuelAllYouCan(); }));
    }
    return list;
}

void FuelDepotProcessor::Refuel() {
    AchievementWrapper::Complete(AchievementWrapper::AType::FUELED_A_SHIP);
    GameSession* session = ActiveSession::Get();
    ShipData* ship = Rows::PlayerShip();
    // Read before the refill, because the price depends on the fuel still missing.
    const int32_t price = FullPrice();
    if (session && ship && Rows::Gold(*session) >= price) {
        session->resources.ChangeMoneyBy(-price);
        ship->TotalRefill();
        PlayRechargeAnim(FUEL_PARTICLE_AMOUNT);
    }
    Rows::CloseNoCallback();
}

void FuelDepotProcessor::RefuelHalf() {
    AchievementWrapper::Complete(AchievementWrapper::AType::FUELED_A_SHIP);
    GameSession* session = ActiveSession::Get();
    ShipData* ship = Rows::PlayerShip();
    const int32_t price = HalfPrice();
    if (session && ship && Rows::Gold(*session) >= price) {
        session->resources.ChangeMoneyBy(-price);
        // The fuel is halved as a fraction but the price is a whole number: 7 missing units at 5
        // each add 3.5 units for 18 gold, as 17.5 rounds to 18.
        ship->AddFuel(static_cast<float>(ship->getFuelNeeded()) * 0.5f, false);
        PlayRechargeAnim(3);
    }
    Rows::CloseNoCallback();
}

void FuelDepotProcessor::RefuelAllYouCan() {
    AchievementWrapper::Complete(AchievementWrapper::AType::FUELED_A_SHIP);
    GameSession* session = ActiveSession::Get();
    ShipData* ship = Rows::PlayerShip();
    if (session && ship) {
        const int32_t gold = Rows::Gold(*session);
        // Gold may stand below zero; spending "all of it" then must not hand the player gold.
        const int32_t spent = std::max(gold, 0);
        // The same boundary as in the menu, so gold exactly equal to the half price is accepted
        // here.
        if (HalfPrice() >= gold && spent > 0) {
            const int32_t unit = UnitPrice();
            session->resources.ChangeMoneyBy(-spent);
            // Whole units only: 17 gold at 5 each buys 3 units, and the 17 are spent. The test on
            // unit prevents a division by zero.
            ship->AddFuel(static_cast<float>(unit > 0 ? spent / unit : 0), false);
            PlayRechargeAnim(3);
        }
    }
    Rows::CloseNoCallback();
}

void FuelDepotProcessor::DeclareBankrupcy() {
    // The defeat message waits until the panel has closed; with no panel open, CloseThen sends it
    // at once.
    Rows::CloseThen([] {
        ObserverEngine::ObserverMessage message(MajorGameEvents::GAME_DEFEAT_MESSAGE);
        ObserverEngine::instance()->SendGameMessage(MajorGameEvents::GAME_STATE_CHANNEL, message);
    });
}

void FuelDepotProcessor::PlayRechargeAnim(int32_t particleAmount) {
    if (StorySceneActions* scene = StorySceneActions::Active())
        scene->PlayRefuelEffect("velmora_fueldepot", particleAmount);
}

engine::GameObject* FuelDepotProcessor::getDescriptor() {
    if (!dynamic_cast<const FuelDepotTileStruct*>(tile)) return nullptr;
    return cardTemplate.Fill<RefuelStationInfoDisplay>([&](RefuelStationInfoDisplay& card) {
        card.Init(TranslationHandler::Translate("velmora_fueldepot"), UnitPrice());
    });
}

}  // namespace velmora
