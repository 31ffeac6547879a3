/*
 * Turns a plain building object into one with its moving parts, chosen by the building's key.
 * Dress measures the building's sprite and hands over to the builder functions for that key, which
 * add child pictures and a display component and wire the two together. Child pictures get no
 * final drawing order here, since SortedWithBuilding takes it from the building at start. Most
 * optional parts are left switched off for their display to turn on. The chickens, the heart and
 * the water drop are prefabs registered once, and the garden's caption goes on a canvas.
 */
#include "island/layout/BuildingDisplayLayout.h"

#include <initializer_list>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/processors/HubStatueProcessor.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/displays/AbandonedProcessor.h"
#include "island/displays/BotanicalDisplay.h"
#include "island/displays/BotanicalTree.h"
#include "island/displays/ChickenCharacter.h"
#include "island/displays/CutsceneClouds.h"
#include "island/displays/FishGod.h"
#include "island/displays/GiantArms.h"
#include "island/displays/GrietteStatue.h"
#include "island/displays/MailChecker.h"
#include "island/displays/OldTower.h"
#include "island/displays/OraWorkshop.h"
#include "island/displays/ShipwreckChicken.h"
#include "island/displays/SortedWithBuilding.h"
#include "island/displays/StaticMobSpawner.h"
#include "island/displays/TradeGuild.h"
#include "island/displays/WisemenTurtleDisplay.h"
#include "trade/TradePost.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/GraduallyFillingText.h"
#include "ui/effects/FeedingApple.h"
#include "world/IslandTileStruct.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::SpritePtr;
using engine::Vector3;
using Tile = IslandTileStruct;

// Used by the fish alone; the other parts stay on their building's own layer.
constexpr const char* GROUND_LAYER = "IslandGround";

SpritePtr Art(const std::string& name) { return engine::SpriteRegistry::Get(BuildingDisplayLayout::ART_FOLDER + name); }

// Keeps order and repeats, so naming a picture twice in a row holds it for two frame times.
std::vector<SpritePtr> Frames(std::initializer_list<std::string> names) {
    std::vector<SpritePtr> frames;
    for (const std::string& name : names) frames.push_back(Art(name));
    return frames;
}

// Looks on the building object itself, so the child pictures added here are never taken for the
// building's own.
engine::SpriteRenderer* BuildingPicture(GameObject* building) { return building->GetComponent<engine::SpriteRenderer>(); }
BuildingInteractionIcon* IconOf(GameObject* building) {
    return building->GetComponentInChildren<BuildingInteractionIcon>(true);
}

// A picture belonging to the building, drawn `offset` orders from it.
GameObject* Part(GameObject* parent, engine::SpriteRenderer* building, const char* name, Vector3 at,
                 const std::string& sprite, int offset, const char* layer = "") {
    // The place is relative to the parent, but the drawing order is counted from the building even
    // for a part inside another part, such as the leaves on a tree.
    GameObject* part = GameObject::Create(name, parent);
    part->GetTransform()->SetLocalPosition(at);
    part->AddComponent<engine::SpriteRenderer>(sprite.empty() ? nullptr : Art(sprite));
    auto* sorted = part->AddComponent<SortedWithBuilding>();
    sorted->building = building;
    sorted->offset = offset;
    // An empty layer means the building's own, as SortedWithBuilding::Apply reads it.
    sorted->layer = layer;
    return part;
}

// A frame animation, switched off until its display switches it on.
BasicAnimation* Animation(GameObject* on, std::vector<SpritePtr> frames, float frameTime, bool loop) {
    auto* animation = on->AddComponent<BasicAnimation>();
    animation->animationParts = std::move(frames);
    animation->animTime = frameTime;
    animation->loop = loop;
    // These animations belong to the building or the chicken they sit on, so the end of one must
    // not send the object to the pool.
    animation->returnOnFinish = false;
    // Several animations often share one object, as the chicken's six do; left enabled, they would
    // run together on one picture.
    animation->SetEnabled(false);
    return animation;
}

// An empty child used only as a marker; it moves with the building, so its world position is right
// once the building is placed.
engine::Transform* Spot(GameObject* building, const char* name, Vector3 at) {
    GameObject* spot = GameObject::Create(name, building);
    spot->GetTransform()->SetLocalPosition(at);
    return spot->GetTransform();
}

// ---- the town ----

void Town(GameObject* building, const std::string& key, float halfWidth) {
    auto* spawner = building->AddComponent<StaticMobSpawner>();
    const float y = 18.0f;
    // For a sprite 200 wide, halfWidth is 100: the person stands at x -55, the first mixed spot is
    // at 60 and the second at 15.
    spawner->humanPositions.push_back(Spot(building, "Person0", {-halfWidth * 0.55f, y, 0.0f}));
    spawner->packAnimalOrHumanPositions.push_back(Spot(building, "Stand0", {halfWidth * 0.6f, y, 0.0f}));
    // A house has a single mixed spot; the ship shop and the trade post get both.
    if (key != Tile::HOUSE_IDENTIFICATOR)
        spawner->packAnimalOrHumanPositions.push_back(Spot(building, "Stand1", {halfWidth * 0.15f, y, 0.0f}));
    auto* empty = building->AddComponent<AbandonedProcessor>();
    empty->abandonedSprite = Art(key + "_abandoned");
    empty->targetLookupIcon = IconOf(building);
    empty->sr = BuildingPicture(building);
    // The same spawner the spots were added to, so both components deal with one set of figures.
    empty->sms = spawner;
}

void TradePostCrates(GameObject* building, float halfWidth) {
    auto* post = building->AddComponent<TradePost>();
    engine::SpriteRenderer* picture = BuildingPicture(building);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Crates" + std::to_string(i);
        // Four piles, 24 apart, the first 14 in from the left edge: with halfWidth 100 they stand
        // at x -86, -62, -38 and -14.
        GameObject* crates = Part(building, picture, name.c_str(), {-halfWidth + 14.0f + 24.0f * static_cast<float>(i), 0.0f, 0.0f},
                                  "crates_" + std::to_string(i), 1);
        // Pushed from left to right, so the index in storageTiles matches the number in the sprite
        // name.
        post->storageTiles.push_back(crates);
    }
}

// ---- the post ----

MailChecker* Marker(GameObject* holder, engine::SpriteRenderer* picture, Vector3 at) {
    // The checker goes on the holder and the marker below it, so hiding the holder hides both. The
    // marker's height is measured from the holder, not from the building.
    auto* checker = holder->AddComponent<MailChecker>();
    GameObject* marker = Part(holder, picture, "NewMail", at, "mail_marker", MailChecker::MARKER_ORDER_ABOVE);
    marker->SetActive(false);
    checker->newMailSprite = marker;
    checker->displaySprite = picture;
    return checker;
}

void PostOffice(GameObject* building, float height) {
    // The holder sits at the building's origin, so a sprite 160 high puts the marker at y 174.
    GameObject* holder = GameObject::Create("Mail", building);
    Marker(holder, BuildingPicture(building), {0.0f, height + 14.0f, 0.0f});
}

void Guild(GameObject* building, float halfWidth) {
    engine::SpriteRenderer* picture = BuildingPicture(building);
    GameObject* mailbox = Part(building, picture, "Mailbox", {halfWidth - 10.0f, 0.0f, 0.0f}, "mailbox", 1);
    // Here the mailbox is the holder, because TradeGuild::Refresh asks the mailbox object for its
    // MailChecker.
    Marker(mailbox, picture, {0.0f, 58.0f, 0.0f});
    // Hidden until TradeGuild::Refresh finds a mailbox in the record.
    mailbox->SetActive(false);
    auto* guild = building->AddComponent<TradeGuild>();
    guild->icon = IconOf(building);
    guild->mailbox = mailbox;
}

// ---- the story buildings ----

void Lighthouse(GameObject* building) {
    auto* tower = building->AddComponent<OldTower>();
    tower->sr = BuildingPicture(building);
    // Six pictures for levels 0 to 5 but five building steps, so the step that leads to level n
    // sits at index n - 1 of upgradeAnimations.
    for (int level = 0; level <= 5; ++level) tower->upgradeLevels.push_back(Art("lighthouse_" + std::to_string(level)));
    for (int step = 1; step <= 5; ++step) {
        const std::string s = std::to_string(step);
        // Each step ends on the finished picture of its level, so the tower does not jump when the
        // animation stops. Three frames of 0.5 seconds make 1.5 seconds.
        BasicAnimation* building_step =
            Animation(building, Frames({"lighthouse_build_" + s + "_0", "lighthouse_build_" + s + "_1", "lighthouse_" + s}), 0.5f,
                      false);
        // All the steps share the building object, so a finished one may switch off only itself
        // and not the object.
        building_step->disableComponentOnFinish = true;
        tower->upgradeAnimations.push_back(building_step);
    }
}

void Workshop(GameObject* building) {
    auto* workshop = building->AddComponent<OraWorkshop>();
    workshop->sr = BuildingPicture(building);
    workshop->icon = IconOf(building);
    // Only handed over; the building keeps its present picture here.
    workshop->builtWorkshopSprite = Art("ora_workshop_built");
}

void Hands(GameObject* building) {
    // Replaces the sprite Dress has already measured, so the template starts out with the broken
    // hands.
    if (engine::SpriteRenderer* picture = BuildingPicture(building)) picture->SetSprite(Art("hands_broken"));
    auto* arms = building->AddComponent<GiantArms>();
    // The last rising frame is the first idle frame, so the change to the idle loop does not show.
    arms->buildingAnimation = Animation(building, Frames({"hands_rise_0", "hands_rise_1", "hands_rise_2", "hands_idle_0"}), 0.35f, false);
    arms->idleAnimation = Animation(building, Frames({"hands_idle_0", "hands_idle_1"}), 0.5f, true);
}

void Statue(GameObject* building, const std::string& key) {
    // Cuts off the prefix by length without comparing it: "velmora_griette_x" becomes "x" and its
    // art "griette_x". A key shorter than the prefix would make substr throw, so call this only
    // with statue keys.
    const std::string shortName = key.substr(std::string("velmora_griette_").size());
    auto* statue = building->AddComponent<GrietteStatue>();
    // Without a flag for this key the component keeps its default.
    if (const char* flag = HubStatueProcessor::StatueFlag(key)) statue->RESTORATION_FLAG_CHECK = flag;
    const std::string art = "griette_" + shortName;
    statue->restorationAnimation =
        Animation(building, Frames({art + "_restore_0", art + "_restore_1", art + "_restore_2", art + "_restored_0"}), 0.4f, false);
    // The first picture is listed twice, so each loop of 1.8 seconds shows it for 1.2 and the
    // other for 0.6.
    statue->restoredAnimation = Animation(building, Frames({art + "_restored_0", art + "_restored_0", art + "_restored_1"}), 0.6f, true);
}

void Shipwreck(GameObject* building) {
    engine::SpriteRenderer* picture = BuildingPicture(building);
    auto* wreck = building->AddComponent<ShipwreckChicken>();
    wreck->targetIcon = IconOf(building);
    wreck->sr = picture;
    wreck->normalEmpty = Art("icon_empty");
    wreck->pressedEmpty = Art("icon_empty_pressed");
    wreck->wreckNormal = Art("icon_wreck");
    wreck->wreckPressed = Art("icon_wreck_pressed");
    wreck->chickenNormal = Art("icon_chicken");
    wreck->chickenPressed = Art("icon_chicken_pressed");
    wreck->wreckedClear = Art("shipwreck_cleared");
    wreck->chickenPrep = Art("shipwreck_nest");
    GameObject* debris = Part(building, picture, "Debris", {-20.0f, -10.0f, 0.0f}, "shipwreck_debris", 1);
    // Debris and swell both start hidden; ShipwreckChicken::Refresh brings them out only while the
    // status is SHIPWRECKED.
    debris->SetActive(false);
    wreck->debris = debris;
    GameObject* swell = Part(building, picture, "Swell", {0.0f, -6.0f, 0.0f}, "shipwreck_swell_0", 2);
    // Animated on its own object, so its frames change the swell's picture and leave the island's
    // sprite to Refresh.
    wreck->wreckedisle = Animation(swell, Frames({"shipwreck_swell_0", "shipwreck_swell_1"}), 0.6f, true);
    swell->SetActive(false);
    // The order matters: ShipwreckChicken shows the last entry for the grown chicken and the
    // earlier ones while it grows.
    wreck->chickenTemplates = BuildingDisplayLayout::ChickenLooks();
    wreck->heartEffect = BuildingDisplayLayout::Heart();
}

void Garden(GameObject* building) {
    engine::SpriteRenderer* picture = BuildingPicture(building);
    auto* garden = building->AddComponent<BotanicalDisplay>();
    garden->targetIcon = IconOf(building);
    for (int level = 0; level < 4; ++level) {
        const std::string l = "garden_" + std::to_string(level) + "_";
        // Pushed in level order, so the index is the level. Three equal frames and a different one
        // give 1.5 seconds of rest and 0.5 of movement in each loop.
        garden->levelAnimations.push_back(Animation(building, Frames({l + "0", l + "0", l + "0", l + "1"}), 0.5f, true));
    }
    for (int step = 0; step < 3; ++step) {
        const std::string name = "Highlight" + std::to_string(step);
        // The three highlights share place, order and frames; they are separate objects, so each
        // can be switched on by itself. One pass takes 6 * 0.12 = 0.72 seconds.
        GameObject* glow = Part(building, picture, name.c_str(), {0.0f, 0.0f, 0.0f}, "garden_highlight_0", 3);
        BasicAnimation* highlight = Animation(glow,
                                              Frames({"garden_highlight_0", "garden_highlight_1", "garden_highlight_2",
                                                      "garden_highlight_3", "garden_highlight_4", "garden_highlight_5"}),
                                              0.12f, false);
        highlight->disableComponentOnFinish = true;
        glow->SetActive(false);
        garden->highlighterAnimations.push_back(highlight);
    }
    for (int i = 0; i < BuildingDisplayLayout::GARDEN_TREES; ++i) {
        const std::string name = "Tree" + std::to_string(i);
        // Trees stand 30 apart from x -75: -75, -45, -15 and so on. Their sprites repeat every
        // three, so tree 3 looks like tree 0.
        const float x = -75.0f + 30.0f * static_cast<float>(i);
        GameObject* treeObject = Part(building, picture, name.c_str(), {x, 10.0f, 0.0f}, "garden_tree_" + std::to_string(i % 3), 1);
        auto* tree = treeObject->AddComponent<BotanicalTree>();
        tree->mainSr = treeObject->GetComponent<engine::SpriteRenderer>();
        // Placed exactly on its tree. The offset of 2 is counted from the building, which puts the
        // leaves one order in front of the tree's 1.
        GameObject* leaves = Part(treeObject, picture, "Leaves", {}, "garden_leaves_0", 2);
        BasicAnimation* reveal = Animation(leaves,
                                           Frames({"garden_leaves_0", "garden_leaves_1", "garden_leaves_2", "garden_leaves_3",
                                                   "garden_leaves_4"}),
                                           0.12f, false);
        // The leaves have an object of their own, so the whole object can go when the reveal ends;
        // the highlights above switch off only their component.
        reveal->deactivateOnFinish = true;
        leaves->SetActive(false);
        tree->revealAnimation = reveal;
        garden->trees.push_back(tree);
    }
    GameObject* griette = Part(building, picture, "Griette", {-40.0f, 12.0f, 0.0f}, "griette_spirit", 4);
    griette->SetActive(false);
    // The display is given the renderer and not the object, and the object is still inactive at
    // this point.
    garden->grietteSprite = griette->GetComponent<engine::SpriteRenderer>();
    GameObject* cloud = Part(building, picture, "Cloud", {-40.0f, 120.0f, 0.0f}, "speech_cloud", 5);
    // Speech cloud and spirit share x -40, and their offsets 5 and 4 put both in front of trees,
    // leaves and highlights.
    cloud->SetActive(false);
    garden->spriteCloud = cloud->GetComponent<engine::SpriteRenderer>();
}

void Fish(GameObject* building) {
    engine::SpriteRenderer* picture = BuildingPicture(building);
    GameObject* fishObject = GameObject::Create("FishGod", building);
    fishObject->GetTransform()->SetLocalPosition({0.0f, 8.0f, 0.0f});
    // The component sits above the "Visual" object that holds all the pictures, so the pictures
    // can be moved or hidden together without touching the component's object.
    auto* fish = fishObject->AddComponent<FishGod>();
    // Behind the cove's water, in front of the island ground.
    GameObject* visual = GameObject::Create("Visual", fishObject);
    Part(visual, picture, "Body", {}, "fish_body", 1, GROUND_LAYER);
    GameObject* mouth = Part(visual, picture, "Mouth", {0.0f, 30.0f, 0.0f}, "fish_mouth_0", 2, GROUND_LAYER);
    fish->openAnimation = Animation(mouth, Frames({"fish_mouth_0", "fish_mouth_1", "fish_mouth_2"}), 0.15f, false);
    // The opening frames in reverse, so the two join without a jump at either end.
    fish->closeAnimation = Animation(mouth, Frames({"fish_mouth_2", "fish_mouth_1", "fish_mouth_0"}), 0.15f, false);
    // Stands exactly over the mouth and one order in front of it, so it covers the animated frames
    // while shown.
    GameObject* overlay = Part(visual, picture, "OpenMouth", {0.0f, 30.0f, 0.0f}, "fish_mouth_open", 3, GROUND_LAYER);
    overlay->SetActive(false);
    fish->overlay = overlay;
    fish->eyeNormal = Part(visual, picture, "Eyes", {0.0f, 76.0f, 0.0f}, "fish_eyes", 3, GROUND_LAYER);
    // Same place and order as the normal eyes, so only one of the two should be shown at a time;
    // this one starts hidden.
    GameObject* looks = Part(visual, picture, "EyesLooking", {0.0f, 76.0f, 0.0f}, "fish_eyes_look", 3, GROUND_LAYER);
    looks->SetActive(false);
    fish->eyeLooks = looks;
    GameObject* blush = Part(visual, picture, "Blush", {0.0f, 62.0f, 0.0f}, "fish_blush", 4, GROUND_LAYER);
    fish->blush = blush;
    // Level with the drawn mouth, but a child of the fish and not of its visual, so it stays in
    // place if the visual moves.
    fish->mouthPos = Spot(fishObject, "MouthPos", {0.0f, 30.0f, 0.0f});
    fish->visual = visual;
    fish->icon = IconOf(building);
    fish->heartEffect = BuildingDisplayLayout::Heart();
    fish->waterDrop = BuildingDisplayLayout::WaterDrop();
}

void Wisemen(GameObject* building) {
    GameObject* turtle = Part(building, BuildingPicture(building), "Turtle", {128.0f, -8.0f, 0.0f}, "wisemen_turtle", 1);
    // The bobbing works on the local position, so from y -8 the turtle rises to about -4 and sinks
    // back.
    turtle->AddComponent<WisemenTurtleDisplay>();
}

void Giants(GameObject* building) {
    engine::SpriteRenderer* picture = BuildingPicture(building);
    GameObject* sky = GameObject::Create("Clouds", building);
    sky->GetTransform()->SetLocalPosition({0.0f, 170.0f, 0.0f});
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Cloud" + std::to_string(i);
        GameObject* holder = GameObject::Create(name, sky);
        // Each cloud has a holder that fixes its row, 170 and 200 above the building's origin,
        // while the "Drift" child below it carries the moving component.
        holder->GetTransform()->SetLocalPosition({0.0f, 30.0f * static_cast<float>(i), 0.0f});
        GameObject* cloud = GameObject::Create("Drift", holder);
        // The two start 600 apart, at x -200 and 400.
        cloud->GetTransform()->SetLocalPosition({-200.0f + 600.0f * static_cast<float>(i), 0.0f, 0.0f});
        // Fetched directly and not through Part, because Art would put ART_FOLDER in front of a
        // name from another folder.
        cloud->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/cloud_low_" + std::to_string(i)));
        auto* sorted = cloud->AddComponent<SortedWithBuilding>();
        sorted->building = picture;
        sorted->offset = 1;
        cloud->AddComponent<CutsceneClouds>();
    }
}

}  // namespace

std::vector<engine::Prefab> BuildingDisplayLayout::ChickenLooks() {
    // A static local, so the looks are registered on the first call only; later calls return a
    // copy of the same list.
    static const std::vector<engine::Prefab> looks = [] {
        std::vector<engine::Prefab> list;
        for (int look = 0; look < CHICKEN_LOOKS; ++look) {
            // The look number is captured by value because the builder is kept for later, when the
            // loop variable no longer exists.
            list.push_back(engine::Prefab::Register("island/displays/chicken_" + std::to_string(look), [look](engine::Transform* parent) {
                engine::BuildScope scope;
                GameObject* chicken = GameObject::Create("Chicken", parent);
                const std::string c = "chicken_" + std::to_string(look) + "_";
                auto* picture = chicken->AddComponent<engine::SpriteRenderer>(Art(c + "idle"));
                auto* character = chicken->AddComponent<ChickenCharacter>();
                character->sr = picture;
                character->startingLocalPos = {30.0f, 14.0f};
                character->leftWalk = Animation(chicken, Frames({c + "walk0_l", c + "walk1_l"}), 0.2f, false);
                character->rightWalk = Animation(chicken, Frames({c + "walk0_r", c + "walk1_r"}), 0.2f, false);
                // Turning and idling have a single picture, named twice to hold it: 0.4 seconds
                // for a turn and 0.8 for idling.
                character->turnLeft = Animation(chicken, Frames({c + "turn", c + "turn"}), 0.2f, false);
                character->turnRight = Animation(chicken, Frames({c + "turn", c + "turn"}), 0.2f, false);
                character->idle = Animation(chicken, Frames({c + "idle", c + "idle"}), 0.4f, false);
                character->guzka = Animation(chicken, Frames({c + "peck0", c + "peck1", c + "peck0"}), 0.15f, false);
                return chicken;
            }));
        }
        return list;
    }();
    return looks;
}

engine::Prefab BuildingDisplayLayout::Heart() {
    static const engine::Prefab heart = engine::Prefab::Register("island/displays/heart", [](engine::Transform* parent) {
        engine::BuildScope scope;
        GameObject* heartObject = GameObject::Create("Heart", parent);
        auto* picture = heartObject->AddComponent<engine::SpriteRenderer>(Art("heart_0"));
        // Set directly and without SortedWithBuilding, since ShowHeart makes the heart loose in
        // the world, with no building to take an order from.
        picture->SetSortingLayerName("SpriteUI");
        // Built without the Animation helper, which would leave it disabled: nothing in ShowHeart
        // switches the heart on, so it has to play by itself. Its three frames last 0.75 seconds.
        auto* animation = heartObject->AddComponent<BasicAnimation>();
        animation->animationParts = Frames({"heart_0", "heart_1", "heart_2"});
        animation->animTime = 0.25f;
        animation->loop = false;
        // Gone back to the pool once it has faded.
        animation->returnOnFinish = true;
        return heartObject;
    });
    return heart;
}

engine::Prefab BuildingDisplayLayout::WaterDrop() {
    static const engine::Prefab drop = engine::Prefab::Register("island/displays/fish_water_drop", [](engine::Transform* parent) {
        engine::BuildScope scope;
        GameObject* dropObject = GameObject::Create("WaterDrop", parent);
        auto* picture = dropObject->AddComponent<engine::SpriteRenderer>(Art("fish_water_drop"));
        picture->SetSortingLayerName("SpriteUI");
        // The drop uses the same flight component as a fed apple, with its own clip name set here.
        auto* flight = dropObject->AddComponent<FeedingApple>();
        flight->rewardClip = "waterSplash";
        return dropObject;
    });
    return drop;
}

void BuildingDisplayLayout::Dress(const std::string& key, GameObject* building) {
    engine::SpriteRenderer* picture = building ? BuildingPicture(building) : nullptr;
    // Places are worked out from the sprite's size, so a missing building, renderer or sprite ends
    // the call before anything is added.
    if (!picture || !picture->GetSprite()) return;
    const engine::Vector2 size = picture->GetSprite()->WorldSize();
    const float half = size.x * 0.5f;
    if (key == Tile::HOUSE_IDENTIFICATOR || key == Tile::SHIP_SHOP_IDENTIFICATOR) {
        Town(building, key, half);
    } else if (key == Tile::TRADEPOST_IDENTIFICATOR) {
        Town(building, key, half);
        // The trade post is the one building with two builders: townspeople as well as crates. The
        // crates have no part in the spawner's spots.
        TradePostCrates(building, half);
    } else if (key == Tile::POSTOFFICE_IDENTIFICATOR) {
        PostOffice(building, size.y);
    } else if (key == Tile::GUILD_IDENTIFICATOR) {
        Guild(building, half);
    } else if (key == Tile::LIGHTHOUSE_IDENTIFICATOR) {
        Lighthouse(building);
    } else if (key == Tile::ORA_WORKSHOP_IDENTIFICATOR) {
        Workshop(building);
    } else if (key == Tile::GIANT_HAND_IDENTIFICATOR) {
        Hands(building);
    } else if (key == Tile::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR || key == Tile::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR ||
               key == Tile::GRIETTE_STATUE_BUILDER_IDENTIFICATOR || key == Tile::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR) {
        Statue(building, key);
    } else if (key == Tile::SHIPWRECK_IDENTIFICATOR) {
        Shipwreck(building);
    } else if (key == Tile::BOTANICAL_GARDEN_IDENTIFICATOR) {
        Garden(building);
    } else if (key == Tile::HUGE_FISH_IDENTIFICATOR) {
        Fish(building);
    } else if (key == Tile::WISEMEN_IDENTIFICATOR) {
        Wisemen(building);
    } else if (key == Tile::GIANT_IDENTIFICATOR) {
        // Any other key falls through, and the building stays as it was.
        Giants(building);
    }
}

void BuildingDisplayLayout::BuildGardenCaption(engine::Canvas* canvas) {
    if (!canvas) return;
    // Takes its name from BotanicalDisplay, so both sides use one constant; change it there and
    // not here.
    engine::RectTransform* rect = engine::RectTransform::Create(BotanicalDisplay::CAPTION_NAME, canvas->GetGameObject());
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    // Anchor and pivot are both at the bottom centre, so the box reaches from 160 to 280 above the
    // canvas's lower edge and 550 to either side of its middle.
    rect->SetAnchoredPosition({0.0f, 160.0f});
    rect->SetSizeDelta({1100.0f, 120.0f});
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetFontSize(34);
    label->SetColor(engine::Color::FromBytes(0x1b, 0x2a, 0x3a));
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetWrap(true);
    auto* text = rect->GetGameObject()->AddComponent<GraduallyFillingText>();
    // The filling text writes into this label, so the label has to exist first.
    text->message = label;
    // Hidden until needed, so an empty caption does not lie over the scene.
    rect->GetGameObject()->SetActive(false);
}

}  // namespace velmora
