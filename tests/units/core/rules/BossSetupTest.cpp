/*
 * Runs boss set-up as a coroutine on a stepped engine clock, then checks what the finished boss
 * holds and how it walks and takes effects. A fake asset source sits in the global slot for the
 * life of a test and hands out fake skills a frame late, so loads and frames can be counted.
 * TestBoss owns its components and passes their addresses to BossControllerUtil as one bundle, for
 * set-up and again for release when it is destroyed. The fixture brings up the levels and managers
 * before a test and resets the engine before it takes them down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/MovementLevel.h"
#include "support/PathGrid.h"
#include "support/RecordingUnitPresentation.h"
#include "support/UnitLevel.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/rules/IBossSkillAssetSource.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Components;
using Platform::Vector3;
using TestSupport::Cell;

// A boss skill whose settings are its own copy.
class FakeBossSkill final : public Skills::IBossSkillComponent, public Skills::IBossSkillDefinition {
public:
    FakeBossSkill(int componentId, bool basic) : id_(componentId), basic_(basic) {}
    IEntity* Entity() const override { return owner_; }
    void SetEntity(IEntity* e) override { owner_ = e; }
    int UniqueComponentTypeId() const override { return id_; }
    // The count is raised before the comparison, so the answer is true from the first call on and
    // the number of calls can still be checked.
    bool Setup() override { return ++Setups > 0; }
    void Release() override { ++Releases; }
    bool IsAvailable() override { return true; }
    float CurrentCooldown() const override { return 0.0f; }
    void SetCurrentCooldown(float) override {}
    void Cast() override {}
    void CancelCast() override {}
    // The component is its own definition, so baking and ActiveSkillId land on this one object and
    // are not shared with another boss's skill.
    Skills::IBossSkillDefinition* GetDefinition() override { return this; }
    Skills::SkillPriority CalculatePriority(BossSkillCasterComponent&) override { return {}; }
    std::int32_t GetCurrentCancelationType() const override { return 0; }
    void Bake() override { ++Bakes; }
    float GetCooldown() const override { return 1.0f; }
    int GetDefaultPriority() const override { return 1; }
    bool GetIsBasicAttack() const override { return basic_; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Skills::SkillCastPositionChooserType::AnyPosition; }

    int Setups = 0;
    int Releases = 0;
    int Bakes = 0;

private:
    int id_;
    bool basic_;
    IEntity* owner_ = nullptr;
};

// Makes a new skill on each CreateSkill call, so two bosses served from one cached asset still get
// separate objects with separate counters.
class FakeSkillAsset final : public IBossSkillAsset {
public:
    FakeSkillAsset(int componentId, bool basic) : id_(componentId), basic_(basic) {}
    std::unique_ptr<Skills::IBossSkillComponent> CreateSkill() const override { return std::make_unique<FakeBossSkill>(id_, basic_); }

private:
    int id_;
    bool basic_;
};

// Assets "arrive" a frame after they are asked for; it counts the loads.
class FakeSkillAssets final : public IBossSkillAssetSource {
public:
    Platform::Task Load(BossSkillAssetLink link, std::shared_ptr<const IBossSkillAsset>& result) override {
        // Counted before the yield, so a load that is given up halfway still shows in the total.
        ++Loads;
        co_yield nullptr;
        if (link.Path == "Missing") co_return;
        // The component id is derived from the link id: link 101 gives 5000 + 101 = 5101, the id
        // the set-up test looks the skill up by. The path alone decides whether the skill is a
        // basic attack.
        result = std::make_shared<FakeSkillAsset>(5000 + link.Id, link.Path == "BasicAttack");
    }
    int Loads = 0;
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<IBossSkillAssetSource*> installed{Current, static_cast<IBossSkillAssetSource*>(this)};
};

// The boss of a level: its components, a model child with an animator whose walk carries it 3 units
// a second per unit of "MoveSpeed", a root-motion transferer and a carry point.
class TestBoss final : public Entity {
public:
    BossUnitComponent Unit;
    AliveEntityComponent Alive;
    CombatantComponent Combatant;
    MovementComponent Movement;
    AnimationComponent Animation;
    BossSkillCasterComponent SkillCaster;
    WorldEntityComponent World;
    AttributeComponent Attributes;
    DummyReferencesComponent Dummy;
    StatusComponent Status;
    ApplicableEffectComponent Effects;
    CarrierComponent Carrier;
    // Set-up puts this boss's skill copies here through the pointer in Parts. Being declared after
    // the components, the vector is destroyed before them.
    std::vector<std::unique_ptr<Skills::IBossSkillComponent>> OwnedSkills;
    // Starts false, so that a true value after set-up shows that set-up wrote it.
    bool AutoAttack = false;

    TestBoss() = default;
    // A BossSetupParts holds addresses of these members, so a boss must stay the object it was
    // spawned as.
    TestBoss(const TestBoss&) = delete;
    TestBoss& operator=(const TestBoss&) = delete;

    // Builds the boss object and its animated model child, then fills in the settings a record
    // does not bring. The result is not yet a working boss: skills, sounds and the link to the
    // root-motion transferer are left to SetupBoss. The pointer is good until the game object is
    // destroyed.
    static TestBoss* Spawn(Vector3 at) {
        auto* go = Platform::GameObject::Create("Boss");
        go->GetTransform().SetPosition(at);
        auto* model = Platform::GameObject::Create("Model");
        model->GetTransform().SetParent(&go->GetTransform(), false);
        auto* animator = model->AddComponent<Platform::Animator>();
        animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {{"OnFootStep", 0.5f}}});
        animator->SetRootMotion("Movement", {0.0f, 0.0f, 3.0f}, "MoveSpeed");
        animator->Play("Movement");
        model->AddComponent<Movement::RootMotionTransferer>();
        auto* boss = go->AddComponent<TestBoss>();
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanBeSlowed | EntityContraint::CanBeStunned |
                       EntityContraint::CanTakeSkillDamage | EntityContraint::CanTakeBasicDamage);
        boss->World.Transform = &go->GetTransform();
        boss->Animation.Animator = animator;
        // Assigned from right to left, so the default and the current health are both 1000 and the
        // boss starts at full health. The 30 damage of the effects test stays far from killing it.
        boss->Alive.Health.CurrentValue = boss->Alive.Health.DefaultValue = 1000.0f;
        // The class shows up in the sound names that set-up gives: Mage leads to
        // "Boss-Mage-Footstep".
        boss->Unit.BossType = {Bosses::BossController::AI, Bosses::BossClass::Mage, Bosses::BossRace::Dragon, Bosses::BossSpec::SpecOne};
        boss->Unit.Scale = 1.0f;
        boss->Movement.MinDistance = 0.3f;
        boss->Movement.TurningSpeed = 20.0f;
        return boss;
    }

    // As a boss does: released when it goes.
    void OnDestroy() override {
        // Released here and not in a destructor, so the members whose addresses go into the bundle
        // are still alive. The link lists are empty; the skills made earlier are reached through
        // OwnedSkills.
        BossSetupParts parts = Parts({}, {});
        BossControllerUtil::ReleaseBoss(parts);
    }

    // The bundle borrows: apart from the two link lists, which it takes over, it holds pointers
    // into this boss. A task that keeps it across frames must not follow them once the boss has
    // been destroyed.
    BossSetupParts Parts(std::vector<BossSkillAssetLink> active, std::vector<BossSkillAssetLink> trinkets) {
        BossSetupParts p;
        p.Boss = this;
        p.Unit = &Unit;
        p.Alive = &Alive;
        p.Combatant = &Combatant;
        p.Movement = &Movement;
        p.Animation = &Animation;
        p.SkillCaster = &SkillCaster;
        p.World = &World;
        p.Attributes = &Attributes;
        p.Dummy = &Dummy;
        p.Status = &Status;
        p.Effects = &Effects;
        p.Carrier = &Carrier;
        p.ActiveSkills = std::move(active);
        p.TrinketActiveSkill = std::move(trinkets);
        p.OwnedSkills = &OwnedSkills;
        // With this on, set-up is expected to switch on the flag behind p.AutoAttack, which the
        // first set-up test reads back.
        p.AutoFight = true;
        p.AutoAttack = &AutoAttack;
        return p;
    }

};

// Empty component that only runs coroutines. It sits on an object of its own, so a set-up task
// goes on when the boss it works on is destroyed.
struct TaskHost : Platform::Component {};

class BossSetupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random rolls repeat from run to run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(9);
        units = std::make_unique<TestSupport::UnitLevel>();
        // Column 6 is blocked for four rows, so a walk along row 3 from column 1 to column 10
        // cannot go straight and has to find its way round the wall.
        walking = std::make_unique<TestSupport::MovementLevel>(std::initializer_list<std::string_view>{
                                                                   "............",
                                                                   "............",
                                                                   "......#.....",
                                                                   "......#.....",
                                                                   "......#.....",
                                                                   "......#.....",
                                                                   "............",
                                                               },
                                                               false);
        ApplicableEffectManager::Setup();
        BossControllerUtil::Setup();
        host = Platform::GameObject::Create("Host")->AddComponent<TaskHost>();
    }
    void TearDown() override {
        // The engine goes first, while managers and levels still stand, because a boss that is
        // destroyed calls BossControllerUtil::ReleaseBoss from OnDestroy.
        Platform::Engine::Reset();
        BossControllerUtil::Release();
        ApplicableEffectManager::Release();
        walking.reset();
        units.reset();
        EngineFixture::TearDown();
    }
    // Runs the set-up task to its end (or the frame limit); the number of frames it took.
    int RunSetup(BossSetupParts parts) {
        bool done = false;
        // The bundle and the flag are parameters because those live in the coroutine's own frame
        // across a yield. Captures would live in the lambda object, which would then have to
        // outlive the task.
        auto task = [](BossSetupParts p, bool& finished) -> Platform::Task {
            co_yield BossControllerUtil::SetupBoss(std::move(p));
            finished = true;
        };
        // The task runs at once up to its first wait, so a set-up with nothing to load is already
        // done here and the answer is 0 frames.
        host->StartCoroutine(task(std::move(parts), done));
        int frames = 0;
        while (!done && frames < 20) {
            Step();
            ++frames;
        }
        // A time-out gives -1, which fails both kinds of check in use: "more than 0 frames" and
        // "exactly 0 frames".
        return done ? frames : -1;
    }
    // Steps until the clock is within half a frame of the given time, so rounding in the summed
    // clock does not add a frame. Game time must be running: at a time scale of zero the loop
    // would not end.
    static void RunUntil(float time) {
        while (Platform::Time::time() + DefaultDt * 0.5f < time) Step();
    }

    // Built with the fixture object, so the fake source is in the slot before SetUp runs and stays
    // there through TearDown.
    FakeSkillAssets assets;
    TestSupport::RecordingUnitPresentation presentation;
    std::unique_ptr<TestSupport::UnitLevel> units;
    std::unique_ptr<TestSupport::MovementLevel> walking;
    TaskHost* host = nullptr;
};

// The delay is set from now, 1.5 s of game time, over whatever was there (a later time too).
TEST_F(BossSetupTest, DelayingTheNextAutoAttackSetsItOneAndAHalfGameSecondsFromNow) {
    // Moves the clock off zero: from about 2 s the delay must give about 3.5 s, while one counted
    // from zero would give 1.5 s.
    RunUntil(2.0f);
    const float now = Platform::Time::time();
    // The second value lies at about 12 s and must come down to 3.5 s, so keeping the later of the
    // two times would fail.
    for (const float before : {0.0f, now + 10.0f}) {
        float next = before;
        BossSetupParts parts;
        parts.NextAutoAttackTime = &next;
        BossControllerUtil::DelayNextAutoAttack(parts);
        EXPECT_FLOAT_EQ(next, now + 1.5f) << "from " << before;
    }
    // No time to write to is given here; the call must simply return.
    BossSetupParts none;
    BossControllerUtil::DelayNextAutoAttack(none);
}

// Two bosses are set up in turn from the same links, which tells the shared assets from the copies
// each boss owns. A third is destroyed in the middle of its loads.
TEST_F(BossSetupTest, ABossRecordBecomesAWorkingBossWithItsOwnCopiesOfItsSkills) {
    TestBoss* first = TestBoss::Spawn(Cell(1, 1));
    TestBoss* second = TestBoss::Spawn(Cell(1, 3));
    const std::vector<BossSkillAssetLink> active = {{"BasicAttack", "skills/mage", 101}, {"Fireball", "skills/mage", 102}};
    const std::vector<BossSkillAssetLink> trinkets = {{"Potion", "skills/trinkets", 900}};
    EXPECT_GT(RunSetup(first->Parts(active, trinkets)), 0);
    // Two active links and one trinket link make three loads.
    EXPECT_EQ(assets.Loads, 3);
    EXPECT_EQ(RunSetup(second->Parts(active, trinkets)), 0) << "cached skills: done in the same frame";
    EXPECT_EQ(assets.Loads, 3) << "each asset is loaded once per level";
    EXPECT_EQ(BossControllerUtil::LoadedSkillCount(), 3);

    for (TestBoss* boss : {first, second}) {
        ASSERT_EQ(boss->SkillCaster.Skills.size(), 2u);
        ASSERT_EQ(boss->SkillCaster.TrinketSkills.size(), 1u);
        // A basic attack stands in two lists: it is one of the two Skills and also the one entry
        // of BasicAttacks. The trinket is kept apart from both.
        EXPECT_EQ(boss->SkillCaster.BasicAttacks.size(), 1u);
        // The link's own id, 101, goes to the definition, while the component id of the same skill
        // is 5101.
        EXPECT_EQ(boss->SkillCaster.Skills[0]->GetDefinition()->ActiveSkillId, 101);
        EXPECT_EQ(boss->SkillCaster.TrinketSkills[0]->GetDefinition()->ActiveSkillId, 900);
        EXPECT_EQ(boss->FindEntityComponent(5101), boss->SkillCaster.Skills[0]) << "under its own component id";
        // The cast holds because the fake assets create nothing but FakeBossSkill.
        auto* skill = static_cast<FakeBossSkill*>(boss->OwnedSkills[0].get());
        EXPECT_EQ(skill->Setups, 1);
        EXPECT_EQ(skill->Bakes, 1);
        // Spawn adds the transferer to the model but does not link it here, so a non-null value
        // shows that set-up looked for it.
        EXPECT_NE(boss->Movement.RootMotionTransferer.Get(), nullptr) << "found on the model";
        EXPECT_EQ(boss->Movement.FootStepSound, "Boss-Mage-Footstep");
        EXPECT_EQ(boss->Alive.TakeDamageSound, "Boss-Mage-Take-Damage");
        EXPECT_FLOAT_EQ(boss->Combatant.Range.CurrentValue, 200.0f);
        EXPECT_TRUE(boss->AutoAttack);
        EXPECT_TRUE(boss->Animation.Animator->FireEvents()) << "a boss model fires its events";
    }
    EXPECT_NE(first->OwnedSkills[0].get(), second->OwnedSkills[0].get()) << "each boss owns its copy";

    // A boss destroyed while its skill loads is never touched again.
    BossControllerUtil::Release();
    // Starting the manager afresh empties its skill cache. With the skills still cached, set-up
    // would be over before the boss could be destroyed.
    BossControllerUtil::Setup();
    TestBoss* doomed = TestBoss::Spawn(Cell(1, 5));
    bool done = false;
    auto task = [](BossSetupParts p, bool& finished) -> Platform::Task {
        co_yield BossControllerUtil::SetupBoss(std::move(p));
        finished = true;
    };
    host->StartCoroutine(task(doomed->Parts(active, {}), done));
    // The task is waiting for its first load and its bundle still points into the boss. It must
    // notice the loss and end by itself, which the flag shows.
    Platform::Object::Destroy(doomed->GetGameObject());
    Step(5);
    EXPECT_TRUE(done);
}

// The done-when road: a boss set up from its record walks a path to a target by root motion, and a
// DoT, a slow and a stun on it apply, renew and expire on the game clock.
TEST_F(BossSetupTest, ASetUpBossWalksAPathByRootMotionWhileItsEffectsRunOnTheGameClock) {
    TestBoss* boss = TestBoss::Spawn(Cell(1, 3));
    ASSERT_GT(RunSetup(boss->Parts({{"BasicAttack", "skills/mage", 101}}, {})), 0);
    // Set-up has registered the boss's movement, and it is the only one in the level.
    ASSERT_EQ(Movement::MovementManager::Count(), 1);

    struct Reached {
        int calls = 0;
        void operator()() { ++calls; }
    } reached;
    boss->Movement.OnReachTarget.Register(&reached);
    const Vector3 target = Cell(10, 3);
    Movement::MovementManager::GoToPosition(boss->Movement, target);

    const float start = Platform::Time::time();
    const float health = boss->Alive.Health.CurrentValue;
    ApplicableEffectManager::ApplyDoT(nullptr, boss->Effects, {.Damage = 10.0f, .Duration = 2.0f, .DamageInterval = 0.5f});
    // A chance of 1 makes the slow certain, whatever the seed rolls.
    ApplicableEffectManager::ApplySlow(boss->Effects, {.Chance = 1.0f, .Duration = 2.0f});
    EXPECT_TRUE(StatusUtil::HasStatus(boss->Status, EntityStatus::Slowed));

    // Walking slowed: half the speed (the slow shows at once in the speed the animator is given).
    RunUntil(start + 0.75f);
    EXPECT_NEAR(boss->Movement.CurrentMoveSpeed, 0.5f, 1e-4f);
    EXPECT_NEAR(boss->Animation.Animator->GetFloat("MoveSpeed"), 0.5f, 1e-4f);
    const float slowedX = boss->GetGameObject()->GetTransform().Position().x;
    // At half speed the model moves 3 * 0.5 = 1.5 units a second, so about 1.1 units in 0.75 s.
    // The lower bound of 0.5 leaves room for finding the path and turning.
    EXPECT_GT(Vector3::Distance(boss->GetGameObject()->GetTransform().Position(), Cell(1, 3)), 0.5f) << "the model carried it";

    // Renewals at 1.5 s: the slow and a new stun of 1 s both end at 2.5 s, the DoT renews nothing
    // (a second DoT stacks).
    RunUntil(start + 1.5f);
    ApplicableEffectManager::ApplySlow(boss->Effects, {.Chance = 1.0f, .Duration = 1.0f});
    ApplicableEffectManager::ApplyStun(boss->Effects, {.Duration = 0.5f});
    ApplicableEffectManager::ApplyStun(boss->Effects, {.Duration = 1.0f});
    EXPECT_TRUE(StatusUtil::HasStatus(boss->Status, EntityStatus::Stunned));
    // The first slow would end at 2.0 s and the first stun at 1.5 + 0.5 = 2.0 s. At 2.25 s both
    // statuses can hold only because they were renewed to 2.5 s.
    RunUntil(start + 2.25f);
    EXPECT_TRUE(StatusUtil::HasStatus(boss->Status, EntityStatus::Slowed)) << "renewed past its first end";
    EXPECT_TRUE(StatusUtil::HasStatus(boss->Status, EntityStatus::Stunned)) << "renewed past its first end";
    // Ticks near 0.5, 1.0 and 1.5 s; the one due at 2.0 s is not dealt, the DoT ends first.
    EXPECT_FLOAT_EQ(health - boss->Alive.Health.CurrentValue, 30.0f);
    EXPECT_TRUE(boss->Effects.Dots.empty());
    RunUntil(start + 2.75f);
    EXPECT_FALSE(StatusUtil::HasStatus(boss->Status, EntityStatus::Slowed));
    EXPECT_FALSE(StatusUtil::HasStatus(boss->Status, EntityStatus::Stunned));
    // Compared with the place at 0.75 s and not with one taken during the stun, so no movement is
    // demanded while the boss is stunned.
    EXPECT_GT(boss->GetGameObject()->GetTransform().Position().x, slowedX);

    // A paused clock holds the walk and the effects alike.
    ApplicableEffectManager::ApplySlow(boss->Effects, {.Chance = 1.0f, .Duration = 0.5f});
    Platform::Time::timeScale = 0.0f;
    const Vector3 held = boss->GetGameObject()->GetTransform().Position();
    // These frames add no game time. A slow of 0.5 s that counted frame time instead would run out
    // here with frames longer than about 4 ms.
    Step(120);
    Platform::Time::timeScale = 1.0f;
    EXPECT_TRUE(StatusUtil::HasStatus(boss->Status, EntityStatus::Slowed));
    EXPECT_LT(Vector3::Distance(boss->GetGameObject()->GetTransform().Position(), held), 1e-4f);

    // The limit keeps a boss that does not arrive from hanging the test; the count is then still 0
    // and the next check fails.
    for (int i = 0; i < 1200 && reached.calls == 0; ++i) Step();
    ASSERT_EQ(reached.calls, 1);
    Vector3 end = boss->GetGameObject()->GetTransform().Position();
    // Height is dropped so that only the distance on the ground is measured.
    end.y = 0.0f;
    EXPECT_LT(Vector3::Distance(end, target), 0.6f) << "around the wall to the target";
    EXPECT_FALSE(presentation.Sounds.empty()) << "its footsteps played while it walked";
}

}  // namespace
