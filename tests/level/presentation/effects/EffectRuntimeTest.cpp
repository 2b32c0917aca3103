/*
 * Exercises single effect components on their own, without a handler around them: plain objects,
 * particles, animator triggers and lines. A test builds an inactive object, sets its fields, and
 * activates it to start the effect. It then steps time and reads the result from the particle
 * system, the animator's journal, the line drawer or a callback count. Fields are set before
 * activation because enabling is what starts the effects.
 */
#include <gtest/gtest.h>

#include "level/presentation/effects/CvAnimatedObject.h"
#include "level/presentation/effects/CvAnimationEffect.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/CvLineRenderer.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class EffectRuntimeTest : public TestSupport::PresentationFixture {
protected:
    // Registered by address, so the count read in the test is the one the callback raises. It has
    // to stay alive for as long as the effect may call it.
    struct Counter {
        int n = 0;
        void operator()() { ++n; }
    };
    // The object is switched off before components are added, which holds back their enable work
    // until the test has filled in the fields.
    static GameObject* Inactive(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Counts the trigger calls in the journal whatever the trigger's name. Other recorded
    // operations are passed over, so the count shows when and how often a trigger was fired.
    static int Triggers(Platform::Animator* a) {
        int n = 0;
        for (const auto& call : a->Journal()) {
            if (call.Op == Platform::AnimatorCall::Kind::SetTrigger) ++n;
        }
        return n;
    }
};

TEST_F(EffectRuntimeTest, PlainObjectEndsInsideFadeOut) {
    GameObject* go = Inactive("plain");
    auto* fx = go->AddComponent<CvEffectObject>();
    Counter ends;
    fx->onBeingDisabled.Register(Corvane::Gameplay::Callbacks::Action<>(&ends));
    go->SetActive(true);
    // No frame runs between the fade and the check, so the end must be reported from within the
    // call itself.
    fx->FadeOut();
    EXPECT_EQ(ends.n, 1);
}

TEST_F(EffectRuntimeTest, ParticlesEndAtTheFirstCheckWithNothingAliveAndOneCheckAtATime) {
    GameObject* go = Inactive("burst");
    // A non-looping system emits for 0.3 s and its last particles live 0.2 s more, so the effect
    // may end from 0.5 s on. The two runs stop at 0.25 s and 0.60 s, on either side of that.
    auto* ps = go->AddComponent<Platform::ParticleSystem>();
    ps->Loop = false;
    ps->Duration = 0.3f;
    ps->StartLifetime = 0.2f;
    auto* fx = go->AddComponent<CvEffectShuriken>();
    go->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    Run(0.25f);  // first check at 0.2 s: still emitting, checks again every 0.1 s
    EXPECT_TRUE(go->ActiveSelf());
    Run(0.35f);
    EXPECT_FALSE(go->ActiveSelf());  // 0.3 + 0.2 s: nothing left at the 0.5 or 0.6 s check
    EXPECT_FALSE(fx->EndCheckPending());

    // Fading out schedules a new check in place of the pending one, and disabling cancels it.
    go->SetActive(true);
    fx->FadeOut();
    fx->FadeOut();
    EXPECT_TRUE(fx->EndCheckPending());
    go->SetActive(false);
    EXPECT_FALSE(fx->EndCheckPending());
    // A new run is not cut short by a check left over from the old one.
    ps->Loop = true;
    go->SetActive(true);
    // The looping system keeps emitting, so the object must still be active after a full second,
    // long after an old check would have fired.
    Run(1.0f);
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(EffectRuntimeTest, AnimationTriggerDelayShrinksWithSpeed) {
    // The second column is the wait expected before the trigger. At speed 1 it is 0.5 s, although
    // the field below is set to 0.15 s. Speed 2 halves it to 0.25 s, and speed 0 is treated like
    // speed 1 instead of dividing by zero.
    struct Case {
        float speed;
        float seconds;
    } cases[] = {{1.0f, 0.5f}, {2.0f, 0.25f}, {0.0f, 0.5f}};
    for (const Case& c : cases) {
        GameObject* go = Inactive("model");
        auto* animator = go->AddComponent<Platform::Animator>();
        auto* fx = go->AddComponent<CvAnimationEffect>();
        fx->TriggerDelay = 0.15f;
        fx->TriggerName = "Cast";
        fx->SimulationSpeed = c.speed;
        go->SetActive(true);
        // The two runs bracket the expected moment by 0.02 s. For a wait of 0.25 s the journal is
        // read at 0.23 s, when it must be empty, and again at 0.27 s, when it must hold one
        // trigger.
        Run(c.seconds - 0.02f);
        EXPECT_EQ(Triggers(animator), 0) << "speed " << c.speed;
        Run(0.04f);
        EXPECT_EQ(Triggers(animator), 1) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(animator->Speed(), c.speed > 0 ? c.speed : 1.0f);
    }
}

TEST_F(EffectRuntimeTest, AnimatedObjectTriggersPlayOnEveryEnable) {
    GameObject* go = Inactive("prop");
    auto* animator = go->AddComponent<Platform::Animator>();
    go->AddComponent<CvAnimatedObject>();
    go->SetActive(true);
    // Switching off and on again without a frame still counts as a new enable, so two activations
    // give two triggers.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Triggers(animator), 2);
}

TEST_F(EffectRuntimeTest, LineFollowsItsTargetAndEndsWhenItGoes) {
    GameObject* source = GameObject::Create("source");
    source->GetTransform().SetPosition(Vector3(1, 0, 0));
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition(Vector3(5, 0, 0));
    GameObject* go = Inactive("ray");
    auto* drawer = go->AddComponent<Platform::LineRenderer>();
    auto* line = go->AddComponent<CvLineRenderer>();
    line->SourceTransform = &source->GetTransform();
    line->TargetTransform = &target->GetTransform();
    line->StartWidth = 0.5f;
    Counter ends;
    line->onBeingDisabled.Register(Corvane::Gameplay::Callbacks::Action<>(&ends));
    go->SetActive(true);
    // Moving the target from x = 5 to x = 7 after activation shows that the end point is read
    // again during the frame, not kept from the enable.
    target->GetTransform().SetPosition(Vector3(7, 0, 0));
    Frame();
    EXPECT_EQ(drawer->GetPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(drawer->GetPosition(1), Vector3(7, 0, 0));
    EXPECT_FLOAT_EQ(drawer->startWidth, 0.5f);
    Platform::Object::Destroy(target);
    // The frames after the destruction give the line a chance to notice that its target has gone,
    // switch its drawer off and report its end.
    Frames(2);
    EXPECT_FALSE(drawer->Enabled());
    EXPECT_EQ(ends.n, 1);  // a stopped line ends, so its effect can go back

    // With neither a source nor a target transform, the line runs from the object's own position
    // to the fixed target position.
    GameObject* fixed = Inactive("fixed");
    auto* fixedDrawer = fixed->AddComponent<Platform::LineRenderer>();
    auto* fixedLine = fixed->AddComponent<CvLineRenderer>();
    fixedLine->TargetPosition = Vector3(0, 0, 9);
    fixed->GetTransform().SetPosition(Vector3(2, 0, 0));
    fixed->SetActive(true);
    Frame();
    EXPECT_EQ(fixedDrawer->GetPosition(0), Vector3(2, 0, 0));
    EXPECT_EQ(fixedDrawer->GetPosition(1), Vector3(0, 0, 9));
}

// A line is drawn from its start from the moment it is enabled, before any update: from its source
// when it has one, else from its own position, with the source's particles there; a pooled copy does
// not show its first frame from the previous run's start.
TEST_F(EffectRuntimeTest, ALineStartsAtItsStartTheMomentItIsEnabled) {
    GameObject* source = GameObject::Create("source");
    source->GetTransform().SetPosition(Vector3(1, 2, 0));
    GameObject* spark = GameObject::Create("spark");
    // In the first row the object's own position differs from the source's, so a line starting at
    // the wrong one of the two would fail. The second row has no source and must fall back to its
    // own position.
    const struct {
        const char* What;
        bool WithSource;
        Vector3 Own;
        Vector3 Start;
    } rows[] = {
        {"from its source", true, Vector3(4, 0, 0), Vector3(1, 2, 0)},
        {"from its own position", false, Vector3(3, 10, -1), Vector3(3, 10, -1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        GameObject* go = Inactive("strike");
        go->GetTransform().SetPosition(row.Own);
        auto* drawer = go->AddComponent<Platform::LineRenderer>();
        drawer->SetPosition(0, Vector3(-7, -7, -7));  // where a previous run left it
        auto* line = go->AddComponent<CvLineRenderer>();
        line->SourceTransform = row.WithSource ? &source->GetTransform() : nullptr;
        // The spark is shared by both rows. The first leaves it at (1, 2, 0), so finding it at (3,
        // 10, -1) in the second proves that this enable moved it.
        line->sourceParticles = &spark->GetTransform();
        line->TargetPosition = Vector3(0, 0, 9);
        // No frame follows the activation. The checks therefore see what enabling alone wrote,
        // with the stale (-7, -7, -7) already replaced.
        go->SetActive(true);
        EXPECT_EQ(drawer->GetPosition(0), row.Start);
        EXPECT_EQ(spark->GetTransform().Position(), row.Start);
        EXPECT_EQ(drawer->GetPosition(1), Vector3(0, 0, 9));
    }
}

}  // namespace
