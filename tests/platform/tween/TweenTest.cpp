/*
 * Drives the tween library frame by frame through the engine fixture and checks values, callbacks,
 * records and capacities. A tween reads its start value through a getter when its delay is over,
 * writes through a setter on each step, and is then completed, killed or dropped with its target.
 * Steps are mostly 0.25 s or 0.5 s, so the expected floats are exact. The tween library and the
 * time scale are global, so the fixture resets them after each test. Getters, setters and
 * callbacks refer to locals of the test, which must outlive the last step.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"
#include "support/EngineFixture.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

class TweenTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // Tweens go first, while the engine and the objects they may target still exist. The time
        // scale is global too, and one test leaves it at zero.
        Tweens::Release();
        Time::timeScale = 1.0f;
        EngineFixture::TearDown();
    }

    // The getter and setter capture the fixture, so every tween made here drives the same value.
    // Settings can be chained onto the returned handle until the tween starts.
    TweenHandle FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0.0f;
};

TEST_F(TweenTest, LinearFloatTweenStepsWithScaledDeltaAndEndsOnce) {
    int completed = 0, killed = 0;
    // Linear is set explicitly here and in most tests, since the default ease would bend the
    // expected values.
    TweenHandle h = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
    h.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_TRUE(h.IsPlaying());
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float e : expected) {
        Step(1, 0.25f);
        EXPECT_FLOAT_EQ(value, e);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.IsActive());
    // Further frames after the end must neither fire the callbacks again nor find the tween.
    Step(3, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEveryEaseKeepsItsEnds) {
    FloatTween(1.0f, 1.0f);
    Step(1, 0.5f);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear tween would show 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);

    // Walks the enumeration by number, so an ease placed between the two named ends is covered
    // without a change here.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(ease, 1.0f), 1.0f) << e;
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked from the curves: out-cubic at one half is 1 - 0.5^3 = 0.875, and the in-out eases
    // pass through the middle.
    const Case cases[] = {{Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::InOutSine, 0.5f, 0.5f},
                          {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuint, 0.5f, 0.5f},
                          {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const auto& c : cases) EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    EXPECT_GT(EaseFunctions::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TweenTest, DelayHoldsTheStartAndItsRemainderCounts) {
    value = 3.0f;
    int started = 0;
    TweenHandle h = FloatTween(13.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
    Step(1, 0.3f);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(value, 3.0f);
    value = 5.0f;  // the start value is read when the delay is over
    Step(1, 0.3f);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(value, 5.8f, 1e-4f);  // 0.1 s of 1 s from 5 to 13
    // Elapsed time leaves out the delay: of 0.6 s stepped, 0.5 s were waiting.
    EXPECT_NEAR(h.Elapsed(), 0.1f, 1e-5f);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values;  // after each 0.5 s step of a 1 s linear tween 0 -> 10
    };
    const Case cases[] = {
        {LoopType::Restart, 2, {5, 0 /*second loop restarts... ends at*/, 5, 10}},
        {LoopType::Yoyo, 2, {5, 10, 5, 0}},
        {LoopType::Incremental, 2, {5, 10, 15, 20}},
    };
    for (const auto& c : cases) {
        // Each case starts from zero, because the tween takes its start value from here on its
        // first step.
        value = 0.0f;
        int steps = 0;
        TweenHandle h = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        h.OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Step(1, 0.5f);
            seen.push_back(value);
        }
        // After 1.0 s a restarting tween already stands at the beginning of its second loop, so it
        // shows 0 and not 10. Only the last loop stays at its end. The other kinds reach the same
        // number from both sides of the boundary: yoyo turns round at 10, and incremental goes on
        // from 10 to 20.
        if (c.type == LoopType::Restart) {
            // At the loop boundary the new loop starts from the start value.
            EXPECT_FLOAT_EQ(seen[0], 5.0f);
            EXPECT_FLOAT_EQ(seen[1], 0.0f);
            EXPECT_FLOAT_EQ(seen[2], 5.0f);
            EXPECT_FLOAT_EQ(seen[3], 10.0f);
        } else {
            EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        }
        // The last loop counts as a completed step too, alongside the completion of the whole
        // tween.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndKillLeavesTheValue) {
    int completed = 0, killed = 0;
    // A loop count of -1 never runs out, so completion can't fire and only the kill callback is
    // expected.
    TweenHandle h = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    h.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Step(11, 0.25f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_FLOAT_EQ(value, 7.5f);  // 2.75 s: three quarters into the third loop
    h.Kill();
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 0);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    TweenHandle h = FloatTween(10.0f, 2.0f).OnComplete([&] { ++completed; });
    Step(1, 0.5f);
    // Passing true writes the end value and fires completion before the tween dies; a plain kill
    // leaves the value where it was.
    h.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // a dead handle ignores calls
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartedTweensAreRecordedWithTheirFinalSettings) {
    GameObject* go = GameObject::Create("chest");
    Transform* t = &go->GetTransform();
    // The settings come after the tween is created. The record is made when the tween starts, not
    // when it is created, which is why it can hold them all.
    TransformTweens::Scale(t, 1.0f, 0.75f).SetEase(Ease::OutBounce).SetDelay(0.25f).SetUpdate(true);
    Step(1, 0.1f);
    EXPECT_TRUE(Tweens::Started().empty());  // still waiting out its delay
    // Brings the time to 0.3 s, past the delay of 0.25 s.
    Step(2, 0.1f);
    ASSERT_EQ(Tweens::Started().size(), 1u);
    const TweenRecord& r = Tweens::Started()[0];
    EXPECT_EQ(r.Kind, "Scale");
    EXPECT_FLOAT_EQ(r.Duration, 0.75f);
    EXPECT_FLOAT_EQ(r.Delay, 0.25f);
    EXPECT_EQ(r.EaseType, Ease::OutBounce);
    EXPECT_TRUE(r.IndependentUpdate);
    EXPECT_EQ(r.Target, t);
}

TEST_F(TweenTest, IndependentTweensIgnoreTheTimeScale) {
    float other = 0.0f;
    FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The frame still lasts 0.5 s, but its scaled delta is zero. Only the tween set to independent
    // updating moves.
    Time::timeScale = 0.0f;
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 0.5f);
}

// Reads the tweened values in the frame's Update, between the normal loop and the late one.
class UpdateReader : public Component {
public:
    // Must be set before the first frame, because Update copies through it without a check.
    const std::vector<float>* values = nullptr;
    std::vector<float> seen;
    // Takes a copy, so what the late loop writes later in the same frame doesn't show up in it.
    void Update() override { seen = *values; }
};

TEST_F(TweenTest, EachUpdateTypeStepsItsTweensInItsOwnLoop) {
    struct Case {
        UpdateType type;
        const char* name;
        // Only the normal loop has run by the time of Update, so a late tween still shows 0 here
        // although it ends the same frame at 0.01.
        float seenInFirstUpdate;
        float afterFirstFrame;   // 0.01 s: less than one fixed step
        float afterSecondFrame;  // 0.01 s more: one whole fixed step of 0.02 s
        float afterManualUpdate; // 0.25 s handed to the manual loop
    };
    const Case cases[] = {
        {UpdateType::Normal, "normal", 0.01f, 0.01f, 0.02f, 0.02f},
        {UpdateType::Late, "late", 0.0f, 0.01f, 0.02f, 0.02f},
        {UpdateType::Fixed, "fixed", 0.0f, 0.0f, 0.02f, 0.02f},
        {UpdateType::Manual, "manual", 0.0f, 0.0f, 0.0f, 0.25f},
    };
    // Sized once and never grown: the tweens refer to this vector and the reader points at it.
    std::vector<float> values(std::size(cases), 0.0f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Tweens::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetUpdate(cases[i].type);
    }
    auto* reader = GameObject::Create("reader")->AddComponent<UpdateReader>();
    reader->values = &values;

    Step(1, 0.01f);
    // Copied now, because the second frame overwrites what the reader saw.
    const std::vector<float> seen = reader->seen;
    const std::vector<float> first = values;
    Step(1, 0.01f);
    const std::vector<float> second = values;
    // Reaches only the manual tween. The others must keep the values they had after the second
    // frame.
    Tweens::ManualUpdate(0.25f, 0.25f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_NEAR(seen[i], c.seenInFirstUpdate, 1e-6f) << c.name;
        EXPECT_NEAR(first[i], c.afterFirstFrame, 1e-6f) << c.name;
        EXPECT_NEAR(second[i], c.afterSecondFrame, 1e-6f) << c.name;
        EXPECT_NEAR(values[i], c.afterManualUpdate, 1e-6f) << c.name;
    }
    // Each starts in the first step of its own loop, and is recorded with it.
    ASSERT_EQ(Tweens::Started().size(), std::size(cases));
    // Relies on the order of the cases, which is the order of starting: normal, then late in the
    // first frame, fixed in the second, and manual last.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Tweens::Started()[i].Update, cases[i].type) << cases[i].name;
}

TEST_F(TweenTest, TargetsKillCompleteAndTweensOfADestroyedObjectAreDroppedSilently) {
    GameObject* go = GameObject::Create("mover");
    Transform* t = &go->GetTransform();
    int callbacks = 0;
    // Both callbacks raise the same counter, so zero at the end shows that neither completion nor
    // kill was reported.
    TransformTweens::MoveX(t, 4.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    TransformTweens::MoveZ(t, 8.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::TweensOf(t).size(), 2u);
    Step(1, 0.25f);
    // Destruction takes effect at the end of a frame, so the tweens still have a live target
    // during the next step. The step after that has to drop them without touching the dead
    // transform.
    Object::Destroy(go);
    Step(1, 0.25f);  // destroyed at the end of this frame
    Step(1, 0.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(callbacks, 0);

    GameObject* second = GameObject::Create("second");
    Transform* s = &second->GetTransform();
    TransformTweens::MoveX(s, 4.0f, 1.0f);
    TransformTweens::Scale(s, 2.0f, 1.0f);
    // Works before any frame has run: both tweens jump to their ends, and the result is the number
    // of tweens completed.
    EXPECT_EQ(Tweens::Complete(s), 2);
    EXPECT_FLOAT_EQ(s->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(s->LocalScale().y, 2.0f);
    EXPECT_FALSE(Tweens::IsTweening(s));
}

TEST_F(TweenTest, AxisTweensOnOneTransformWriteOnlyTheirAxis) {
    GameObject* go = GameObject::Create("mover");
    Transform* t = &go->GetTransform();
    t->SetPosition({1, 2, 3});
    TransformTweens::MoveX(t, 5.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::MoveY(t, 10.0f, 0.5f).SetEase(Ease::Linear);
    // Relative, so the end is 3 + 280 = 283, and halfway is 3 + 140 = 143.
    TransformTweens::LocalMoveZ(t, 280.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    // Three tweens write to one position in the same frame. If one of them wrote back a whole
    // vector remembered from its start, it would undo the other two axes.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(t->Position().x, 3.0f);
    EXPECT_FLOAT_EQ(t->Position().y, 10.0f);
    EXPECT_FLOAT_EQ(t->Position().z, 143.0f);
    Step(1, 0.5f);
    EXPECT_EQ(t->Position(), Vector3(5, 10, 283));
}

TEST_F(TweenTest, RotationModes) {
    GameObject* go = GameObject::Create("spinner");
    Transform* t = &go->GetTransform();
    // Going from 0 to 270 degrees takes the shorter way, -90, and half of that is -45, which reads
    // as 315.
    TransformTweens::Rotate(t, {0, 270, 0}, 1.0f, RotateMode::Fast).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_NEAR(t->EulerAngles().y, 315.0f, 1e-3f);  // the short way: -45 degrees
    // Killing leaves the rotation where it stopped, so the angles are set back by hand before the
    // next mode.
    Tweens::KillAll();
    t->SetEulerAngles({0, 0, 0});
    // This mode keeps the full turn and is at 180 halfway. By the shorter way, 0 to 360 would be
    // no movement at all.
    TransformTweens::LocalRotate(t, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_NEAR(t->LocalEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TweenTest, SequencePlacesAppendedJoinedIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    // The value is captured by reference, so the locals must live until the sequence has ended.
    auto make = [](float& v, float end, float d) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, d).SetEase(Ease::Linear);
    };
    TweenHandle seq = Tweens::MakeSequence();
    // The timeline is a from 0 to 1 s, b joined at 0 and ending at 0.5 s, a gap until 1.5 s, the
    // callback at that point, and c from 1.5 to 2.5 s. A joined tween starts together with the
    // last appended one and adds length only if it ends later.
    seq.Append(make(a, 1, 1.0f))
        .Join(make(b, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(make(c, 1, 1.0f).OnComplete([&] { log.push_back("c done"); }))
        .OnComplete([&] { log.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Step(1, 0.5f);
    // Also shows that a sequence runs linearly unless told otherwise. With the default ease of a
    // single tween, 0.5 s of 2.5 s would have been stretched to 0.9 s.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Step(2, 0.5f);  // 1.5 s: the interval is over, the callback has fired
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"callback"});
    EXPECT_FLOAT_EQ(c, 0.0f);
    Step(2, 0.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // Within the last frame a step reports its completion before the sequence does.
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "c done", "sequence done"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    const auto& started = Tweens::Started();  // the sequence first, then its steps as the timeline reaches them
    // The sequence and its three tweens are recorded; the interval and the callback leave no
    // record.
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0].Kind, "Sequence");
    EXPECT_FALSE(started[0].InSequence);
    EXPECT_TRUE(started[3].InSequence);
    EXPECT_FLOAT_EQ(started[2].Duration, 0.5f);
    EXPECT_EQ(started[3].EaseType, Ease::Linear);
}

TEST_F(TweenTest, ACallbackAtTheSequencesEndFiresWhenItsLengthIsNoExactFloat) {
    // 0.1 + 0.01 s: the timeline's end in double lies a hair past its single-precision duration.
    for (const Ease ease : {Ease::Linear, Ease::OutQuad}) {
        int fired = 0;
        TweenHandle seq = Tweens::MakeSequence();
        seq.AppendInterval(0.1f);
        seq.AppendInterval(0.01f);
        // Sits exactly at the end of the timeline, where a position limited to the rounded
        // duration could fall just short of it and skip the callback.
        seq.AppendCallback([&fired] { ++fired; });
        seq.SetEase(ease);
        // 20 frames at 60 per second are about 0.33 s, well past the 0.11 s length, so a callback
        // fired repeatedly would be noticed as well.
        Step(20, 1.0f / 60.0f);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(fired, 1) << static_cast<int>(ease);
    }
}

TEST_F(TweenTest, LoopingSequenceRewindsItsSteps) {
    TweenHandle seq = Tweens::MakeSequence();
    // Each new loop must put the nested tween back to its start: at 1.25 s the value is a quarter
    // of 4 again. The final step overshoots the end at 2 s and stops at 4.
    seq.Append(FloatTween(4.0f, 1.0f).SetEase(Ease::Linear)).SetLoops(2);
    Step(1, 0.75f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(1, 0.5f);  // 1.25 s: second loop
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, InitRecordsItsSettingsAndCapacitiesGrowWhenExceeded) {
    // No room is reserved for sequences, so the first one already forces the capacity to grow.
    Tweens::Init({false, true, LogBehaviour::ErrorsOnly}, 200, 0);
    EXPECT_TRUE(Tweens::IsInitialized());
    EXPECT_TRUE(Tweens::Settings().UseSafeMode);
    EXPECT_EQ(Tweens::TweenersCapacity(), 200);
    EXPECT_EQ(Tweens::SequencesCapacity(), 0);
    Tweens::MakeSequence();
    EXPECT_EQ(Tweens::SequencesCapacity(), 1);
    EXPECT_EQ(Tweens::CapacityGrowths(), 1);
    EXPECT_EQ(LogSink::Count(LogLevel::Warning), 0u);  // errors-only logging stays quiet

    // Starts over with default settings, under which the same kind of growth is logged as a
    // warning.
    Tweens::Release();
    Tweens::Init({}, 1, 1);
    FloatTween(1, 1);
    FloatTween(2, 1);
    EXPECT_EQ(Tweens::TweenersCapacity(), 2);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "capacity increased from 1 to 2"));
}

// Many tweens killed one by one between frames: each kill leaves the rest playing, a dead tween is
// never found again, and the dead ones waiting for their purge take no room from new tweens.
TEST_F(TweenTest, TweensKilledOneByOneStayDeadAndFreeTheirRoom) {
    // Exactly as many places as followers, so the ninth tween fits only if a dead one no longer
    // counts.
    Tweens::Init({}, 8, 0);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i) {
        objects.push_back(GameObject::Create("follower"));
        TransformTweens::MoveX(&objects.back()->GetTransform(), 1.0f, 1.0f);
    }
    // Returns the number of tweens killed, so killing the same target again gives 0 even though no
    // frame has purged the dead tween yet.
    EXPECT_EQ(Tweens::Kill(&objects[0]->GetTransform()), 1);
    EXPECT_EQ(Tweens::Kill(&objects[0]->GetTransform()), 0);
    EXPECT_FALSE(Tweens::IsTweening(&objects[0]->GetTransform()));
    EXPECT_EQ(Tweens::ActiveCount(), 7u);
    FloatTween(1.0f, 1.0f);  // takes the dead tween's room
    EXPECT_EQ(Tweens::CapacityGrowths(), 0);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(Tweens::Kill(&objects[i]->GetTransform()), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // Killed before their first step, these tweens never wrote a position.
    for (int i = 1; i < 8; ++i) EXPECT_FLOAT_EQ(objects[i]->GetTransform().Position().x, 0.0f);
}

// A purged tween's entry is kept for a later tween: the dead tween and what its callbacks hold go at
// the purge, its id is never found again, and the tweens made on kept entries run as any other,
// beside one made once the kept entries are used up.
TEST_F(TweenTest, TweensMadeOnPurgedEntriesRunAndTheDeadOnesGoAtThePurge) {
    Tweens::Init({}, 4, 0);
    auto held = std::make_shared<int>(0);
    std::vector<int> firstIds;
    for (int i = 0; i < 3; ++i) {
        TweenHandle h = FloatTween(1.0f, 0.5f);
        h.OnComplete([held] { ++*held; });
        firstIds.push_back(h.Id());
    }
    // One reference is the test's own, and each of the three callbacks holds another.
    EXPECT_EQ(held.use_count(), 4);
    // The tweens finish in the second of these frames, at 0.5 s.
    Step(3, 0.25f);
    EXPECT_EQ(*held, 3);
    EXPECT_EQ(held.use_count(), 1) << "the finished tweens and their callbacks are gone";
    for (int id : firstIds) EXPECT_EQ(Tweens::Find(id), nullptr);

    std::vector<float> values(5, 0.0f);
    std::vector<TweenHandle> next;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Points into a vector of fixed size, so the address stays valid for the tween's whole
        // life.
        float* v = &values[i];
        next.push_back(Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i + 1), 0.5f).SetEase(Ease::Linear));
    }
    for (const TweenHandle& h : next) {
        ASSERT_NE(Tweens::Find(h.Id()), nullptr);
        // Ids are not reused along with the entries, so an old id can't lead to a newer tween.
        for (int id : firstIds) EXPECT_NE(h.Id(), id);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 5u);
    Step(1, 0.25f);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(values[i], 0.5f * static_cast<float>(i + 1));
    // Stopped halfway to 3, hence 1.5 after the remaining frames.
    next[2].Kill(false);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(values[2], 1.5f) << "a killed tween on a kept entry stops where it was";
    for (std::size_t i : {0u, 1u, 3u, 4u}) EXPECT_FLOAT_EQ(values[i], static_cast<float>(i + 1));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// A tweener the library is done with is kept for the next tween of its kind, which takes it instead of
// a new object and runs as a fresh one: none of the last run's settings, target or callbacks.
TEST_F(TweenTest, AFinishedTweenerIsTakenAgainByTheNextWithNothingOfItsLastRun) {
    // Guarantees at least one kept object. Earlier tests may have left more, so the checks below
    // compare with this count instead of a fixed number.
    Tweener<float>::Warm(1);
    const std::size_t kept = Tweener<float>::Kept();
    ASSERT_GE(kept, 1u);
    int firstDone = 0;
    int target = 0;
    // Uses a delay, loops, a target and a callback so that anything carried over would show in the
    // next run. It lasts 0.25 + 2 * 0.5 = 1.25 s, and the 2 s stepped below are enough to finish
    // it.
    FloatTween(4.0f, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo).SetTarget(&target).OnComplete([&] { ++firstDone; });
    EXPECT_EQ(Tweener<float>::Kept(), kept - 1) << "the tween took a kept object";
    Step(8, 0.25f);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(Tweener<float>::Kept(), kept) << "the finished tween's object is kept again";

    value = 0.0f;
    int secondDone = 0;
    TweenHandle second = FloatTween(2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++secondDone; });
    EXPECT_EQ(Tweener<float>::Kept(), kept - 1);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.0f) << "no delay and one loop: halfway after a quarter second";
    const TweenRecord& started = Tweens::Started().back();
    EXPECT_EQ(started.Id, second.Id());
    EXPECT_EQ(started.Kind, "Float");
    EXPECT_FLOAT_EQ(started.Delay, 0.0f);
    EXPECT_EQ(started.Loops, 1);
    EXPECT_EQ(started.Target, nullptr);
    // The old target must no longer lead to the reused object, or this would kill the second
    // tween.
    EXPECT_EQ(Tweens::Kill(&target), 0);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 1) << "the last run's callback is not the new run's";
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsTween) {
    float other = 0.0f;
    // The exception must not leave the step: it is logged, this tween is dropped, and the one
    // after it still gets its share of the same frame.
    FloatTween(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    TweenHandle fine = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_TRUE(fine.IsPlaying());
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, TweensMadeByACallbackStartOnTheNextFrameAndSelfKillIsSafe) {
    float other = 0.0f;
    TweenHandle first = FloatTween(1.0f, 0.5f);
    TweenHandle made;
    // Runs in the middle of a step, so it both adds to the list of tweens and kills the one being
    // processed while the library is walking through them.
    first.OnComplete([&] {
        made = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
        first.Kill();  // killing the running tween from its own callback
    });
    Step(1, 0.5f);
    EXPECT_TRUE(made.IsPlaying());
    // The new tween already counts as playing but gets none of the frame it was made in.
    EXPECT_FLOAT_EQ(other, 0.0f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, ServiceSurvivesAnEngineReset) {
    Tweens::Init({});
    // The library stays initialised while the engine no longer calls it, so the next tween made
    // has to hook it up again or it would never move.
    Engine::Reset();  // the engine forgets its services
    TweenHandle h = FloatTween(2.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(h.IsPlaying());
}

// A reset's world takes its tweens along, untold, a pending one on an object that is gone included:
// the next world's first tween, which steps the library again, plays alone.
TEST_F(TweenTest, AnEngineResetEndsTheLastWorldsTweensUntold) {
    GameObject* go = GameObject::Create("panel");
    int callbacks = 0;
    // Kill and completion callbacks are both counted, since ending by a reset may report neither.
    TransformTweens::Scale(&go->GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    FloatTween(5.0f, 1.0f).OnKill([&] { ++callbacks; });
    Step(1, 0.25f);
    ASSERT_EQ(Tweens::ActiveCount(), 2u);
    Engine::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(callbacks, 0);
    // Remembered so that the check after the next step can show that the old float tween has
    // stopped writing.
    const float before = value;
    float other = 0.0f;
    // Making a tween gets the library stepped again. Any tween left over from before the reset
    // would move in the same frame.
    Tweens::To([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_FLOAT_EQ(value, before) << "the last world's tween plays no more";
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
