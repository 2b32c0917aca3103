/*
 * Plays kept effects and a looping sound through one NpcPresentation and judges the outcome from
 * outside it. The free count of an effect's scene pool tells whether a copy is still out, and a
 * VariationHandle tells whether a sound still runs. A play call returns an integer handle, which
 * the caller hands back to stop or fade that run; zero means that nothing was started.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/services/NpcPresentation.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/SoundGroupDefinition.h"
#include "platform/audio/VariationHandle.h"
#include "support/HudFixture.h"

using namespace Corvane::Gameplay;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// The effects and sounds the NPC channels keep while they run, as the level plays them.
class NpcKeptEffectsTest : public TestSupport::HudFixture {
protected:
    // A pooled effect that plays for a second: its one child starts after that.
    GameObject* Effect(int32_t id, int capacity) {
        // The same id goes to the template and to PoolOf, so a test reaches the pool by the number
        // it chose here.
        Handler* h = EffectTemplate("fx" + std::to_string(id), id);
        Child<Gfx::CvEffectObject>(h->GetGameObject(), "part")->StartDelay = 1.0f;
        RegisterScenePool(h, capacity);
        return h->GetGameObject();
    }
    static EffectPool* PoolOf(int32_t id) { return SceneEffectPools()->Item(id, nullptr); }
};

TEST_F(NpcKeptEffectsTest, AKeptEffectPlaysUntilItsHandleStopsItEvenWhenItsUnitWentFirst) {
    // With a capacity of one the free count reads as a flag: 0 while the copy plays, 1 once it is
    // back.
    GameObject* onUnit = Effect(610, 1);
    GameObject* onGround = Effect(611, 1);
    Gfx::NpcPresentation npc;
    GameObject* unit = GameObject::Create("unit");
    const int attached = npc.PlayKeptGfxOnUnit(*onUnit, unit->GetTransform(), 1.0f);
    const int placed = npc.PlayKeptGfxAtPosition(*onGround, Vector3(2, 0, 3), Vector3(1, 1, 1), 1.0f);
    ASSERT_GT(attached, 0);
    ASSERT_GT(placed, 0);
    EXPECT_NE(attached, placed);
    Frames(3);
    EXPECT_EQ(PoolOf(610)->FreeCount(), 0) << "kept while the channel runs";
    EXPECT_EQ(PoolOf(611)->FreeCount(), 0);
    npc.StopGfx(placed, true);
    Frame();
    EXPECT_EQ(PoolOf(611)->FreeCount(), 1);
    EXPECT_EQ(PoolOf(610)->FreeCount(), 0) << "only its own handle stops an effect";
    // The unit goes while its effect plays; the skill stops it later by its handle.
    Platform::Object::Destroy(unit);
    Frames(3);
    // The unit is already destroyed, so both kinds of stop only have to run through without harm;
    // no count is expected afterwards.
    npc.StopGfx(attached, false);
    npc.StopGfx(attached, true);
    Run(1.5f);
    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(npc.PlayKeptGfxAtPosition(*plain, Vector3(), Vector3(1, 1, 1), 1.0f), 0) << "no pooled effect, no handle";
}

TEST_F(NpcKeptEffectsTest, ALoopingSoundPlaysUntilItsHandleFadesItOut) {
    Platform::Audio::AudioManager::CreateSoundGroup({"Chant", {{"chant-a", 2.0f, 1.0f}}, true, "SFX"});
    Gfx::NpcPresentation npc;
    GameObject* totem = GameObject::Create("totem");
    const int handle = npc.PlayLoopingSound("Chant", totem->GetTransform());
    ASSERT_NE(handle, 0);
    // Three seconds outlast the 2 s clip, so a sound still playing here must have looped.
    Run(3.0f);
    EXPECT_TRUE(Platform::Audio::VariationHandle(handle).IsPlaying()) << "it loops past its clip";
    npc.FadeOutSound(handle, 0.3f);
    Run(0.5f);
    EXPECT_FALSE(Platform::Audio::VariationHandle(handle).IsPlaying()) << "faded out and stopped";
    // A handle already faded out and the zero handle are both accepted and change nothing.
    npc.FadeOutSound(handle, 0.3f);
    npc.FadeOutSound(0, 0.3f);
    EXPECT_EQ(npc.PlayLoopingSound("NoSuchGroup", totem->GetTransform()), 0);
}

}  // namespace
