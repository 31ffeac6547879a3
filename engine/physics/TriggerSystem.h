#pragma once
// Brute-force overlap tests between all enabled trigger colliders, once a frame, turned into
// enter and exit calls on the components of both objects.
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Collider2D;
class GameObject;

class TriggerSystem {
public:
    static TriggerSystem& Get();

    // The frame's trigger stage: exits for pairs that parted, then enters for new pairs.
    void Step();
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    // Forgets every collider and pair without calling anyone (between tests).
    void Clear();

private:
    friend class Collider2D;
    struct Pair {
        Handle<Collider2D> a;
        Handle<Collider2D> b;
        int32_t idA;
        int32_t idB;
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };

    TriggerSystem() = default;
    void Add(Collider2D* collider);
    // Sends the exits of the collider's pairs now.
    void Remove(Collider2D* collider);
    static Pair MakePair(Collider2D* a, Collider2D* b);
    static void Deliver(Collider2D& to, Collider2D& other, bool enter);
    static void DeliverExits(const std::vector<Pair>& parted);

    std::vector<Collider2D*> colliders_;
    std::vector<Pair> touching_;
};

}  // namespace engine
