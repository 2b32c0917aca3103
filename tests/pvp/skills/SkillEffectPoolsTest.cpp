// What the minion skills' bakes add to the scene pool's effects, and what their releases give back:
// the cast effect of every skill of the walk-then-cast bases, of the ranged shot and of the fire
// vortex, and each skill's own effects, each as many copies as the bake added; the bases' sound
// groups, one user per unit; the ranged shot's two projectiles.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/presentation/sound/MultiplayerSkillSoundGroup.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/SoundGroupCreator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/AvatarSkillComponent.h"
#include "pvp/skills/BasicMeleeSkillComponent.h"
#include "pvp/skills/CarapaceSkillComponent.h"
#include "pvp/skills/DeadlyAttractionSkillComponent.h"
#include "pvp/skills/ExplosionAroundSkillComponent.h"
#include "pvp/skills/FireVortexSkillComponent.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "pvp/skills/RangedSkillComponent.h"
#include "pvp/skills/ReturnSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/ScenePoolEffects.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/SkillBattle.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// An effect the skill is given and the copies its bake adds of it.
struct PooledEffectCopies {
    // The template, not a copy of it, and not owned here. It is the key by which the pool's copies
    // are counted.
    Platform::GameObject* Effect;
    // What the bake of a single unit's skill adds; with several units in the scene the pool's
    // count would be higher.
    int32_t Copies;
};

// The skill a row makes for each unit's copy; it names the effects it gave the skill.
using MakePoolingSkill = std::function<std::unique_ptr<MultiplayerSkillComponent>(TestSupport::ScenePoolEffects&, std::vector<PooledEffectCopies>&)>;

// Supplies the skill under test and records what it was given. A test sets Pool and Make before it
// spawns a unit; with either one missing GetSkill returns null.
struct PoolingSkillAssets final : IMinionAssets {
    MakePoolingSkill Make;
    // Points at a pool local to the running test, so each test sets it back to null before that
    // pool goes out of scope.
    TestSupport::ScenePoolEffects* Pool = nullptr;
    // Describes the skill made last, since each load starts the list afresh. That is enough while
    // the units in a test are all given the same effects.
    std::vector<PooledEffectCopies> Effects;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Pooling" || !Make || Pool == nullptr) return nullptr;
        Effects.clear();
        // Make both builds the skill and fills Effects, so the expected counts are written next to
        // the fields they belong to.
        auto skill = Make(*Pool, Effects);
        skill->Name = "Pooling";
        return skill;
    }
};

class SkillEffectPoolsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The assets are still without a skill here; they are asked for one when a test spawns a
        // unit, not when the battle is built.
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Pooling");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        // Resets the battle before the base fixture takes the engine down.
        battle.reset();
        EngineFixture::TearDown();
    }
    // Gives each row of a table test a fresh engine and battle, so copies left over by one row
    // cannot spoil the next row's counts. The framework has already run SetUp for the first row
    // and will run TearDown after the last, so only the changes between rows are made by hand,
    // which keeps the calls paired. It must run before the row creates its pool or any object.
    void NextRow(bool& first) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }

    // A swing with a cast effect of its own, named with the one copy its bake adds.
    static std::unique_ptr<BasicMeleeSkillComponent> SwingWithCast(TestSupport::ScenePoolEffects& effects, std::vector<PooledEffectCopies>& pooled) {
        auto swing = std::make_unique<BasicMeleeSkillComponent>();
        swing->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(effects.Effect("SwingCast"));
        // Assigning replaces whatever the list held, so a caller that adds more effects has to do
        // so after this call.
        pooled = {{swing->BasicDefinition.Cast.Gfx.Get(), 1}};
        return swing;
    }

    // Comes before the battle, which holds its address, and so is destroyed after it.
    PoolingSkillAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(SkillEffectPoolsTest, AGoneUnitsSkillGivesBackEveryEffectCopyItsBakeAdded) {
    // One skill with the effects it is given. The name is printed with any failure, as all rows
    // share the same checks.
    struct Row {
        const char* skill;
        MakePoolingSkill make;
    };
    const Row rows[] = {
        {"swing (walk-then-cast base)",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             // Four separate templates, one for each slot, so a slot that is not baked or not
             // given back is named in the failure and cannot be hidden by another slot's copies.
             auto swing = std::make_unique<BasicMeleeSkillComponent>();
             swing->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("SwingCast"));
             swing->OnHitGFX.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("SwingHit"));
             swing->BasicAttackGfxOne = Platform::ObjectRef<Platform::GameObject>(pool.Effect("SwingOne"));
             swing->BasicAttackGfxTwo = Platform::ObjectRef<Platform::GameObject>(pool.Effect("SwingTwo"));
             effects = {{swing->BasicDefinition.Cast.Gfx.Get(), 1},
                        {swing->OnHitGFX.Gfx.Get(), 1},
                        {swing->BasicAttackGfxOne.Get(), 1},
                        {swing->BasicAttackGfxTwo.Get(), 1}};
             return swing;
         }},
        {"explosions around (channel base)",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             auto around = std::make_unique<ExplosionAroundSkillComponent>();
             around->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("AroundCast"));
             around->ExplosionEffect = Platform::ObjectRef<Platform::GameObject>(pool.Effect("AroundBlast"));
             // The base's cast copy and one more of its own; four blasts.
             effects = {{around->BasicDefinition.Cast.Gfx.Get(), 2}, {around->ExplosionEffect.Get(), 4}};
             return around;
         }},
        {"fire vortex",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             // The cast effect and the vortex's own effect are expected once each, unlike the row
             // above, where the cast effect is added twice.
             auto vortex = std::make_unique<FireVortexSkillComponent>();
             vortex->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("VortexCast"));
             vortex->ShowGfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("VortexShow"));
             effects = {{vortex->BasicDefinition.Cast.Gfx.Get(), 1}, {vortex->ShowGfx.Get(), 1}};
             return vortex;
         }},
        {"avatar",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             auto avatar = std::make_unique<AvatarSkillComponent>();
             // The avatar takes a list of effects, and two entries show that the bake and the
             // release go through the list instead of stopping at its first.
             avatar->EffectsToApply.resize(2);
             avatar->EffectsToApply[0].Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("AvatarGrowth"));
             avatar->EffectsToApply[1].Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("AvatarGlow"));
             effects = {{avatar->EffectsToApply[0].Gfx.Gfx.Get(), 1}, {avatar->EffectsToApply[1].Gfx.Gfx.Get(), 1}};
             return avatar;
         }},
        {"carapace",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             auto carapace = std::make_unique<CarapaceSkillComponent>();
             // Two different slots: the visual of the carapace itself, and the one belonging to
             // the effect it applies.
             carapace->SelfGfx.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("CarapaceShell"));
             carapace->EffectToApply.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("CarapaceStun"));
             effects = {{carapace->SelfGfx.Gfx.Get(), 1}, {carapace->EffectToApply.Gfx.Gfx.Get(), 1}};
             return carapace;
         }},
        {"deadly attraction",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             auto pull = std::make_unique<DeadlyAttractionSkillComponent>();
             pull->EffectToApply.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("PullMark"));
             // Two copies of one template, so a release that gave back one per template would
             // leave a count of 1.
             effects = {{pull->EffectToApply.Gfx.Gfx.Get(), 2}};
             return pull;
         }},
        {"return",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             auto back = std::make_unique<ReturnSkillComponent>();
             back->Definition.Effect.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("ReturnAura"));
             back->Definition.TargetEffect = Platform::ObjectRef<Platform::GameObject>(pool.Effect("ReturnStrike"));
             effects = {{back->Definition.Effect.Gfx.Get(), 1}, {back->Definition.TargetEffect.Get(), 1}};
             return back;
         }},
        {"ranged shot",
         [](TestSupport::ScenePoolEffects& pool, std::vector<PooledEffectCopies>& effects) {
             auto shot = std::make_unique<RangedSkillComponent>();
             // This skill keeps its cast effect in Definition, not in BasicDefinition like the
             // swing. Its projectiles are left unset here and have a test of their own at the end.
             shot->Definition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(pool.Effect("ShotCast"));
             effects = {{shot->Definition.Cast.Gfx.Get(), 1}};
             return shot;
         }},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        // Has to come before the pool below is made, so that the pool belongs to the new scene.
        // The previous row's pool went out of scope at the end of its pass through the loop.
        NextRow(first);
        TestSupport::ScenePoolEffects pool;
        assets.Pool = &pool;
        assets.Make = row.make;
        // A single unit, so that the pool's counts equal those of one bake.
        MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        // The steps let the unit enter the battle, load its skill and bake it.
        Step(6);
        ASSERT_TRUE(unit->IsInBattle());
        // With an empty list both loops below would pass without checking anything.
        ASSERT_FALSE(assets.Effects.empty()) << "the unit loaded the skill";
        for (const PooledEffectCopies& pooled : assets.Effects) EXPECT_EQ(pool.Copies(pooled.Effect), pooled.Copies) << pooled.Effect->Name() << " baked";
        // The release is not called directly: it is reached through the loss of the unit, and the
        // steps after it let that run its course. The templates stay alive, so their counts can
        // still be read.
        Platform::Object::Destroy(unit->GetGameObject());
        Step(2);
        for (const PooledEffectCopies& pooled : assets.Effects) EXPECT_EQ(pool.Copies(pooled.Effect), 0) << pooled.Effect->Name() << " given back";
        // The pool is about to go out of scope; with the pointer cleared, a later request for the
        // skill gets null and not a dangling pool.
        assets.Pool = nullptr;
    }
}

// A copy released before it was ever baked (a unit that never woke) takes nothing from the copies
// another unit's bake added.
TEST_F(SkillEffectPoolsTest, ACopyNeverBakedGivesBackNothingOfTheCastEffect) {
    TestSupport::ScenePoolEffects pool;
    assets.Pool = &pool;
    assets.Make = [](TestSupport::ScenePoolEffects& effects, std::vector<PooledEffectCopies>& pooled) { return SwingWithCast(effects, pooled); };
    MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    ASSERT_TRUE(unit->IsInBattle());
    ASSERT_EQ(assets.Effects.size(), 1u);
    Platform::GameObject* cast = assets.Effects[0].Effect;
    ASSERT_EQ(pool.Copies(cast), 1);
    // Made on the stack without a unit, so nothing ever baked it.
    BasicMeleeSkillComponent never;
    // The same template the live unit's skill pooled: a release that went by the field and not by
    // what was baked would bring the count from 1 to 0.
    never.BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(cast);
    never.Release();
    EXPECT_EQ(pool.Copies(cast), 1);
    Platform::Object::Destroy(unit->GetGameObject());
    Step(2);
    assets.Pool = nullptr;
}

// A skill holds the templates it pooled weakly: one gone before the skill's release (its bundle let
// go) is passed over, and the others still go back.
TEST_F(SkillEffectPoolsTest, AnEffectTemplateGoneBeforeTheReleaseIsPassedOverAndTheOthersGoBack) {
    TestSupport::ScenePoolEffects pool;
    assets.Pool = &pool;
    assets.Make = [](TestSupport::ScenePoolEffects& effects, std::vector<PooledEffectCopies>& pooled) {
        auto swing = std::make_unique<BasicMeleeSkillComponent>();
        swing->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(effects.Effect("SwingCast"));
        swing->OnHitGFX.Gfx = Platform::ObjectRef<Platform::GameObject>(effects.Effect("SwingHit"));
        swing->BasicAttackGfxOne = Platform::ObjectRef<Platform::GameObject>(effects.Effect("SwingOne"));
        // The order matters below: entries 0 and 1 are the templates destroyed early, entry 2 is
        // the one that must still go back.
        pooled = {{swing->BasicDefinition.Cast.Gfx.Get(), 1}, {swing->OnHitGFX.Gfx.Get(), 1}, {swing->BasicAttackGfxOne.Get(), 1}};
        return swing;
    };
    MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    ASSERT_TRUE(unit->IsInBattle());
    ASSERT_EQ(assets.Effects.size(), 3u);
    // The pointer is kept because this is the one template still alive when the counts are read at
    // the end; the other two must not be used after they are destroyed.
    Platform::GameObject* swingOne = assets.Effects[2].Effect;
    ASSERT_EQ(pool.Copies(swingOne), 1);
    Platform::Object::Destroy(assets.Effects[0].Effect);
    Platform::Object::Destroy(assets.Effects[1].Effect);
    // Lets the templates go before the unit does, so that its release really meets them missing.
    Step(1);
    Platform::Object::Destroy(unit->GetGameObject());
    Step(2);
    EXPECT_EQ(pool.Copies(swingOne), 0) << "the template still there goes back";
    assets.Pool = nullptr;
}

// The sound group of a skill of each base stays in the scene pool while a unit that carries the skill
// is on the field: each unit's bake is one more user, each release one fewer, and the last release
// takes the group's clone away, and with it the groups it made known to the audio manager.
TEST_F(SkillEffectPoolsTest, EachBasesSoundGroupHasOneUserPerUnitAndGoesWithTheLastOfThem) {
    using ScenePool = Gameplay::Pool::Scene::ScenePool;
    // The id under which the pool files the group and counts its users.
    constexpr int32_t GroupId = 88101;
    struct Row {
        const char* skill;
        // Returns the common base type, so that one lambda further down can set the cast effect
        // and the sound group for all rows.
        std::function<std::unique_ptr<MinionSkillBase>()> make;
    };
    const Row rows[] = {
        {"swing (walk-then-cast base)", [] { return std::make_unique<BasicMeleeSkillComponent>(); }},
        {"explosions around (channel base)", [] { return std::make_unique<ExplosionAroundSkillComponent>(); }},
        {"fire vortex", [] { return std::make_unique<FireVortexSkillComponent>(); }},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        NextRow(first);
        TestSupport::ScenePoolEffects pool;
        Platform::GameObject* sounds = Platform::GameObject::Create("SG-Probe");
        // The template is switched off and stays in the scene to the end of the row. The last
        // check finds the group unknown while the template is still there, so it was the clone
        // that made it known.
        sounds->SetActive(false);
        auto* group = sounds->AddComponent<Sound::MultiplayerSkillSoundGroup>();
        group->SetUniqueId(GroupId);
        sounds->AddComponent<Platform::Audio::SoundGroupCreator>()->Groups = {{"Probe-Swing", {{"swing", 0.5f, 1.0f}}, false, "SFX"}};
        assets.Pool = &pool;
        // Capturing row by reference holds because the table outlives the loop; group is a plain
        // pointer to the template's component. Both units' skills therefore share one sound group.
        assets.Make = [&row, group](TestSupport::ScenePoolEffects& effects, std::vector<PooledEffectCopies>& pooled) {
            auto skill = row.make();
            skill->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(effects.Effect("Cast"));
            skill->BasicDefinition.SoundGroup = group;
            pooled = {{skill->BasicDefinition.Cast.Gfx.Get(), 1}};
            return skill;
        };
        MultiplayerUnit* one = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        MultiplayerUnit* other = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {3, 0, 0}, 2);
        Step(6);
        ASSERT_TRUE(one->IsInBattle() && other->IsInBattle());
        ASSERT_TRUE(ScenePool::SoundGroups->Contains(GroupId));
        // Two units, one group: the pool keeps a single entry and counts 2 users, where effects
        // are counted by copies.
        EXPECT_EQ(ScenePool::_amountObjectsInstantiated->Item(GroupId), 2) << "one user per unit";
        EXPECT_TRUE(Platform::Audio::AudioManager::HasSoundGroup("Probe-Swing")) << "the clone made the group known";
        // The first loss takes the count from 2 to 1, and the group must outlast it; removing the
        // clone at the first release would leave the other unit without its sounds.
        Platform::Object::Destroy(one->GetGameObject());
        Step(2);
        ASSERT_TRUE(ScenePool::SoundGroups->Contains(GroupId)) << "the other unit still uses it";
        EXPECT_EQ(ScenePool::_amountObjectsInstantiated->Item(GroupId), 1);
        EXPECT_TRUE(Platform::Audio::AudioManager::HasSoundGroup("Probe-Swing"));
        Platform::Object::Destroy(other->GetGameObject());
        Step(2);
        // The second release brings the count to nothing, which drops the entry, and the audio
        // manager forgets the name together with the clone.
        EXPECT_FALSE(ScenePool::SoundGroups->Contains(GroupId)) << "the last user gone";
        EXPECT_FALSE(Platform::Audio::AudioManager::HasSoundGroup("Probe-Swing")) << "its clone went with it";
        assets.Pool = nullptr;
    }
}

// A skill holds its sound group weakly: a template gone before the release (its bundle let go) is
// passed over, and the cast effect still goes back.
TEST_F(SkillEffectPoolsTest, ASoundGroupGoneBeforeTheReleaseIsPassedOverAndTheCastEffectStillGoesBack) {
    TestSupport::ScenePoolEffects pool;
    Platform::GameObject* sounds = Platform::GameObject::Create("SG-Probe");
    sounds->SetActive(false);
    auto* group = sounds->AddComponent<Sound::MultiplayerSkillSoundGroup>();
    // An id different from the test above, so the two cannot be mistaken for each other in a
    // failure.
    group->SetUniqueId(88102);
    assets.Pool = &pool;
    assets.Make = [group](TestSupport::ScenePoolEffects& effects, std::vector<PooledEffectCopies>& pooled) {
        // The cast effect comes along so that there is something left to give back once the group
        // is gone.
        auto swing = SwingWithCast(effects, pooled);
        swing->BasicDefinition.SoundGroup = group;
        return swing;
    };
    MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    ASSERT_TRUE(unit->IsInBattle());
    ASSERT_EQ(assets.Effects.size(), 1u);
    ASSERT_EQ(pool.Copies(assets.Effects[0].Effect), 1);
    // Destroying the object takes the group component with it, and that component is what the
    // skill's SoundGroup refers to.
    Platform::Object::Destroy(sounds);
    // The template has to be gone before the unit is destroyed, or the release would still find
    // it.
    Step(1);
    Platform::Object::Destroy(unit->GetGameObject());
    Step(2);
    // The count falls from 1 to 0, so the release went on past the missing group instead of
    // stopping there.
    EXPECT_EQ(pool.Copies(assets.Effects[0].Effect), 0);
    assets.Pool = nullptr;
}

// The ranged shot's release gives back the straight and the arcing projectile its bake added, one
// each; a copy never baked gives back none.
TEST_F(SkillEffectPoolsTest, TheRangedShotGivesBackTheTwoProjectilesItsBakeAdded) {
    using Kind = Gameplay::Unit::Npc::NpcProjectileKind;
    // In place before the unit is spawned, so that it sees the bake.
    TestSupport::RecordingNpcProjectiles projectiles;
    TestSupport::ScenePoolEffects pool;
    Platform::GameObject* line = Platform::GameObject::Create("ShotLine");
    Platform::GameObject* arc = Platform::GameObject::Create("ShotArc");
    assets.Pool = &pool;
    assets.Make = [line, arc](TestSupport::ScenePoolEffects& effects, std::vector<PooledEffectCopies>& pooled) {
        auto shot = std::make_unique<RangedSkillComponent>();
        shot->Definition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(effects.Effect("ShotCast"));
        shot->Definition.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(line);
        shot->Definition.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
        // The projectiles are not listed, as they are not counted by the effect pool; the recorder
        // keeps them apart.
        pooled = {{shot->Definition.Cast.Gfx.Get(), 1}};
        return shot;
    };
    // Turns each record into a line of template, kind and quantity, so that whole lists can be
    // compared at once and a failure prints readable text.
    const auto names = [](const std::vector<TestSupport::RecordingNpcProjectiles::Baked>& list) {
        std::vector<std::string> out;
        for (const auto& entry : list) out.push_back(entry.Template + " " + std::to_string(static_cast<int>(entry.ProjectileKind)) + " x" + std::to_string(entry.Quantity));
        return out;
    };
    // The comparison depends on order: the straight projectile comes first and the arcing one
    // second, in the bake and in the release alike.
    const std::vector<std::string> both = {"ShotLine " + std::to_string(static_cast<int>(Kind::Seeker)) + " x1",
                                           "ShotArc " + std::to_string(static_cast<int>(Kind::ArcSeeker)) + " x1"};
    MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    ASSERT_TRUE(unit->IsInBattle());
    // Comparing the complete list also rules out a third projectile or one baked twice.
    ASSERT_EQ(names(projectiles.Bakes), both);
    EXPECT_TRUE(projectiles.Removes.empty());
    RangedSkillComponent never;
    // Given the same two templates as the live unit's skill, so a release that looked at its
    // fields alone would be recorded as two removals.
    never.Definition.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(line);
    never.Definition.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
    never.Release();
    EXPECT_TRUE(projectiles.Removes.empty()) << "a copy never baked gives back nothing";
    Platform::Object::Destroy(unit->GetGameObject());
    Step(2);
    // Set against the same list as the bakes, so template, kind and quantity must all agree; the
    // release of the unbaked copy added nothing to it.
    EXPECT_EQ(names(projectiles.Removes), both);
    assets.Pool = nullptr;
}

}  // namespace
