// The strikes and bursts in a battle of their own: the sun strike lands on the place of its target
// after its delay, each strike on its own place; the desolation curses its target once; the hand of god
// is brought near by a wounded ally and heals whoever stands around the caster.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/DesolationSkillComponent.h"
#include "pvp/skills/HandOfGodSkillComponent.h"
#include "pvp/skills/IcePathSkillComponent.h"
#include "pvp/skills/PoisonFieldSkillComponent.h"
#include "pvp/skills/SunStrikeSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/SkillBattle.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/DefenseDebuffEffectInstance.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/effects/DoTInstance.h"
#include "units/core/effects/StunEffectInstance.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Runs five strike and burst skills one at a time in a small battle and checks whom each one
// reaches, when, and for how much. A test picks the skill and its numbers in assets, spawns units
// with Add, and lets CastFirst wait until the units have their skills and cast the first unit's
// copy. The units list and the assets' Skills list are read by the same index, so the caster is
// added first. GetSkill reads the settings as it builds a skill, so they are set before the units
// are added. Step counts frames, 60 to the second: Step(15) is a quarter of a second.
enum class Kind { SunStrike, Desolation, HandOfGod, PoisonField, IcePath };

// A cast where the caster stands, applying at each of the given times.
void Author(MinionSkillBase& skill, std::vector<float> applyTimes) {
    // One clip of 1 second serves as the whole cast. The apply times the tests use, 0.1 to 0.5,
    // all fall inside it.
    SkillsNs::SkillAnimation cast;
    cast.AnimationName = cast.ClipName = "Attack";
    cast.ClipDuration = 1.0f;
    auto events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
    // Each time becomes an event of its own, so {0.1, 0.5} applies the skill twice in one cast.
    // The hash is made from the same text as the name and has to stay in step with it.
    for (float t : applyTimes) events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), t});
    cast.Events = events;
    skill.BasicDefinition.Cast.Animations.push_back(cast);
    // Longer than a test waits after a cast, the longest wait being 12 + 30 + 150 frames or 3.2
    // seconds. A test that casts again sets the cooldown to 0 itself.
    skill.BasicDefinition.Basic.Cooldown = 20.0f;
    skill.BasicDefinition.Basic.DefaultPriority = 5;
    skill.BasicDefinition.Basic.IsBasicAttack = true;
    // Units without a model do not walk: the cast starts where the caster stands.
    skill.BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
    // The ice path test counts on this figure: it expects a line of 10 + 3 = 13.
    skill.BasicDefinition.Attack.Range = 10.0f;
    // Only a starting value: GetSkill writes its own Damage over it once Author has returned.
    skill.BasicDefinition.Attack.Damage = 1.0f;
}

// Builds a new skill for each request, from the fields as they stand at that moment. A field
// changed later does not reach the skills already handed out.
struct StrikeAssets final : IMinionAssets {
    Kind Made = Kind::SunStrike;
    // 0.2 seconds is 12 frames, so the Step(15) after a cast ends 3 frames past the apply.
    std::vector<float> ApplyTimes{0.2f};
    float Delay = 0.5f;
    float Radius = 2.0f;
    // The first number is the Duration, 6 seconds, which the poison field test finds again as the
    // length of the poison.
    Gameplay::Unit::InfestateEffect Infestation{6.0f, 2.0f, 1.0f, {}};
    // Stays null outside IcePathSkillTest, which creates the object in its SetUp. The assets do
    // not own it.
    Platform::GameObject* Ice = nullptr;
    float Damage = 1.0f;
    // Plain pointers to skills that their receiver owns, in the order they were asked for. An
    // entry is good only as long as its owner keeps the skill.
    std::vector<MinionSkillBase*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Strike") return nullptr;
        std::unique_ptr<MinionSkillBase> skill;
        if (Made == Kind::SunStrike) {
            auto strike = std::make_unique<SunStrikeSkillComponent>();
            strike->DelayToApllyDamage = Delay;
            skill = std::move(strike);
        } else if (Made == Kind::Desolation) {
            auto desolation = std::make_unique<DesolationSkillComponent>();
            // 4 seconds outlast the 1.25 seconds between the two applies of the desolation test,
            // so the second curse finds the first still running.
            desolation->Effect.Duration = 4.0f;
            desolation->Effect.Multiplier = 0.7f;
            skill = std::move(desolation);
        } else if (Made == Kind::HandOfGod) {
            auto hand = std::make_unique<HandOfGodSkillComponent>();
            // The hand has a radius of its own beside Attack.Radius. Its test sets the latter to 1
            // and expects an ally 2 away to be healed, which only this 3 can cover.
            hand->Radius = 3.0f;
            skill = std::move(hand);
        } else if (Made == Kind::PoisonField) {
            auto field = std::make_unique<PoisonFieldSkillComponent>();
            field->InfestateEffect = Infestation;
            field->DotEffectToInfestate.Damage = 0.2f;
            field->DotEffectToInfestate.DamageInterval = 1.0f;
            skill = std::move(field);
        } else {
            auto ice = std::make_unique<IcePathSkillComponent>();
            ice->Projectile = Platform::ObjectRef<Platform::GameObject>(Ice);
            ice->StunEffect.Duration = 1.5f;
            skill = std::move(ice);
        }
        skill->Name = "Strike";
        // Author comes before the lines below because it sets Attack.Damage too; the other way
        // round it would put 1 back over the test's Damage.
        Author(*skill, ApplyTimes);
        skill->BasicDefinition.Attack.Radius = Radius;
        skill->BasicDefinition.Attack.Damage = Damage;
        // The hand looks for its own side: the caster in its test is on the player team, and so
        // are the wounded.
        if (Made == Kind::HandOfGod) {
            skill->BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
            skill->BasicDefinition.Team = Teams::PlayerTeam;
        }
        // The pointer is noted before the return hands the ownership over. The move leaves the
        // object where it is, so the pointer still fits.
        Skills.push_back(skill.get());
        return skill;
    }
};

class StrikeAndBurstSkillTest : public TestSupport::EngineFixture {
protected:
    // The ice path test calls this a second time on the same fixture. The lists are emptied
    // because their old entries belong to the battle before. The other settings in assets are left
    // as they are.
    void SetUp() override {
        EngineFixture::SetUp();
        assets.Skills.clear();
        units.clear();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Strike");
        ASSERT_TRUE(battle->Running());
    }
    // The battle goes first, while the engine its units live in is still up.
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    // Counting up before use gives the ids 1, 2, 3 and so on, with no id used twice even when
    // SetUp runs again in one test.
    MultiplayerUnit* Spawn(Teams team, Platform::Vector3 at, std::uint32_t flags) { return TestSupport::SpawnBattleUnit(team, at, ++lastId, flags); }
    // The units spawned so far set up; the first one's copy cast by hand (the others never cast).
    void CastFirst() {
        // Six frames let the units set up and take their skills; the check on the next line
        // depends on it.
        Step(6);
        // A failed ASSERT leaves only this helper, not the test that called it. Equal sizes are
        // what allow Skills[0] to stand for units[0].
        ASSERT_EQ(assets.Skills.size(), units.size());
        // All are put on a long cooldown first and only the caster's is then cleared, so the
        // enemies' own copies add no strikes to the count.
        for (MinionSkillBase* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
    }
    static float Health(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // What the unit has lost of its full health.
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - Health(unit); }
    // Reads units[0], so the caster must already have been added.
    float CasterAttack() const { return units[0]->BasicComponents.Attributes.AttackPower->CurrentValue; }
    static void Place(MultiplayerUnit& unit, Platform::Vector3 at) { unit.GetTransform()->SetPosition(at); }
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at, std::uint32_t flags = 1581059u) {
        units.push_back(Spawn(team, at, flags));
        return units.back();
    }

    StrikeAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    // Index i here goes with assets.Skills[i], which holds as long as each unit has asked for
    // exactly one skill.
    std::vector<MultiplayerUnit*> units;
    int lastId = 0;
};

// The strike falls on the target at z 4 with a reach of 2 + 1.1 = 3.1. The unit at 7.0 is 3.0 from
// that point and is hit; the one at 7.2 is 3.2 from it and is not.
TEST_F(StrikeAndBurstSkillTest, TheSunStrikeLandsAfterItsDelayOnEveryEnemyInItsCircleWidenedByTheOffset) {
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 4});
    // Both farther from the caster than the target, so neither is the one it strikes at.
    MultiplayerUnit* inside = Add(Teams::HeroesTeam, {0, 0, 7.0f});
    MultiplayerUnit* outside = Add(Teams::HeroesTeam, {0, 0, 7.2f});
    CastFirst();
    Step(15);  // the apply, 0.2 s into the cast
    // The list holds base pointers, so the cast is right only while Made is SunStrike, its
    // starting value.
    ASSERT_EQ(static_cast<SunStrikeSkillComponent*>(assets.Skills[0])->PendingStrikes(), 1);
    EXPECT_FLOAT_EQ(Lost(*target), 0.0f) << "nothing before the delay";
    // The apply came at frame 12 and the delay of 0.5 seconds adds 30, so the strike lands at
    // frame 42. With the 15 already run this ends at frame 45.
    Step(30);
    EXPECT_EQ(static_cast<SunStrikeSkillComponent*>(assets.Skills[0])->PendingStrikes(), 0);
    EXPECT_GT(Lost(*target), 0.0f);
    // Equal losses at the centre and near the edge show that the damage does not fall off with
    // distance.
    EXPECT_FLOAT_EQ(Lost(*inside), Lost(*target)) << "3 from the point: inside 2 + 1.1";
    EXPECT_FLOAT_EQ(Lost(*outside), 0.0f) << "3.2 from the point";
}

TEST_F(StrikeAndBurstSkillTest, ATargetThatDashesAwayDuringTheDelayIsSpared) {
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 4});
    CastFirst();
    Step(15);
    ASSERT_EQ(static_cast<SunStrikeSkillComponent*>(assets.Skills[0])->PendingStrikes(), 1);
    Step(6);  // 0.1 s after the strike was called
    // The move comes before the landing at frame 42 and takes the target 5 from the point struck
    // at, beyond the reach of 3.1.
    Place(*target, {5.0f, 0, 4});
    Step(30);
    EXPECT_FLOAT_EQ(Lost(*target), 0.0f) << "the strike fell where it stood";
}

TEST_F(StrikeAndBurstSkillTest, ASecondStrikeWithinTheDelayLeavesTheFirstOnItsOwnPlace) {
    assets.ApplyTimes = {0.1f, 0.5f};
    // The applies at 0.1 and 0.5 seconds land at 2.1 and 2.5 seconds, so both strikes are pending
    // together from the second apply on.
    assets.Delay = 2.0f;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 4});
    MultiplayerUnit* bystander = Add(Teams::HeroesTeam, {0, 0, 4.5f});
    CastFirst();
    Step(12);  // the first apply, on the target at (0, 0, 4)
    ASSERT_EQ(static_cast<SunStrikeSkillComponent*>(assets.Skills[0])->PendingStrikes(), 1);
    // The target is now 7.2 from the caster and the bystander only 4.5, yet the second strike is
    // still expected on the target. At 6 from the first point, it is out of the first strike's
    // reach.
    Place(*target, {6.0f, 0, 4});
    Step(30);  // the second, on the target's new place
    ASSERT_EQ(static_cast<SunStrikeSkillComponent*>(assets.Skills[0])->PendingStrikes(), 2);
    Place(*target, {6.0f, 0, 4});
    // Ends at frame 12 + 30 + 150 = 192, or 3.2 seconds, after both landings. Bystander and target
    // are some 6 apart, so each stands in one circle only and equal losses mean one hit each.
    Step(150);
    EXPECT_GT(Lost(*bystander), 0.0f) << "the first strike landed where it was called";
    EXPECT_FLOAT_EQ(Lost(*target), Lost(*bystander)) << "the second on the target's new place, once";
}

TEST_F(StrikeAndBurstSkillTest, ACasterGoneWhileItsStrikeIsPendingLandsNothing) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 4});
    CastFirst();
    Step(15);
    ASSERT_EQ(static_cast<SunStrikeSkillComponent*>(assets.Skills[0])->PendingStrikes(), 1);
    Platform::Object::Destroy(caster->GetGameObject());
    // A full second, twice the delay, so a strike that was still alive would have landed. Only the
    // target is read from here on, not the caster or its skill.
    Step(60);
    EXPECT_FLOAT_EQ(Lost(*target), 0.0f);
}

TEST_F(StrikeAndBurstSkillTest, TheDesolationCursesItsTargetOnceAndACurseAgainLastsAnew) {
    assets.Made = Kind::Desolation;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 4});
    CastFirst();
    Step(15);
    auto* curse = target->BasicComponents.Effects.CurrentDefenseDebuff;
    ASSERT_NE(curse, nullptr);
    EXPECT_FLOAT_EQ(curse->Effect.Multiplier, 0.7f);
    // Copied now because the second curse is expected to change this same instance; reading
    // EndTime later would give the new end.
    const float firstEnd = curse->EndTime;
    // Takes the count to 75 frames, past the 1 second clip, so the first cast is over when the
    // second begins.
    Step(60);
    assets.Skills[0]->SetCurrentCooldown(0.0f);
    assets.Skills[0]->Cast();
    Step(15);
    EXPECT_EQ(target->BasicComponents.Effects.CurrentDefenseDebuff, curse) << "one curse per unit";
    // The applies are 75 frames or 1.25 seconds apart and the duration is the same, so the end
    // moves by about 1.25. The 0.9 leaves room for frame timing.
    EXPECT_GT(curse->EndTime, firstEnd + 0.9f);
}

TEST_F(StrikeAndBurstSkillTest, TheHandOfGodFindsTheFirstLivingWoundedAllyAndHealsEveryAllyAroundTheCaster) {
    assets.Made = Kind::HandOfGod;
    assets.Radius = 1.0f;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* corpse = Add(Teams::PlayerTeam, {1, 0, 0});
    MultiplayerUnit* farWounded = Add(Teams::PlayerTeam, {8, 0, 0});
    MultiplayerUnit* nearWounded = Add(Teams::PlayerTeam, {0, 0, 2});
    Add(Teams::HeroesTeam, {0, 0, 12});
    // The steps of CastFirst are written out here because the first cast has to come to nothing
    // and the same skill is then cast again.
    Step(6);
    for (MinionSkillBase* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
    MinionSkillBase& hand = *assets.Skills[0];
    hand.SetCurrentCooldown(0.0f);
    hand.Cast();
    EXPECT_FALSE(hand.IsCasting()) << "every ally at full health: nobody to go to";
    EXPECT_EQ(hand.CalculatePriority(units[0]->BasicComponents.SkillCaster).Priority, SkillsNs::SkillPriority::MinPriority);

    // The wounds come only after the check at full health, and both allies lose the same 100, so
    // neither stands out by how much it lacks.
    Gameplay::Unit::AttributeUtil::AddAttributeCurrentValue(farWounded->BasicComponents.Attributes, Gameplay::Unit::AttributeType::Health, -100.0f);
    Gameplay::Unit::AttributeUtil::AddAttributeCurrentValue(nearWounded->BasicComponents.Attributes, Gameplay::Unit::AttributeType::Health, -100.0f);
    // The corpse lacks more health than the others and was spawned before them. A search that
    // overlooked death would name it first.
    corpse->BasicComponents.Alive.Health.CurrentValue = 0.0f;
    Gameplay::Unit::StatusUtil::AddStatus(corpse->BasicComponents.Status, Gameplay::Unit::EntityStatus::Dead);
    hand.SetCurrentCooldown(0.0f);
    hand.Cast();
    ASSERT_TRUE(hand.IsCasting());
    // The one 8 away is expected over the one 2 away because it was spawned earlier: order
    // decides, not distance.
    EXPECT_EQ(Gameplay::Unit::CombatUtil::GetCurrentTarget(units[0]->BasicComponents.Combatant), farWounded)
        << "the first wounded ally that lives, in the register's order";
    Step(15);
    // The loss cannot go below 0, as a heal stops at full health. An attack of 30 would leave 70
    // lost, one of 120 would leave 0.
    EXPECT_FLOAT_EQ(Lost(*nearWounded), std::max(0.0f, 100.0f - std::ceil(CasterAttack()))) << "around the caster: healed by its attack times 1";
    EXPECT_FLOAT_EQ(Lost(*farWounded), 100.0f) << "the wounded ally only brought the caster near";
}

// The bits are added to the default flags with an or, so the result is the same whether or not one
// of them was set before.
constexpr std::uint32_t Infestable = 1581059u | Gameplay::Unit::EntityContraint::CanBeInfestated | Gameplay::Unit::EntityContraint::CanTakeSkillDamage;
constexpr std::uint32_t Stunnable = 1581059u | Gameplay::Unit::EntityContraint::CanBeStunned | Gameplay::Unit::EntityContraint::CanTakeSkillDamage;

TEST_F(StrikeAndBurstSkillTest, ThePoisonFieldHurtsAndInfestsTheLivingAroundTheCasterAndItsSpreadPoisonsForWhatIsLeft) {
    assets.Made = Kind::PoisonField;
    // The first enemy stands 2 away, just beyond this radius, and is still expected to be hit: the
    // burst reaches somewhat farther than its Radius.
    assets.Radius = 1.9f;
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* first = Add(Teams::HeroesTeam, {0, 0, 2}, Infestable);
    MultiplayerUnit* frail = Add(Teams::HeroesTeam, {0, 0, -2.9f}, Infestable);
    MultiplayerUnit* later = Add(Teams::HeroesTeam, {12, 0, 0}, Infestable);
    Step(6);
    // Set after the units have set themselves up, and low enough for the burst to kill. The
    // infestation must then pass over a unit inside the burst.
    frail->BasicComponents.Alive.Health.CurrentValue = 1.0f;
    CastFirst();
    Step(15);
    EXPECT_GT(Lost(*first), 0.0f) << "the burst's hit";
    ASSERT_EQ(first->BasicComponents.Effects.Infestates.size(), 1u);
    ASSERT_EQ(first->BasicComponents.Effects.Dots.size(), 1u);
    const auto* poison = first->BasicComponents.Effects.Dots[0];
    EXPECT_NEAR(poison->EndTime - poison->StartTime, 6.0f, 0.02f) << "as long as its infestation";
    // Read before the attack is raised further down, because both the old and the new damage are
    // worked out from it.
    const float attack = CasterAttack();
    // An attack of 12 would give 2.4, so 3.
    EXPECT_FLOAT_EQ(poison->Settings().Damage, std::ceil(attack * 0.2f)) << "a fifth of the caster's attack, rounded up";
    EXPECT_TRUE(frail->BasicComponents.Effects.Infestates.empty()) << "a unit the burst killed is not infested";
    EXPECT_TRUE(later->BasicComponents.Effects.Infestates.empty()) << "out of the burst";

    Gameplay::Unit::AttributeUtil::AddAttributeModifierValue(caster->BasicComponents.Attributes, Gameplay::Unit::AttributeType::AttackPower, 10.0f);
    // Two seconds of the 6 go by, so whatever spreads now has a little under 4 left.
    Step(120);
    // Half a unit beside the first enemy, close enough to catch its infestation. The burst itself
    // is long over.
    Place(*later, {0.5f, 0, 2});
    // Stops at the first frame that shows a poison and gives up after 30, so a spread that fails
    // ends in the check below and not in an endless loop.
    for (int frame = 0; frame < 30 && later->BasicComponents.Effects.Dots.empty(); ++frame) Step(1);
    ASSERT_EQ(later->BasicComponents.Effects.Dots.size(), 1u) << "the infestation spread to an ally that came near";
    const auto* spread = later->BasicComponents.Effects.Dots[0];
    EXPECT_LT(spread->EndTime - spread->StartTime, 4.0f) << "what was left of the infestation that brought it, 2 s and more later";
    EXPECT_NEAR(spread->EndTime, poison->EndTime, 0.02f);
    // Ten more attack is exactly 2 more damage: with 12 the poison goes from 3 to ceil(4.4) = 5.
    // The first enemy's poison was laid before the rise and has to follow it.
    EXPECT_FLOAT_EQ(first->BasicComponents.Effects.Dots[0]->Settings().Damage, std::ceil((attack + 10.0f) * 0.2f))
        << "every poison of the skill deals its latest damage";
}

TEST_F(StrikeAndBurstSkillTest, AnInfestationOfNoLengthBringsNoEndlessPoison) {
    assets.Made = Kind::PoisonField;
    // The poison takes its length from the infestation, so a Duration of 0 must bring no poison at
    // all, while the burst's own hit stays.
    assets.Infestation.Duration = 0.0f;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* enemy = Add(Teams::HeroesTeam, {0, 0, 2}, Infestable);
    CastFirst();
    Step(15);
    EXPECT_GT(Lost(*enemy), 0.0f) << "the burst hit";
    EXPECT_TRUE(enemy->BasicComponents.Effects.Dots.empty());
}

// Adds a recorder for launched projectiles to the same battle. The test moves the ice itself by
// asking CheckLineAt about one place after another.
class IcePathSkillTest : public StrikeAndBurstSkillTest {
protected:
    void SetUp() override {
        StrikeAndBurstSkillTest::SetUp();
        assets.Made = Kind::IcePath;
        assets.Radius = 1.0f;
        assets.Ice = Platform::GameObject::Create("Ice");
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
    }
    // The battle ends first, while the recorder that its skills launched into still stands.
    void TearDown() override {
        StrikeAndBurstSkillTest::TearDown();
        projectiles.reset();
    }
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
};

TEST_F(IcePathSkillTest, TheIcePassesThroughARowHittingAndStunningEachOnceAndLeavesARunningStunAsItIs) {
    for (const float damage : {1.0f, 0.0f}) {
        SCOPED_TRACE(damage > 0.0f ? "a damaging line" : "a line of no damage");
        // The second round gets a new battle by hand. The framework still calls TearDown once at
        // the end, so each SetUp has its TearDown.
        if (damage == 0.0f) {
            TearDown();
            SetUp();
        }
        assets.Damage = damage;
        Add(Teams::PlayerTeam, {0, 0, 0});
        MultiplayerUnit* near = Add(Teams::HeroesTeam, {0, 0, 2}, Stunnable);
        MultiplayerUnit* middle = Add(Teams::HeroesTeam, {0, 0, 4}, Stunnable);
        MultiplayerUnit* stunned = Add(Teams::HeroesTeam, {0, 0, 6}, Stunnable);
        Step(6);
        Gameplay::Unit::StunEffect longStun;
        // Far longer than the skill's own 1.5 seconds, so a stun that was renewed or replaced
        // would show at once in the end time.
        longStun.Duration = 10.0f;
        Gameplay::Unit::ApplicableEffectManager::ApplyStun(stunned->BasicComponents.Effects, longStun);
        ASSERT_NE(stunned->BasicComponents.Effects.CurrentStun, nullptr);
        const float stunEnd = stunned->BasicComponents.Effects.CurrentStun->EndTime;
        CastFirst();
        Step(15);
        ASSERT_EQ(projectiles->Launches.size(), 1u);
        const auto& line = projectiles->Launches[0];
        EXPECT_EQ(line.ProjectileKind, TestSupport::RecordingNpcProjectiles::Kind::Line);
        EXPECT_FLOAT_EQ(line.Range, 13.0f) << "its range of 10 and 3 more";
        EXPECT_FLOAT_EQ(line.Direction.z, 1.0f) << "along the caster's facing";
        // With a radius of 1, the places 4.0 and 4.2 both touch the middle enemy, and 6.0 and 6.1
        // the last one. A false answer means the line flies on.
        for (float z : {2.0f, 4.0f, 4.2f, 6.0f, 6.1f}) EXPECT_FALSE(projectiles->CheckLineAt(0, {0, 0, z})) << "it never stops on a hit";
        const float hit = Lost(*near);
        // In the round without damage the hit is 0, and the stun checks below still have to pass:
        // the stun does not hang on lost health.
        EXPECT_EQ(hit > 0.0f, damage > 0.0f);
        EXPECT_FLOAT_EQ(Lost(*middle), hit) << "hit once, though twice in the ice's way";
        EXPECT_FLOAT_EQ(Lost(*stunned), hit);
        EXPECT_NE(near->BasicComponents.Effects.CurrentStun, nullptr);
        EXPECT_NE(middle->BasicComponents.Effects.CurrentStun, nullptr);
        ASSERT_NE(stunned->BasicComponents.Effects.CurrentStun, nullptr);
        EXPECT_FLOAT_EQ(stunned->BasicComponents.Effects.CurrentStun->EndTime, stunEnd) << "a running stun is neither renewed nor replaced";
    }
}

TEST_F(IcePathSkillTest, TwoLinesInFlightEachHitTheUnitsOnTheirWayAndAGoneCasterIsNotCalled) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* enemy = Add(Teams::HeroesTeam, {0, 0, 3});
    CastFirst();
    // 70 frames get past the 1 second clip, so the second cast can launch while the first line is
    // still unchecked.
    Step(70);
    assets.Skills[0]->SetCurrentCooldown(0.0f);
    assets.Skills[0]->Cast();
    Step(15);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    projectiles->CheckLineAt(0, {0, 0, 3});
    const float hit = Lost(*enemy);
    EXPECT_GT(hit, 0.0f);
    projectiles->CheckLineAt(0, {0, 0, 3.2f});
    projectiles->CheckLineAt(1, {0, 0, 3});
    EXPECT_FLOAT_EQ(Lost(*enemy), 2.0f * hit) << "each line hits it once";
    Platform::Object::Destroy(caster->GetGameObject());
    Step(2);
    EXPECT_FALSE(projectiles->CheckLineAt(1, {0, 0, 3.2f}));
    EXPECT_FLOAT_EQ(Lost(*enemy), 2.0f * hit);
}

}  // namespace
