/*
 * Registers the prefabs for the people, animals and crate that a crew renderer shows. Walking
 * figures share one recipe: a Look supplies art and hats, Walker assembles the figure, and
 * RegisterWalker adds the captain or customer component on top. Each accessor registers its
 * prefabs on first use and returns the same ones afterwards, and Fill calls them all to set the
 * renderer's templates. The Look tables hold vectors that are constructed at start-up, so the
 * accessors must not be called from another file's static initialiser.
 */
#include "island/layout/FigureLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/CaptainFigure.h"
#include "island/CrewRenderer.h"
#include "island/Customer.h"
#include "island/Hat.h"
#include "island/Human.h"
#include "island/WaypointFollower.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Transform;

// The art name serves both as the stem of the two frame names and as the prefab's registration
// name, so it must be unique among the looks.
struct Look {
    const char* name;
    const char* art;  // frames are art + "_0" and art + "_1"
    std::vector<const char*> hats;
    bool alwaysHasAHat = false;
};

const Look kCrew{"Crew", FigureLayout::CREW, {"island/figure_hat_bandana", "island/figure_hat_cap", "island/figure_hat_straw"}};
const Look kCaptain{"Captain", FigureLayout::CAPTAIN, {"island/figure_hat_tricorn"}, true};
const Look kCustomers[] = {
    {"CustomerA", "island/figure_customer_a", {"island/figure_hat_straw", "island/figure_hat_cap"}},
    {"CustomerB", "island/figure_customer_b", {"island/figure_hat_bonnet", "island/figure_hat_straw"}},
    {"CustomerC", "island/figure_customer_c", {"island/figure_hat_straw", "island/figure_hat_bandana"}},
};
const char* const kPackAnimals[] = {"island/figure_donkey", "island/figure_camel"};

// The hat is a child object and so moves with the figure. Its renderer gets no sprite here; the
// candidates go to the Hat component instead.
void AddHat(GameObject* figure, const Look& look) {
    GameObject* hatObject = GameObject::Create("Hat", figure);
    hatObject->GetTransform()->SetLocalPosition({0.0f, FigureLayout::HAT_HEIGHT, 0.0f});
    hatObject->AddComponent<engine::SpriteRenderer>();
    auto* hat = hatObject->AddComponent<Hat>();
    for (const char* art : look.hats) hat->possibleSprites.push_back(engine::SpriteRegistry::Get(art));
    hat->alwaysHasAHat = look.alwaysHasAHat;
}

// A walking figure: two frames, a hat, facing and a waypoint walker at the island's walking pace.
GameObject* Walker(Transform* parent, const Look& look) {
    // A std::string is needed so the frame suffixes can be appended: "island/figure_crew" becomes
    // "island/figure_crew_0" and "island/figure_crew_1".
    const std::string art = look.art;
    GameObject* figure = GameObject::Create(look.name, parent);
    auto* picture = figure->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(art + "_0"));
    auto* animation = figure->AddComponent<BasicAnimation>();
    // The first frame is the sprite already on the renderer, so the figure has a picture before
    // the animation runs. Two frames at 0.18 seconds make a cycle of 0.36 seconds.
    animation->animationParts = {picture->GetSprite(), engine::SpriteRegistry::Get(art + "_1")};
    animation->animTime = FigureLayout::WALK_FRAME_TIME;
    animation->returnOnFinish = false;
    animation->loop = true;
    animation->spriteRenderer = picture;
    figure->AddComponent<Human>();
    figure->AddComponent<WaypointFollower>()->baseSpeed = CrewRenderer::WALK_SPEED;
    AddHat(figure, look);
    return figure;
}

// The look is captured by copy, so the prefab owns its hat list and does not depend on the
// argument's lifetime. The two flags are independent additions to the same walker.
Prefab RegisterWalker(const Look& look, bool captain, bool customer) {
    return Prefab::Register(look.art, [look, captain, customer](Transform* parent) {
        GameObject* figure = Walker(parent, look);
        // The captain's extra behaviour starts disabled and has to be enabled by whoever uses the
        // figure.
        if (captain) figure->AddComponent<CaptainFigure>()->SetEnabled(false);
        if (customer) figure->AddComponent<Customer>();
        return figure;
    });
}

}  // namespace

Prefab FigureLayout::Crew() {
    static const Prefab prefab = RegisterWalker(kCrew, false, false);
    return prefab;
}

Prefab FigureLayout::Captain() {
    static const Prefab prefab = RegisterWalker(kCaptain, true, false);
    return prefab;
}

// A plain picture without Human, follower or hat, so it has no walking of its own.
Prefab FigureLayout::Crate() {
    static const Prefab prefab = Prefab::Register(CRATE, [](Transform* parent) {
        GameObject* crate = GameObject::Create("Crate", parent);
        crate->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/figure_crate"));
        return crate;
    });
    return prefab;
}

// Prefabs come in the order of kCustomers. The returned reference stays valid for the rest of the
// run, as the list is a function static.
const std::vector<Prefab>& FigureLayout::Customers() {
    static const std::vector<Prefab> prefabs = [] {
        std::vector<Prefab> list;
        for (const Look& look : kCustomers) list.push_back(RegisterWalker(look, false, true));
        return list;
    }();
    return prefabs;
}

// Animals get a single still picture and a Human component, but no frame animation, waypoint
// follower or hat. Capturing art copies only the pointer, which refers to a string literal.
const std::vector<Prefab>& FigureLayout::PackAnimals() {
    static const std::vector<Prefab> prefabs = [] {
        std::vector<Prefab> list;
        for (const char* art : kPackAnimals) {
            list.push_back(Prefab::Register(art, [art](Transform* parent) {
                GameObject* animal = GameObject::Create("PackAnimal", parent);
                animal->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(art));
                animal->AddComponent<Human>();
                return animal;
            }));
        }
        return list;
    }();
    return prefabs;
}

// The first call registers whatever has not been requested yet; filling further renderers reuses
// the same prefabs.
void FigureLayout::Fill(CrewRenderer& renderer) {
    renderer.crewTemplate = Crew();
    renderer.captainTemplate = Captain();
    renderer.crateTemplate = Crate();
    renderer.customerTemplates = Customers();
    renderer.packAnimalTemplates = PackAnimals();
}

}  // namespace velmora
