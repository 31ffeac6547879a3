/*
 * Builds two scenes that show a crew at work between a docked ship and one building. Both builders
 * call BuildStrip for the shared part, add their own work site to the display, and register the
 * display's paths with the connector that already knows the ship's. The work itself is left in the
 * starter's function, which runs from WorkStarter::Start and asks the connector for a route from
 * ship to display. That route can only be asked for once both ends are in connectedPaths, so the
 * registration comes first.
 */
#include "island/WorkSitesShowcase.h"

#include <memory>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "island/CrewRenderer.h"
#include "island/MultipathConnector.h"
#include "island/PixelUnits.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/layout/FigureLayout.h"
#include "island/layout/WorkSitesLayout.h"
#include "island/work/Market.h"
#include "island/work/ResourceGatheringPoint.h"
#include "trade/PriceSetter.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/records/MarketTileStruct.h"

namespace velmora {

namespace {

constexpr float kBase = -40.0f;  // where the buildings stand; the walking line is 22 below
constexpr float kShipX = -250.0f;

// Starts the work once the scene stands.
class WorkStarter : public engine::Component {
public:
    // Set by the scene builder after the component is added; an empty function is skipped.
    std::function<void()> start;

protected:
    void Start() override {
        if (start) start();
    }
};

GameSession& Session() {
    // Made on the first call and kept until the program ends, so pointers to its ship, hold and
    // crew outlast a scene. Both scenes share it, and what one changes is still changed when the
    // other is built in the same run.
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        // The start functions use the player's ship without a null check, so the session gets its
        // ship before it is handed out.
        s->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::MEDIUM, 6, 4, 6, 12, 40, 12.5f, 40.f, 0.8f, 4, 4000, 30.0f));
        return s;
    }();
    return *session;
}

// The sprite's name also names the object. The place is a world position, whatever the parent's
// own position is.
engine::GameObject* Picture(const char* sprite, engine::GameObject::ParentRef parent, engine::Vector3 at, int order) {
    engine::GameObject* object = engine::GameObject::Create(sprite, parent);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(sprite))->SetSortingOrder(order);
    return object;
}

struct Strip {
    engine::GameObject* root = nullptr;
    engine::GameObject* ship = nullptr;
    CrewRenderer* crew = nullptr;
    MultipathConnector* connector = nullptr;
    WorkStarter* starter = nullptr;
};

// The docked ship and one display of the given picture, joined by their walking paths.
Strip BuildStrip(const char* building, engine::GameObject** display) {
    static std::unique_ptr<ResourceLoader> catalogue;
    // A loader that is already active is used as it is. Otherwise the catalogue is read here and
    // held in a static, so it outlives this call.
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    ActiveSession::Set(&Session());

    Strip strip;
    strip.root = engine::GameObject::Create("WorkSites");
    strip.root->AddComponent<PixelUnits>()->Apply();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(150.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    cameraObject->GetTransform()->SetPosition({-60.0f, -10.0f, 0.0f});
    // Sorting orders rise from the ground at -30 through the ship at -20 to the building at -19;
    // the bazaar's guides follow at -5.
    engine::GameObject* ground = Picture("buildings/island_ground", strip.root, {0.0f, kBase, 0.0f}, -30);
    ground->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f});

    AudioLayout::BuildMusicHolder(strip.root, AudioLayout::MusicScene::Island, 0);
    // The canvas comes first because the effects are built under its object, and the director they
    // return is then given the world effects.
    engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
    EffectDirector* director = EffectLayout::Build(canvas->GetGameObject());
    WorkSitesLayout::FillWorldEffects(*director);

    strip.connector = strip.root->AddComponent<MultipathConnector>();
    strip.ship = Picture("ships/ship_sloop", strip.root, {kShipX, -70.0f, 0.0f}, -20);
    auto* exit = strip.ship->AddComponent<WaypointPath>();
    // The way off the ship, in walking order: (-230, -38), (-200, -50) and (-170, -62). The last
    // point lies on the walking line, 22 below kBase.
    for (const engine::Vector3& at : {engine::Vector3{kShipX + 20.0f, -38.0f, 0.0f}, {kShipX + 50.0f, -50.0f, 0.0f},
                                      {kShipX + 80.0f, kBase - 22.0f, 0.0f}})
        exit->AddWaypoint(at);
    auto* shipPaths = strip.ship->AddComponent<WaypointPathHolder>();
    // Set by hand, so the holder has its default path before the connector is asked for a route.
    shipPaths->path = exit;
    strip.connector->connectedPaths.emplace_back(shipPaths);

    *display = engine::GameObject::Create("Display", strip.root);
    (*display)->GetTransform()->SetPosition({-20.0f, kBase, 0.0f});
    // Given the same world position as its parent, so the picture sits at no offset from the
    // display object.
    Picture(building, *display, {-20.0f, kBase, 0.0f}, -19);

    strip.crew = engine::GameObject::Create("CrewRenderer", strip.root)->AddComponent<CrewRenderer>();
    FigureLayout::Fill(*strip.crew);
    strip.starter = strip.root->AddComponent<WorkStarter>();
    return strip;
}

void BuildBazaar() {
    engine::GameObject* display = nullptr;
    Strip strip = BuildStrip("island/bazaar_stall", &display);
    Market* stall = WorkSitesLayout::AddMarketStall(display, {-22.0f, 60.0f});
    // BuildStrip leaves the display without a path holder, so it is looked for only after the
    // stall has been added.
    if (auto* holder = display->GetComponent<WaypointPathHolder>()) {
        strip.connector->connectedPaths.emplace_back(holder);
        // Draws the named paths only; a default path that is not also listed there gets no guides.
        for (auto& entry : holder->possiblePaths) entry.path->ShowGuides(true, -5);
    }
    // Captured by value: strip and display are locals of this builder, and the function runs after
    // it has returned.
    strip.starter->start = [stall, strip, display] {
        ShipData* ship = Session().getPlayerShip();
        // Goods set out at the stall, each at its price.
        const struct {
            const char* good;
            int32_t amount;
            int32_t price;
        } goods[] = {{"res_apple", 14, 9}, {"res_wood", 9, 6}, {"res_tea", 6, 21}, {"res_spices", 4, 30}};
        for (size_t i = 0; i < std::size(goods); ++i) {
            stall->resourceContainer.Add(goods[i].good, goods[i].amount, 20);
            PriceSetter::PriceSetting setting;
            setting.salePrice = goods[i].price;
            setting.salePercentage = 0.6f;
            // Prices go by index and not by name, so the goods have to be added and priced in the
            // same order: index 2 is the tea at 21.
            stall->SetPrice(static_cast<int32_t>(i), setting);
        }
        // Static because the stall is given its address and may use it after this function
        // returns. The people's numbers are set again on every start, as the record is kept
        // between runs.
        static MarketTileStruct market("velmora_market", 0, 0);
        market.peopleIndicator = {5, 5, 5, 5, 5};
        stall->StartTradePrep(&market, ship, nullptr, nullptr, strip.crew,
                              strip.connector->GetPathTo(strip.ship, display, true));
    };
}

void BuildGathering() {
    engine::GameObject* display = nullptr;
    Strip strip = BuildStrip("island/forest_grove", &display);
    ResourceGatheringPoint* grove =
        WorkSitesLayout::AddGatheringPoint(display, WorkSitesLayout::Site::Wood, {-22.0f, 60.0f});
    if (auto* holder = display->GetComponent<WaypointPathHolder>()) strip.connector->connectedPaths.emplace_back(holder);
    strip.starter->start = [grove, strip, display] {
        ShipData* ship = Session().getPlayerShip();
        // Takes the named visit path at the display's end of the route, where the bazaar asks for
        // none by name.
        grove->StartGathering(&ship->mainShipContainer, ship->crew, strip.crew,
                              strip.connector->GetPathTo(strip.ship, display, true, WorkSitesLayout::VISIT_PATH),
                              "res_wood", 6, 1, 2, nullptr);
    };
}

}  // namespace

// Only hands over the two builder functions; no scene is built here.
void WorkSitesShowcase::Register() {
    engine::SceneManager::RegisterScene("island_bazaar", BuildBazaar);
    engine::SceneManager::RegisterScene("island_gathering", BuildGathering);
}

}  // namespace velmora
