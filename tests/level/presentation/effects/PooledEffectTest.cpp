/*
 * Plays pooled visual effects through the scene pool and checks when their children start, how a
 * stop ends them and when the copy is free again. A handler template with child effects is built
 * and registered, a play call takes a copy from the pool, and simulated time moves it on.
 * Finishing and freeing are separate steps: the effect finishes when its last active child has
 * ended, and the copy returns to the pool shortly after. Since copies are reused, a run number
 * tells one caller's run from the next. Sounds and errors are checked through the audio journal
 * and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/CvAnimationEffect.h"
#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/CvPositionAnimation.h"
#include "level/presentation/effects/GFXHide.h"
#include "level/presentation/effects/GFXLineRenderer.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/GFXUtil.h"
#include "level/presentation/effects/GfxRunHandle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/audio/AudioManager.h"
#include "platform/log/LogSink.h"
#include "platform/particles/ParticleSystem.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::Audio::AudioCall;
using Platform::Audio::AudioManager;
using Platform::GameObject;
using Platform::Vector3;

namespace {

TEST(AnimationTimeNotationTest, SecondsAndFramesAtThirtyPerSecond) {
    struct Case {
        float in;
        float seconds;
    } cases[] = {{0.0f, 0.0f},  {0.15f, 0.5f}, {1.15f, 1.5f}, {0.30f, 1.0f},  {0.45f, 1.5f},
                 {2.0f, 2.0f},  {-0.15f, -0.5f}, {3.03f, 3.1f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(GFXUtil::ConvertAnimationToRegularTime(c.in), c.seconds, 1e-5f) << "value " << c.in;
        // Two helpers differ only in the case of their names, and callers of either must get the
        // same time.
        EXPECT_EQ(GfxUtil::ConvertAnimationToRegularTime(c.in), GFXUtil::ConvertAnimationToRegularTime(c.in));
    }
    // Not-a-number becomes 0, so a broken delay means no delay, while infinity is passed through
    // unchanged.
    EXPECT_EQ(GFXUtil::ConvertAnimationToRegularTime(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_TRUE(std::isinf(GFXUtil::ConvertAnimationToRegularTime(std::numeric_limits<float>::infinity())));
    // A huge value converts at once instead of counting its seconds one by one.
    EXPECT_EQ(GFXUtil::ConvertAnimationToRegularTime(1e30f), 1e30f);
}

// Adds sound groups and template builders to the shared presentation fixture.
class PooledEffectTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // The groups have to exist for a sound to be journalled as played; a request for an
        // unknown group is recorded as refused instead.
        AudioManager::CreateSoundGroup({"Start", {{"s", 0.2f, 1.0f}}, false, "SFX"});
        AudioManager::CreateSoundGroup({"End", {{"e", 0.2f, 1.0f}}, false, "SFX"});
        AudioManager::CreateSoundGroup({"Hum", {{"h", 1.0f, 1.0f}}, true, "SFX"});
    }

    // A template of `delays.size()` plain children with those start delays.
    Handler* Plain(int32_t id, std::initializer_list<float> delays) {
        // The id goes into the object's name as well, which keeps templates apart when one test
        // makes several.
        Handler* h = EffectTemplate(("fx" + std::to_string(id)).c_str(), id);
        int i = 0;
        for (float d : delays) Child<CvEffectObject>(h->GetGameObject(), "c" + std::to_string(i++))->StartDelay = d;
        return h;
    }
    // Reads the handler's baked child list, so it is meant for a copy taken from a pool. Indexes
    // follow the order in which the children were added to the template.
    static CvEffect* ChildOf(Handler* h, int i) { return h->ChildParticles[static_cast<std::size_t>(i)].Get(); }
    static bool On(Handler* h, int i) { return ChildOf(h, i)->GetGameObject()->ActiveSelf(); }
};

// The delay 1.15 is 1.5 s at normal speed and 0.75 s at double speed. Zero, negative and
// not-a-number speeds cannot divide a delay, so they count as speed 1.
TEST_F(PooledEffectTest, StartDelaysFollowTheNotationDividedBySpeed) {
    struct Case {
        float speed;
        float seconds;
    } cases[] = {{1.0f, 1.5f}, {2.0f, 0.75f}, {0.0f, 1.5f}, {-1.0f, 1.5f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.5f}};
    for (const Case& c : cases) {
        // The case's index gives each row its own id from 100 up, and with it its own pool.
        Handler* templ = Plain(static_cast<int32_t>(100 + (&c - cases)), {0.0f, 1.15f});
        EffectPool* pool = RegisterScenePool(templ, 1);
        (void)pool;
        Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(templ->UniqueId(), Vector3(), Vector3(1, 1, 1), c.speed);
        ASSERT_NE(gfx, nullptr);
        EXPECT_TRUE(On(gfx, 0)) << "speed " << c.speed;  // no delay: inside Play
        EXPECT_FALSE(On(gfx, 1));
        // The check brackets the due time: still off 0.02 s before it, on 0.01 s after it.
        Run(c.seconds - 0.02f);
        EXPECT_FALSE(On(gfx, 1)) << "speed " << c.speed;
        Run(0.03f);
        EXPECT_TRUE(On(gfx, 1)) << "speed " << c.speed;
        EXPECT_EQ(gfx->ActivatedEffects, 2);
        // Ends this copy and lets it go back before the next row starts, so no work is carried
        // over.
        gfx->Stop(true);
        Run(0.05f);
    }
}

// Two looping particle systems with lifetimes of 0.2 s and 0.4 s end one after the other once
// stopped, while a third child is still waiting for its 3 s delay.
TEST_F(PooledEffectTest, GracefulStopCancelsPendingChildrenAndFreesAfterTheLastEnds) {
    Handler* templ = EffectTemplate("burst", 7);
    templ->EndSound = "End";
    for (int i = 0; i < 2; ++i) {
        auto* ps = Child<Platform::ParticleSystem>(templ->GetGameObject(), "p" + std::to_string(i));
        // Looping systems do not run dry by themselves, so what ends them here is the stop.
        ps->Loop = true;
        ps->StartLifetime = 0.2f * static_cast<float>(i + 1);
        ps->GetGameObject()->AddComponent<CvEffectShuriken>();
    }
    Child<CvEffectObject>(templ->GetGameObject(), "late")->StartDelay = 3.0f;
    EffectPool* pool = RegisterScenePool(templ, 1);
    GameObject* unit = GameObject::Create("unit");
    Handler* gfx = GfxUtil::PlayPooledGfxAndReparent(7, unit, 1.0f);
    ASSERT_NE(gfx, nullptr);
    EXPECT_EQ(gfx->GetTransform()->Parent(), &unit->GetTransform());
    Run(0.5f);
    EXPECT_EQ(gfx->ActivatedEffects, 2);
    gfx->Stop(false);
    EXPECT_EQ(pool->FreeCount(), 0);
    Run(0.35f);  // the first system is out of particles (0.2 s), the second (0.4 s) is not
    EXPECT_EQ(gfx->DeactivatedEffects, 1);
    // The end sound belongs to the end of the whole effect, so it must stay silent while the
    // second system still has particles.
    EXPECT_TRUE(AudioManager::JournalOf(AudioCall::Kind::Play3DAtTransform).empty());
    // Steps in small frames and leaves on the one that finishes, at most 0.4 s later. A longer run
    // would miss the moment when the effect is finished but not yet free.
    for (int i = 0; i < 40 && !gfx->Finished(); ++i) Frame(0.01f);
    ASSERT_TRUE(gfx->Finished());
    EXPECT_EQ(gfx->DeactivatedEffects, 2);
    EXPECT_EQ(pool->FreeCount(), 0);
    ASSERT_EQ(AudioManager::JournalOf(AudioCall::Kind::Play3DAtTransform).size(), 1u);
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::Play3DAtTransform)[0].Name, "End");
    Run(0.02f);
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_FALSE(gfx->GetGameObject()->ActiveSelf());
    // Returning to the pool detaches the copy from the unit it was played on; otherwise it would
    // move, or be destroyed, with that unit.
    EXPECT_EQ(gfx->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(gfx->GetGameObject()->Tag(), "Bakeable");
    // Long enough to pass the moment the late child was due, 3 s after the play.
    Run(3.0f);
    EXPECT_FALSE(On(gfx, 2));  // the pending child never came
}

TEST_F(PooledEffectTest, ImmediateStopEndsActiveChildrenInsideTheCall) {
    Handler* templ = Plain(8, {0.0f, 0.0f});
    RegisterScenePool(templ, 1);
    GameObject* unit = GameObject::Create("unit");
    Handler* gfx = GfxUtil::PlayPooledGfxAndReparent(8, unit, 1.0f);
    // No frame runs between this call and the checks, so the children, the finish and the
    // detaching all have to be done when it returns.
    gfx->Stop(true);
    EXPECT_FALSE(On(gfx, 0));
    EXPECT_FALSE(On(gfx, 1));
    EXPECT_EQ(gfx->DeactivatedEffects, 2);
    EXPECT_TRUE(gfx->Finished());
    EXPECT_EQ(gfx->GetTransform()->Parent(), nullptr);
}

// A child whose qualities leave out the current one is not counted among the children to activate,
// so the effect does not wait for it to end.
TEST_F(PooledEffectTest, ChildrenOutsideTheQualityNeverPlayAndAnEmptyEffectWaitsForStop) {
    Handler* templ = Plain(9, {0.0f, 0.0f});
    Child<CvEffectObject>(templ->GetGameObject(), "high")->PossibleQualities = GraphicsQuality::High;
    EffectPool* pool = RegisterScenePool(templ, 1);
    Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(9, Vector3(), Vector3(1, 1, 1), 1.0f);
    EXPECT_EQ(gfx->TargetActivatedEffects, 2);
    EXPECT_FALSE(ChildOf(gfx, 2)->ShouldPlay);
    EXPECT_FALSE(On(gfx, 2));
    gfx->Stop(false);
    Run(0.05f);
    EXPECT_EQ(pool->FreeCount(), 1);

    // With its one child ruled out by quality, nothing can report an end. The effect must neither
    // finish at once nor get stuck: it stays out until stopped.
    Handler* none = EffectTemplate("onlyHigh", 10);
    Child<CvEffectObject>(none->GetGameObject(), "high")->PossibleQualities = GraphicsQuality::High;
    EffectPool* nonePool = RegisterScenePool(none, 1);
    Handler* idle = GfxUtil::PlayPooledGfxAtPosition(10, Vector3(), Vector3(1, 1, 1), 1.0f);
    Run(1.0f);
    EXPECT_EQ(nonePool->FreeCount(), 0);
    idle->Stop(false);
    Run(0.02f);
    EXPECT_EQ(nonePool->FreeCount(), 1);
}

// With a single copy in the pool, the second play is sure to reuse the first one's instance. That
// makes an old pointer or handle the risk: it still points at a live handler, now serving someone
// else.
TEST_F(PooledEffectTest, AStopMeantForAnEarlierRunLeavesTheNextCallersRunAlone) {
    Handler* templ = Plain(11, {0.0f, 2.0f});
    templ->EndSound = "End";
    RegisterScenePool(templ, 1);
    Handler* first = GfxUtil::PlayPooledGfxAtPosition(11, Vector3(), Vector3(1, 1, 1), 1.0f);
    // Remembers the handler together with its current run, so it can tell later that this run is
    // over.
    GfxRunHandle firstRun(first);
    first->Stop(false);
    first->Stop(false);  // a second stop of the same run does nothing
    // One end sound shows that the repeated stop was ignored. It is journalled before any frame
    // runs, because the active plain child ended within the call.
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::Play3DAtTransform).size(), 1u);
    Run(0.05f);
    Handler* second = GfxUtil::PlayPooledGfxAtPosition(11, Vector3(), Vector3(1, 1, 1), 1.0f);
    ASSERT_EQ(second, first);  // the same instance serves the next caller
    EXPECT_FALSE(firstRun.Playing());
    firstRun.Stop();
    // The same guard by hand: a stop that names an old run does nothing, whereas one without a run
    // number would stop the current one.
    first->Stop(false, firstRun.Run);
    EXPECT_FALSE(second->Stopped());
    EXPECT_TRUE(GfxRunHandle(second).Playing());
}

TEST_F(PooledEffectTest, StopAfterTheActivatedChildrenEndedStillFinishes) {
    Handler* templ = Plain(12, {0.0f, 2.0f});
    EffectPool* pool = RegisterScenePool(templ, 1);
    Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(12, Vector3(), Vector3(1, 1, 1), 1.0f);
    // Now one child was activated and one has ended, yet the effect goes on because the second is
    // due at 2 s.
    ChildOf(gfx, 0)->GetGameObject()->SetActive(false);  // the first child ended by itself
    Run(0.5f);
    // The finish normally follows from a child's report. Here the stop itself has to notice that
    // activated and ended children already balance.
    gfx->Stop(false);  // cancels the second, nobody is left to report
    Run(0.02f);
    EXPECT_EQ(pool->FreeCount(), 1);
}

TEST_F(PooledEffectTest, MissingPoolsAndPlainTemplatesForLinesPlayNothing) {
    EXPECT_EQ(GfxUtil::PlayPooledGfxAtPosition(404, Vector3(), Vector3(1, 1, 1), 1.0f), nullptr);
    EXPECT_EQ(GfxUtil::PlayDefaultPooledGfxAtPosition(404, Vector3(), Vector3(1, 1, 1), 1.0f), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("no scene effect pool for unique id 404"));
    Handler* plain = Plain(13, {0.0f});
    EffectPool* pool = RegisterScenePool(plain, 1);
    // A copy can be taken from this pool, but it has no line part, so it must be returned before
    // the call answers null, or the pool would lose it.
    EXPECT_EQ(GfxUtil::PlayPooledLineGfxAtPosition(13, Vector3(), Vector3(1, 0, 0), 1, 1, Vector3(1, 1, 1), 1), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("is not a line effect"));
    EXPECT_EQ(pool->FreeCount(), 1);  // handed back
}

// A level that lacks an effect asks for it at every swing: the error is told once per pool and id
// until the log is cleared, and every request still plays nothing.
TEST_F(PooledEffectTest, MissingPoolIsToldOncePerPoolAndIdUntilTheLogIsCleared) {
    // Counts error entries containing the text, since a plain contains check could not tell one
    // message from three.
    const auto told = [](std::string_view what) {
        std::size_t n = 0;
        for (const auto& e : Platform::LogSink::Entries()) {
            if (e.Level == Platform::LogLevel::Error && e.Message.find(what) != std::string::npos) ++n;
        }
        return n;
    };
    // Id 404 is asked for in both the scene and the default pool, so it gets two messages, one per
    // pool. Id 405 gets its own, as the memory is kept per id too.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GfxUtil::PlayPooledGfxAtPosition(404, Vector3(), Vector3(1, 1, 1), 1.0f), nullptr);
        EXPECT_EQ(GfxUtil::PlayDefaultPooledGfxAtPosition(404, Vector3(), Vector3(1, 1, 1), 1.0f), nullptr);
        EXPECT_EQ(GfxUtil::PlayPooledGfxAtPosition(405, Vector3(), Vector3(1, 1, 1), 1.0f), nullptr);
    }
    EXPECT_EQ(told("no scene effect pool for unique id 404"), 1u);
    EXPECT_EQ(told("no default effect pool for unique id 404"), 1u);
    EXPECT_EQ(told("no scene effect pool for unique id 405"), 1u);
    // Clearing also empties the entries, so the single message found below must be new.
    Platform::LogSink::Clear();
    GfxUtil::PlayPooledGfxAtPosition(404, Vector3(), Vector3(1, 1, 1), 1.0f);
    EXPECT_EQ(told("no scene effect pool for unique id 404"), 1u);
}

TEST_F(PooledEffectTest, PlacementCopiesOnceOrFollows) {
    Handler* templ = Plain(14, {0.0f});
    // Two copies, because both placements are alive at the same time.
    RegisterScenePool(templ, 2);
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition(Vector3(3, 0, 1));
    target->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    Handler* at = GfxUtil::PlayPooledGfxAt(14, target, Vector3(0.5f, 0.5f, 0.5f), 1.0f);
    Handler* follow = GfxUtil::PlayPooledGfxAndReparent(14, target, 1.0f);
    // Moving the target after both plays separates them: the placed copy stays at (3, 0, 1), the
    // attached one goes along to (9, 0, 9).
    target->GetTransform().SetPosition(Vector3(9, 0, 9));
    EXPECT_EQ(at->GetTransform()->Position(), Vector3(3, 0, 1));
    // The scale passed to the call wins over the target's own scale of 2, while the attached copy
    // keeps a local scale of 1 under its parent.
    EXPECT_EQ(at->GetTransform()->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(follow->GetTransform()->Position(), Vector3(9, 0, 9));
    EXPECT_EQ(follow->GetTransform()->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(PooledEffectTest, LoopSoundFollowsTheRunAndFadesAtStop) {
    Handler* templ = Plain(15, {0.0f, 5.0f});
    templ->StartSound = "Start";
    templ->LoopSound = "Hum";
    RegisterScenePool(templ, 1);
    Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(15, Vector3(), Vector3(1, 1, 1), 1.0f);
    ASSERT_TRUE(gfx->LoopVariation().IsPlaying());
    // A handle of its own, taken before the stop, because the sound fades on while the effect may
    // already be back in its pool.
    Platform::Audio::VariationHandle loop = gfx->LoopVariation();
    gfx->Stop(false);
    // The fade is bracketed: still audible after 0.2 s, gone after 0.35 s.
    Run(0.2f);
    EXPECT_TRUE(loop.IsPlaying());
    Run(0.15f);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::Play3DAtTransform)[0].Name, "Start");
}

// A child whose object moves through a staged timeline: the effect's bake bakes the copy's own timeline,
// and a graceful stop runs it to its last stage, whose end switches the object off and so ends the
// child; an immediate stop ends it within the call. A timeline gone before the stop is skipped.
TEST_F(PooledEffectTest, AStopRunsTheTimelinesBelowTheEffectToTheirEnd) {
    Handler* templ = EffectTemplate("staged", 18);
    auto* child = Child<CvAnimationEffect>(templ->GetGameObject(), "body");
    auto* info = child->GetGameObject()->AddComponent<CvEffectInfo>();
    // A rise of 0.4 s, a hover that repeats, a 0.5 s sink.
    info->Stages = {{0.4f, 0.0f, false, 0.0f}, {1.0f, 0.0f, true, 0.0f}, {0.5f, 0.0f, false, 0.0f}};
    auto* rise = child->GetGameObject()->AddComponent<CvPositionAnimation>();
    rise->Local = true;
    // The scales act as heights to reach from where the last stage ended: up to 1.5, a hover that
    // stays at 1.5, then down to 0.5.
    for (float y : {1.5f, 1.5f, 0.5f}) {
        CvPositionStage stage;
        CvPositionCurve curve;
        curve.AnimationCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
        curve.Y = true;
        curve.ValueScale = y;
        stage.CurveList.push_back(curve);
        rise->Stages.push_back(stage);
    }
    EffectPool* pool = RegisterScenePool(templ, 1);
    // The pool has one copy, so the second pass also shows that a timeline run to its end starts
    // afresh on the next play.
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "graceful");
        Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(18, Vector3(), Vector3(1, 1, 1), 1.0f);
        ASSERT_NE(gfx, nullptr);
        ASSERT_EQ(gfx->Timelines().size(), 1u);
        CvEffectInfo* timeline = gfx->Timelines()[0].Get();
        ASSERT_NE(timeline, nullptr);
        EXPECT_NE(timeline, info) << "the copy's own timeline";
        EXPECT_TRUE(timeline->GetTransform()->IsChildOf(gfx->GetTransform()));
        auto* moving = timeline->GetGameObject()->GetComponent<CvPositionAnimation>();
        // The rise ends at 0.4 s, so 0.6 s lies in the hover, which repeats and would not end by
        // itself.
        Run(0.6f);
        EXPECT_EQ(moving->CurrentStage(), 1) << "hovering";
        EXPECT_NEAR(moving->GetTransform()->LocalPosition().y, 1.5f, 0.05f);
        gfx->Stop(immediate);
        if (immediate) {
            EXPECT_TRUE(gfx->Finished());
            EXPECT_TRUE(moving->StageBlocked());
        } else {
            // Half of the 0.5 s sink: the height is about half way from 1.5 to 0.5, well below the
            // limit of 1.4.
            Run(0.25f);
            EXPECT_EQ(moving->CurrentStage(), 2) << "sinking";
            EXPECT_LT(moving->GetTransform()->LocalPosition().y, 1.4f);
            EXPECT_FALSE(gfx->Finished()) << "the sink lasts 0.5 s";
            // Brings the time since the stop to 0.55 s, past the end of the sink.
            Run(0.3f);
            EXPECT_TRUE(gfx->Finished());
        }
        Run(0.02f);
        EXPECT_EQ(pool->FreeCount(), 1);
    }
    Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(18, Vector3(), Vector3(1, 1, 1), 1.0f);
    ASSERT_NE(gfx, nullptr);
    // Takes away the timeline but not the child. The frame after it lets the destruction happen
    // before the stop looks for timelines.
    Platform::Object::Destroy(gfx->Timelines()[0].Get());
    Frame(0.01f);
    gfx->Stop(false);
    Run(1.0f);
    EXPECT_FALSE(gfx->Finished()) << "nothing left to end the child";
    // This run has nothing to finish it, so the copy is destroyed by hand, and the time after it
    // shows that no leftover work trips over it.
    Platform::Object::Destroy(gfx->GetGameObject());
    Run(0.1f);
}

// A template authored active (its root's object shown, as a level's templates hold it under an
// inactive holder): each copy rests inactive, baked, until it is played, so its first run enables its
// children as every later run does and its timeline steps on from its first stage. The line object on
// it is baked with it, and its hide, 0.25 s after the copy shows, fades the children the effect played
// and confirms its end at once (it activated none of them itself).
TEST_F(PooledEffectTest, ACopyOfAnActiveTemplateRestsUntilPlayedAndItsLineObjectIsBakedWithIt) {
    Handler* templ = EffectTemplate("shown", 19);
    auto* ps = Child<Platform::ParticleSystem>(templ->GetGameObject(), "spark");
    ps->Loop = true;
    ps->StartLifetime = 0.3f;
    ps->GetGameObject()->AddComponent<CvEffectShuriken>();
    ps->GetGameObject()->SetActive(true);
    auto* body = Child<CvAnimationEffect>(templ->GetGameObject(), "body")->GetGameObject();
    body->AddComponent<CvEffectInfo>()->Stages = {{0.1f, 0.0f, false, 0.0f}, {1.0f, 0.0f, true, 0.0f}};
    // The stages carry no curves, since the test reads just the stage number and not a position.
    body->AddComponent<CvPositionAnimation>()->Stages.resize(2);
    body->SetActive(true);
    templ->GetGameObject()->AddComponent<GFXLineRenderer>();
    templ->GetGameObject()->AddComponent<GFXHide>()->LimitTime = 0.25f;
    templ->GetGameObject()->SetActive(true);
    // The pool is filled while the template is still active, which is the case under test.
    // Switching the template off afterwards leaves the copies as the ones that play.
    Corvane::Gameplay::Pool::Scene::ScenePool::AddToPool<Handler>(templ->GetGameObject(), 19, 1);
    templ->GetGameObject()->SetActive(false);
    auto* table = SceneEffectPools();
    ASSERT_NE(table, nullptr);
    EffectPool* pool = table->Item(19, nullptr);
    ASSERT_NE(pool, nullptr);
    Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(19, Vector3(), Vector3(1, 1, 1), 1.0f);
    ASSERT_NE(gfx, nullptr);
    auto* copyLine = gfx->GetGameObject()->GetComponent<GFXLineRenderer>();
    ASSERT_NE(copyLine, nullptr);
    // The spark and the body make two. The first entry is compared with the handler's own child to
    // show that the line holds the copy's children and not the template's.
    ASSERT_EQ(copyLine->Children().size(), 2u) << "baked with the pooled copy";
    EXPECT_EQ(copyLine->Children()[0].Get(), ChildOf(gfx, 0));
    EXPECT_EQ(gfx->ActivatedEffects, 2);
    auto* staged = ChildOf(gfx, 1)->GetGameObject()->GetComponent<CvPositionAnimation>();
    auto* spark = ChildOf(gfx, 0)->GetGameObject()->GetComponent<Platform::ParticleSystem>();
    EXPECT_TRUE(spark->IsPlaying()) << "the first run started the looping spark";
    // At 0.2 s the 0.1 s first stage is over but the hide at 0.25 s has not fired; the next 0.1 s
    // takes the clock past it.
    Run(0.2f);
    EXPECT_EQ(staged->CurrentStage(), 1) << "the first run's timeline, baked before the copy first showed, moves on";
    EXPECT_FALSE(copyLine->Confirmed());
    Run(0.1f);
    EXPECT_TRUE(copyLine->Confirmed()) << "its hide stopped it";
    // Waits for the particles still alive, up to 1 s for a lifetime of 0.3 s, and stops as soon as
    // the child is off.
    for (int i = 0; i < 100 && ChildOf(gfx, 0)->GetGameObject()->ActiveSelf(); ++i) Frame(0.01f);
    EXPECT_FALSE(ChildOf(gfx, 0)->GetGameObject()->ActiveSelf()) << "the faded spark ended";
    // The spark is already down, so the body is the one child left, held in its repeating last
    // stage until this stop.
    gfx->Stop(false);
    for (int i = 0; i < 200 && !gfx->Finished(); ++i) Frame(0.01f);
    EXPECT_TRUE(gfx->Finished()) << "the stop ran the timeline to its end";
    Run(0.02f);
    EXPECT_EQ(pool->FreeCount(), 1);
}

TEST_F(PooledEffectTest, DestroyingAnEffectWithWorkPendingLeavesNothingBehind) {
    Handler* templ = Plain(16, {0.0f, 1.0f});
    // A sound due at 0.5 s joins the child due at 1 s, so two kinds of delayed work are pending
    // when the copy is destroyed.
    templ->ScheduledSounds.push_back({"Hum", 0.5f, &templ->GetGameObject()->GetTransform(), false, true, 1.0f, 0.5f});
    EffectPool* pool = RegisterScenePool(templ, 1);
    (void)pool;
    Handler* gfx = GfxUtil::PlayPooledGfxAtPosition(16, Vector3(), Vector3(1, 1, 1), 1.0f);
    Platform::Object::Destroy(gfx->GetGameObject());
    Run(2.0f);  // activation, scheduled sound and free would all be due by now
    // Delayed work has to end with its effect. A task still running here would be holding on to a
    // destroyed object.
    EXPECT_EQ(Corvane::Gameplay::Tasks::TaskUtil::RunningCount(), 0);
    // The pool's only copy was destroyed while on loan, yet the next play must still deliver an
    // effect.
    gfx = GfxUtil::PlayPooledGfxAtPosition(16, Vector3(), Vector3(1, 1, 1), 1.0f);
    ASSERT_NE(gfx, nullptr);
    gfx->Stop(false);
    // The stop has finished the effect but the return to the pool comes a little later, so this
    // destroys the copy in the gap between the two.
    Platform::Object::Destroy(gfx->GetGameObject());  // its free is pending
    Run(0.1f);
}

// A staged animation on a child of an effect (a timeline and a rise of 2 over half a second) plays in
// every pooled instance: baking the effect bakes the timeline, and each copy keeps its own.
TEST_F(PooledEffectTest, AStagedAnimationBelowAnEffectPlaysInEveryInstance) {
    Handler* templ = EffectTemplate("fxStaged", 960);
    GameObject* rise = Child<CvEffectObject>(templ->GetGameObject(), "rise")->GetGameObject();
    rise->AddComponent<CvEffectInfo>()->Stages.push_back({0.5f, 0.0f, false, 0.0f});
    auto* animation = rise->AddComponent<CvPositionAnimation>();
    animation->Local = true;
    CvPositionStage stage;
    CvPositionCurve curve;
    curve.AnimationCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    curve.Y = true;
    curve.ValueScale = 2.0f;
    stage.CurveList.push_back(curve);
    animation->Stages.push_back(stage);
    // Two copies, so both can run at once and sharing one timeline between them would show.
    ASSERT_NE(RegisterScenePool(templ, 2), nullptr);
    Handler* first = GfxUtil::PlayPooledGfxAtPosition(960, Vector3(), Vector3(1, 1, 1), 1.0f);
    Handler* second = GfxUtil::PlayPooledGfxAtPosition(960, Vector3(), Vector3(1, 1, 1), 1.0f);
    ASSERT_TRUE(first != nullptr && second != nullptr && first != second);
    // The linear curve reaches 2 in 0.5 s, so at 0.25 s both copies should stand at 1.
    Run(0.25f);
    for (Handler* gfx : {first, second}) {
        EXPECT_NEAR(ChildOf(gfx, 0)->GetTransform()->LocalPosition().y, 1.0f, 0.1f) << "half way at a quarter second";
    }
    // Brings the clock to 0.6 s, past the end, where the height must hold at 2.
    Run(0.35f);
    for (Handler* gfx : {first, second}) {
        EXPECT_NEAR(ChildOf(gfx, 0)->GetTransform()->LocalPosition().y, 2.0f, 0.1f) << "at its target by its end";
    }
    // The copies move their own transforms; had the baked references still pointed at the
    // template, it would have risen instead.
    EXPECT_EQ(rise->GetTransform().LocalPosition().y, 0.0f) << "the template itself stays still";
}

}  // namespace
