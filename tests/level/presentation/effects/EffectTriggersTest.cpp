/*
 * Plays and stops effects through the components that trigger them: numbered animation events, a
 * trigger's slots, a repeater and a UV scroller. An event number goes from the messager to its
 * target's trigger, which acts on the simple and the pooled effect at the same index. The trigger
 * needs its first frame for set-up before slots are used, unless an instantiator has prepared it.
 * The tests observe active flags, run counts, callbacks, log text and, for pooled copies, heap
 * allocations.
 */
#include <gtest/gtest.h>

#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/AnimGFXTrigger.h"
#include "level/presentation/effects/AnimationMessager.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/GFXRepeater.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "level/presentation/effects/SimpleUVAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/AllocationCounter.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::GameObject;

namespace {

class EffectTriggersTest : public TestSupport::PresentationFixture {
protected:
    // The time scale is global and the repeater test changes it, so it is put back to 1 before the
    // next test measures time.
    void TearDown() override {
        Platform::Time::timeScale = 1.0f;
        PresentationFixture::TearDown();
    }
    // Builds an inactive simple effect with one child part and no Init call. A test that plays the
    // effect itself calls Init first; the others leave the effect to a trigger or repeater.
    static SimpleGFXHandler* Simple(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* h = go->AddComponent<SimpleGFXHandler>();
        Child<CvEffectObject>(go, "part");
        return h;
    }
    // Builds a pooled effect with one child part but registers no scene pool for it. The tests
    // give it straight to a trigger's slot list.
    static Handler* Placed(const char* name) {
        Handler* h = EffectTemplate(name, 0);
        Child<CvEffectObject>(h->GetGameObject(), "part");
        return h;
    }
    struct Counter {
        int n = 0;
        void operator()() { ++n; }
    };
};

TEST_F(EffectTriggersTest, AnimationEventsTriggerAndStopSlotsByNumber) {
    GameObject* model = GameObject::Create("model");
    auto* trigger = model->AddComponent<AnimGFXTrigger>();
    SimpleGFXHandler* slot0 = Simple("slot0");
    Handler* pooled0 = Placed("pooled0");
    // The two lists share their indices. Slot 0 has both kinds of effect, slot 1 has a pooled
    // effect but a null simple one, and slot 2 has a simple effect alone. The null entry causes
    // the logged message and serves the slot 1 check further down.
    trigger->gfxHandlers = {slot0, nullptr, Simple("slot2")};
    trigger->poolableGfxHandlers = {pooled0, Placed("pooled1")};
    GameObject* events = GameObject::Create("events");
    auto* messager = events->AddComponent<AnimationMessager>();
    messager->TargetObject = model;
    Frame();  // first frame: set-up, one missing entry reported
    EXPECT_TRUE(Platform::LogSink::Contains("THERE'S INVALID GFXS AT THE AIM GFX TRIGGER"));
    struct Case {
        int event;
        bool simpleOn;
        bool pooledOn;
    } cases[] = {{0, true, true}, {100, false, true}, {99, false, true}, {-5, false, true}};
    // The rows run in order on the same objects. Event 0 starts slot 0 and event 100 stops it; 99
    // and -5 then arrive with the slot already stopped and must not start it again.
    for (const Case& c : cases) {
        messager->NewEvent(c.event);
        Frames(2);
        EXPECT_EQ(slot0->GetGameObject()->ActiveSelf(), c.simpleOn) << "event " << c.event;
        EXPECT_EQ(pooled0->Stopped(), c.event == 100 || c.event == 99 || c.event == -5) << "event " << c.event;
    }
    // A slot without a simple effect plays nothing, its pooled effect neither.
    trigger->TriggerGFX(1);
    // A run number still at 0 shows that the pooled effect was not played.
    EXPECT_EQ(trigger->poolableGfxHandlers[1]->Run(), 0u);
    trigger->ignore = true;
    // With the ignore flag set, a trigger for a valid slot must leave the stopped effect inactive.
    trigger->TriggerGFX(0);
    EXPECT_FALSE(slot0->GetGameObject()->ActiveSelf());
}

// A model's clip plays its effect by its own events: "NewEvent" with 0 at 0.2 s plays slot 0, with 100
// at 0.6 s stops it; the messager passes the number on to its target's trigger.
TEST_F(EffectTriggersTest, AClipsNumberedEventsPlayAndStopTheModelsEffect) {
    GameObject* model = GameObject::Create("model");
    auto* animator = model->AddComponent<Platform::Animator>();
    animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"NewEvent", 0.2f, 0}, {"NewEvent", 0.6f, 100}}});
    GameObject* glint = GameObject::Create("glint");
    glint->GetTransform().SetParent(&model->GetTransform(), false);
    auto* trigger = glint->AddComponent<AnimGFXTrigger>();
    SimpleGFXHandler* slot = Simple("slot");
    trigger->gfxHandlers = {slot};
    // The animator and messager sit on the model while the trigger sits on its child, so the event
    // reaches the trigger through this link and not by sharing an object.
    model->AddComponent<AnimationMessager>()->TargetObject = glint;
    Frame();  // the trigger's set-up
    animator->Play("Attack");
    GameObject* part = slot->GetGameObject()->GetTransform().Find("part")->GetGameObject();
    // The three runs reach 0.1, 0.3 and 0.7 s, so the part is looked at before the first event at
    // 0.2 s, between the events, and after the second at 0.6 s.
    Run(0.1f);
    EXPECT_FALSE(part->ActiveSelf()) << "not before its event";
    Run(0.2f);
    EXPECT_TRUE(part->ActiveSelf()) << "played by the event numbered 0";
    Run(0.4f);
    EXPECT_FALSE(part->ActiveSelf()) << "stopped by the event numbered 100";
}

TEST_F(EffectTriggersTest, HeldEffectsReplayInPlaceWithFreshCountsEachRun) {
    GameObject* model = GameObject::Create("model");
    auto* trigger = model->AddComponent<AnimGFXTrigger>();
    SimpleGFXHandler* simple = Simple("slot");
    Handler* pooled = Placed("held");
    trigger->gfxHandlers = {simple};
    trigger->poolableGfxHandlers = {pooled};
    Frame();
    for (int run = 0; run < 3; ++run) {
        trigger->TriggerGFX(0);
        // The counts start afresh with each run. On the third pass the activated count must be 1
        // again, not 3.
        EXPECT_EQ(pooled->ActivatedEffects, 1) << "run " << run;
        EXPECT_EQ(pooled->DeactivatedEffects, 0) << "run " << run;
        trigger->StopGFX(0);
        Run(0.05f);
        EXPECT_TRUE(pooled->GetGameObject()->ActiveSelf()) << "run " << run;  // left in place
    }
    EXPECT_FALSE(Platform::LogSink::Contains("already free"));
    Platform::Object::Destroy(model);  // its holding pool goes; the held effect stays harmless
    trigger = nullptr;
    Frame();
    // The held effect is not a child of the model, so it outlives it. Playing and stopping it here
    // has no expectation attached; the point is that neither call touches the destroyed trigger or
    // its pool.
    pooled->Play(1.0f);
    pooled->Stop(false);
    Run(0.05f);
}

// A unit's model rests in its pool from the level's set-up and first runs in the middle of the level:
// its trigger's effects are prepared as the pool makes the copy, so that the copy's first frame and
// its first effect ask the heap for nothing, and what it plays is the copy's own.
TEST_F(EffectTriggersTest, APooledCopyPreparesItsEffectsAsItsPoolMakesItAndItsFirstFrameAllocatesNothing) {
    GameObject* model = GameObject::Create("model");
    model->SetActive(false);
    auto* trigger = model->AddComponent<AnimGFXTrigger>();
    SimpleGFXHandler* slot = Simple("slot");
    // Both effects are parented under the model so that copying the model copies them too, and the
    // slot links can be bound to the copy's own children.
    slot->GetGameObject()->GetTransform().SetParent(&model->GetTransform(), false);
    Handler* held = Placed("held");
    held->GetGameObject()->GetTransform().SetParent(&model->GetTransform(), false);
    trigger->gfxHandlers = {slot};
    trigger->poolableGfxHandlers = {held};
    Corvane::Gameplay::Pool::Specifics::SetupableSceneObjectInstantiator<AnimGFXTrigger> instantiator(model);
    AnimGFXTrigger* copy = instantiator.Instantiate();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, trigger);
    // The links are read while the copy is still inactive and before any frame, so they must
    // already point away from the template's effects.
    SimpleGFXHandler* copySlot = copy->gfxHandlers[0].Get();
    Handler* copyHeld = copy->poolableGfxHandlers[0].Get();
    ASSERT_NE(copySlot, slot);
    ASSERT_NE(copyHeld, held);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf()) << "the copy rests in its pool";
    // A first copy's activation and play settle lists of the engine's and the effects' own, as the
    // level's first units do; a second is measured.
    AnimGFXTrigger* second = instantiator.Instantiate();
    ASSERT_NE(second, nullptr);
    copy->GetGameObject()->SetActive(true);
    Frame();
    copy->TriggerGFX(0);
    Frame();
    {
        // Counting starts here, after the second copy has been made, so building the copy is not
        // measured. The block covers its activation, first frame and first effect. Where counting
        // is unavailable the steps still run, but the zero check is skipped.
        const TestSupport::AllocationCounter counter;
        second->GetGameObject()->SetActive(true);
        Frame();
        second->TriggerGFX(0);
        if (TestSupport::AllocationCounter::Available()) {
            EXPECT_EQ(counter.Count(), 0u);
        }
    }
    EXPECT_TRUE(second->gfxHandlers[0]->GetGameObject()->ActiveSelf()) << "the copy's own simple effect plays";
    EXPECT_EQ(second->poolableGfxHandlers[0]->ActivatedEffects, 1) << "the copy's own held effect plays";
    EXPECT_FALSE(slot->GetGameObject()->ActiveSelf()) << "the template's effect stays still";
    // The slots were filled in before copying, so set-up must not have reported a missing entry.
    EXPECT_FALSE(Platform::LogSink::Contains("THERE'S INVALID GFXS AT THE AIM GFX TRIGGER"));
}

TEST_F(EffectTriggersTest, SimpleEffectReportsEachReturnToIdleOnce) {
    SimpleGFXHandler* simple = Simple("trail");
    Counter idle;
    simple->OnDisableCallback.Register(Corvane::Gameplay::Callbacks::Action<>(&idle));
    simple->Init();
    simple->Play();
    simple->Stop(false);
    // The second stop arrives before the first has been reported. Both together must give a single
    // callback.
    simple->Stop(false);
    Run(0.01f, 0.002f);
    EXPECT_EQ(idle.n, 1);
    EXPECT_FALSE(simple->GetGameObject()->ActiveSelf());
}

TEST_F(EffectTriggersTest, RepeaterFiresAfterOneSecondThenAtItsIntervalAndForcesTheTimeScale) {
    GameObject* go = GameObject::Create("preview");
    auto* repeater = go->AddComponent<GFXRepeater>();
    SimpleGFXHandler* simple = Simple("fx");
    Counter idle;
    simple->OnDisableCallback.Register(Corvane::Gameplay::Callbacks::Action<>(&idle));
    repeater->ParticleHolder = {simple};
    // An interval of 0.15 s is set, yet 0.5 s is the interval expected below. The timeline that
    // follows is based on 0.5 s.
    repeater->TimeToRepeat = 0.15f;
    repeater->StartAndStop = true;
    repeater->TimeScale = 1.0f;
    Frame(0.05f);
    EXPECT_FLOAT_EQ(repeater->RepeatSeconds(), 0.5f);
    // Time stands at 0.95 s after this run and at 1.05 s after the next, which brackets the first
    // play at 1 s. The run after that ends at 1.70 s, past the stop at 1.5 s but before another
    // interval would end at 2.0 s, so one return to idle is expected.
    Run(0.9f, 0.05f);
    EXPECT_FALSE(simple->GetGameObject()->ActiveSelf());
    Run(0.1f, 0.05f);
    EXPECT_TRUE(simple->GetGameObject()->ActiveSelf());  // played at 1 s
    Run(0.65f, 0.05f);
    EXPECT_EQ(idle.n, 1);  // stopped 0.5 s later
    // The scale is changed from outside, and a single frame is enough for the repeater to write
    // its own value of 1 back.
    Platform::Time::timeScale = 0.5f;
    Frame(0.05f);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
}

TEST_F(EffectTriggersTest, SimpleUvAnimatorScrollsWithoutWrapping) {
    GameObject* go = GameObject::Create("water");
    go->SetActive(false);
    auto* r = go->AddComponent<Platform::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Platform::Material>("m", std::vector<std::string>{}, "tex"));
    auto* uv = go->AddComponent<SimpleUVAnimator>();
    uv->UVOffsetSpeed = Platform::Vector2(0.5f, 0.0f);
    go->SetActive(true);
    Run(3.0f, 0.25f);
    // Three seconds at 0.5 per second give an offset of 1.5. Had the offset been wrapped into the
    // range 0 to 1, it would read 0.5.
    EXPECT_NEAR(r->GetMaterial()->GetTextureOffset("_MainTex").x, 1.5f, 1e-4f);
}

}  // namespace
