/*
 * Plays particle systems on simulated engine frames and checks when they stop emitting and when
 * they stop being alive. Make builds a system on its own object, and Step moves the clock that
 * emission and particle lifetime run on. The tests also cover child systems, deactivation and the
 * journal of calls, whose on/off switch is shared by all systems.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class ParticleSystemTest : public TestSupport::EngineFixture {
protected:
    ParticleSystem* Make(const char* name, bool loop, float duration, float lifetime, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent != nullptr) go->GetTransform().SetParent(parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Loop = loop;
        ps->Duration = duration;
        ps->StartLifetime = lifetime;
        return ps;
    }
};

TEST_F(ParticleSystemTest, NonLoopingSystemLivesForDurationPlusLifetime) {
    ParticleSystem* ps = Make("burst", false, 1.0f, 0.5f);
    ps->Play();
    EXPECT_TRUE(ps->IsEmitting());
    Step(45, 0.02f);  // 0.9 s
    EXPECT_TRUE(ps->IsEmitting());
    Step(10, 0.02f);  // 1.1 s: emission over, particles live on
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // 1.6 s is past duration plus lifetime, 1 + 0.5 = 1.5 s, the last moment a particle can live.
    Step(25, 0.02f);  // 1.6 s
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndSpeedScalesTheClock) {
    ParticleSystem* ps = Make("loop", true, 1.0f, 1.0f);
    ps->SetSimulationSpeed(2.0f);
    ps->Play();
    // 100 * 0.02 * 2 = 4 s of its clock, four times the duration, and a looping system still
    // emits.
    Step(100, 0.02f);
    EXPECT_TRUE(ps->IsEmitting());
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive());
    Step(24, 0.02f);  // 0.48 s at speed 2 = 0.96 s of its clock
    EXPECT_TRUE(ps->IsAlive());
    Step(2, 0.02f);
    EXPECT_FALSE(ps->IsAlive());
    ASSERT_GE(ps->Journal().size(), 3u);
    // The speed was set before Play, so it comes first in the journal.
    EXPECT_EQ(ps->Journal()[0].Op, ParticleCall::Kind::SimulationSpeed);
}

TEST_F(ParticleSystemTest, JournalsSwitchedOffForAllKeepNothingAllocateNothingAndTheSystemsStillPlay) {
    // Back on for the tests that follow, whatever this one meets.
    struct KeptAgain {
        ~KeptAgain() { ParticleSystem::JournalsKept = true; }
    } keptAgain;
    ParticleSystem* root = Make("root", false, 1.0f, 0.5f);
    Make("child", false, 1.0f, 0.5f, &root->GetGameObject()->GetTransform());
    ParticleSystem::JournalsKept = false;
    {
        // Created after the objects, so building them stays out of the count.
        const TestSupport::AllocationCounter counter;
        for (int i = 0; i < 40; ++i) {
            root->Play();
            root->SetSimulationSpeed(1.0f);
            root->Stop();
            root->Clear();
        }
        if (TestSupport::AllocationCounter::Available()) {
            EXPECT_EQ(counter.Count(), 0u);
        }
    }
    EXPECT_TRUE(root->Journal().empty());
    root->Play();
    EXPECT_TRUE(root->IsEmitting());
    Step(55, 0.02f);  // 1.1 s: emission over, the particles live on
    EXPECT_FALSE(root->IsEmitting());
    EXPECT_TRUE(root->IsAlive());
    ParticleSystem::JournalsKept = true;
    root->Play(false);
    // Just this last Play is recorded: the calls made while journals were off are not added later.
    ASSERT_EQ(root->Journal().size(), 1u);
    EXPECT_EQ(root->Journal()[0].Op, ParticleCall::Kind::Play);
}

TEST_F(ParticleSystemTest, ChildrenFollowTheRootAndCountForAlive) {
    ParticleSystem* root = Make("root", false, 0.2f, 0.1f);
    ParticleSystem* child = Make("child", false, 1.0f, 1.0f, &root->GetGameObject()->GetTransform());
    root->Play(true);
    EXPECT_TRUE(child->IsPlaying());
    Step(20, 0.02f);  // 0.4 s: the root is done, the child is not
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive(true));
    root->SetEmissionEnabled(false);
    child->SetEmissionEnabled(false);
    // With emission off at 0.4 s the remaining particles last at most their 1 s lifetime, so 51
    // steps, 1.02 s, are enough. Left emitting, the child would live until 2 s.
    Step(51, 0.02f);
    EXPECT_FALSE(root->IsAlive(true));
}

TEST_F(ParticleSystemTest, DeactivationClearsTheSystem) {
    ParticleSystem* ps = Make("loop", true, 1.0f, 1.0f);
    ps->Play();
    ps->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    ps->GetGameObject()->SetActive(true);
    // Reactivating does not resume playback; the system needs a new Play. PlayCount still includes
    // the call from before.
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_EQ(ps->PlayCount(), 2);
}

}  // namespace
