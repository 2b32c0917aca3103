// The hunter's mark, the hex, the shallow grave and the avatar, each on a unit in a battle of its own:
// what a marked unit loses beyond each hit and for how long, the model a hexed unit shows, the
// constraint the wounded ally gets, and the caster's size and life while its form lasts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PooledTemplateFields.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/ExtraEffectReceived.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/AvatarSkillComponent.h"
#include "pvp/skills/HexSkillComponent.h"
#include "pvp/skills/HunterMarkSkillComponent.h"
#include "pvp/skills/ShallowGraveSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/SkillBattle.h"
#include "support/SkillCast.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::AliveUtil;
using Gameplay::Unit::EntityContraint;
using Gameplay::Unit::Teams;
using Gameplay::Pool::Scene::ScenePool;
namespace SkillsNs = Gameplay::Unit::Skills;

// Casts the mark, hex, grave and avatar skills in a live battle and reads their effect off the
// units' health, status, flags and scale. Arena starts the battle, gives every unit a skill
// configured by the test, spawns the caster first and returns the caster's copy. The test then
// adds units, casts and steps frames past the apply event and past the timers of the effect. The
// mark also needs its seeker landed by hand through the recording projectile service. Tests with
// several rows rebuild the engine between them and clear the recorded skills, so that index 0 is
// the new caster's copy again.
constexpr std::uint32_t Flags = 1581059u | EntityContraint::CanTakeSkillDamage | EntityContraint::CanBeFeared | EntityContraint::CanBeHealed;

// The skill the test made on every unit, and the models of a hex, parsed as the models bundle's are.
struct FormAssets final : IMinionAssets {
    // Empty until Arena fills it, and GetSkill answers null until then. It runs once per unit that
    // asks for the skill, also for units spawned long after Arena has returned.
    std::function<std::unique_ptr<DefaultSkillBase>()> Make;
    // Raw pointers in the order of creation; whoever called GetSkill owns the skills. Arena reads
    // index 0, so a test that calls it again must clear this first.
    std::vector<DefaultSkillBase*> Made;
    // Owns the templates whose raw pointers GetModelNamed hands out, so TearDown empties it only
    // after the battle is gone. A hex test fills it before Arena, as the models are baked during
    // set-up.
    std::vector<std::shared_ptr<Platform::SceneTemplate>> Models;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    const Platform::SceneTemplate* GetModelNamed(std::string_view name) override {
        for (const auto& model : Models) {
            if (model->Name() == name) return model.get();
        }
        return nullptr;
    }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Skill" || !Make) return nullptr;
        auto skill = Make();
        Made.push_back(skill.get());
        return skill;
    }
};

// A model of a hex: its info pooled by that id (0: none).
std::shared_ptr<Platform::SceneTemplate> HexModel(const std::string& name, int uniqueId) {
    // A function static, so the type is registered once for the whole process however many models
    // and tests ask for one.
    static const bool registered = [] {
        Platform::ComponentTypeRegistry::Register<MultiplayerModelInfo>("HexTestModelInfo")
            .Custom("UniqueId", &Gameplay::Gfx::PooledTemplateFields::ReadUniqueId<MultiplayerModelInfo>);
        return true;
    }();
    (void)registered;
    nlohmann::json fields = nlohmann::json::object();
    // Id 0 leaves the field out altogether: the model still parses and is found by name, but has
    // no id to be pooled by.
    if (uniqueId != 0) fields["UniqueId"] = uniqueId;
    const nlohmann::json document = {
        {"objects", nlohmann::json::array({{{"name", name}, {"active", false}, {"components", nlohmann::json::array({{{"type", "HexTestModelInfo"}, {"fields", fields}}})}}})}};
    // The name passed here becomes the template's name, the one GetModelNamed compares with.
    auto parsed = Platform::SceneTemplate::Parse(document, name);
    EXPECT_TRUE(parsed.Asset) << parsed.Error;
    return std::move(parsed.Asset);
}

class MarkHexAndFormSkillsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The pools are set up only by Arena, so without a battle there is nothing to release. The
        // mark test that calls TearDown at the top of its loop gets here on its first pass with no
        // battle yet. The release comes before the battle and the models go, because pooled
        // objects were made from those models.
        if (battle) ScenePool::Release();
        battle.reset();
        projectiles.reset();
        assets.Models.clear();
        EngineFixture::TearDown();
    }
    // A battle whose units carry the skill the test made; the caster (attack 50) set up at the origin.
    template <class Skill>
    Skill& Arena(std::function<void(Skill&)> configure) {
        // Make outlives this call, so configure is captured by value. The lambdas passed in must
        // likewise capture by value, as they run again for every unit spawned later.
        assets.Make = [configure] {
            auto skill = std::make_unique<Skill>();
            skill->Name = "Skill";
            skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
            skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
            skill->BasicDefinition.Basic.Cooldown = 100.0f;
            skill->BasicDefinition.Basic.DefaultPriority = 5;
            skill->BasicDefinition.Attack.Range = 10.0f;
            skill->BasicDefinition.Attack.Radius = 1.0f;
            // Runs last, so a test can override any default above, as those that cast twice do
            // with the cooldown.
            configure(*skill);
            return skill;
        };
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Skill");
        AliveUtil::Setup();
        // The list of kinds outlives a battle, so a second Arena in the same process finds this
        // kind registered already.
        if (!ScenePool::IsKind<MultiplayerModelInfo>()) ScenePool::RegisterKind<MultiplayerModelInfo>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        // Needs the component added just before, and has to come before the caster spawns: a hex
        // bakes its models into the pools while its unit is being set up.
        ScenePool::Setup();
        // The first unit of the battle, which is what makes Made[0] the caster's copy.
        caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, Flags);
        Step(6);
        // Set after the six frames of set-up, so that the set-up cannot write over it.
        caster->BasicComponents.Combatant.AttackPower.DefaultValue = caster->BasicComponents.Combatant.AttackPower.CurrentValue = 50.0f;
        // The cast needs no check, as Make creates nothing but this Skill type.
        return *static_cast<Skill*>(assets.Made.at(0));
    }
    // The six frames of set-up also count against any effect already running. The unit comes with
    // the skill too, since the battle gives it to everyone.
    MultiplayerUnit* Spawn(Teams team, Platform::Vector3 at, int id, std::uint32_t flags = Flags) {
        MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(team, at, id, flags);
        Step(6);
        return unit;
    }
    static float Health(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // DefaultValue serves as the maximum throughout these tests, so both are set to make shares of
    // health exact.
    static void SetHealth(MultiplayerUnit& unit, float current, float maximum) {
        unit.BasicComponents.Alive.Health.DefaultValue = maximum;
        unit.BasicComponents.Alive.Health.CurrentValue = current;
    }
    // A hit of that much from one unit on the other, through the pipeline.
    static void Hit(MultiplayerUnit& from, MultiplayerUnit& on, float damage) {
        // Multiplier, block and critical strike are all switched off, so the unit loses exactly
        // the damage given and any loss beyond it comes from the skill under test.
        Gameplay::Unit::DamageOptions options;
        options.Damage = damage;
        options.DisableDamageMultiplier = true;
        options.CanBeBlocked = false;
        options.CanCauseCriticalStrikes = false;
        Gameplay::Unit::CombatUtil::DoDamage(from.BasicComponents.Combatant, on.BasicComponents.Alive, options);
    }
    // The caster's cast at its current target: the mark's seeker, landed on it.
    int MarkAt(HunterMarkSkillComponent& mark, MultiplayerUnit& target) {
        Gameplay::Unit::CombatUtil::SetCurrentTarget(caster->BasicComponents.Combatant, &target);
        // Launches pile up over the casts of a test, so a new shot is recognised by the count
        // going up.
        const std::size_t before = projectiles->Launches.size();
        mark.Cast();
        for (int frame = 0; frame < 120 && projectiles->Launches.size() == before; ++frame) Step(1);
        // -1 means no shot within 120 frames; otherwise the result is the index of the launch, so
        // callers assert that it is 0 or more.
        if (projectiles->Launches.size() == before) return -1;
        const int shot = static_cast<int>(projectiles->Launches.size()) - 1;
        projectiles->Hit(static_cast<std::size_t>(shot));
        // These 40 frames run after the seeker lands and use up part of the mark's duration, which
        // the frame counts in the tests take into account.
        Step(40);
        return shot;
    }

    FormAssets assets;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* caster = nullptr;
};

// ---- the hunter's mark ----

struct Extra {
    // Static because Record is registered as a plain function and has no object to write to. The
    // values survive from test to test, so Count is reset before the handler is registered.
    static inline float Amount = 0.0f;
    static inline int Kind = -1;
    static inline int Count = 0;
    static void Record(Gameplay::Unit::Components::AliveEntityComponent*, float amount, int kind) {
        Amount = amount;
        Kind = kind;
        ++Count;
    }
};

TEST_F(MarkHexAndFormSkillsTest, AMarkedUnitLosesAShareOfEachOfTheCastersHitsBeyondItUntilTheMarkEnds) {
    auto* seeker = Platform::GameObject::Create("MarkBolt");
    auto& mark = Arena<HunterMarkSkillComponent>([seeker](HunterMarkSkillComponent& s) {
        s.Seeker = Platform::ObjectRef<Platform::GameObject>(seeker);
        s.Duration = 2.0f;
        // A percentage of the hit, not an amount: 30 turns a hit of 20 into 6 more.
        s.DamageToIncrease = 30.0f;
        s.BasicDefinition.Attack.Damage = 1.0f;
    });
    MultiplayerUnit* marked = Spawn(Teams::HeroesTeam, {0, 0, 4}, 2);
    MultiplayerUnit* other = Spawn(Teams::HeroesTeam, {0, 0, -6}, 3);
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {3, 0, 0}, 4);
    SetHealth(*marked, 500.0f, 500.0f);
    SetHealth(*other, 500.0f, 500.0f);
    Extra::Count = 0;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*, float, int> heard(&Extra::Record);
    marked->BasicComponents.Alive.OnExtraEffectReceived.Register(heard);
    ASSERT_GE(MarkAt(mark, *marked), 0);
    ASSERT_EQ(mark.MarkedUnit(), marked);
    EXPECT_FLOAT_EQ(Health(*marked), 500.0f) << "the marking shot deals no damage";
    // 30 percent of a hit of 20 is 6 more, shown red.
    Hit(*caster, *marked, 20.0f);
    EXPECT_FLOAT_EQ(Health(*marked), 500.0f - 20.0f - 6.0f);
    EXPECT_EQ(Extra::Count, 1);
    EXPECT_FLOAT_EQ(Extra::Amount, 6.0f);
    EXPECT_EQ(Extra::Kind, static_cast<int>(ExtraEffectReceived::Red));
    // Another unit's hit, and the caster's hit on another unit, cost nothing more.
    Hit(*ally, *marked, 10.0f);
    // 474 was left after the marked hit, and the ally's 10 makes 464, with no 3 on top.
    EXPECT_FLOAT_EQ(Health(*marked), 464.0f);
    Hit(*caster, *other, 10.0f);
    EXPECT_FLOAT_EQ(Health(*other), 490.0f);
    // Past its two seconds the mark is gone.
    Step(130);
    EXPECT_EQ(mark.MarkedUnit(), nullptr);
    Hit(*caster, *marked, 20.0f);
    // 464 - 20 = 444: the same hit that cost 26 under the mark costs 20 now, and the count of
    // extra effects stays at 1.
    EXPECT_FLOAT_EQ(Health(*marked), 444.0f);
    EXPECT_EQ(Extra::Count, 1);
    // The action is local to this test, so it is taken off the unit before it goes out of scope.
    marked->BasicComponents.Alive.OnExtraEffectReceived.Unregister(heard);
    MultiplayerActiveSkillGameData data;
    mark.FillActiveSkillGameData(data);
    // The order matters as well as the values: the share comes first and the duration second.
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 2u);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::EFFECTPERCENTAGE);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[0].value, 30.0f);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[1].informationType, SkillExtraInformation::DURATION);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[1].value, 2.0f);
}

TEST_F(MarkHexAndFormSkillsTest, ASecondMarkEndsTheFirstItsHandlerHeardOnceAndTheFirstTimerLeavesTheSecondMark) {
    auto* seeker = Platform::GameObject::Create("MarkBolt");
    auto& mark = Arena<HunterMarkSkillComponent>([seeker](HunterMarkSkillComponent& s) {
        s.Seeker = Platform::ObjectRef<Platform::GameObject>(seeker);
        s.Duration = 2.0f;
        s.DamageToIncrease = 50.0f;
        // The second mark has to be cast while the first still runs, which the default cooldown of
        // 100 would prevent.
        s.BasicDefinition.Basic.Cooldown = 0.0f;
    });
    MultiplayerUnit* first = Spawn(Teams::HeroesTeam, {0, 0, 4}, 2);
    MultiplayerUnit* second = Spawn(Teams::HeroesTeam, {0, 0, -6}, 3);
    SetHealth(*first, 500.0f, 500.0f);
    SetHealth(*second, 500.0f, 500.0f);
    ASSERT_GE(MarkAt(mark, *first), 0);
    ASSERT_EQ(mark.MarkedUnit(), first);
    // The nearest enemy is the second one now.
    first->GetTransform()->SetPosition({0, 0, 9.5f});
    Step(20);
    ASSERT_GE(MarkAt(mark, *second), 0);
    // The skill holds one mark at a time: the new one replaces the old one at once, without
    // waiting for the old timer.
    ASSERT_EQ(mark.MarkedUnit(), second);
    Hit(*caster, *first, 10.0f);
    EXPECT_FLOAT_EQ(Health(*first), 490.0f) << "no longer marked";
    Hit(*caster, *second, 10.0f);
    // 10 and half of it make 15. A handler left over from the first mark would add its own 5 and
    // leave 480.
    EXPECT_FLOAT_EQ(Health(*second), 485.0f) << "one handler: 5 more, not 10";
    // The first mark's two seconds run out: the second, a second younger, stays.
    Step(70);
    // At least 40 + 20 + 40 + 70 = 170 frames after the first mark and 110 after the second, so
    // only the first timer has come due. The next 60 frames take the second past its two seconds
    // as well.
    EXPECT_EQ(mark.MarkedUnit(), second);
    Step(60);
    EXPECT_EQ(mark.MarkedUnit(), nullptr);
}

TEST_F(MarkHexAndFormSkillsTest, AMarkWhoseCasterOrMarkedUnitGoesEndsWithoutReachingEither) {
    for (bool casterGoes : {true, false}) {
        SCOPED_TRACE(casterGoes ? "the caster goes" : "the marked unit goes");
        // Each pass starts over, the first included, so both cases begin from the same fresh
        // engine. Made is cleared by hand because TearDown leaves it alone.
        TearDown();
        EngineFixture::SetUp();
        assets.Made.clear();
        auto* seeker = Platform::GameObject::Create("MarkBolt");
        auto& mark = Arena<HunterMarkSkillComponent>([seeker](HunterMarkSkillComponent& s) {
            s.Seeker = Platform::ObjectRef<Platform::GameObject>(seeker);
            s.Duration = 1.0f;
            s.DamageToIncrease = 50.0f;
        });
        MultiplayerUnit* marked = Spawn(Teams::HeroesTeam, {0, 0, 4}, 2);
        MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {3, 0, 0}, 3);
        ASSERT_GE(MarkAt(mark, *marked), 0);
        ASSERT_EQ(mark.MarkedUnit(), marked);
        if (casterGoes) {
            // The skill goes with its caster, so mark must not be used in this branch from here
            // on. The ally's hit shows that the marked unit is left with nothing that adds to its
            // damage.
            Platform::Object::Destroy(caster->GetGameObject());
            Step(2);
            const float before = Health(*marked);
            Hit(*ally, *marked, 10.0f);
            EXPECT_FLOAT_EQ(Health(*marked), before - 10.0f);
        } else {
            Platform::Object::Destroy(marked->GetGameObject());
            Step(2);
            // The caster is still there, so its skill can be asked: it has let go of the unit
            // instead of keeping a pointer to it.
            EXPECT_EQ(mark.MarkedUnit(), nullptr);
            Hit(*caster, *ally, 0.0f);
        }
        // The end timer comes due with nothing left to reach.
        Step(90);
    }
}

// ---- the hex ----

TEST_F(MarkHexAndFormSkillsTest, AHexedUnitIsFearedForItsTimeAndTheBakePoolsOnlyTheModelsThatArrived) {
    assets.Models = {HexModel("Frog", 9411), HexModel("Sheep", 9412), HexModel("Broken", 0)};
    auto& hex = Arena<HexSkillComponent>([](HexSkillComponent& s) {
        s.HexModels = {"Frog", "Sheep", "Broken", "Missing"};
        s.Effect.Duration = 2.0f;
        s.BasicDefinition.Team = Teams::HeroesTeam;
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::NEAREST;
    });
    // The ids stay in step with HexModels: Broken arrived but has no id and Missing was not found,
    // and both keep their place with a 0 instead of shortening the list.
    ASSERT_EQ(hex.HexModelsIds, (std::vector<int>{9411, 9412, 0, 0})) << "0 for a model that did not arrive";
    auto* pools = ScenePool::Pools<MultiplayerModelInfo>();
    ASSERT_NE(pools, nullptr);
    EXPECT_NE(pools->Item(9411, nullptr), nullptr);
    EXPECT_NE(pools->Item(9412, nullptr), nullptr);
    // Spawned after the bake was checked. It is the only unit of the team the hex looks for, so
    // NEAREST has one answer.
    MultiplayerUnit* target = Spawn(Teams::HeroesTeam, {0, 0, 3}, 2);
    hex.Cast();
    Step(40);
    auto& effects = target->BasicComponents.Effects;
    ASSERT_NE(effects.CurrentHex, nullptr);
    EXPECT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(target->BasicComponents.Status, Gameplay::Unit::EntityStatus::Feared));
    // Its time runs out: no longer feared.
    Step(150);
    // 40 + 150 frames after the cast, past the two seconds. The hex and the fear it brought must
    // end together.
    EXPECT_EQ(effects.CurrentHex, nullptr);
    EXPECT_FALSE(Gameplay::Unit::StatusUtil::HasStatus(target->BasicComponents.Status, Gameplay::Unit::EntityStatus::Feared));
}

TEST_F(MarkHexAndFormSkillsTest, AUnitThatCannotBeFearedIsNotHexedAndAnEmptyModelListStillHexes) {
    struct Row {
        bool canBeFeared;
        std::vector<std::string> models;
        bool hexed;
    };
    bool first = true;
    // Each row changes one thing: the first has a model but a unit that cannot be feared, the
    // second a unit that can be feared but no model. Only the fear decides whether the hex takes.
    for (const Row& row : {Row{false, {"Frog"}, false}, Row{true, {}, true}}) {
        SCOPED_TRACE(row.canBeFeared ? "an empty list" : "a target that cannot be feared");
        if (!first) {
            TearDown();
            EngineFixture::SetUp();
            assets.Made.clear();
        }
        first = false;
        assets.Models = {HexModel("Frog", 9411)};
        // Copied out of the row because the skill maker keeps it for every later unit, while the
        // row goes with the loop.
        const auto models = row.models;
        auto& hex = Arena<HexSkillComponent>([models](HexSkillComponent& s) {
            s.HexModels = models;
            s.Effect.Duration = 2.0f;
            s.BasicDefinition.Team = Teams::HeroesTeam;
            s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::NEAREST;
        });
        MultiplayerUnit* target = Spawn(Teams::HeroesTeam, {0, 0, 3}, 2, row.canBeFeared ? Flags : Flags & ~EntityContraint::CanBeFeared);
        hex.Cast();
        Step(40);
        EXPECT_EQ(target->BasicComponents.Effects.CurrentHex != nullptr, row.hexed);
    }
}

// ---- the shallow grave ----

TEST_F(MarkHexAndFormSkillsTest, TheGraveGoesToTheMostWoundedAllyBelowItsShareAndATauntedCasterCannotUseIt) {
    auto& grave = Arena<ShallowGraveSkillComponent>([](ShallowGraveSkillComponent& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        // A percentage of the maximum, and the share must be below it: 30 of 100 qualifies, 50 of
        // 100 does not.
        s.MinimunLifePercentToUse = 40.0f;
        s.ConstraintEffect.ConstraintsToRemove = {EntityContraint::CanDie};
        s.ConstraintEffect.Duration = 30.0f;
    });
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    MultiplayerUnit* enemy = Spawn(Teams::HeroesTeam, {0, 0, 6}, 3);
    // Registering is part of the wound: the health is set directly, so the ally has to be entered
    // as needing healing by hand. The threshold of 0.7 is above both wounds used here, 0.5 and
    // 0.3, which leaves the refusal at 50 to the skill's own share.
    const auto wound = [](MultiplayerUnit& unit, float health) {
        SetHealth(unit, health, 100.0f);
        unit.BasicComponents.Alive.RequestHealThreshold = 0.7f;
        AliveUtil::RegisterToHealIfNeeded(unit.BasicComponents.Alive);
    };
    // 50 of 100 is not below 40 percent: no cast.
    wound(*ally, 50.0f);
    grave.Cast();
    EXPECT_FALSE(grave.IsCasting());
    wound(*ally, 30.0f);
    grave.Cast();
    Step(40);
    EXPECT_FALSE(ally->HasFlag(EntityContraint::CanDie)) << "it cannot die while the effect lasts";
    // The caster is on the same team but unhurt, so the effect must go to the ally alone.
    EXPECT_TRUE(caster->HasFlag(EntityContraint::CanDie));
    // Taunted by an enemy, the caster cannot use it at all.
    Gameplay::Unit::CombatUtil::SetForcedTarget(caster->BasicComponents.Combatant, enemy);
    EXPECT_FALSE(grave.IsAvailable());
}

TEST_F(MarkHexAndFormSkillsTest, AGraveWhoseTargetWentSearchesOnceAndEndsItsCastWhenNobodyIsBelowItsShare) {
    auto& grave = Arena<ShallowGraveSkillComponent>([](ShallowGraveSkillComponent& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.BasicDefinition.Team = Teams::PlayerTeam;
        s.MinimunLifePercentToUse = 40.0f;
        s.ConstraintEffect.ConstraintsToRemove = {EntityContraint::CanDie};
        s.ConstraintEffect.Duration = 30.0f;
    });
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {2, 0, 0}, 2);
    SetHealth(*ally, 30.0f, 100.0f);
    ally->BasicComponents.Alive.RequestHealThreshold = 0.7f;
    // Must come before the cast, so that the first search finds the ally and the cast really
    // begins.
    AliveUtil::RegisterToHealIfNeeded(ally->BasicComponents.Alive);
    grave.Cast();
    ASSERT_TRUE(grave.IsCasting());
    // Healed above the share before the apply event, and its target dropped: the apply ends the cast.
    SetHealth(*ally, 60.0f, 100.0f);
    // Without a target the apply event has to search again, and at 60 of 100 the ally no longer
    // qualifies. The cast must then end by itself instead of waiting for a target.
    Gameplay::Unit::CombatUtil::SetCurrentTarget(caster->BasicComponents.Combatant, nullptr);
    Step(40);
    EXPECT_FALSE(grave.IsCasting());
    // The ally keeps its flag, so the constraint was not applied to the target the cast began
    // with.
    EXPECT_TRUE(ally->HasFlag(EntityContraint::CanDie));
}

// ---- the avatar ----

TEST_F(MarkHexAndFormSkillsTest, TheAvatarGivesItsShareOfHealthAsExtraLifeAndItsEndTakesThatShareOfWhatIsLeft) {
    struct Row {
        float health;
        float maximumDuring;
        float healthDuring;
        float healthAfter;
    };
    // 100 of 100 with 50 percent: 150 of 150, then 75 of 100; 40 of 100: 60, the maximum stays.
    bool first = true;
    // The extra life is half of the current health: 100 + 50 passes the maximum, which rises to
    // 150, while 40 + 20 = 60 fits under 100 and leaves it. The end takes half of what is left:
    // 150 becomes 75 and 60 becomes 30.
    for (const Row& row : {Row{100.0f, 150.0f, 150.0f, 75.0f}, Row{40.0f, 100.0f, 60.0f, 30.0f}}) {
        SCOPED_TRACE(row.health);
        if (!first) {
            TearDown();
            EngineFixture::SetUp();
            assets.Made.clear();
        }
        first = false;
        auto& avatar = Arena<AvatarSkillComponent>([](AvatarSkillComponent& s) {
            s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
            s.ExtraLifePorcent = 50.0f;
            s.ScaleRatio = 2.0f;
            s.TransitionDuration = 0.5f;
            s.Duration = 3.0f;
        });
        SetHealth(*caster, row.health, 100.0f);
        avatar.Cast();
        // Long enough for the cast and the half second of growth, yet well inside the three
        // seconds of the form.
        Step(80);
        ASSERT_TRUE(avatar.FormActive());
        EXPECT_FLOAT_EQ(caster->BasicComponents.Alive.Health.DefaultValue, row.maximumDuring);
        EXPECT_FLOAT_EQ(Health(*caster), row.healthDuring);
        EXPECT_NEAR(caster->GetTransform()->LocalScale().x, 2.0f, 1e-4f) << "grown over its transition";
        // 250 frames after the cast in all, past the form's end and the shrinking back, so the
        // scale can be compared with 1 again.
        Step(170);
        EXPECT_FALSE(avatar.FormActive());
        EXPECT_FLOAT_EQ(caster->BasicComponents.Alive.Health.DefaultValue, 100.0f);
        EXPECT_FLOAT_EQ(Health(*caster), row.healthAfter);
        EXPECT_NEAR(caster->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(MarkHexAndFormSkillsTest, TheAvatarsEndGivesBackTheMaximumOfItsCastNotOfItsSetUp) {
    auto& avatar = Arena<AvatarSkillComponent>([](AvatarSkillComponent& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        // Lets the avatar be cast again while its first form still runs.
        s.BasicDefinition.Basic.Cooldown = 0.0f;
        s.ExtraLifePorcent = 50.0f;
        s.Duration = 2.0f;
    });
    // A constant passive raised the maximum after the set-up.
    SetHealth(*caster, 200.0f, 200.0f);
    avatar.Cast();
    Step(70);
    // 200 and half of it: the extra life counts from the health at the cast, not from the value
    // the unit was set up with.
    EXPECT_FLOAT_EQ(caster->BasicComponents.Alive.Health.DefaultValue, 300.0f);
    // A second form while the first runs: the first ends first (200 of 200 again, 150 left), then the
    // second grows from there: 225 of 275.
    avatar.Cast();
    Step(40);
    ASSERT_TRUE(avatar.FormActive());
    // The first form's end leaves 300 / 2 = 150, and half of that is 75 more, so the health is
    // 225. That passes 200, and the maximum then rises by the whole 75 to 275, not just to the new
    // health.
    EXPECT_FLOAT_EQ(caster->BasicComponents.Alive.Health.DefaultValue, 275.0f);
    EXPECT_FLOAT_EQ(Health(*caster), 225.0f);
    // The first timer, due now, leaves the second form alone.
    Step(60);
    // 170 frames after the first cast, past its two seconds, but only 100 after the second. A
    // timer must end only the form that started it, or this one would stop early.
    EXPECT_TRUE(avatar.FormActive());
    Step(90);
    EXPECT_FALSE(avatar.FormActive());
    EXPECT_FLOAT_EQ(caster->BasicComponents.Alive.Health.DefaultValue, 200.0f) << "the maximum of the cast, not the set-up's";
    // Released mid-form, no timer reaches it.
    avatar.Cast();
    // Destroyed 40 frames into a third form. The skill goes with its unit, so avatar must not be
    // used after that, and the 200 frames that follow take the form's two seconds past their end
    // with no one left to change back.
    Step(40);
    Platform::Object::Destroy(caster->GetGameObject());
    Step(200);
}

}  // namespace
