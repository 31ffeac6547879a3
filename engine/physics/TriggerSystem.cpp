/*
 * Holds the registered colliders and the pairs now touching, and turns changes between frames into
 * enter and exit calls. Step measures the shapes, compares the overlapping pairs with touching_,
 * and delivers exits before enters; Remove sends a collider's exits at once. Callbacks may switch
 * colliders on or off in the middle of this, so the lists are updated before delivery and looked
 * at again after it.
 */
#include "engine/physics/TriggerSystem.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

TriggerSystem& TriggerSystem::Get() {
    static TriggerSystem system;
    return system;
}

TriggerSystem::Pair TriggerSystem::MakePair(Collider2D* a, Collider2D* b) {
    // Ordering by instance id makes a pair equal whichever way round it is given: ids 7 and 3 are
    // stored as 3 and 7 both times.
    if (a->GetInstanceId() > b->GetInstanceId()) std::swap(a, b);
    return Pair{Handle<Collider2D>(a), Handle<Collider2D>(b), a->GetInstanceId(), b->GetInstanceId()};
}

void TriggerSystem::Add(Collider2D* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void TriggerSystem::Remove(Collider2D* collider) {
    std::erase(colliders_, collider);
    std::vector<Pair> parted;
    // The pairs leave touching_ before any callback runs, so AreTouching is already false inside
    // an exit call and a nested Remove does not send the same exits again.
    std::erase_if(touching_, [&](const Pair& p) {
        const bool involved = p.a.Get() == collider || p.b.Get() == collider;
        if (involved) parted.push_back(p);
        return involved;
    });
    DeliverExits(parted);
}

void TriggerSystem::DeliverExits(const std::vector<Pair>& parted) {
    for (const Pair& p : parted) {
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        // Handles are looked up when the pair's turn comes; if either side no longer resolves,
        // neither object is told.
        if (!a || !b) continue;
        Deliver(*a, *b, false);
        Deliver(*b, *a, false);
    }
}

// Every component of the collider's object hears about it, disabled ones included.
void TriggerSystem::Deliver(Collider2D& to, Collider2D& other, bool enter) {
    GameObject* go = to.GetGameObject();
    // Indexed, with the size read again each round, because a callback may change the component
    // list and invalidate an iterator.
    for (size_t i = 0; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (c->destroyHooksDone_) continue;
        if (enter) {
            c->OnTriggerEnter2D(other);
        } else {
            c->OnTriggerExit2D(other);
        }
    }
}

void TriggerSystem::Step() {
    std::vector<Collider2D*> live;
    for (Collider2D* c : colliders_) {
        if (!c->IsDestroyPending()) live.push_back(c);
    }
    std::vector<Collider2D::Shape> shapes;
    shapes.reserve(live.size());
    // Measured once before any callback runs, so a move made inside a callback counts from the
    // next Step.
    for (Collider2D* c : live) shapes.push_back(c->WorldShape());
    std::vector<Pair> now;
    for (size_t i = 0; i < live.size(); ++i) {
        // Starting after i tests each unordered pair once: 4 colliders need 6 tests.
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (live[i]->GetGameObject() == live[j]->GetGameObject()) continue;
            if (Collider2D::ShapesOverlap(shapes[i], shapes[j])) now.push_back(MakePair(live[i], live[j]));
        }
    }
    std::vector<Pair> exits;
    std::erase_if(touching_, [&](const Pair& p) {
        const bool parted = std::find(now.begin(), now.end(), p) == now.end();
        if (parted) exits.push_back(p);
        return parted;
    });
    DeliverExits(exits);
    for (const Pair& p : now) {
        // A pair that was touching before stays silent; only new ones go on to the enter calls.
        if (std::find(touching_.begin(), touching_.end(), p) != touching_.end()) continue;
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        // An earlier callback in this stage may have switched one of them off.
        auto registered = [this](Collider2D* c) {
            return c && std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end();
        };
        if (!registered(a) || !registered(b)) continue;
        // Recorded before the callbacks, so AreTouching is true inside them and a Remove made by
        // one of them finds the pair.
        touching_.push_back(p);
        Deliver(*a, *b, true);
        // The first side's reaction may have removed the pair already.
        if (std::find(touching_.begin(), touching_.end(), p) == touching_.end()) continue;
        Deliver(*b, *a, true);
    }
}

bool TriggerSystem::AreTouching(const Collider2D& a, const Collider2D& b) const {
    const Pair p = MakePair(const_cast<Collider2D*>(&a), const_cast<Collider2D*>(&b));
    return std::find(touching_.begin(), touching_.end(), p) != touching_.end();
}

void TriggerSystem::Clear() {
    colliders_.clear();
    touching_.clear();
}

}  // namespace engine
