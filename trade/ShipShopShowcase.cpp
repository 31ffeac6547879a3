/*
 * Stages four scenes that each open one ship window over a small made-up game. Register hands the
 * scene manager a builder per scene, and each builder goes through Build, which lays out the
 * canvases and attaches a starter component. Only when that component starts does Fill create the
 * session, after which the scene's own callback builds its window and opens it with ships or the
 * office from State(). The windows and UiSession work on data held in that one static state, so it
 * has to be filled before a window is shown.
 */
#include "trade/ShipShopShowcase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/UnlockableSkill.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/CharacterSkillWindow.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipPurchase.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/ShipPurchasedMenu.h"
#include "trade/SkillUpgradeButton.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "trade/layout/ShipShopLayout.h"
#include "ui/UiSession.h"
#include "ui/effects/EffectDirector.h"
#include "ui/hud/UILookup.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

namespace {

// Shortens the ship constructor for sample data: crew and fuel each go into two neighbouring
// arguments, and the 20 is the same for every sample ship.
ShipData Ship(ShipData::SHIP_TYPE type, int32_t hold, int32_t crew, int32_t maxCrew, float fuel, float use,
              int32_t modules, int32_t price, float speed) {
    return ShipData(type, hold, crew, crew, maxCrew, 20, fuel, fuel, use, modules, price, speed);
}

// What the scenes show; it outlives the scene's objects.
struct ShowcaseState {
    // Holds a catalogue only when no loader was active at the time of filling; otherwise it stays
    // empty.
    std::unique_ptr<ResourceLoader> catalogue;
    std::unique_ptr<GameSession> session;
    // Points into the session's map, which owns the office, so it is set again each time Fill
    // replaces the session.
    ShippingOfficeTileStruct* office = nullptr;
};

// The static is built on the first call and lives until the program ends, so lambdas can call
// State() at any later time instead of capturing pointers into it.
ShowcaseState& State() {
    static ShowcaseState state;
    return state;
}

// Builds the whole sample game anew: a session, a map with one city owned by the player, an office
// there with three caravans, and a captain with some skills learned. Running it again discards the
// previous session together with its map and ships.
void Fill(ShowcaseState& state) {
    // A loader that is already active is left in place; the default catalogue is read only when
    // there is none.
    if (!ResourceLoader::activeLoader)
        state.catalogue =
            std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    state.session = std::make_unique<GameSession>();
    GameSession& session = *state.session;
    auto map = std::make_unique<GameMap>(6, 6, GameMap::MapSettings{});
    // The relationship is raised before the faction is stored in the map, so the map's entry
    // already carries level 1 when the shop window looks at it.
    FactionRelationship::Faction shipwrights(ShipPurchase::SHIPWRIGHTS_FACTION, "ship_faction_name", {});
    shipwrights.relationshipLevel = 1;
    map->factions.availableFactions.Set(ShipPurchase::SHIPWRIGHTS_FACTION, shipwrights);
    map->AddIsland(std::make_unique<IslandMapStruct>(engine::Vector2{400.f, 400.f}, 0, IslandMapStruct::IslandType::City,
                                                     IslandMapStruct::Ownership::ByPlayer));
    // The island was moved into the map, so it is reached through the list, where the one just
    // added is the last.
    IslandMapStruct& island = *map->islands.back();
    island.name = "Saltmere";
    island.AddTile(std::make_unique<ShippingOfficeTileStruct>(ShipPurchase::CARAVAN_OFFICE, 1, 0));
    // AddTile took over the tile, so the pointer is fetched back from the end of the list. The
    // static cast holds because the last tile is the office added one line above.
    state.office = static_cast<ShippingOfficeTileStruct*>(island.tiles.back().get());
    state.office->AddShip(Ship(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 20.f, 1.f, 2, 1200, 30.f));
    state.office->AddShip(Ship(ShipData::SHIP_TYPE::MEDIUM, 10, 3, 6, 30.f, 1.2f, 3, 2400, 34.f));
    state.office->AddShip(Ship(ShipData::SHIP_TYPE::TINY, 4, 1, 2, 12.f, 0.6f, 1, 600, 28.f));
    // Moving the map hands over only its pointer; the island and the office stay at the same
    // addresses, so state.office remains valid.
    session.currentMap = std::move(map);
    session.ships.push_back(std::make_unique<ShipData>(Ship(ShipData::SHIP_TYPE::SMOL, 6, 3, 4, 20.f, 0.8f, 2, 1200, 30.f)));
    session.resources.ChangeMoneyBy(4200);
    session.captain.captainExp.level = 4;
    session.captain.captainExp.exp = 180.0;
    // Levels are written directly, without spending points or sending the learning message. A name
    // the catalogue of skills does not know is passed over.
    for (const char* learned : {"travel_time", "tax_optimization", "gatherer"})
        if (UnlockableSkill* skill = session.captain.gameSkills.getSkill(learned)) skill->level = 1;
    // The session is looked up at each call rather than captured, so the UI follows along when a
    // later Fill puts a new one in its place.
    UiSession::source = [] { return State().session.get(); };
}

// The UI lookup's caravan pictures and colours, as the island scene gives them.
void CaravanLook(engine::GameObject* parent) {
    auto* lookup = parent->AddComponent<UILookup>();
    const engine::Color colours[] = {engine::Color::FromBytes(0xc9, 0x47, 0x2b), engine::Color::FromBytes(0x3f, 0x9a, 0x4a),
                                     engine::Color::FromBytes(0x2f, 0x86, 0xb5), engine::Color::FromBytes(0xd8, 0x90, 0x2f)};
    // One colour and one picture are added per round, so both lists end up with four entries and
    // the same index fits both. The picture is the same each time; only the colour tells caravans
    // apart.
    for (const engine::Color& colour : colours) {
        lookup->caravanColors.push_back(colour);
        lookup->caravanSprites.push_back(engine::SpriteRegistry::Find("hud/caravan"));
    }
}

// Runs a stored function when the scene starts, which puts the filling of the session and the
// opening of the window after the building of the scene. An empty function is skipped.
class ShowcaseStarter : public engine::Component {
public:
    std::function<void()> start;

protected:
    void Start() override {
        if (start) start();
    }
};

// Lays out what the four scenes share and leaves the window itself to open. Nothing here reads the
// session, which does not exist yet on a first run.
void Build(const std::function<void(engine::Canvas*)>& open) {
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* land = engine::RectTransform::Create("Island", backdrop->GetGameObject());
    land->StretchToParent();
    land->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x7f, 0xb5, 0x5b));
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    MenuLayouts::BuildToastPanel(canvas);
    MenuLayouts::BuildModalMenu(canvas);
    EffectLayout::Build(canvas->GetGameObject());
    CaravanLook(canvas->GetGameObject());
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    // open is copied into the lambda, since the reference refers to the caller's temporary, gone
    // by the time the component starts. The canvas pointer can be kept because the starter sits on
    // that canvas's own object.
    starter->start = [canvas, open] {
        // Comes first because the callbacks dereference the session and pass on the office, both
        // null until the first Fill.
        Fill(State());
        open(canvas);
    };
}

}  // namespace

void ShipShopShowcase::Register() {
    engine::SceneManager::RegisterScene("trade_ship_shop", [] {
        Build([](engine::Canvas* canvas) {
            ShipPurchaseMenu* shop = ShipShopLayout::BuildShipShop(canvas);
            GameSession& session = *State().session;
            // The player's small ship is set against two offers, a large one at 3000 and a medium
            // one at 2000.
            shop->Show(session.getPlayerShip(), {Ship(ShipData::SHIP_TYPE::LARGE, 12, 4, 8, 40.f, 0.6f, 4, 3000, 36.f),
                                                 Ship(ShipData::SHIP_TYPE::MEDIUM, 8, 3, 6, 30.f, 1.2f, 3, 2000, 34.f)});
        });
    });
    engine::SceneManager::RegisterScene("trade_ship_choice", [] {
        Build([](engine::Canvas* canvas) {
            ShipPurchasedMenu* choice = ShipShopLayout::BuildPurchaseChoice(canvas);
            GameSession& session = *State().session;
            // The new ship has the figures of the shop scene's large one but a price of 2550,
            // which is also passed as the amount still to be paid. Fill's 4200 gold covers it.
            // With no replacement callback, nothing further is notified.
            choice->Show(session.getPlayerShip(),
                         std::make_unique<ShipData>(Ship(ShipData::SHIP_TYPE::LARGE, 12, 4, 8, 40.f, 0.6f, 4, 2550, 36.f)),
                         408, State().office, nullptr, 2550);
        });
    });
    engine::SceneManager::RegisterScene("trade_fleet_list", [] {
        Build([](engine::Canvas* canvas) {
            ShipFleetMenu* fleet = ShipShopLayout::BuildFleetList(canvas);
            // The exchange screen is attached before Show, so the list has it from the moment it
            // opens.
            fleet->exchangeScreen = ExchangeScreenLayout::Build(canvas, EffectDirector::activeDirector);
            fleet->Show(State().office);
        });
    });
    engine::SceneManager::RegisterScene("trade_skill_tree", [] {
        Build([](engine::Canvas* canvas) {
            CharacterSkillWindow* tree = ShipShopLayout::BuildSkillTree(canvas);
            tree->Show(true);
        });
    });
}

}  // namespace velmora
