// The skills that put more than their caster on the field, each on a unit in a battle of its own: the
// summons' numbers, spots, count per cast and end, a pool entry that is no summon, the damage aura
// that travels with its caster, and casters that go while their work is under way.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/match/SummonUnit.h"
#include "pvp/skills/AreaObserver.h"
#include "pvp/skills/BasicMeleeSkillComponent.h"
#include "pvp/skills/MirrorImageSkillComponent.h"
#include "pvp/skills/SpellCommandSkillComponent.h"
#include "pvp/skills/SummoningSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillCast.h"
#include "support/SkillBattle.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/UnitRank.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
using Gameplay::Pool::Scene::ScenePool;
namespace SkillsNs = Gameplay::Unit::Skills;

// Puts skills that add units or an area to the field into a battle and checks what appears, how
// long it lasts and what goes with it. Start builds the battle for one skill name, sets up the
// area observer and the scene pool, and makes the switched-off "Imp" template whose copies the
// pool hands out. A caster then takes its skill from SummonAssets, and the test casts it and looks
// at the units or the area that come of it. The assets are read as a skill is built, so their
// settings are changed before the caster is spawned.
constexpr std::int32_t SummonTemplateId = 9301;
// Shared by the template, the casters and the enemies of these tests: the default flags with the
// one for healing added.
constexpr std::uint32_t SummonFlags = 1581059u | Gameplay::Unit::EntityContraint::CanBeHealed;

// A cast on the caster itself, where it stands.
void SelfCast(BasicDefinition& definition, std::vector<float> applyTimes) {
    // The list is this function's own copy, so moving it away leaves the ApplyTimes of the assets
    // whole for the next skill.
    definition.Cast.Animations.push_back(TestSupport::SkillCast(std::move(applyTimes)));
    definition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
    definition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
    // Longer than the drain test, which runs for a little over 50 seconds after its cast.
    definition.Basic.Cooldown = 100.0f;
    definition.Basic.DefaultPriority = 5;
}

// "Summon" and "Command" are the skills under test, as the test set them; a summon fights with "Claw".
struct SummonAssets final : IMinionAssets {
    // A reference that Start fills anew for each battle. A summoning skill gets it when it is
    // built, so Start has to run before the caster is spawned.
    Platform::ObjectRef<SummonUnit> Template;
    int Quantity = 1;
    int Clones = 2;
    // 0.4 seconds is 24 frames, which is why the tests step 30 after a cast before they look for a
    // summon.
    std::vector<float> ApplyTimes{0.4f};
    // Holds the skills under test but not "Claw". The last entry thus stays the caster's skill
    // even after its summons have read theirs.
    std::vector<MultiplayerSkillComponent*> Made;
    // Each read of "Claw" is a file parsed in the game: when it happens matters.
    int ClawReads = 0;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name == "Summon") {
            auto skill = std::make_unique<SummoningSkillComponent>();
            skill->Name = "Summon";
            SelfCast(skill->BasicDefinition, ApplyTimes);
            skill->SummonUnit = Template;
            skill->SummonQuantity = Quantity;
            Made.push_back(skill.get());
            return skill;
        }
        if (name == "Mirror") {
            auto skill = std::make_unique<MirrorImageSkillComponent>();
            skill->Name = "Mirror";
            SelfCast(skill->BasicDefinition, ApplyTimes);
            skill->NumberOfClones = Clones;
            skill->Skill = "Claw";
            skill->ShaderVertexColorTintLerp = "VertexColorTintLerp";
            Made.push_back(skill.get());
            return skill;
        }
        if (name == "Command") {
            auto skill = std::make_unique<SpellCommandSkillComponent>();
            skill->Name = "Command";
            SelfCast(skill->BasicDefinition, ApplyTimes);
            // The casters are on the player team, so this is the enemies' side.
            skill->BasicDefinition.Team = Teams::HeroesTeam;
            skill->BasicDefinition.Attack.Radius = 3.0f;
            skill->Duration = 4.0f;
            skill->DoTEffect.Damage = 0.55f;
            // The burn could last 60 seconds, far longer than the area's 4. When it goes from a
            // unit early, the area took it away and it did not simply run out.
            skill->DoTEffect.Duration = 60.0f;
            skill->DoTEffect.DamageInterval = 1.0f;
            Made.push_back(skill.get());
            return skill;
        }
        // Left out of Made and only counted, since the summons ask for it and not the caster.
        if (name == "Claw") {
            ++ClawReads;
            auto claw = std::make_unique<BasicMeleeSkillComponent>();
            claw->Name = "Claw";
            claw->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
            claw->BasicDefinition.Basic.IsBasicAttack = true;
            claw->BasicDefinition.Attack.Range = 2.0f;
            return claw;
        }
        return nullptr;
    }
};

class SummonSkillsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Start("Summon");
    }
    void TearDown() override {
        // Stop needs the engine still up, for it releases the pool and the observer before the
        // battle.
        Stop();
        EngineFixture::TearDown();
    }
    void Start(const std::string& skill) {
        // Entries from an earlier battle point to that battle's skills, and the accessors would
        // otherwise pick them up.
        assets.Made.clear();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, skill);
        ASSERT_TRUE(battle->Running());
        AreaObserver::Setup();
        // The kind may still be registered from an earlier Start, so it is added only when it is
        // not there.
        if (!ScenePool::IsKind<Gameplay::Unit::Entity>()) ScenePool::RegisterKind<Gameplay::Unit::Entity>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        auto* object = Platform::GameObject::Create("Imp");
        // Switched off before the component is added, so the template does not enter the battle
        // and Summons, which takes active objects only, does not list it.
        object->SetActive(false);
        auto* summon = object->AddComponent<SummonUnit>();
        // The id under which SummonPool looks the template's pool up; one test puts a different
        // unit under the same id.
        summon->SetUniqueId(SummonTemplateId);
        summon->SetFlags(SummonFlags);
        summon->Skill = "Claw";
        assets.Template = summon;
    }
    void Stop() {
        // A test may call Stop itself and TearDown calls it again; without a battle there is
        // nothing left to release.
        if (!battle) return;
        ScenePool::Release();
        AreaObserver::Release();
        battle.reset();
    }
    // The caster, with base attack 50 and maximum health 400, set up and in the battle.
    MultiplayerUnit* Caster(Platform::Vector3 at = {0, 0, 0}) {
        MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, at, 1, SummonFlags);
        Step(6);
        // An EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns the unit.
        EXPECT_TRUE(unit->IsInBattle());
        // Written after the six frames of set-up, and to both values, so the unit is at full
        // health with a maximum of 400.
        unit->BasicComponents.Alive.Health.DefaultValue = unit->BasicComponents.Alive.Health.CurrentValue = 400.0f;
        unit->BasicComponents.Combatant.AttackPower.DefaultValue = unit->BasicComponents.Combatant.AttackPower.CurrentValue = 50.0f;
        return unit;
    }
    // Takes the newest skill, so after a second caster it is that one's. Made must not be empty,
    // which means a caster has to be in the battle.
    SummoningSkillComponent& Summoning() { return *static_cast<SummoningSkillComponent*>(assets.Made.back()); }
    // Every summon of the template taken from the pool so far.
    static std::vector<SummonUnit*> Summons() {
        std::vector<SummonUnit*> found;
        for (auto* unit : Platform::Object::FindObjectsOfType<SummonUnit>()) {
            if (unit->GetGameObject()->ActiveSelf()) found.push_back(unit);
        }
        return found;
    }
    // The template's copies the pool made that have not joined the battle: switched off, so looked
    // for under every root of the loaded scenes rather than among the active objects.
    std::vector<SummonUnit*> PooledCopies() const {
        std::vector<SummonUnit*> found;
        for (std::size_t i = 0; i < Platform::SceneManager::SceneCount(); ++i) {
            for (auto* root : Platform::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
                for (auto* unit : root->GetComponentsInChildren<SummonUnit>(true)) {
                    // The template is switched off as well and has the same component, so it is
                    // left out by name; otherwise it would count as a copy.
                    if (!unit->GetGameObject()->ActiveSelf() && unit != assets.Template.Get()) found.push_back(unit);
                }
            }
        }
        return found;
    }
    // Gives null while no pool exists for the id, which the first test uses to see that the
    // template was pooled.
    static Gameplay::Pool::CVPool<Gameplay::Unit::Entity>* SummonPool() { return ScenePool::Pools<Gameplay::Unit::Entity>()->Item(SummonTemplateId, nullptr); }

    SummonAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(SummonSkillsTest, ASummonWithTheDefaultsTakesTheCastersAttackAndHealthAndDiesOfItsDrainJustBefore50Seconds) {
    MultiplayerUnit* caster = Caster();
    ASSERT_NE(SummonPool(), nullptr) << "the bake pools the template";
    Summoning().Cast();
    Step(30);
    const auto summons = Summons();
    ASSERT_EQ(summons.size(), 1u);
    SummonUnit& summon = *summons[0];
    EXPECT_FLOAT_EQ(summon.BasicComponents.Combatant.AttackPower.DefaultValue, 50.0f);
    EXPECT_FLOAT_EQ(summon.BasicComponents.Alive.Health.DefaultValue, 400.0f);
    // 8 is 2 percent of the 400 health, the default drain. The description test reaches the same
    // lifetime from the other side: 100 / 2 = 50 seconds.
    EXPECT_FLOAT_EQ(summon.RealSelfDamage(), 8.0f);
    EXPECT_EQ(summon.BasicComponents.Unit.Team, Teams::PlayerTeam);
    EXPECT_EQ(summon.BasicComponents.Unit.Rank, Gameplay::Unit::UnitRank::AlliedNpcMinionBasic);
    EXPECT_EQ(MultiplayerUnitController::Count(), 2) << "the controller runs it";
    // The spot may differ along the ground but not in height, so the distance is taken from x and
    // z alone.
    const Platform::Vector3 offset = summon.GetTransform()->Position() - caster->GetTransform()->Position();
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_LE(std::sqrt(offset.x * offset.x + offset.z * offset.z), SummoningSkillComponent::SpawnSphereRadius);
    // Its own drain alone: 8 a second from 400 leaves it under 1 a little before 50 seconds.
    Step(60 * 49);
    EXPECT_FALSE(Gameplay::Unit::AliveUtil::IsDead(summon.BasicComponents.Status)) << "49 seconds in";
    Step(60);
    EXPECT_EQ(summon.BasicComponents.Alive.Health.CurrentValue, 0.0f) << "50 seconds in";
}

TEST_F(SummonSkillsTest, TheCountPerCastCapsTheSummonsAndAQuantityOfZeroCancelsTheCastAtItsApply) {
    struct Row {
        int quantity;
        std::size_t summoned;
        bool castEndsAtApply;
    };
    // The applies come at frames 12, 24 and 36, all before the check at frame 40.
    assets.ApplyTimes = {0.2f, 0.4f, 0.6f};
    // With 0 the first apply already ends the cast, and with 2 the third apply finds the count
    // used up and ends it. With 3 each apply has a summon to make, so the cast is still running at
    // frame 40 and ends in its own time.
    for (const Row& row : {Row{0, 0u, true}, Row{2, 2u, true}, Row{3, 3u, false}}) {
        // SetUp has already started a battle. It is stopped so that each row gets its own, with
        // its quantity set before the skill is built.
        Stop();
        assets.Quantity = row.quantity;
        Start("Summon");
        Caster();
        Summoning().Cast();
        ASSERT_TRUE(Summoning().IsCasting());
        Step(40);
        EXPECT_EQ(Summons().size(), row.summoned) << row.quantity;
        EXPECT_EQ(!Summoning().IsCasting(), row.castEndsAtApply) << row.quantity;
        Step(40);
        EXPECT_FALSE(Summoning().IsCasting());
        EXPECT_EQ(Summoning().CurrentSummoned(), 0) << "the end of a cast starts the next count from 0";
    }
}

TEST_F(SummonSkillsTest, ThePooledCopyIsPreparedWithItsSkillAtTheBakeAndACopyThePoolMakesLaterReadsItsOwnAsItIsMade) {
    assets.Quantity = 2;
    // Applies at frames 12 and 24. Step(18) stops between them, so the first summon can be looked
    // at before the second exists.
    assets.ApplyTimes = {0.2f, 0.4f};
    Caster();
    // The bake pools one copy, which reads its skill as the pool makes it; it joins nothing yet.
    EXPECT_EQ(assets.ClawReads, 1);
    const auto copies = PooledCopies();
    ASSERT_EQ(copies.size(), 1u);
    SummonUnit& copy = *copies[0];
    EXPECT_TRUE(copy.Prepared());
    ASSERT_NE(copy.SkillInstance(), nullptr);
    EXPECT_EQ(static_cast<MultiplayerSkillComponent*>(copy.SkillInstance())->Name, "Claw");
    EXPECT_EQ(copy.FindEntityComponent(Gameplay::Unit::EntityComponentIds::AliveEntityComponent), &copy.BasicComponents.Alive) << "its table made";
    EXPECT_EQ(copy.BasicComponents.Alive.Entity(), &copy);
    EXPECT_TRUE(copy.BasicComponents.SkillCaster.Skills.empty()) << "its skill is put on its caster as it joins";
    EXPECT_EQ(MultiplayerUnitController::Count(), 1);
    EXPECT_EQ(Gameplay::Unit::UnitRegister::Entities().Count(), 1);
    // Preparing belongs to the copies the pool makes. The template only lends its settings and
    // must not read a skill.
    EXPECT_FALSE(assets.Template.Get()->Prepared()) << "the template is no copy";

    Summoning().Cast();
    Step(18);
    ASSERT_EQ(Summons().size(), 1u) << "the first apply";
    // The first summon has to be the very object seen in the pool before, not a newly made one;
    // the read count staying at 1 says the same.
    EXPECT_EQ(Summons()[0], &copy) << "the prepared copy joins";
    EXPECT_EQ(assets.ClawReads, 1) << "the frame it joined read nothing";
    Step(22);
    const auto summons = Summons();
    ASSERT_EQ(summons.size(), 2u);
    EXPECT_EQ(assets.ClawReads, 2) << "the second summon's copy, made as the pool grew, read its own";
    for (SummonUnit* summon : summons) {
        ASSERT_NE(summon->SkillInstance(), nullptr);
        ASSERT_EQ(summon->BasicComponents.SkillCaster.Skills.size(), 1u);
        EXPECT_EQ(summon->BasicComponents.SkillCaster.Skills[0], summon->SkillInstance());
        EXPECT_EQ(static_cast<MultiplayerSkillComponent*>(summon->SkillInstance())->Name, "Claw");
    }
    // A skill shared between summons would be cast and cooled down by both, and would go with the
    // first of them.
    EXPECT_NE(summons[0]->SkillInstance(), summons[1]->SkillInstance()) << "each summon owns its skill";
    EXPECT_EQ(MultiplayerUnitController::Count(), 3);
    Step(60);
    Summoning().Cast();
    Step(40);
    EXPECT_EQ(Summons().size(), 4u);
    // One read for each of the four copies and no more: the second cast's two summons each brought
    // a new copy.
    EXPECT_EQ(assets.ClawReads, 4);
}

// A copy prepared at the bake and never summoned, and a summon still draining: their battle ends
// first, as the arena's release ends it, and they go with the scene's objects after it, their skills
// with them, reaching nothing that has gone.
TEST_F(SummonSkillsTest, APreparedCopyNeverSummonedAndADrainingSummonGoAfterTheirBattleWithTheirSkills) {
    for (const bool summoned : {false, true}) {
        SCOPED_TRACE(summoned ? "a summon draining" : "a copy never summoned");
        Stop();
        // The count covers all living skills of this base, so it is taken with no battle up and
        // compared with itself at the end.
        const int liveBefore = MultiplayerSkillComponent::LiveCount();
        Start("Summon");
        // Held through references and not plain pointers, so that after the objects are gone Get()
        // gives null and can still be asked.
        const Platform::ObjectRef<MultiplayerUnit> caster(Caster());
        ASSERT_EQ(PooledCopies().size(), 1u);
        if (summoned) {
            Summoning().Cast();
            Step(30);
            ASSERT_EQ(Summons().size(), 1u);
            ASSERT_TRUE(Summons()[0]->RegisteredOnUpdate());
        }
        // Taken before Stop, because afterwards the battle and the pool that led to the copy are
        // gone.
        const Platform::ObjectRef<SummonUnit> copy(summoned ? Summons()[0] : PooledCopies()[0]);
        Stop();
        // Stop may already have taken one of the two, so null is skipped. The casts to the common
        // base let both stand in one list.
        for (Platform::Component* left : {static_cast<Platform::Component*>(caster.Get()), static_cast<Platform::Component*>(copy.Get())}) {
            if (left != nullptr) Platform::Object::Destroy(left->GetGameObject());
        }
        Step(2);
        EXPECT_EQ(copy.Get(), nullptr);
        EXPECT_EQ(MultiplayerSkillComponent::LiveCount(), liveBefore) << "the caster's skills and the summon's went with them";
    }
}

TEST_F(SummonSkillsTest, ASeededBattleSummonsOnTheSameSpotsEveryTime) {
    assets.Quantity = 3;
    assets.ApplyTimes = {0.2f, 0.4f, 0.6f};
    std::vector<std::vector<Platform::Vector3>> runs;
    // Each run starts a new battle, which has to bring the random draws back to the same
    // beginning. The spots are compared one by one, in the order Summons lists them.
    for (int run = 0; run < 2; ++run) {
        Stop();
        Start("Summon");
        Caster();
        Summoning().Cast();
        Step(60);
        std::vector<Platform::Vector3> spots;
        for (SummonUnit* summon : Summons()) spots.push_back(summon->GetTransform()->Position());
        ASSERT_EQ(spots.size(), 3u);
        runs.push_back(spots);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0][0], runs[0][1]) << "each summon draws its own spot";
}

TEST_F(SummonSkillsTest, APoolEntryThatIsNoSummonGoesBackToItsPoolAndNothingJoinsTheBattle) {
    // Another unit template under the summon's id: its pool hands out that unit.
    auto* other = Platform::GameObject::Create("NotASummon");
    other->SetActive(false);
    other->AddComponent<MultiplayerUnit>()->SetUniqueId(SummonTemplateId);
    // Placed under the summon's id before the caster is spawned, so the pool for this id already
    // holds the other unit when the skill asks for it.
    ScenePool::AddToPool<Gameplay::Unit::Entity>(other, SummonTemplateId, 1);
    Caster();
    auto* pool = SummonPool();
    ASSERT_NE(pool, nullptr);
    Summoning().Cast();
    Step(30);
    EXPECT_TRUE(Summons().empty());
    EXPECT_EQ(MultiplayerUnitController::Count(), 1);
    // As many free as were ever made: none of the units handed out stayed out after being found to
    // be no summon.
    EXPECT_EQ(pool->FreeCount(), pool->InstantiatedCount()) << "what it handed out came back";
}

TEST_F(SummonSkillsTest, ACasterGoneMidCastSummonsNothingAndASummonOutlivesItsCaster) {
    MultiplayerUnit* caster = Caster();
    Summoning().Cast();
    // Frame 10 lies before the apply at frame 24, and the 30 frames after the destruction go well
    // past it.
    Step(10);
    Platform::Object::Destroy(caster->GetGameObject());
    Step(30);
    EXPECT_TRUE(Summons().empty()) << "the apply came after the caster went";

    // The new caster brings a new skill, which becomes the last in Made, so Summoning() no longer
    // names the one whose caster was destroyed.
    caster = Caster();
    Summoning().Cast();
    Step(30);
    ASSERT_EQ(Summons().size(), 1u);
    SummonUnit* summon = Summons()[0];
    Platform::Object::Destroy(caster->GetGameObject());
    // Read after the caster is destroyed, so the 60 frames below measure one second of drain, 8
    // health, with the caster gone.
    const float before = summon->BasicComponents.Alive.Health.CurrentValue;
    Step(60);
    EXPECT_NEAR(summon->BasicComponents.Alive.Health.CurrentValue, before - 8.0f, 0.01f) << "it drains on without its caster";
}

TEST_F(SummonSkillsTest, TheDamageAuraTravelsWithItsCasterBurningEnemiesInsideAtItsAttackAndEndsWithIt) {
    Stop();
    // SetUp started the battle for "Summon"; it has to be stopped and started again under the
    // other skill's name.
    Start("Command");
    MultiplayerUnit* caster = Caster();
    MultiplayerUnit* near = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {2, 0, 0}, 2, SummonFlags);
    MultiplayerUnit* far = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 8}, 3, SummonFlags);
    Step(6);
    // The first entry and not the last: the enemies join the same battle after the caster and may
    // add skills of their own.
    auto& command = *static_cast<SpellCommandSkillComponent*>(assets.Made.at(0));
    command.Cast();
    Step(40);
    ASSERT_NE(command.CurrentArea().Get(), nullptr);
    // 50 attack times 0.55 is 27.5, rounded up.
    EXPECT_EQ(command.CurrentDamage(), 28.0f);
    // The near enemy is 2 from the caster, inside the radius of 3, and the far one is 8 away.
    EXPECT_EQ(near->BasicComponents.Effects.Dots.size(), 1u);
    EXPECT_EQ(far->BasicComponents.Effects.Dots.size(), 0u);
    EXPECT_EQ(caster->BasicComponents.Effects.Dots.size(), 0u) << "the enemies' side only";
    // The aura moves with its caster: the far enemy is inside once the caster stands by it.
    caster->GetTransform()->SetPosition({0, 0, 7});
    Step(30);
    EXPECT_EQ(far->BasicComponents.Effects.Dots.size(), 1u);
    EXPECT_EQ(near->BasicComponents.Effects.Dots.size(), 0u) << "left behind";
    Platform::Object::Destroy(caster->GetGameObject());
    Step(10);
    // About 1.3 seconds have gone since the cast, less than the area's 4, so it is the loss of the
    // caster that ended it.
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 0) << "the aura went with the skill that feeds it";
    EXPECT_EQ(far->BasicComponents.Effects.Dots.size(), 0u);
}

TEST_F(SummonSkillsTest, TheDescriptionOfASummonGivesItsAttackShareAndItsLifetimeFromTheDrain) {
    // Filling in the description needs no battle and no owner, only the skill's own numbers.
    SummoningSkillComponent skill;
    skill.BasicDefinition.Basic.Cooldown = 12.0f;
    skill.AttackFromSummoner = 60.0f;
    MultiplayerActiveSkillGameData data;
    skill.FillActiveSkillGameData(data);
    EXPECT_EQ(data.Cooldown, 12.0f);
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 2u);
    // The share is set in percent and given as a fraction: 60 becomes 0.6.
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[0].value, 0.6f);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[1].value, 50.0f) << "100 / 2 with the default drain";
}

class MirrorImageTest : public SummonSkillsTest {
protected:
    // Goes straight to the engine's SetUp, because the one of SummonSkillsTest would start a
    // battle for "Summon". The inherited TearDown still fits, as it stops whichever battle is
    // running.
    void SetUp() override {
        EngineFixture::SetUp();
        Start("Mirror");
    }
    // The caster at the origin facing +z, a renderer on it, its clones made.
    MultiplayerUnit* CastClones() {
        MultiplayerUnit* caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, SummonFlags);
        auto* body = Platform::GameObject::Create("Body");
        body->GetTransform().SetParent(caster->GetTransform(), false);
        // The renderer hangs on a child of the caster and is there before the cast, since each
        // clone has to come with a tinted copy of it.
        body->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(std::make_shared<Platform::Material>("Skin", std::vector<std::string>{}, "SkinTex"));
        Step(6);
        EXPECT_TRUE(caster->IsInBattle());
        Mirror().Cast();
        Step(30);
        return caster;
    }
    MirrorImageSkillComponent& Mirror() { return *static_cast<MirrorImageSkillComponent*>(assets.Made.back()); }
};

TEST_F(MirrorImageTest, ThreeClonesStandOneBehindLeftAndTwoBehindRightTintedWithTheirOwnSkillAndTheirShareOfTheCaster) {
    // SetUp has already started a battle with the setting of 2; this one is set before the new
    // battle's caster asks for its skill.
    assets.Clones = 3;
    Stop();
    Start("Mirror");
    MultiplayerUnit* caster = CastClones();
    const float health = caster->BasicComponents.Alive.Health.DefaultValue;
    const auto clones = Mirror().ActiveClones();
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_EQ(MultiplayerUnitController::Count(), 4);
    // 3 / sqrt(2) is about 2.12, so each spot is 3 from the caster on a diagonal behind it.
    const float d = 3.0f / std::sqrt(2.0f);
    // The second and third clones share one spot: only the first goes to the left.
    const Platform::Vector3 spots[] = {{-d, 0, -d}, {d, 0, -d}, {d, 0, -d}};
    for (std::size_t i = 0; i < clones.size(); ++i) {
        MultiplayerUnit& clone = *clones[i];
        const Platform::Vector3 at = clone.GetTransform()->Position();
        EXPECT_NEAR(at.x, spots[i].x, 1e-4f) << i;
        EXPECT_NEAR(at.z, spots[i].z, 1e-4f) << i;
        EXPECT_EQ(clone.BasicComponents.Unit.Team, Teams::PlayerTeam);
        EXPECT_EQ(clone.BasicComponents.Unit.Rank, Gameplay::Unit::UnitRank::AlliedNpcMinionBasic);
        EXPECT_FALSE(Gameplay::Unit::StatusUtil::HasStatus(clone.BasicComponents.Status, Gameplay::Unit::EntityStatus::Paused)) << i;
        EXPECT_FLOAT_EQ(clone.BasicComponents.Alive.Health.DefaultValue, health) << "the whole of the copy's health by default";
        // The loss is a negative regeneration: a health of 400 would give -8 a second, the same
        // pace as the summons' drain.
        EXPECT_FLOAT_EQ(clone.BasicComponents.Alive.LifeRegen.DefaultValue, -health * 0.02f) << "2 percent a second lost";
        ASSERT_EQ(clone.BasicComponents.SkillCaster.Skills.size(), 1u) << "its own skill only";
        EXPECT_EQ(dynamic_cast<MultiplayerSkillComponent*>(clone.BasicComponents.SkillCaster.Skills[0])->Name, "Claw");
        // Inactive objects are included. Exactly one means the clone has its copied body and
        // nothing added to it.
        auto renderers = clone.GetGameObject()->GetComponentsInChildren<Platform::MeshRenderer>(true);
        ASSERT_EQ(renderers.size(), 1u);
        // The tint sits on a material of the clone's own that keeps the skin's texture. Written
        // into the shared one, it would colour the caster as well, which the check after the loop
        // rules out.
        Platform::Material* material = renderers[0]->SharedMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->Name(), "VertexColorTintLerp");
        EXPECT_EQ(material->GetColor("_Color"), Platform::Color(0, 0, 1, 1));
        EXPECT_EQ(material->GetFloat("_Lerp"), 0.5f);
        EXPECT_EQ(material->MainTexture(), "SkinTex");
    }
    EXPECT_EQ(caster->GetGameObject()->GetComponentInChildren<Platform::MeshRenderer>(true)->SharedMaterial()->Name(), "Skin")
        << "the caster keeps its own look";
    // The skill remembers only the skill of the clone it made last, the third here.
    EXPECT_EQ(Mirror().SkillInstance(), clones[2]->BasicComponents.SkillCaster.Skills[0]);
    EXPECT_TRUE(Mirror().RegisteredOnUpdate());
}

TEST_F(MirrorImageTest, TwoClonesAtOneHealthOrLessDieInTheSameFrameAndTheSkillThenLeavesTheFrameLoop) {
    CastClones();
    // A copy of the list, so the clones can still be read after the skill has dropped them from
    // its own.
    auto clones = Mirror().ActiveClones();
    ASSERT_EQ(clones.size(), 2u);
    for (MultiplayerUnit* clone : clones) clone->BasicComponents.Alive.Health.CurrentValue = 1.0f;
    Step(1);
    for (MultiplayerUnit* clone : clones) EXPECT_EQ(clone->BasicComponents.Alive.Health.CurrentValue, 0.0f);
    EXPECT_TRUE(Mirror().ActiveClones().empty());
    // Once no clone is left there is nothing to watch, so the skill takes itself off the update. A
    // cast that makes clones puts it back.
    EXPECT_FALSE(Mirror().RegisteredOnUpdate());
}

TEST_F(MirrorImageTest, TheCastersDeathKillsEveryCloneAtTheNextUpdateAndItsNextCastAfterARevivalKeepsItsClones) {
    MultiplayerUnit* caster = CastClones();
    auto clones = Mirror().ActiveClones();
    ASSERT_EQ(clones.size(), 2u);
    auto& status = caster->BasicComponents.Status;
    // Only the status is set, with no damage done: the skill has to notice the death by looking at
    // its caster in its update.
    Gameplay::Unit::StatusUtil::AddStatus(status, Gameplay::Unit::EntityStatus::Dead);
    Step(1);
    EXPECT_TRUE(Mirror().KillAllClones());
    for (MultiplayerUnit* clone : clones) EXPECT_EQ(clone->BasicComponents.Alive.Health.CurrentValue, 0.0f);
    // Back on its feet, as a revival leaves it: the clones of its next cast live on.
    Gameplay::Unit::StatusUtil::RemoveStatus(status, Gameplay::Unit::EntityStatus::Dead);
    Mirror().SetCurrentCooldown(0.0f);
    // This cast has to clear the mark that the caster's death left, or the new clones would be
    // killed at the next update.
    Mirror().Cast();
    Step(30);
    EXPECT_FALSE(Mirror().KillAllClones());
    // Five more updates with the clones out, where a mark left standing would have had its effect.
    Step(5);
    EXPECT_EQ(Mirror().ActiveClones().size(), 2u);
}

TEST_F(MirrorImageTest, ACloneOrTheCasterGoneWhileTheSkillWatchesIsNeverReached) {
    MultiplayerUnit* caster = CastClones();
    auto clones = Mirror().ActiveClones();
    ASSERT_EQ(clones.size(), 2u);
    Platform::Object::Destroy(clones[0]->GetGameObject());
    // From here on clones[0] is a pointer to something destroyed and is not read again; only the
    // skill's own list and clones[1] are.
    Step(2);
    EXPECT_EQ(Mirror().ActiveClones().size(), 1u) << "the one that went is forgotten";
    Platform::Object::Destroy(caster->GetGameObject());
    Step(2);
    EXPECT_EQ(MultiplayerUnitController::Count(), 1) << "the remaining clone fights on alone";
    // The negative regeneration is the clone's own value, so its health goes on falling with
    // neither the caster nor the skill there to watch it.
    const float before = clones[1]->BasicComponents.Alive.Health.CurrentValue;
    Step(60);
    EXPECT_LT(clones[1]->BasicComponents.Alive.Health.CurrentValue, before) << "it drains by its regeneration";
}

}  // namespace
