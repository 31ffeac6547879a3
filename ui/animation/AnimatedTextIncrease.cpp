/*
 * Counts a label from initialVal to finalVal while lastTime runs down from fillTime to zero.
 * AddValue starts a count, Update advances it and redraws the text, and SetValue puts all three
 * values on the same number.
 */
#include "ui/animation/AnimatedTextIncrease.h"

#include <algorithm>

#include "core/Util.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace velmora {

void AnimatedTextIncrease::SetValue(int32_t val) {
    initialVal = val;
    finalVal = val;
    currentVal = val;
    RefreshText();
}

void AnimatedTextIncrease::SetValue(int32_t val, OnDoneCallback onDoneCb) {
    cb = std::move(onDoneCb);
    SetValue(val);
}

void AnimatedTextIncrease::AddValue(int32_t val) {
    // A count already under way is carried on: showing 120 on the way to 150, adding 10 counts
    // from 120 to 160.
    initialVal = currentVal;
    finalVal += val;
    lastTime = fillTime;
}

void AnimatedTextIncrease::SetPrefix(const std::string& _prefix, bool _unscaledTime) {
    prefix = _prefix;
    unscaledTime = _unscaledTime;
}

void AnimatedTextIncrease::RefreshText() {
    if (!text) return;
    const std::string number = std::to_string(currentVal);
    if (prefix.empty()) {
        text->SetText(number);
        return;
    }
    std::string shown = prefix;
    // Continues after the inserted number, so every {0} in the prefix is filled.
    for (size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + number.size())) {
        shown.replace(at, 3, number);
    }
    text->SetText(shown);
}

void AnimatedTextIncrease::Update() {
    if (!(lastTime > 0.0f)) return;
    lastTime -= unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (lastTime > 0.0f) {
        const float s = Util::SmoothStep01(fillTime > 0.0f ? lastTime / fillTime : 0.0f);
        // s is the weight of the old value and falls as time runs out: from 100 to 200, an s of
        // 0.25 shows 175.
        currentVal = static_cast<int32_t>(s * static_cast<float>(initialVal) + (1.0f - s) * static_cast<float>(finalVal));
        RefreshText();
        return;
    }
    // Set directly, so the count ends on the exact number whatever the float rounding did.
    currentVal = finalVal;
    RefreshText();
    if (cb) {
        // Taken out before the call, so the callback runs once and can set a new one that is not
        // wiped afterwards.
        OnDoneCallback done = std::move(cb);
        cb = nullptr;
        done();
    }
}

}  // namespace velmora
