/*
 * Exercises TweenManager by hand-fed frames: a test builds tweens or sequences, calls Update with
 * a scaled and an unscaled frame time, then checks the values written and the callbacks run. The
 * manager is shared by the whole process, so the fixture empties it around each test. Most tests
 * animate a Box, which counts writes as well as holding the value. Nothing here waits for real
 * time, so the expected values follow from the frame times passed in.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

using engine::Ease;
using engine::Tween;
using engine::TweenManager;

namespace {

// A value type with nothing but +, - and scaling by a float, which shows that a type needs no more
// arithmetic than this to be tweened.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
};

// A float that tweens can find by address, as a component field would be.
struct Box {
    float value = 0.0f;
    // Counts setter calls, so a test can tell a tween that never wrote from one that wrote an
    // unchanged value.
    int sets = 0;
    // The lambdas capture this and no lifetime is set, so the Box must stay in place and outlive
    // its tween, or the tween must be killed first.
    Tween To(float end, float seconds) {
        return TweenManager::To([this] { return value; },
                                [this](float v) {
                                    value = v;
                                    ++sets;
                                },
                                end, seconds)
            .SetTarget(this);
    }
};

}  // namespace

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Flush(); }
    void TearDown() override { Flush(); }
    // KillAll has to come before Update. Locals of a test body are already destroyed when TearDown
    // runs, so updating first would let a leftover tween write through dangling references.
    static void Flush() {
        TweenManager::KillAll();
        TweenManager::Update(0, 0);
    }
};

TEST_F(TweenTest, ScaledAndUnscaledClocks) {
    struct Case {
        bool unscaled;
        float scaledDt, unscaledDt, expected;
    };
    const Case cases[] = {
        {false, 0.25f, 0.25f, 2.5f},  // time scale 1
        {false, 0.0f, 0.25f, 0.0f},   // time scale 0: the game is paused, scaled tweens wait
        {true, 0.0f, 0.25f, 2.5f},    // menus still move while paused
        {true, 0.5f, 0.25f, 2.5f},    // sped-up game time does not hurry an unscaled tween
    };
    for (const Case& c : cases) {
        Box box;
        box.To(10.0f, 1.0f).SetUnscaled(c.unscaled);
        TweenManager::Update(c.scaledDt, c.unscaledDt);
        EXPECT_FLOAT_EQ(box.value, c.expected) << c.unscaled << " " << c.scaledDt << " " << c.unscaledDt;
        // The tween is only a quarter done and box dies with this iteration; left alive, it would
        // write to a dead object in the next case.
        TweenManager::Kill(&box);
    }
}

TEST_F(TweenTest, EasedProgressAndExactEnd) {
    Box box;
    box.value = 2.0f;
    int completions = 0;
    box.To(6.0f, 2.0f).SetEase(Ease::InQuad).OnComplete([&] { ++completions; });
    TweenManager::Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(box.value, 3.0f);  // 2 + 4 * 0.5^2
    // Total time is now 1.9 of 2 seconds, just short of the end, so completion must not have
    // fired.
    TweenManager::Update(0.9f, 0.9f);
    EXPECT_EQ(completions, 0);
    TweenManager::Update(5.0f, 5.0f);  // a long frame lands exactly on the end
    EXPECT_EQ(box.value, 6.0f);
    EXPECT_EQ(completions, 1);
    // Remembers the write count to prove that a finished tween neither writes nor completes again.
    const int sets = box.sets;
    TweenManager::Update(1.0f, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box.sets, sets);
    EXPECT_FALSE(TweenManager::IsTweening(&box));
}

TEST_F(TweenTest, DelayAndStartValueTakenAfterIt) {
    Box box;
    Tween t = box.To(10.0f, 1.0f).SetDelay(0.5f);
    TweenManager::Update(0.25f, 0.25f);
    EXPECT_EQ(box.sets, 0);
    box.value = 6.0f;  // changed while the tween waits
    TweenManager::Update(0.25f, 0.25f);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 8.0f);  // halfway from 6, not from 0
    // Elapsed includes the delay: 0.25 + 0.25 + 0.5 = 1, of which the first half second was
    // waiting.
    EXPECT_FLOAT_EQ(t.Elapsed(), 1.0f);
}

TEST_F(TweenTest, TimersEndOnTheFrameTheirTimeIsDueAtCommonFrameRates) {
    // Float frame times of 1/60 s or 1/144 s sum to a little less than whole seconds; every
    // timer must still end on the frame its time is reached, not one later.
    struct Case {
        int fps;
        float seconds;
    };
    const Case cases[] = {{60, 1.0f}, {60, 0.25f}, {144, 1.0f}, {144, 0.5f}, {120, 10.0f}, {144, 10.0f}};
    for (const Case& c : cases) {
        const float dt = 1.0f / static_cast<float>(c.fps);
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off, so a
        // product slightly below a whole number still counts. For 0.25 s at 60 fps, 15.5 becomes
        // 15.
        const int due = static_cast<int>(c.seconds * static_cast<float>(c.fps) + 0.5f);
        Box box;
        // Frames are numbered from 1, which leaves 0 free to mean that the event has not happened.
        int tweenEnd = 0, delayedStart = 0, callbackAt = 0, sequenceEnd = 0;
        int frame = 0;
        // The callbacks capture frame by reference, so they record the number of the frame being
        // updated when they fire.
        box.To(1.0f, c.seconds).OnComplete([&] { tweenEnd = frame; });
        Box later;
        later.To(1.0f, 1.0f).SetDelay(c.seconds);
        auto sequence = TweenManager::NewSequence();
        sequence.AppendInterval(c.seconds).AppendCallback([&] { callbackAt = frame; });
        sequence.OnComplete([&] { sequenceEnd = frame; });
        // Two frames past the due one let a late timer show up with its own frame number rather
        // than as 0.
        for (frame = 1; frame <= due + 2; ++frame) {
            TweenManager::Update(dt, dt);
            // The first write marks the end of the delay; later writes must not overwrite that
            // frame number.
            if (later.sets > 0 && !delayedStart) delayedStart = frame;
        }
        const std::string what = std::to_string(c.seconds) + " s at " + std::to_string(c.fps) + " fps";
        EXPECT_EQ(tweenEnd, due) << what;
        EXPECT_EQ(box.value, 1.0f) << what;
        EXPECT_EQ(delayedStart, due) << what << ": a delay is a timer too";
        EXPECT_EQ(callbackAt, due) << what;
        EXPECT_EQ(sequenceEnd, due) << what;
        // The delayed tween still has most of its second to run here, and both boxes and the
        // captured counters go away with this iteration.
        TweenManager::KillAll();
    }
}

TEST_F(TweenTest, ZeroDurationEndsOnFirstUpdate) {
    Box box;
    bool done = false;
    box.To(4.0f, 0.0f).OnComplete([&] { done = true; });
    // Creating a tween writes nothing, even with no duration; the write and the callback wait for
    // an update, and one of zero length is enough.
    EXPECT_EQ(box.value, 0.0f);
    TweenManager::Update(0.0f, 0.0f);
    EXPECT_EQ(box.value, 4.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, VectorAndColourValues) {
    Vec3 pos{1, 2, 3};
    engine::Color colour = engine::Color::Black();
    TweenManager::To([&] { return pos; }, [&](const Vec3& v) { pos = v; }, Vec3{3, 2, -1}, 1.0f);
    TweenManager::To([&] { return colour; }, [&](const engine::Color& c) { colour = c; },
                     engine::Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::Smoothstep);
    TweenManager::Update(0.5f, 0.5f);
    // Halfway, x is 1 + (3 - 1) * 0.5 = 2 and z is 3 + (-1 - 3) * 0.5 = 1. Parts that do not
    // change, like y, stay put.
    EXPECT_FLOAT_EQ(pos.x, 2.0f);
    EXPECT_FLOAT_EQ(pos.y, 2.0f);
    EXPECT_FLOAT_EQ(pos.z, 1.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.25f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    TweenManager::Update(0.25f, 0.25f);
    // Smoothstep at 0.75 is 3 * 0.5625 - 2 * 0.421875 = 0.84375, and red runs from 0 to 1, so it
    // equals the eased progress.
    EXPECT_FLOAT_EQ(colour.r, 0.84375f);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    Box a, b;
    int aDone = 0, bDone = 0;
    a.To(10.0f, 1.0f).OnComplete([&] { ++aDone; });
    a.To(20.0f, 1.0f).OnComplete([&] { ++aDone; });  // a second tween on the same target
    b.To(10.0f, 1.0f).OnComplete([&] { ++bDone; });
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_TRUE(TweenManager::IsTweening(&a));

    // A new tween does not replace an older one on the same target, so both are killed and
    // counted.
    EXPECT_EQ(TweenManager::Kill(&a), 2);
    // Two tweens were writing this field, so the test stores whatever value was left and checks
    // only that it stays.
    const float frozen = a.value;
    EXPECT_FALSE(TweenManager::IsTweening(&a));
    EXPECT_TRUE(TweenManager::IsTweening(&b));
    TweenManager::Update(0.25f, 0.25f);
    EXPECT_EQ(a.value, frozen);
    EXPECT_FLOAT_EQ(b.value, 7.5f);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(TweenManager::Kill(&a), 0);

    EXPECT_EQ(TweenManager::Complete(&b, false), 1);  // to the end, silently
    EXPECT_EQ(b.value, 10.0f);
    EXPECT_EQ(bDone, 0);

    b.To(0.0f, 1.0f).OnComplete([&] { ++bDone; });
    // This tween has never been updated, yet killing it with completion still writes the end value
    // and runs the callback.
    EXPECT_EQ(TweenManager::Kill(&b, true), 1);  // kill that completes first
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_EQ(bDone, 1);

    a.To(3.0f, 1.0f).OnComplete([&] { ++aDone; });
    EXPECT_EQ(TweenManager::Complete(&a), 1);
    EXPECT_EQ(a.value, 3.0f);
    EXPECT_EQ(aDone, 1);
    // No update has run since the last tween ended, so ended tweens must drop out of the count
    // straight away.
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, HandleKillCompletePause) {
    Box box;
    int done = 0;
    Tween t = box.To(8.0f, 1.0f).OnComplete([&] { ++done; });
    TweenManager::Update(0.25f, 0.25f);
    t.Pause();
    TweenManager::Update(0.25f, 0.25f);
    // Only the first quarter second counted: 8 * 0.25 = 2. The update during the pause added no
    // time.
    EXPECT_FLOAT_EQ(box.value, 2.0f);
    // A paused tween is still active, just not playing, so code that waits for a tween to end must
    // ask IsActive.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    TweenManager::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    t.Complete(false);
    EXPECT_EQ(box.value, 8.0f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // an ended tween ignores further calls
    EXPECT_EQ(done, 0);
    Tween empty;
    // A default-made handle refers to no tween; setters on it must still return something that can
    // be chained, and do nothing.
    empty.SetEase(Ease::OutSine).Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    Box restart, yoyo, forever;
    restart.To(1.0f, 1.0f).SetLoops(3);
    yoyo.To(1.0f, 1.0f).SetLoops(2, engine::LoopType::Yoyo);
    forever.To(1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    TweenManager::Update(1.25f, 1.25f);
    // At 1.25 s all three are a quarter into their second loop. Restart begins again from 0 and
    // shows 0.25, while yoyo runs back from 1 and shows 0.75.
    EXPECT_FLOAT_EQ(restart.value, 0.25f);
    EXPECT_FLOAT_EQ(yoyo.value, 0.75f);
    EXPECT_FLOAT_EQ(forever.value, 0.75f);
    TweenManager::Update(10.0f, 10.0f);
    EXPECT_EQ(restart.value, 1.0f);
    EXPECT_EQ(yoyo.value, 0.0f);  // an even number of yoyo loops ends back at the start
    EXPECT_FALSE(TweenManager::IsTweening(&yoyo));
    EXPECT_TRUE(TweenManager::IsTweening(&forever));
    TweenManager::Update(0.5f, 0.5f);  // 11.75 s: the twelfth loop runs backwards
    EXPECT_FLOAT_EQ(forever.value, 0.25f);
    EXPECT_EQ(TweenManager::Complete(&forever), 1);  // finishes the loop it is in
    // The twelfth loop runs from 1 to 0, so completing it lands on 0. An endless tween has no
    // final end to jump to.
    EXPECT_EQ(forever.value, 0.0f);
}

TEST_F(TweenTest, SequenceTimeline) {
    Box a, b, c;
    std::vector<std::string> log;
    auto seq = TweenManager::NewSequence();
    seq.Append(a.To(1.0f, 1.0f).OnComplete([&] { log.push_back("a done"); }))
        .Join(b.To(1.0f, 0.5f).OnComplete([&] { log.push_back("b done"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("gap over"); })
        .Append(c.To(2.0f, 1.0f))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); });
    seq.OnComplete([&] { log.push_back("sequence done"); });
    // Tween a fills 0 to 1 with b joined at its start, the gap runs to 1.5 and c to 2.5. Joined
    // parts and inserted callbacks that fit inside add no length.
    EXPECT_FLOAT_EQ(seq.TimelineLength(), 2.5f);

    TweenManager::Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
    TweenManager::Update(1.0f, 1.0f);  // 1.25 s
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(c.sets, 0);  // still in the gap
    // Callbacks follow the time they fall due, not the order of appending: b ends at 0.5 and a at
    // 1.0, though both were passed in one update.
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "b done", "a done"}));
    TweenManager::Update(0.75f, 0.75f);  // 2.0 s
    // At 2.0 s the sequence is 0.5 s into c, which gives 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(c.value, 1.0f);
    EXPECT_TRUE(TweenManager::IsTweening(&c));  // a part's target counts for its sequence
    TweenManager::Update(1.0f, 1.0f);
    EXPECT_EQ(c.value, 2.0f);
    EXPECT_EQ(log.back(), "sequence done");
    EXPECT_EQ(log.size(), 5u);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, OneLongFrameRunsASequenceInOrder) {
    Box a, b;
    std::vector<std::string> log;
    auto seq = TweenManager::NewSequence();
    seq.AppendCallback([&] { log.push_back("start"); })
        .Append(a.To(1.0f, 1.0f).OnComplete([&] { log.push_back("a"); }))
        .AppendCallback([&] { log.push_back("middle"); })
        .Append(b.To(1.0f, 1.0f).OnComplete([&] { log.push_back("b"); }))
        .OnComplete([&] { log.push_back("end"); });
    seq.SetUnscaled();
    // Scaled time is zero, so all progress comes from the unscaled clock. The parts were never set
    // to unscaled themselves; they run on the clock of their sequence.
    TweenManager::Update(0.0f, 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a", "middle", "b", "end"}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
}

TEST_F(TweenTest, SequenceKilledByAPartsTargetOrCompletedSilently) {
    Box a, b;
    int calls = 0;
    auto seq = TweenManager::NewSequence();
    seq.Append(a.To(1.0f, 1.0f)).AppendCallback([&] { ++calls; }).Append(b.To(1.0f, 1.0f));
    TweenManager::Update(0.5f, 0.5f);
    // The result is 1 because the sequence counts as a single tween, however many parts it has.
    EXPECT_EQ(TweenManager::Kill(&b), 1);  // b has not started, but its sequence goes
    TweenManager::Update(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(calls, 0);

    auto again = TweenManager::NewSequence();
    again.Append(a.To(0.0f, 1.0f)).AppendCallback([&] { ++calls; }).Append(b.To(3.0f, 1.0f));
    // Silent completion still writes the end value of each part, but skips the callbacks placed on
    // the timeline as well as completion callbacks.
    again.Complete(false);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 3.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TweensInASequenceAreNotRunTwice) {
    Box a;
    Tween part = a.To(1.0f, 1.0f);
    auto seq = TweenManager::NewSequence();
    seq.AppendInterval(1.0f).Append(part);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(a.sets, 0);  // the part waits for its place on the timeline
    part.Kill();           // parts are controlled through their sequence
    TweenManager::Update(1.0f, 1.0f);
    // The timeline is at 1.5 s and the part starts at 1, so it is half done. That also shows the
    // kill through its own handle had no effect.
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    auto other = TweenManager::NewSequence();
    other.Append(part);  // already in a sequence: refused
    TweenManager::Update(1.0f, 1.0f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);  // the empty second sequence ended at once
}

TEST_F(TweenTest, DeadTargetEndsTheTweenSilently) {
    auto owner = std::make_shared<Box>();
    Box* raw = owner.get();
    int done = 0, writes = 0;
    // The lambdas take the raw pointer on purpose: capturing the shared_ptr would keep the object
    // alive and it could never die mid-tween.
    TweenManager::To([raw] { return raw->value; },
                     [raw, &writes](float v) {
                         raw->value = v;
                         ++writes;
                     },
                     1.0f, 1.0f)
        .SetTarget(raw)
        .SetLifetime(owner)
        .OnComplete([&] { ++done; });
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(writes, 1);
    owner.reset();  // the object is destroyed mid-tween
    EXPECT_FALSE(TweenManager::IsTweening(raw));
    TweenManager::Update(0.25f, 0.25f);
    // The pointer dangles now and is used only as a key. Neither call may write an end value
    // through it, even when asked to complete.
    EXPECT_EQ(TweenManager::Complete(raw), 0);
    EXPECT_EQ(TweenManager::Kill(raw, true), 0);
    TweenManager::Update(5.0f, 5.0f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DeadPartEndsItsSequence) {
    auto owner = std::make_shared<Box>();
    Box* raw = owner.get();
    Box other;
    int calls = 0;
    auto seq = TweenManager::NewSequence();
    // The live part runs from 0 to 1 s, then the callback, then the part tied to owner. The owner
    // dies at 0.5 s, before its part has started.
    seq.Append(other.To(1.0f, 1.0f))
        .AppendCallback([&] { ++calls; })
        .Append(TweenManager::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 1.0f, 1.0f)
                    .SetLifetime(owner));
    seq.OnComplete([&] { ++calls; });
    TweenManager::Update(0.5f, 0.5f);
    owner.reset();
    TweenManager::Update(5.0f, 5.0f);
    // The whole sequence stops at once, so even the part whose object is still alive stays where
    // it was.
    EXPECT_FLOAT_EQ(other.value, 0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    Box a, b, c, d;
    std::vector<Tween> made;
    // Tweens update in the order they were made, so the callbacks of a run before b and d get
    // their turn. They add, kill and finish tweens while the manager is in the middle of its
    // update.
    a.To(1.0f, 0.5f)
        .OnUpdate([&] { TweenManager::Kill(&b); })
        .OnComplete([&] {
            made.push_back(c.To(4.0f, 1.0f));  // starts with the next update
            TweenManager::Complete(&d);        // finishes another tween from inside a callback
            TweenManager::Kill(&a);            // and kills its own, already ended, target
        });
    b.To(10.0f, 1.0f);
    d.To(10.0f, 1.0f);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.sets, 0);  // killed before its turn came
    EXPECT_EQ(c.sets, 0);
    // The full end value shows that d was completed from the callback; half a second of its own
    // time would give only 5.
    EXPECT_EQ(d.value, 10.0f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0].IsActive());
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(c.value, 2.0f);

    // A tween that kills everything from its own callback, itself included.
    Box e;
    e.To(1.0f, 1.0f).OnUpdate([] { TweenManager::KillAll(); });
    TweenManager::Update(0.1f, 0.1f);
    TweenManager::Update(0.1f, 0.1f);
    // The tween on c was still halfway when KillAll ran, so a count of zero covers it too.
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_FLOAT_EQ(e.value, 0.1f);
}
