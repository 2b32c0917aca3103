#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/MovementLevel.h"
#include "support/PathGrid.h"
#include "support/RecordingBossProjectiles.h"
#include "support/RecordingGizmoHost.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/BossSkillAssetSource.h"
#include "units/boss/skills/FindAndFollowTargetPreCaster.h"
#include "units/boss/skills/GizmoPreCaster.h"
#include "units/boss/skills/melee/BossMeleeDamageAroundComponent.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/rules/CarrierUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using Controllers::AIBossController;
using Controllers::BossController;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;

// The ids tie a link to its skill: the boss is spawned with them, and the tests look the loaded
// skill up by the same number.
constexpr int BasicAttackId = 101;
constexpr int ForwardStrikeId = 102;
constexpr int CarryId = 201;
constexpr int ThrowId = 202;
constexpr int TrinketId = 900;

// A Warrior as its template makes it: a model child that walks by root motion and holds the carry
// point, and the skill links of its record; the controllers' set-up does the rest.
class WarriorBoss final : public Bosses::Boss {
public:
    void OnDestroy() override {
        Boss::OnDestroy();
        // Nothing to release when the skills were never loaded or have already been cleared;
        // clearing them at the end makes a second call harmless.
        if (SkillCasterComponent.Skills.empty()) return;
        Bosses::BossSetup::ReleaseBoss(*this);
        SkillCasterComponent.Skills.clear();
    }

    static WarriorBoss* Spawn(const char* name, Bosses::BossController controller, Platform::Vector3 at, std::vector<Bosses::BossSkillLink> skills,
                              std::vector<Bosses::BossSkillLink> trinkets = {}, Bosses::BossClass bossClass = Bosses::BossClass::Warrior) {
        auto* go = Platform::GameObject::Create(name);
        // The object stays switched off while it is put together and is switched on as the last
        // step, so nothing acts on a boss whose fields are only half filled.
        go->SetActive(false);
        go->GetTransform().SetPosition(at);
        auto* model = Platform::GameObject::Create("Model");
        model->GetTransform().SetParent(&go->GetTransform(), false);
        auto* animator = model->AddComponent<Platform::Animator>();
        animator->RecordJournal = false;
        animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {}});
        // The walking clip moves the model along its own z axis; the transferer added below passes
        // that movement on to the boss, so without it the boss would not get anywhere.
        animator->SetRootMotion("Movement", {0.0f, 0.0f, 3.0f}, "MoveSpeed");
        // The hit lands when the clip raises its apply event, 0.4 into the attack and 0.5 into a
        // skill. At 0.01 a frame that is about 40 and 50 frames, which the waits in the tests have
        // to cover.
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
        animator->AddClip(Platform::AnimationClip{"Skill", 1.0f, false, {{"OnSkillApply", 0.5f}, {"OnCanMove", 0.8f}}});
        animator->Play("Movement");
        model->AddComponent<Movement::RootMotionTransferer>();
        // The boss builder hands each boss its model's carry point.
        auto* carryDummy = Platform::GameObject::Create("CarryDummy");
        carryDummy->GetTransform().SetParent(&model->GetTransform(), false);
        auto* boss = go->AddComponent<WarriorBoss>();
        // The last three flags and the first let the boss be hurt and die; the lethal hit at the
        // end of the warrior's test needs them.
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                       EntityContraint::CanTakeSkillDamage);
        boss->AnimationComponent.Animator = animator;
        boss->UnitComponent.BossType.Controller = controller;
        boss->UnitComponent.BossType.Class = bossClass;
        boss->UnitComponent.Team = Teams::PlayerTeam;
        boss->UnitComponent.Level = 1;
        boss->AliveComponent.Health = {1000.0f, 1000.0f};
        boss->MovementComponent.MinDistance = 0.3f;
        boss->MovementComponent.TurningSpeed = 20.0f;
        // Must match the ids in the boss's links, because carrying and throwing find their skills
        // by these numbers. A boss spawned without those links simply has neither skill.
        boss->CarrierComponent.CarrySkillId = CarryId;
        boss->CarrierComponent.CarryPoint = &carryDummy->GetTransform();
        boss->CarrierComponent.ThrowSkillId = ThrowId;
        // Only the links are stored here. The skills themselves appear once a controller has run
        // its set-up.
        boss->ActiveSkills = std::move(skills);
        boss->TrinketActiveSkill = std::move(trinkets);
        go->SetActive(true);
        return boss;
    }
};

class BossLevelEndToEndTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        // An open square of 20 by 20 cells with no obstacle, so a walk is never blocked and a boss
        // heads straight for the tapped point.
        walking = std::make_unique<TestSupport::MovementLevel>(
            std::initializer_list<std::string_view>{"....................", "....................", "....................",
                                                    "....................", "....................", "....................",
                                                    "....................", "....................", "....................",
                                                    "....................", "....................", "....................",
                                                    "....................", "....................", "....................",
                                                    "....................", "....................", "....................",
                                                    "....................", "...................."},
            false);
        WaitForSecondsManager::Setup();
        BossControllerUtil::Setup();
        BossSkills::BossSkillAssetSource::Install();
        controllerServices = std::make_unique<TestSupport::BossControllerServicesRecorder>();
        // The recorder now carries out the walks it is asked for instead of only noting them; in
        // the same way the next line makes lifting and carrying real.
        controllerServices->Walk = true;
        services->RealCarrying = true;
        BossController::Setup();
        AIBossController::Setup();
    }
    // The controllers go first, while the bosses and their skills still exist, then the scene. The
    // asset source, the timers and the level are used by what was just destroyed, so they go last.
    void TearDown() override {
        BossController::Release();
        AIBossController::Release();
        Platform::Engine::Reset();
        controllerServices.reset();
        BossSkills::BossSkillAssetSource::Uninstall();
        BossControllerUtil::Release();
        WaitForSecondsManager::Release();
        walking.reset();
        BossSkillTestFixture::TearDown();
    }

    WarriorBoss* AddPlayer(Platform::Vector3 at) {
        auto* boss = WarriorBoss::Spawn("Player", Bosses::BossController::Player, at,
                                        {{"BossMeleeBasicAttack", "boss/warrior", BasicAttackId},
                                         {"BossMeleeLineDamage", "boss/warrior", ForwardStrikeId},
                                         {"BossCarry", "boss/any", CarryId},
                                         {"BossThrow", "boss/any", ThrowId}},
                                        {{"BossSummonAttack", "boss/any", TrinketId}});
        BossController::Instance()->AddEntity(*boss);
        // Small steps from the start. The loop ends at the takeover or after 20 frames, and the
        // callers check the result.
        for (int i = 0; i < 20 && boss->EntityController() == nullptr; ++i) Step(1, 0.01f);
        return boss;
    }
    WarriorBoss* AddHired(Platform::Vector3 at) {
        // This boss gets no trinkets and no carry or throw link, so its fight rests on two skills,
        // the basic attack and the strike around it.
        auto* boss = WarriorBoss::Spawn("Hired", Bosses::BossController::AI, at,
                                        {{"BossMeleeBasicAttack", "boss/warrior", BasicAttackId},
                                         {"BossMeleeDamageAround", "boss/warrior", 103}});
        AIBossController::Instance()->AddEntity(*boss);
        for (int i = 0; i < 20 && boss->EntityController() == nullptr; ++i) Step(1, 0.01f);
        return boss;
    }
    TestSupport::TestMeleeUnit* Enemy(const char* name, Platform::Vector3 at, float health = 100.0f) {
        auto* hero = Hero(name, at, health);
        hero->AddFlag(EntityContraint::CanBeTargetedByPlayerInput);
        return hero;
    }
    // Returns null when no loaded skill has the id, which the callers check where a missing link
    // would otherwise crash the test.
    static Skills::IBossSkillComponent* SkillOf(Bosses::Boss& boss, int id) {
        for (auto* s : boss.SkillCasterComponent.Skills) {
            if (s->GetDefinition()->ActiveSkillId == id) return s;
        }
        return nullptr;
    }
    // The pre-casters of the unit core are not here yet: this stands in for them. A walk into range
    // arrives at once with the boss's target; an aiming gizmo is tapped at the given point.
    void ArriveOrTap(Platform::Vector3 tap = {}) {
        for (TestSupport::FakePreCaster* p : services->PreCasters) {
            if (!p->Running) continue;
            p->Target = tap;
            p->Complete();
        }
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.01f);
            ArriveOrTap();
        }
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    // Fights until every skill of the boss has cast and a trinket has fired, or the frames run out: the
    // pre-casters arrive at the first unit of the wave, `each` lands what flies every frame. Expects
    // every skill cast and a trinket fired.
    void CastWholeSet(Bosses::Boss& boss, const std::vector<TestSupport::TestMeleeUnit*>& wave, int frames, const std::function<void()>& each) {
        // The first entry of the wave is used as the aim, so the wave must not be empty.
        std::vector<Skills::IBossSkillComponent*> cast;
        auto note = [&](Skills::IBossSkillComponent* s) {
            // A skill counts as cast once its cooldown is seen running after a frame. It is listed
            // a single time however often it casts, so the size of the list is the number of
            // different skills and trinkets.
            if (s->CurrentCooldown() > 0.0f && std::find(cast.begin(), cast.end(), s) == cast.end()) cast.push_back(s);
        };
        const std::size_t skills = boss.SkillCasterComponent.Skills.size();
        for (int frame = 0; frame < frames && cast.size() < skills + 1; ++frame) {
            Step(1, 0.01f);
            ArriveOrTap(wave[0]->GetTransform()->Position());
            each();
            for (auto* s : boss.SkillCasterComponent.Skills) note(s);
            for (auto* s : boss.SkillCasterComponent.TrinketSkills) note(s);
        }
        for (auto* s : boss.SkillCasterComponent.Skills) {
            EXPECT_NE(std::find(cast.begin(), cast.end(), s), cast.end()) << "never cast: " << s->GetDefinition()->ActiveSkillId;
        }
        // Entries are unique, so with 11 skills a twelfth entry can only be a trinket.
        EXPECT_GT(cast.size(), skills) << "a trinket fired";
    }
    void Tap(Platform::Vector3 at) { controllerServices->Tapped.Call(at); }

    std::unique_ptr<TestSupport::MovementLevel> walking;
    std::unique_ptr<TestSupport::BossControllerServicesRecorder> controllerServices;
};

TEST_F(BossLevelEndToEndTest, ThePlayersWarriorWalksAttacksCarriesThrowsCastsAndDies) {
    auto* boss = AddPlayer(TestSupport::Cell(5, 5));
    ASSERT_EQ(BossController::PlayerControlledBoss(), boss);
    ASSERT_EQ(boss->SkillCasterComponent.Skills.size(), 4u);
    ASSERT_EQ(boss->SkillCasterComponent.TrinketSkills.size(), 1u);

    // A tap on the floor walks the boss there.
    const Platform::Vector3 start = boss->GetTransform()->Position();
    // The target cell differs from the start only in z, so z alone shows the progress.
    Tap(TestSupport::Cell(5, 12));
    StepFrames(60);
    EXPECT_GT(boss->GetTransform()->Position().z, start.z + 1.0f) << "walking towards the tapped floor";

    // A tap on an enemy attacks it; the hit's on-hit effect ticks afterwards.
    const Platform::Vector3 here = boss->GetTransform()->Position();
    // Placed relative to where the walk ended, not to the start. With 300 health it survives the
    // first hit and can show the damage that follows.
    auto* enemy = Enemy("Enemy", here + Platform::Vector3(0, 0, 1.5f), 300.0f);
    Tap(enemy->GetTransform()->Position());
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), enemy);
    StepFrames(60);
    const float afterHit = Health(enemy);
    // 300 - 40 = 260. The comparison is not exact, because the damage over time may already have
    // ticked within these 60 frames.
    EXPECT_LE(afterHit, 260.0f) << "the basic attack's 40";
    StepFrames(100);
    EXPECT_LT(Health(enemy), afterHit) << "its damage over time ticks on";

    // A carriable unit is lifted, then thrown from the skill bar to the aimed point.
    Platform::Object::Destroy(enemy->GetGameObject());
    StepFrames(1);
    auto* crate = Enemy("Crate", boss->GetTransform()->Position() + Platform::Vector3(1, 0, 0), 1000.0f);
    crate->AddFlag(EntityContraint::CanBeCarried);
    Tap(crate->GetTransform()->Position());
    StepFrames(2);
    ASSERT_TRUE(CarrierUtil::IsCarrying(boss->CarrierComponent));
    EXPECT_EQ(CarrierUtil::CarriedEntity(boss->CarrierComponent), crate);
    auto* throwSkill = SkillOf(*boss, ThrowId);
    ASSERT_NE(throwSkill, nullptr);
    EXPECT_FALSE(BossController::SkillButtonClicked(*SkillOf(*boss, ForwardStrikeId))) << "a carrying boss only throws";
    ASSERT_TRUE(BossController::SkillButtonClicked(*throwSkill));
    Step(1, 0.01f);
    ArriveOrTap(TestSupport::Cell(12, 5));
    // Longer than the whole one-second clip, so the apply event halfway through has passed and the
    // hands are empty again.
    StepFrames(120);
    EXPECT_FALSE(CarrierUtil::IsCarrying(boss->CarrierComponent)) << "thrown at the apply event";

    // The forward strike is aimed through its line gizmo and cast from the skill bar.
    auto* ahead = Enemy("Ahead", boss->GetTransform()->Position() + Platform::Vector3(2, 0, 0), 300.0f);
    auto* strike = SkillOf(*boss, ForwardStrikeId);
    ASSERT_TRUE(BossController::SkillButtonClicked(*strike));
    Step(1, 0.01f);
    ArriveOrTap(ahead->GetTransform()->Position());
    StepFrames(120);
    EXPECT_LE(Health(ahead), 250.0f) << "the forward strike's 50";
    EXPECT_GT(strike->CurrentCooldown(), 0.0f);

    // Auto-fight: the decision slot attacks the nearest enemy every 20 frames and rolls the trinket.
    controllerServices->TrinketChances[TrinketId] = 100.0f;
    BossController::SetAutoAttack(true);
    auto* trinket = boss->SkillCasterComponent.TrinketSkills[0];
    const float before = Health(ahead);
    // 200 frames hold ten decision slots, enough for both the attack and the trinket.
    StepFrames(200);
    EXPECT_LT(Health(ahead), before);
    EXPECT_GT(trinket->CurrentCooldown(), 0.0f) << "the trinket was rolled and cast";

    // A potion heals the player's boss.
    boss->AliveComponent.Health.CurrentValue = 400.0f;
    BossController::ConsumePotion(0.25f, false);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 650.0f);

    // The boss dies and the level hears of it.
    int died = 0;
    auto onDie = [&] { ++died; };
    BossController::OnPlayerControlledDie().Register(&onDie);
    DamageOptions lethal;
    lethal.Damage = 100000.0f;
    // The hit must be allowed to kill and ignores armour, so 100000 is certain to use up the 650
    // left. It has no attacker, which the death handling has to accept.
    lethal.CanKill = true;
    lethal.IgnoresArmor = true;
    CombatUtil::DoDamage(boss->AliveComponent, lethal, nullptr);
    StepFrames(2);
    EXPECT_EQ(died, 1);

    // After the release nothing of the bosses stays in the frame loop or the timers.
    BossController::Release();
    AIBossController::Release();
    Platform::Object::Destroy(boss->GetGameObject());
    Step(2, 0.01f);
    for (auto* u : GameLoopManager::Updatables()) {
        EXPECT_EQ(dynamic_cast<Skills::IBossSkillComponent*>(u), nullptr) << "a boss skill in the frame loop";
    }
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
}

TEST_F(BossLevelEndToEndTest, AHiredWarriorFightsAloneUntilTheWaveIsCleared) {
    auto* hired = AddHired(TestSupport::Cell(10, 10));
    ASSERT_EQ(hired->EntityController(), AIBossController::Instance());
    const Platform::Vector3 at = hired->GetTransform()->Position();
    // Each enemy has 80 health, two basic attacks of 40, and all stand 1.5 away so that the strike
    // around can reach them too.
    std::vector<TestSupport::TestMeleeUnit*> wave = {Enemy("A", at + Platform::Vector3(1.5f, 0, 0), 80.0f),
                                                     Enemy("B", at + Platform::Vector3(0, 0, 1.5f), 80.0f),
                                                     Enemy("C", at + Platform::Vector3(-1.5f, 0, 0), 80.0f)};
    // 15 seconds without any input: targets, attacks and the order of the kills come from the
    // controller alone.
    StepFrames(1500);
    for (auto* u : wave) EXPECT_LE(Health(u), 0.0f) << u->GetGOName();
    EXPECT_GT(controllerServices->HealthBars, 0);
}

TEST_F(BossLevelEndToEndTest, EveryAimedWarriorAndSharedSkillIsAimedThroughItsGizmoAndATapCastsIt) {
    services->RealPreCasters = true;
    TestSupport::RecordingGizmoHost host;
    BossSkillGizmoUtil::Setup();
    struct Row {
        const char* asset;
        const char* folder;
        int id;
    };
    // One row for each skill that needs a direction or a point. The ids only have to differ from
    // each other and from those of the fixed skills.
    const Row aimed[] = {
        {"BossMeleeLineDamage", "boss/warrior", 302},
        {"BossMeleeBlinkAttack", "boss/warrior", 303},          {"BossMeleeLineRange", "boss/warrior", 304},
        {"BossMeleeMoveLine", "boss/warrior", 305},             {"BossMeleeMultipleLineDamageSlow", "boss/warrior", 306},
        {"BossMeleeTotemProtection", "boss/warrior", 307},      {"BossConvertTeam", "boss/any", 308},
    };
    std::vector<Bosses::BossSkillLink> links = {{"BossMeleeBasicAttack", "boss/warrior", BasicAttackId},
                                                {"BossCarry", "boss/any", CarryId},
                                                {"BossThrow", "boss/any", ThrowId}};
    for (const Row& r : aimed) links.push_back({r.asset, r.folder, r.id});
    // The strike around needs no aim: the player's boss strikes where it stands.
    links.push_back({"BossMeleeDamageAround", "boss/warrior", 301});
    auto* boss = WarriorBoss::Spawn("Player", Bosses::BossController::Player, TestSupport::Cell(10, 10), links);
    BossController::Instance()->AddEntity(*boss);
    for (int i = 0; i < 20 && boss->EntityController() == nullptr; ++i) Step(1, 0.01f);
    ASSERT_EQ(BossController::PlayerControlledBoss(), boss);
    // The host is told which boss the gizmos belong to, which is possible only after the boss
    // exists.
    host.Boss = boss->GetTransform();
    // With a million health the dummy outlives every skill tried here, so each one finds a target
    // within reach.
    Enemy("Dummy", boss->GetTransform()->Position() + Platform::Vector3(3, 0, 0), 1e6f);

    // Checks one aimed skill from click to clean-up: the click shows a gizmo and starts no
    // cooldown, the tap casts, and the gizmo then closes. A failed ASSERT leaves only this lambda,
    // so the loop below goes on to the next skill.
    auto aimAndTap = [&](Skills::IBossSkillComponent& skill, const char* name) {
        SCOPED_TRACE(name);
        auto* own = dynamic_cast<BossSkills::BossSkillComponent&>(skill).PreCaster();
        ASSERT_NE(dynamic_cast<BossSkills::GizmoPreCaster*>(own), nullptr) << "aimed by a gizmo";
        // Gizmos of earlier skills stay in the host's list, so the check is for growth, not for a
        // fixed number.
        const std::size_t drawn = host.Gizmos.size();
        ASSERT_TRUE(BossController::SkillButtonClicked(skill));
        Step(1, 0.01f);
        EXPECT_GT(host.Gizmos.size(), drawn) << "its gizmo is shown";
        // The cooldown tells aiming from casting: it must still be zero now and be running a few
        // frames after the tap.
        EXPECT_LE(skill.CurrentCooldown(), 0.0f) << "nothing cast before the tap";
        Tap(boss->GetTransform()->Position() + Platform::Vector3(2, 0, 0));
        StepFrames(5);
        EXPECT_GT(skill.CurrentCooldown(), 0.0f) << "the tap cast it";
        for (const auto& [id, gizmo] : host.Gizmos) EXPECT_TRUE(gizmo.Closing || gizmo.Removed) << "gizmo " << id << " left on the ground";
        StepFrames(300);
        // Some skills may still be running after three seconds. Cancelling what is left frees the
        // boss, or the click for the next skill could be refused.
        if (Skills::IBossSkillComponent* current = boss->SkillCasterComponent.Casting ? boss->SkillCasterComponent.CurrentSkill : nullptr) {
            current->CancelCast();
        }
        StepFrames(2);
    };
    for (const Row& r : aimed) {
        Skills::IBossSkillComponent* skill = SkillOf(*boss, r.id);
        ASSERT_NE(skill, nullptr) << r.asset;
        aimAndTap(*skill, r.asset);
    }

    Skills::IBossSkillComponent* around = SkillOf(*boss, 301);
    ASSERT_NE(around, nullptr);
    ASSERT_TRUE(BossController::SkillButtonClicked(*around));
    // Five frames and no tap in between: the strike needs no aim, so its cooldown is already
    // running.
    StepFrames(5);
    EXPECT_GT(around->CurrentCooldown(), 0.0f) << "cast at once";
    StepFrames(300);

    // The carry walks up to the crate through the unit core's walk, and the throw is aimed like the rest.
    auto* crate = Enemy("Crate", boss->GetTransform()->Position() + Platform::Vector3(-1.5f, 0, 0), 1e6f);
    crate->AddFlag(EntityContraint::CanBeCarried);
    Tap(crate->GetTransform()->Position());
    auto* carry = dynamic_cast<BossSkills::BossSkillComponent*>(SkillOf(*boss, CarryId));
    // The carry is prepared by a walk to its target, not by a gizmo, so it cannot go through the
    // lambda and is followed by hand.
    ASSERT_NE(dynamic_cast<BossSkills::FindAndFollowTargetPreCaster*>(carry->PreCaster()), nullptr);
    // The real walk takes an unknown number of frames; the loop ends as soon as the crate is
    // lifted, or fails the check after two seconds.
    for (int i = 0; i < 200 && !CarrierUtil::IsCarrying(boss->CarrierComponent); ++i) StepFrames(1);
    ASSERT_TRUE(CarrierUtil::IsCarrying(boss->CarrierComponent));
    aimAndTap(*SkillOf(*boss, ThrowId), "BossThrow");
    EXPECT_FALSE(CarrierUtil::IsCarrying(boss->CarrierComponent));

    BossController::Release();
    Platform::Object::Destroy(boss->GetGameObject());
    Step(2, 0.01f);
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
    // Set up by this test alone, so it is released here and not in TearDown.
    BossSkillGizmoUtil::Release();
}

// An AI Mage with its whole set and four trinkets against a scripted wave: every skill casts, the
// trinkets fire, shots land, and once the wave is gone every area, chain, rain and follower ends by
// itself and leaves the frame loop; the boss's release leaves nothing behind.
TEST_F(BossLevelEndToEndTest, AnAIMageCastsItsWholeSetAndItsRunningEffectsEndByThemselves) {
    // Collects the shots instead of letting them fly by themselves, so the test decides when they
    // land and can later look at each one.
    TestSupport::RecordingBossProjectiles projectiles;
    const std::vector<Bosses::BossSkillLink> set = {
        {"BossMageArcExplosiveBasicAttack", "boss/mage", 301},    {"BossMageAoEContinuousDamageStealAttack", "boss/mage", 302},
        {"BossMageAoEContinuousStunAttack", "boss/mage", 303},    {"BossMageArcExplosiveAttack", "boss/mage", 304},
        {"BossMageAreaDamage", "boss/mage", 305},                 {"BossMageAreaInfestateDot", "boss/mage", 306},
        {"BossMageChainLightning", "boss/mage", 307},             {"BossMageFollowerAttackerLineRender", "boss/mage", 308},
        {"BossMageLineProjectileTeam", "boss/mage", 309},         {"BossMageMultipleSeekerProjectile", "boss/mage", 310},
        {"BossMageProjectileFromAboveAttack", "boss/mage", 311},
    };
    const std::vector<Bosses::BossSkillLink> trinkets = {{"skills/trinkets/TrinketBossBuff", "boss/any", 401},
                                                         {"skills/trinkets/skull", "boss/any", 402},
                                                         {"skills/trinkets/TrinketChainLightning", "boss/any", 403},
                                                         {"skills/trinkets/TrinketProjectileFromAboveAttack", "boss/any", 404}};
    auto* mage = WarriorBoss::Spawn("Mage", Bosses::BossController::AI, TestSupport::Cell(10, 10), set, trinkets, Bosses::BossClass::Mage);
    AIBossController::Instance()->AddEntity(*mage);
    for (int i = 0; i < 20 && mage->EntityController() == nullptr; ++i) Step(1, 0.01f);
    ASSERT_EQ(mage->SkillCasterComponent.Skills.size(), set.size());
    ASSERT_EQ(mage->SkillCasterComponent.TrinketSkills.size(), trinkets.size());

    // A wave that outlasts a round of the whole set, then one that falls.
    const Platform::Vector3 at = mage->GetTransform()->Position();
    std::vector<TestSupport::TestMeleeUnit*> wave;
    for (Platform::Vector3 offset : {Platform::Vector3(2, 0, 0), Platform::Vector3(0, 0, 2), Platform::Vector3(-2, 0, 0), Platform::Vector3(0, 0, -2)}) {
        // A million health keeps all four alive while the set is gone through. Low health would
        // end the fight before every skill had its turn.
        auto* u = Enemy("Wave", at + offset, 1.0e6f);
        // The flags let the pulling, infesting and slowing skills affect these units.
        u->AddFlag(EntityContraint::CanBePulled | EntityContraint::CanBeInfestated | EntityContraint::CanBeSlowed);
        wave.push_back(u);
    }
    // Up to 60 seconds, but the loop ends as soon as enough different skills and a trinket have
    // cast.
    CastWholeSet(*mage, wave, 6000, [&] { projectiles.LandAll(); });
    EXPECT_FALSE(projectiles.Launches.empty());

    // Written directly so that no damage event is raised. From now on the next hit of at least one
    // point fells a unit.
    for (auto* u : wave) u->Components.Alive.Health.CurrentValue = 1.0f;
    auto standing = [&] { return std::count_if(wave.begin(), wave.end(), [](auto* u) { return Health(u) > 0.0f; }); };
    for (int frame = 0; frame < 2000 && standing() > 0; ++frame) {
        Step(1, 0.01f);
        // Aims at the middle of the wave, where the mage began, because the units fall one after
        // another and no single one can serve as the target throughout.
        ArriveOrTap(at);
        projectiles.LandAll();
    }
    for (auto* u : wave) EXPECT_LE(Health(u), 0.0f) << "the wave is cleared";
    // Nothing left to fight: the running effects end by themselves within their lifetimes.
    for (int frame = 0; frame < 2000; ++frame) {
        Step(1, 0.01f);
        projectiles.LandAll();
    }
    // Checked before the release, so an area or a follower missing from the loop has ended by
    // itself and was not stopped by the controller.
    for (auto* u : GameLoopManager::Updatables()) {
        EXPECT_EQ(dynamic_cast<Skills::IBossSkillComponent*>(u), nullptr) << "a boss skill still in the frame loop";
    }
    AIBossController::Release();
    Platform::Object::Destroy(mage->GetGameObject());
    Step(2, 0.01f);
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
    for (std::size_t i = 0; i < projectiles.Launches.size(); ++i) {
        // Landed shots are done with. For the others the check must say no, since the skill that
        // fired them is gone.
        if (!projectiles.Launches[i].Landed) {
            EXPECT_FALSE(projectiles.Check(i)) << "a shot reached a released skill";
        }
    }
}

// An AI Archer with its whole set and four trinkets against a scripted wave: every skill casts, the
// trinkets fire, shots and bombs land, and once the wave is gone every area, volley and bomb ends by
// itself and leaves the frame loop; the boss's release leaves nothing behind and no shot in flight
// reaches a released skill.
TEST_F(BossLevelEndToEndTest, AnAIArcherCastsItsWholeSetClearsTheWaveAndItsRunningEffectsEndByThemselves) {
    using Corvane::Gameplay::Pool::Scene::ScenePool;
    TestSupport::RecordingBossProjectiles projectiles;
    // The registration outlives a single test, so it is made only when it is missing.
    if (!ScenePool::IsKind<Corvane::Gameplay::Placeables::Bomb>()) ScenePool::RegisterKind<Corvane::Gameplay::Placeables::Bomb>();
    Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
    ScenePool::Setup();
    // Two bomb templates with 12 copies each, under the ids by which the pool finds them. The
    // templates are switched off first, so they do not count as bombs on the ground.
    for (int id : {7620, 7621}) {
        auto* bombTemplate = Platform::GameObject::Create("Bomb");
        bombTemplate->SetActive(false);
        bombTemplate->AddComponent<Corvane::Gameplay::Placeables::Bomb>()->SetUniqueId(id);
        ScenePool::AddToPool<Corvane::Gameplay::Placeables::Bomb>(bombTemplate, id, 12);
    }
    auto bombsOut = [] {
        int out = 0;
        // Pooled copies exist all the time, so the active ones are counted, not the objects.
        for (auto* b : Platform::Object::FindObjectsOfType<Corvane::Gameplay::Placeables::Bomb>()) out += b->GetGameObject()->ActiveSelf() ? 1 : 0;
        return out;
    };
    const std::vector<Bosses::BossSkillLink> set = {
        {"BossRangedLineBasicAttack", "boss/archer", 501},
        {"BossRangedAoEContinuousRootAttack", "boss/archer", 502},
        {"BossRangedArcExplodeOnLocationDotRootAttack", "boss/archer", 503},
        {"BossRangedConeMultipleLineAttack", "boss/archer", 504},
        {"BossRangedHotSelfBuffAttack", "boss/archer", 505},
        {"BossRangedJumpExplodeAttack", "boss/archer", 506},
        {"BossRangedLineAttack", "boss/archer", 507},
        {"BossRangedLineDotAttack", "boss/archer", 508},
        {"BossRangedLineSlowAttack", "boss/archer", 509},
        {"BossRangedMoveMultipleProjectileIntervalAttack", "boss/archer", 510},
        {"BossRangedMovePlaceBombAttack", "boss/archer", 511},
        {"BossRangedPlaceBombCircleAttack", "boss/archer", 512},
        {"BossRangedSelfBuffAttack", "boss/archer", 513},
        {"BossRangedStationaryMultipleLineProjectileAttack", "boss/archer", 514},
    };
    const std::vector<Bosses::BossSkillLink> trinkets = {{"skills/trinkets/TrinketBossBuff", "boss/any", 401},
                                                         {"skills/trinkets/skull", "boss/any", 402},
                                                         {"skills/trinkets/TrinketChainLightning", "boss/any", 403},
                                                         {"skills/trinkets/TrinketProjectileFromAboveAttack", "boss/any", 404}};
    auto* archer = WarriorBoss::Spawn("Archer", Bosses::BossController::AI, TestSupport::Cell(10, 10), set, trinkets, Bosses::BossClass::Archer);
    auto* animator = archer->AnimationComponent.Animator;
    // The archer's leap and dash need clips that the shared model lacks. Their start and end
    // events frame the movement, with the hit after it at 0.7 and free movement again at 0.8.
    for (const char* clip : {"Jump", "Dash"}) {
        animator->AddClip(Platform::AnimationClip{clip, 1.0f, false, {{"OnStartApply", 0.2f}, {"OnEndApply", 0.6f}, {"OnSkillApply", 0.7f}, {"OnCanMove", 0.8f}}});
    }
    AIBossController::Instance()->AddEntity(*archer);
    for (int i = 0; i < 20 && archer->EntityController() == nullptr; ++i) Step(1, 0.01f);
    ASSERT_EQ(archer->SkillCasterComponent.Skills.size(), set.size());
    ASSERT_EQ(archer->SkillCasterComponent.TrinketSkills.size(), trinkets.size());

    const Platform::Vector3 at = archer->GetTransform()->Position();
    std::vector<TestSupport::TestMeleeUnit*> wave;
    for (Platform::Vector3 offset : {Platform::Vector3(3, 0, 0), Platform::Vector3(0, 0, 3), Platform::Vector3(-3, 0, 0), Platform::Vector3(0, 0, -3)}) {
        auto* u = Enemy("Wave", at + offset, 1.0e6f);
        u->AddFlag(EntityContraint::CanBeRooted | EntityContraint::CanBeSlowed);
        wave.push_back(u);
    }
    // The basic attack is chosen only when none of the thirteen other skills is ready. They take turns:
    // each is ready again about when the round comes back to it, so the moment with none ready comes
    // only after many rounds (about frame 20200 with this seed, the archer standing on the unit it leapt
    // to, where its dash stays). The loop ends as soon as the basic attack is cast.
    int mostBombs = 0;
    CastWholeSet(*archer, wave, 30000, [&] {
        projectiles.FlyAll();
        // Keeps the highest number seen after any frame. Bombs go back to the pool when they are
        // done, so a count taken at the end could be zero although many were laid.
        mostBombs = std::max(mostBombs, bombsOut());
    });
    EXPECT_FALSE(projectiles.Launches.empty());
    EXPECT_GT(mostBombs, 0) << "bombs were laid";
    // Adds up what each unit has lost from its million. Any hit makes the sum positive, whichever
    // unit it struck.
    const float dealt = std::accumulate(wave.begin(), wave.end(), 0.0f, [](float sum, auto* u) { return sum + (1.0e6f - Health(u)); });
    EXPECT_GT(dealt, 0.0f) << "shots and bombs landed";

    for (auto* u : wave) u->Components.Alive.Health.CurrentValue = 1.0f;
    auto standing = [&] { return std::count_if(wave.begin(), wave.end(), [](auto* u) { return Health(u) > 0.0f; }); };
    for (int frame = 0; frame < 3000 && standing() > 0; ++frame) {
        Step(1, 0.01f);
        // Aims at a unit that still stands, as the four are 3 away from the middle and a fixed
        // point would leave some out of reach. With none left, the starting point is used.
        auto alive = std::find_if(wave.begin(), wave.end(), [](auto* u) { return Health(u) > 0.0f; });
        ArriveOrTap(alive != wave.end() ? (*alive)->GetTransform()->Position() : at);
        projectiles.FlyAll();
    }
    for (auto* u : wave) EXPECT_LE(Health(u), 0.0f) << "the wave is cleared";
    for (int frame = 0; frame < 2000; ++frame) {
        // Nothing is aimed any more, but shots keep flying and bombs keep running, so what was
        // started can come to its end.
        Step(1, 0.01f);
        projectiles.FlyAll();
    }
    for (auto* u : GameLoopManager::Updatables()) {
        EXPECT_EQ(dynamic_cast<Skills::IBossSkillComponent*>(u), nullptr) << "a boss skill still in the frame loop";
    }
    EXPECT_EQ(bombsOut(), 0) << "every bomb went back to its pool";

    // Shots in the air when the boss goes: none of them reaches a released skill.
    auto* last = Enemy("Late", archer->GetTransform()->Position() + Platform::Vector3(2, 0, 0), 1.0e6f);
    const std::size_t before = projectiles.Launches.size();
    // Ends in the very frame a shot is launched. The shots are not flown on in this loop, so that
    // one is still in the air when the controller is released.
    for (int frame = 0; frame < 600 && projectiles.Launches.size() == before; ++frame) {
        Step(1, 0.01f);
        ArriveOrTap(last->GetTransform()->Position());
    }
    EXPECT_GT(projectiles.Launches.size(), before) << "a shot in flight at the release";
    AIBossController::Release();
    Platform::Object::Destroy(archer->GetGameObject());
    Step(2, 0.01f);
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
    for (std::size_t i = 0; i < projectiles.Launches.size(); ++i) {
        if (!projectiles.Launches[i].Landed) {
            EXPECT_FALSE(projectiles.Check(i)) << "a shot reached a released skill";
        }
    }
    // The scene is emptied before the pool is released, because the pool and its bombs belong to
    // this test alone; TearDown then resets an empty scene.
    Platform::Engine::Reset();
    ScenePool::Release();
}

// The player's Archer: a tap on an enemy shoots it; the walking volley, cast from the skill bar,
// stands until the floor is tapped, then walks for the tapped point and keeps shooting; a later tap
// turns it to the new point.
TEST_F(BossLevelEndToEndTest, ThePlayersArcherShootsATappedEnemyAndVolleysTowardsTheTappedFloor) {
    TestSupport::RecordingBossProjectiles projectiles;
    constexpr int VolleyId = 510;
    // The player's archer carries just two skills and no trinkets, so a launch can come only from
    // the tapped attack or from the volley.
    auto* archer = WarriorBoss::Spawn("Player", Bosses::BossController::Player, TestSupport::Cell(10, 10),
                                      {{"BossRangedLineBasicAttack", "boss/archer", BasicAttackId},
                                       {"BossRangedMoveMultipleProjectileIntervalAttack", "boss/archer", VolleyId}},
                                      {}, Bosses::BossClass::Archer);
    BossController::Instance()->AddEntity(*archer);
    for (int i = 0; i < 20 && archer->EntityController() == nullptr; ++i) Step(1, 0.01f);
    ASSERT_EQ(BossController::PlayerControlledBoss(), archer);

    const Platform::Vector3 start = archer->GetTransform()->Position();
    auto* enemy = Enemy("Enemy", start + Platform::Vector3(0, 0, 4), 1.0e6f);
    Tap(enemy->GetTransform()->Position());
    // Walking into range and drawing take a varying time, so the loop waits for the first launch,
    // at most two seconds.
    for (int frame = 0; frame < 200 && projectiles.Launches.empty(); ++frame) StepFrames(1);
    ASSERT_FALSE(projectiles.Launches.empty()) << "the tapped enemy is shot at";
    projectiles.FlyAll();
    EXPECT_LT(Health(enemy), 1.0e6f) << "the shot hit it";
    // Without the enemy, the later taps can only mean the floor. The second that follows lets the
    // attack end, so the click on the volley is not refused.
    Platform::Object::Destroy(enemy->GetGameObject());
    StepFrames(100);

    auto* volley = SkillOf(*archer, VolleyId);
    ASSERT_NE(volley, nullptr);
    ASSERT_TRUE(BossController::SkillButtonClicked(*volley));
    StepFrames(30);
    const Platform::Vector3 stood = archer->GetTransform()->Position();
    // Some drift is allowed for; half a unit is far less than a walk would cover.
    EXPECT_LT((stood - start).magnitude(), 0.5f) << "the volley stands until a tap";
    // Taken before the tap, so that only shots fired during the walk count as growth.
    const std::size_t shotsBefore = projectiles.Launches.size();

    // Taps on the floor while it volleys: the skill is not cancelled, the boss heads for the point.
    const Platform::Vector3 floor = TestSupport::Cell(10, 16);
    Tap(floor);
    EXPECT_EQ(archer->SkillCasterComponent.CurrentSkill, volley) << "a tap does not cancel the volley";
    StepFrames(100);
    const Platform::Vector3 walked = archer->GetTransform()->Position();
    EXPECT_GT(walked.z, stood.z + 0.5f) << "walking for the tapped floor";
    EXPECT_GT(projectiles.Launches.size(), shotsBefore) << "shooting while it walks";

    // The second point lies to the side with a smaller x, so a turn shows in a coordinate the
    // first walk hardly changed.
    const Platform::Vector3 other = TestSupport::Cell(4, 10);
    Tap(other);
    StepFrames(60);
    EXPECT_LT(archer->GetTransform()->Position().x, walked.x - 0.2f) << "a later tap turns the walk";
    // Four more seconds without a tap: the volley must end by its own limit, leaving its cooldown
    // running and the boss free.
    StepFrames(400);
    EXPECT_GT(volley->CurrentCooldown(), 0.0f) << "the volley ended and cooled down";
    EXPECT_FALSE(archer->SkillCasterComponent.Casting);

    BossController::Release();
    Platform::Object::Destroy(archer->GetGameObject());
    Step(2, 0.01f);
    for (std::size_t i = 0; i < projectiles.Launches.size(); ++i) {
        if (!projectiles.Launches[i].Landed) {
            EXPECT_FALSE(projectiles.Check(i)) << "a shot reached a released skill";
        }
    }
}

}  // namespace
}  // namespace BossTests
