// The healing channels and auras, each on a unit in a battle of its own: the ray that heals the most
// wounded ally until it is whole, the drain that feeds the caster from its target, the blessing that
// walks its aura to the weakest ally, and the absorption that protects the allies around its caster.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "core/pools/scene/ScenePool.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/AreaObserver.h"
#include "pvp/skills/FriendlyAbsorptionSkillComponent.h"
#include "pvp/skills/HealingRaySkillComponent.h"
#include "pvp/skills/LifeDrainSkillComponent.h"
#include "pvp/skills/NatureBlessingSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "support/SkillCast.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillPriority.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::AliveUtil;
using Gameplay::Unit::Teams;
using Gameplay::Pool::Scene::ScenePool;
namespace SkillsNs = Gameplay::Unit::Skills;

// Every unit spawned here gets both extra bits, enemies included. An enemy left without heal or
// protector is therefore passed over for its team or its place, not because its flags forbid it.
constexpr std::uint32_t HealedUnitFlags = 1581059u | Gameplay::Unit::EntityContraint::CanBeHealed | Gameplay::Unit::EntityContraint::CanBeProtected;

// Hands a skill built by Make to each unit that asks for "Heal", whichever its team. GetModel
// gives null, so units have no model and do not walk, which the Walked wrapper and the tests make
// up for by hand.
struct HealingAssets final : IMinionAssets {
    // Empty until Arena sets it; until then GetSkill gives null.
    std::function<std::unique_ptr<MinionSkillBase>()> Make;
    // Non-owning, in the order of making, so the caster, spawned first, is at index 0. A test that
    // builds a second battle must clear it before that.
    std::vector<MinionSkillBase*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Heal" || !Make) return nullptr;
        auto skill = Make();
        // Noted before the return passes the ownership on.
        Made.push_back(skill.get());
        return skill;
    }
};

// At file level because CountDamage is a plain function and has no object to keep a count in. It
// carries over between tests, so a test sets it to 0 before it registers the callback.
int damageEvents = 0;
void CountDamage(Gameplay::Unit::Components::AliveEntityComponent*, Gameplay::Unit::Components::CombatantComponent*, Gameplay::Unit::DamageResult) {
    ++damageEvents;
}

// A channel told by the test that its walk arrived: units without a model do not walk.
template <class Skill>
class Walked final : public Skill {
public:
    // To be called after Cast, in place of the walk's end. The "this->" is needed: the base
    // depends on the template parameter, so the bare name would not be looked up in it.
    void Arrive() { this->OnReachTarget(); }
};

// Five ticks half a second apart, the first at once.
void Ticks(TickDefinition& ticks, int quantity = 5) {
    // With no delay the first tick falls right after the channel starts, so a couple of steps
    // after Arrive already show its effect. Ten ticks then end 9 × 0.5 = 4.5 seconds after the
    // first.
    ticks.InitialDelay = 0.0f;
    ticks.Interval = 0.5f;
    ticks.Quantity = quantity;
}

// A test calls Arena first, which builds the battle and the caster, then spawns the others, steps
// once more, wounds whom it needs and casts by hand. Health and attack are written straight into
// the components, so the amounts expected can be worked out from the numbers in each test.
class HealingSkillsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // A test that only reads a description makes no battle, and then neither the pool nor the
        // observer was set up.
        if (battle) {
            ScenePool::Release();
            AreaObserver::Release();
        }
        battle.reset();
        EngineFixture::TearDown();
    }
    // A battle whose units carry the skill the test made; the caster (attack 50) set up at the origin.
    template <class Skill>
    Skill& Arena(std::function<void(Skill&)> configure) {
        // Captured by copy, because this runs again for every unit spawned later, long after Arena
        // has returned and its parameter is gone.
        assets.Make = [configure] {
            auto skill = std::make_unique<Skill>();
            skill->Name = "Heal";
            skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
            skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
            skill->BasicDefinition.Basic.Cooldown = 100.0f;
            skill->BasicDefinition.Basic.DefaultPriority = 5;
            // Runs last, so a test can override the defaults above; two of them set the cooldown
            // back to 0.
            configure(*skill);
            return skill;
        };
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Heal");
        AliveUtil::Setup();
        AreaObserver::Setup();
        if (!ScenePool::IsKind<Gameplay::Unit::Entity>()) ScenePool::RegisterKind<Gameplay::Unit::Entity>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        // Spawned before any other unit, so that the first skill made is the caster's.
        caster = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
        Step(6);
        SetAttack(*caster, 50.0f);
        // The cast is unchecked but holds, as Make builds nothing but this Skill type. The
        // reference is good until the caster is destroyed or the battle dropped.
        return *static_cast<Skill*>(assets.Made.at(0));
    }
    MultiplayerUnit* Spawn(Teams team, Platform::Vector3 at, int id) {
        MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(team, at, id, HealedUnitFlags);
        spawned.push_back(unit);
        return unit;
    }
    // Writes the default and the current value alike, so the amounts per tick follow exactly: 50
    // times a multiplier of 0.5 is 25.
    static void SetAttack(MultiplayerUnit& unit, float attack) {
        unit.BasicComponents.Combatant.AttackPower.DefaultValue = unit.BasicComponents.Combatant.AttackPower.CurrentValue = attack;
    }
    // That health of that maximum, asking for healing below seven tenths.
    static void Wound(MultiplayerUnit& unit, float health, float maximum = 100.0f) {
        auto& alive = unit.BasicComponents.Alive;
        alive.RequestHealThreshold = 0.7f;
        alive.Health.DefaultValue = maximum;
        alive.Health.CurrentValue = health;
        // Must come after the threshold and the health are written, since the need is judged from
        // them. 40 of 100 is 0.4, below 0.7, and asks for healing; 90 of 100 does not.
        AliveUtil::RegisterToHealIfNeeded(alive);
    }
    static float Health(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // Asking is not without effect: after a drain's channel the first call gives the lowered
    // priority and the next one no longer does. Call it once for each answer wanted.
    float Priority(MinionSkillBase& skill) { return skill.CalculatePriority(caster->BasicComponents.SkillCaster).Priority; }

    // Declared before the battle, which holds its address, so that it outlives it.
    HealingAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* caster = nullptr;
    std::vector<MultiplayerUnit*> spawned;
};

// ---- the healing ray ----

TEST_F(HealingSkillsTest, TheRayHealsTheWoundedAllyEachTickAndEndsAfterTheTickThatMakesItWhole) {
    auto& ray = Arena<Walked<HealingRaySkillComponent>>([](Walked<HealingRaySkillComponent>& s) {
        // Leaves the choice of the target to the skill's own search among those who ask for
        // healing.
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        s.BasicDefinition.Attack.Range = 6.0f;
        // 50 attack times 0.5 is 25 a tick.
        s.BasicDefinition.Attack.Damage = 0.5f;
        // Far more ticks than the three the ally needs, so that the early end can be told from a
        // channel that ran out.
        Ticks(s.TickDefinition, 10);
    });
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    // Wounded worse than the ally, yet on the other team and, at 9, beyond the range of 6.
    MultiplayerUnit* enemy = Spawn(Teams::HeroesTeam, {0, 0, 9}, 3);
    Step(6);
    // Nobody has been wounded yet, so the search finds no target and the skill must rank at the
    // bottom.
    EXPECT_EQ(Priority(ray), SkillsNs::SkillPriority::MinPriority) << "nobody asks for healing";
    Wound(*ally, 40.0f);
    Wound(*enemy, 10.0f);
    EXPECT_GT(Priority(ray), SkillsNs::SkillPriority::MinPriority);
    ray.Cast();
    ray.Arrive();
    Step(2);
    ASSERT_TRUE(ray.TicksActive());
    EXPECT_EQ(ray.HealedTarget(), ally) << "the ally, never the enemy";
    EXPECT_EQ(ally->BasicComponents.Alive.CurrentHealers, 1);
    // 40 and one tick of 25.
    EXPECT_FLOAT_EQ(Health(*ally), 65.0f);
    EXPECT_FLOAT_EQ(Health(*enemy), 10.0f);
    // 65, 90, then whole at the third tick, half a second apart: that tick is the last of ten.
    Step(30);
    // Thirty steps cover one more tick of half a second. The ally still lacks 10 here, so the
    // channel must be running.
    EXPECT_FLOAT_EQ(Health(*ally), 90.0f);
    EXPECT_TRUE(ray.IsCasting());
    Step(30);
    // 90 and 25 would be 115; the heal stops at the maximum of 100.
    EXPECT_FLOAT_EQ(Health(*ally), 100.0f);
    EXPECT_FALSE(ray.IsCasting());
    EXPECT_EQ(ally->BasicComponents.Alive.CurrentHealers, 0) << "given back once";
}

TEST_F(HealingSkillsTest, TheRaysTargetDyingOrGoingMidChannelEndsItWithoutAHealAndItsCountIsNotLoweredTwice) {
    // Both ways of losing the target run in one test: a dead unit can still be read afterwards, a
    // destroyed one cannot.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "killed");
        // The second round finds the first one's battle still standing. Everything Arena builds is
        // taken down by hand, and the engine is reset as well, since the fixture's SetUp does not
        // run again between the rounds.
        if (battle) {
            ScenePool::Release();
            AreaObserver::Release();
            battle.reset();
            Platform::Engine::Reset();
        }
        spawned.clear();
        // Without this, Arena would take the first round's skill, already destroyed, for the new
        // caster's.
        assets.Made.clear();
        auto& ray = Arena<Walked<HealingRaySkillComponent>>([](Walked<HealingRaySkillComponent>& s) {
            s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
            s.BasicDefinition.Team = Teams::PlayerTeam;
            s.BasicDefinition.Attack.Range = 6.0f;
            // 50 times 0.1 is 5 a tick. From 30 the ally would need 14 ticks to be whole and the
            // channel has ten, so the end cannot come from a full ally.
            s.BasicDefinition.Attack.Damage = 0.1f;
            Ticks(s.TickDefinition, 10);
        });
        MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
        // Left unwounded until the second cast, so that the first has just one candidate.
        MultiplayerUnit* other = Spawn(Teams::PlayerTeam, {-2, 0, 0}, 3);
        Step(6);
        Wound(*ally, 30.0f);
        ray.Cast();
        ray.Arrive();
        Step(2);
        ASSERT_EQ(ray.HealedTarget(), ally);
        const float healed = Health(*ally);
        if (destroy) {
            Platform::Object::Destroy(ally->GetGameObject());
        } else {
            Gameplay::Unit::AttributeUtil::SetAttributeCurrentValue(ally->BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
        }
        Step(40);
        // Forty steps are well short of the 4.5 seconds that ten ticks take, so it is the loss of
        // the target that ended the cast.
        EXPECT_FALSE(ray.IsCasting());
        // The destroyed ally must not be read any more; for that round the end of the cast is all
        // that can be checked here.
        if (!destroy) {
            EXPECT_LE(Health(*ally), 0.0f) << "no heal after its death (" << healed << " before)";
            EXPECT_EQ(ally->BasicComponents.Alive.CurrentHealers, 0);
        }
        // A cast that ends before its channel starts gives back nothing: the other ally's count stays.
        other->BasicComponents.Alive.CurrentHealers = 1;
        // The count of 1 written above plays the part of some other healer. The ally is wounded
        // now so that the coming cast has a target whose count it could wrongly lower.
        Wound(*other, 30.0f);
        ray.Cast();
        // No Arrive in between: the channel has not started, so no healer was counted for this
        // cast.
        ray.CancelCast();
        EXPECT_EQ(other->BasicComponents.Alive.CurrentHealers, 1);
    }
}

// ---- the life drain ----

TEST_F(HealingSkillsTest, TheDrainHealsTheCasterAndTakesFromItsTargetOutsideThePipelineEndingWhenTheTargetFalls) {
    auto& drain = Arena<Walked<LifeDrainSkillComponent>>([](Walked<LifeDrainSkillComponent>& s) {
        // The nearest unit of the enemy team; here no ally's need for healing is involved.
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::NEAREST;
        s.BasicDefinition.Team = Teams::HeroesTeam;
        s.BasicDefinition.Attack.Range = 6.0f;
        // 50 attack times 0.2 is 10.
        s.BasicDefinition.Attack.Damage = 0.2f;
        Ticks(s.TickDefinition, 10);
    });
    MultiplayerUnit* enemy = Spawn(Teams::HeroesTeam, {3, 0, 0}, 2);
    Step(6);
    // 50 of 200 leaves room for both heals, so the maximum does not cut them short and each shows
    // its full 10.
    Wound(*caster, 50.0f, 200.0f);
    auto& enemyHealth = enemy->BasicComponents.Alive.Health;
    // Written directly and not through Wound, as the enemy has no need to ask for healing. 20 is
    // chosen to survive one tick and fall at the second.
    enemyHealth.DefaultValue = 100.0f;
    enemyHealth.CurrentValue = 20.0f;
    damageEvents = 0;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*, Gameplay::Unit::Components::CombatantComponent*,
                                Gameplay::Unit::DamageResult>
        counted(&CountDamage);
    // Watches the event a normal hit would raise. The same object is handed back to Unregister at
    // the end, before it goes out of scope.
    enemy->BasicComponents.Alive.OnTakeDamage.Register(counted);
    drain.Cast();
    drain.Arrive();
    Step(2);
    ASSERT_TRUE(drain.Draining());
    EXPECT_FLOAT_EQ(Health(*caster), 60.0f) << "the whole amount, unscaled";
    // The target's loss is scaled by the caster's attack power: 10 × (1 + 0.5 / 1.005).
    const float loss = 10.0f * (1.0f + 0.01f * 50.0f / (1.0f + 0.0001f * 50.0f));
    // The factor is about 1.4975, so the loss is about 14.975 and some 5.025 is left.
    EXPECT_NEAR(Health(*enemy), 20.0f - loss, 1e-3f);
    EXPECT_EQ(damageEvents, 0) << "no hit of the pipeline";
    // The second tick takes it to 0 or below: the cast ends in that tick.
    Step(30);
    // A second loss of 14.975 is more than the 5.025 remaining.
    EXPECT_LE(Health(*enemy), 0.0f);
    EXPECT_FALSE(drain.IsCasting());
    EXPECT_FALSE(drain.Draining());
    // The caster gets the whole 10 again in the tick that fells the target, though the target had
    // only about 5 to give.
    EXPECT_FLOAT_EQ(Health(*caster), 70.0f);
    // Two of ten: no tick runs once the target has fallen.
    EXPECT_EQ(drain.TicksRan(), 2);
    enemy->BasicComponents.Alive.OnTakeDamage.Unregister(counted);
}

TEST_F(HealingSkillsTest, ADrainWithoutARayLowersItsNextPriorityOnceWhenItsChannelEnds) {
    auto& drain = Arena<Walked<LifeDrainSkillComponent>>([](Walked<LifeDrainSkillComponent>& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::NEAREST;
        s.BasicDefinition.Team = Teams::HeroesTeam;
        s.BasicDefinition.Attack.Range = 6.0f;
        // 50 times 0.01 is 0.5 a tick, a small drain, so that the channel ends by its two ticks.
        s.BasicDefinition.Attack.Damage = 0.01f;
        // With the default of 100 seconds the bottom priority below could come from the cooldown;
        // at 0 it must come from the end of the channel.
        s.BasicDefinition.Basic.Cooldown = 0.0f;
        Ticks(s.TickDefinition, 2);
    });
    // The premise of the test: this skill has no ray effect set.
    ASSERT_EQ(drain.Definition.StealingGfx.Gfx.Get(), nullptr);
    Spawn(Teams::HeroesTeam, {3, 0, 0}, 2);
    Step(6);
    drain.Cast();
    drain.Arrive();
    Step(60);
    ASSERT_FALSE(drain.IsCasting());
    EXPECT_FALSE(drain.Draining());
    // The first question after the channel gets the lowered priority and uses it up; the second,
    // with no step between, gets the normal one. Swapping or repeating these calls would break the
    // test.
    EXPECT_EQ(Priority(drain), SkillsNs::SkillPriority::MinPriority);
    EXPECT_GT(Priority(drain), SkillsNs::SkillPriority::MinPriority) << "once";
}

TEST_F(HealingSkillsTest, ACustomDrainDrainsTheWoundedAllyTheHealersSearchChooses) {
    auto& drain = Arena<Walked<LifeDrainSkillComponent>>([](Walked<LifeDrainSkillComponent>& s) {
        // With CUSTOM and the caster's own team, the search is the one for allies who ask for
        // healing. The enemy spawned below is in range as well and must not draw the drain.
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        s.BasicDefinition.Attack.Range = 6.0f;
        s.BasicDefinition.Attack.Damage = 0.01f;
        Ticks(s.TickDefinition, 1);
    });
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    Spawn(Teams::HeroesTeam, {0, 0, 3}, 3);
    Step(6);
    // Also registers the ally as one who asks for healing, without which the search would have
    // nobody to choose.
    Wound(*ally, 50.0f);
    drain.Cast();
    drain.Arrive();
    Step(2);
    EXPECT_LT(Health(*ally), 50.0f);
}

// ---- the nature blessing ----

TEST_F(HealingSkillsTest, TheBlessingWalksItsAuraToTheWeakestAllyHealingThoseAroundTheCasterButNeverItself) {
    auto& blessing = Arena<Walked<NatureBlessingSkillComponent>>([](Walked<NatureBlessingSkillComponent>& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        // Cast from up to 2 + 6 away, then walked to within 2.
        s.BasicDefinition.Attack.Range = 2.0f;
        // The weakest ally at 7.5 lies outside this radius but inside the 8 from which the
        // blessing may be cast, so the aura has to be carried to it.
        s.BasicDefinition.Attack.Radius = 6.0f;
        s.Duration = 6.0f;
        // 50 attack times 0.25 is 12.5, rounded up.
        s.HoTEffect.Heal = 0.25f;
        s.HoTEffect.Duration = 10.0f;
        s.HoTEffect.HealInterval = 1.0f;
        Ticks(s.TickDefinition, 12);
    });
    MultiplayerUnit* near = Spawn(Teams::PlayerTeam, {1.5f, 0, 0}, 2);
    MultiplayerUnit* weakest = Spawn(Teams::PlayerTeam, {0, 0, 7.5f}, 3);
    MultiplayerUnit* enemy = Spawn(Teams::HeroesTeam, {-1.5f, 0, 0}, 4);
    Step(6);
    // At nine tenths this ally asks for no healing, yet the aura must still reach it: what counts
    // there is standing inside.
    Wound(*near, 90.0f);
    Wound(*weakest, 20.0f);
    // One hundredth of its maximum, lower than the others both in share and in number, so a search
    // that did not leave out the caster would pick it.
    Wound(*caster, 10.0f, 1000.0f);
    blessing.Cast();
    blessing.Arrive();
    Step(2);
    ASSERT_TRUE(blessing.TicksActive());
    ASSERT_NE(blessing.CurrentArea().Get(), nullptr);
    // 50 times 0.25 is 12.5, and the heal is rounded up to a whole number.
    EXPECT_EQ(blessing.CurrentHeal(), 13.0f);
    EXPECT_TRUE(blessing.Following()) << "the weakest ally is far";
    // Time for the aura to take note of who stands inside. The ally and the enemy are both 1.5
    // away, so it is the team that parts them.
    Step(10);
    EXPECT_EQ(near->BasicComponents.Effects.Hots.size(), 1u);
    EXPECT_EQ(caster->BasicComponents.Effects.Hots.size(), 0u) << "an ally aura never heals its caster";
    EXPECT_EQ(enemy->BasicComponents.Effects.Hots.size(), 0u);
    // The walk goes toward the weakest ally; once the caster stands within its range, the next tick
    // stops it (units without a model do not walk: the test moves the caster).
    caster->GetTransform()->SetPosition({0, 0, 6});
    // At z = 6 the weakest ally is 1.5 away, within the range of 2. Just over half a second lets
    // one tick run, and it is in a tick that the distance is looked at again.
    Step(31);
    EXPECT_FALSE(blessing.Following());
    Step(10);
    EXPECT_EQ(weakest->BasicComponents.Effects.Hots.size(), 1u) << "the aura moved with its caster";
    // From the new place this ally is √(1.5² + 6²), about 6.18, away: just outside the radius of
    // 6.
    EXPECT_EQ(near->BasicComponents.Effects.Hots.size(), 0u) << "left behind";
    // Far again, the walk starts once more.
    caster->GetTransform()->SetPosition({0, 0, 0});
    Step(31);
    EXPECT_TRUE(blessing.Following());
}

TEST_F(HealingSkillsTest, TheBlessingsAuraEndsWithItsReleasedCaster) {
    auto& blessing = Arena<Walked<NatureBlessingSkillComponent>>([](Walked<NatureBlessingSkillComponent>& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        s.BasicDefinition.Attack.Range = 4.0f;
        s.BasicDefinition.Attack.Radius = 4.0f;
        // Much longer than the three ticks, whose last comes one second after the first, so that
        // aura and channel end at clearly different times.
        s.Duration = 30.0f;
        s.HoTEffect.Heal = 0.1f;
        s.HoTEffect.HealInterval = 0.5f;
        Ticks(s.TickDefinition, 3);
    });
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    blessing.Cast();
    blessing.Arrive();
    Step(10);
    ASSERT_NE(blessing.CurrentArea().Get(), nullptr);
    // Past the channel's end and far from the aura's 30 seconds.
    Step(120);
    EXPECT_FALSE(blessing.IsCasting());
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 1) << "the aura outlives its channel";
    EXPECT_EQ(ally->BasicComponents.Effects.Hots.size(), 1u);
    // From here the blessing and its caster are gone; what follows asks the observer and the ally
    // instead.
    Platform::Object::Destroy(caster->GetGameObject());
    Step(10);
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 0) << "the aura went with the skill that feeds it";
    EXPECT_EQ(ally->BasicComponents.Effects.Hots.size(), 0u);
}

// Two different numbers are told apart here: the attack's damage becomes the multiplier, while the
// heal goes into the extra information. No battle is made, so TearDown has just the engine to
// clear.
TEST_F(HealingSkillsTest, TheBlessingIsDescribedByItsHeal) {
    NatureBlessingSkillComponent skill;
    skill.BasicDefinition.Basic.Cooldown = 12.0f;
    skill.BasicDefinition.Attack.Damage = 0.4f;
    skill.HoTEffect.Heal = 0.15f;
    MultiplayerActiveSkillGameData data;
    skill.FillActiveSkillGameData(data);
    EXPECT_EQ(data.Cooldown, 12.0f);
    EXPECT_FLOAT_EQ(data.Multiplier, 0.4f);
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 1u);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::DMGPERCENTAGE);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[0].value, 0.15f);
}

// ---- the friendly absorption ----

TEST_F(HealingSkillsTest, TheAbsorptionProtectsTheAlliesInsideItsAuraByItsCasterWhileTheAuraLasts) {
    auto& absorption = Arena<FriendlyAbsorptionSkillComponent>([](FriendlyAbsorptionSkillComponent& s) {
        // Aimed at the caster itself, so there is no walk and no Arrive: Cast alone starts it.
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        s.BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        s.BasicDefinition.Attack.Radius = 3.0f;
        s.AuraDuration = 2.0f;
        s.ProtectorEffect.Duration = 2.0f;
    });
    // At 2 inside the radius of 3, as is the enemy; the other ally at 8 is outside. Each of the
    // two left unprotected thus fails for one reason, team or distance.
    MultiplayerUnit* near = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    MultiplayerUnit* far = Spawn(Teams::PlayerTeam, {0, 0, 8}, 3);
    MultiplayerUnit* enemy = Spawn(Teams::HeroesTeam, {-2, 0, 0}, 4);
    Step(6);
    absorption.Cast();
    Step(40);
    ASSERT_NE(absorption.CurrentArea().Get(), nullptr);
    // A reference to the unit's own field, so it shows later changes. The assertion on it must
    // come before the access below, which needs a value.
    const auto& protector = near->BasicComponents.Effects.CurrentProtector;
    ASSERT_TRUE(protector.has_value());
    EXPECT_EQ(protector->Protector, &caster->BasicComponents.Alive);
    EXPECT_FALSE(far->BasicComponents.Effects.CurrentProtector.has_value());
    EXPECT_FALSE(enemy->BasicComponents.Effects.CurrentProtector.has_value());
    // The caster stands in the middle of its own aura but is not made its own protector.
    EXPECT_FALSE(caster->BasicComponents.Effects.CurrentProtector.has_value());
    // The aura lasts its own time.
    Step(150);
    // 150 steps outlast the two seconds of the aura, and the protection has to go with it.
    EXPECT_EQ(absorption.CurrentArea().Get(), nullptr);
    EXPECT_FALSE(near->BasicComponents.Effects.CurrentProtector.has_value());
    MultiplayerActiveSkillGameData data;
    absorption.FillActiveSkillGameData(data);
    ASSERT_FALSE(data.ActiveSkillAditionalInformation.empty());
    // Just the last entry is checked; others may stand before it.
    EXPECT_EQ(data.ActiveSkillAditionalInformation.back().informationType, SkillExtraInformation::DURATION);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation.back().value, 2.0f);
}

TEST_F(HealingSkillsTest, ASecondAbsorptionReplacesTheFirstAuraAndAReleasedCasterEndsIt) {
    auto& absorption = Arena<FriendlyAbsorptionSkillComponent>([](FriendlyAbsorptionSkillComponent& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        s.BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // Lets the second cast follow without the 100-second wait.
        s.BasicDefinition.Basic.Cooldown = 0.0f;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        s.BasicDefinition.Attack.Radius = 3.0f;
        // Long enough that the first aura would still be there after the second cast. One live
        // area can then mean nothing but replacement.
        s.AuraDuration = 30.0f;
    });
    MultiplayerUnit* near = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    absorption.Cast();
    Step(70);
    absorption.Cast();
    Step(70);
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 1);
    EXPECT_TRUE(near->BasicComponents.Effects.CurrentProtector.has_value());
    // The skill goes with its caster, so the reference to it is not used after this. The ally
    // losing its protector matters here because that protector pointed into the destroyed unit.
    Platform::Object::Destroy(caster->GetGameObject());
    Step(10);
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 0);
    EXPECT_FALSE(near->BasicComponents.Effects.CurrentProtector.has_value());
}

}  // namespace
