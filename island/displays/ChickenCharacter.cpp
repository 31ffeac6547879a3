/*
 * Drives the chicken as a chain of animations in which the end of one picks the next. Awake hooks
 * up the end handlers, OnEnable starts a walk or the idle animation, and from then on the handlers
 * switch between walking and turning, or standing and pecking. Update takes its direction from
 * whichever walk is on, so the animations themselves hold the state.
 */
#include "island/displays/ChickenCharacter.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "island/displays/DisplayAnimation.h"

namespace velmora {

void ChickenCharacter::Awake() {
    // A second pass would add the listeners again, and the handlers would then run twice for one
    // ending.
    if (wired_) return;
    wired_ = true;
    display::OnEnd(leftWalk, this, &ChickenCharacter::doneLeftAnim);
    display::OnEnd(rightWalk, this, &ChickenCharacter::doneRightAnim);
    display::OnEnd(turnLeft, this, &ChickenCharacter::doneTurnAnim);
    display::OnEnd(turnRight, this, &ChickenCharacter::doneTurnAnim);
    display::OnEnd(idle, this, &ChickenCharacter::idleDone);
    display::OnEnd(guzka, this, &ChickenCharacter::idleDone);
}

// Each time it comes out of the pool it sets off afresh.
void ChickenCharacter::OnEnable() {
    for (BasicAnimation* animation : {leftWalk, turnRight, rightWalk, turnLeft, guzka, idle}) display::SwitchOff(animation);
    if (canWalk) {
        display::SwitchOn(engine::Random::Range(0, 2) == 0 ? rightWalk : leftWalk);
    } else {
        display::SwitchOn(idle);
    }
}

void ChickenCharacter::Init(engine::SpriteRenderer* parent) {
    if (sr && parent) {
        sr->SetSortingLayerName(parent->SortingLayerName());
        sr->SetSortingOrder(parent->SortingOrder() - 1);
    }
    GetTransform()->SetLocalPosition({startingLocalPos.x, startingLocalPos.y, 0.0f});
}

bool ChickenCharacter::WalkingLeft() const { return display::IsOn(leftWalk); }
bool ChickenCharacter::WalkingRight() const { return display::IsOn(rightWalk); }

void ChickenCharacter::Update() {
    if (!canWalk) return;
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->LocalPosition();
    // Set from the starting height rather than added up, so the bob of one unit either way cannot
    // drift.
    p.y = startingLocalPos.y + std::sin(2.0f * static_cast<float>(engine::Time::RealtimeSinceStartup()));
    // During a turn it stays where it is.
    if (WalkingLeft()) p.x -= WALK_SPEED * engine::Time::DeltaTime();
    if (WalkingRight()) p.x += WALK_SPEED * engine::Time::DeltaTime();
    t->SetLocalPosition(p);
}

void ChickenCharacter::doneLeftAnim() {
    // Tested only when a run of the walk ends, so it can overshoot: set down at x 100, it walks on
    // from 85 but turns at 78.
    if (GetTransform()->LocalPosition().x < startingLocalPos.x - TURN_DISTANCE) {
        display::SwitchOff(leftWalk);
        display::SwitchOn(turnRight);
    } else if (leftWalk) {
        leftWalk->Restart();
    }
}

void ChickenCharacter::doneRightAnim() {
    if (GetTransform()->LocalPosition().x > startingLocalPos.x + TURN_DISTANCE) {
        display::SwitchOff(rightWalk);
        display::SwitchOn(turnLeft);
    } else if (rightWalk) {
        rightWalk->Restart();
    }
}

void ChickenCharacter::doneTurnAnim() {
    // Both turns end here; the one still switched on tells which way the chicken now faces.
    if (display::IsOn(turnRight)) {
        display::SwitchOff(turnRight);
        display::SwitchOn(rightWalk);
    } else if (display::IsOn(turnLeft)) {
        display::SwitchOff(turnLeft);
        display::SwitchOn(leftWalk);
    }
}

void ChickenCharacter::idleDone() {
    // Mostly it stands; now and then it pecks.
    if (engine::Random::Range(0, 4) < 3) {
        display::SwitchOff(guzka);
        // SwitchOn restarts an animation that is already on, so idle can follow idle and the chain
        // goes on.
        display::SwitchOn(idle);
    } else {
        display::SwitchOff(idle);
        display::SwitchOn(guzka);
    }
}

}  // namespace velmora
