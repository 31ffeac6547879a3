#pragma once
// The shipwreck island's chicken: it struts left and right along the island, turning round
// twenty units either side of where it was put, and bobs a little as it goes. One that may not
// walk stands and pecks.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class BasicAnimation;

class ChickenCharacter : public engine::Component {
public:
    static constexpr float WALK_SPEED = 10.0f;
    static constexpr float TURN_DISTANCE = 20.0f;

    // Under the island's picture, one order behind it, at the chicken's spot.
    void Init(engine::SpriteRenderer* parent);
    void doneLeftAnim();
    void doneRightAnim();
    void doneTurnAnim();
    void idleDone();
    bool WalkingLeft() const;
    bool WalkingRight() const;

    engine::SpriteRenderer* sr = nullptr;
    engine::Vector2 startingLocalPos;
    BasicAnimation* leftWalk = nullptr;
    BasicAnimation* turnRight = nullptr;
    BasicAnimation* rightWalk = nullptr;
    BasicAnimation* turnLeft = nullptr;
    BasicAnimation* guzka = nullptr;
    BasicAnimation* idle = nullptr;
    bool canWalk = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool wired_ = false;
};

}  // namespace velmora
