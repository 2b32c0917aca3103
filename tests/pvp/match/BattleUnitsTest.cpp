// Battle units in a battle of their own: built from their minion records, standing still until the
// battle starts, ended by the dome when they cannot meet, and a unit destroyed while it is being set
// up is not reached by its set-up again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/loop/DeathManager.h"
#include "core/util/CVRandom.h"
#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/SphereCollider.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/match/MultiplayerUtils.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "units/core/NameCollectionAsset.h"
#include "units/core/rules/NameUtil.h"
#include "pvp/match/SummonUnit.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "core/loop/GameLoopManager.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/FakeSkill.h"
#include "support/UnitLevel.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "ui/CVUIStateMachine.h"
#include "platform/engine/SceneManager.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Gameplay::Unit::Teams;

// Minions with neither model nor skill (they cannot reach each other), or with a recording basic
// attack when a test asks for one.
struct NoAssets final : IMinionAssets {
    // GetSkill copies this into the skill at the moment it makes it, so a test must set it before
    // the unit is spawned. A later change does not reach a skill that already exists.
    std::function<void()> OnCast;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    // The name comes from the archetype's BasicAttackAsset or from a summon's Skill. "Recording"
    // gives a fresh skill with id 9001, the number the dead unit's report is later searched for;
    // another name gives null, which leaves the unit without that skill.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Recording") return nullptr;
        auto skill = std::make_unique<TestSupport::FakeSkill>(9001, true, 5, 0.0f);
        skill->OnCast = OnCast;
        return skill;
    }
};
struct UnitsReport final : IBattleReport {
    // One entry per BattleEnded call, in order, so a test can check both how often the battle was
    // reported as ended and who won.
    std::vector<bool> Results;
    void BattleEnded(bool won) override { Results.push_back(won); }
};

class BattleUnitsTest : public TestSupport::EngineFixture {
protected:
    // The order matters: the archetypes and the configuration are in Alias and the battle is begun
    // before the managers are set up and a unit is spawned. TearDown undoes these steps in
    // reverse.
    void SetUp() override {
        EngineFixture::SetUp();
        auto archetypes = std::make_shared<ArchetypeCollectionAsset>();
        // The base values the unit tests count from: the tank's base health of 100 becomes 80 for
        // the league 1, level 1 unit of the first test.
        archetypes->Archetypes.push_back(TestSupport::BattleTank(100, 10));
        Util::Alias::Set<ArchetypeCollectionAsset>(archetypes);
        Util::Alias::Set<MultiplayerConfiguration>(std::make_shared<MultiplayerConfiguration>());
        // The battle is given the addresses of two fixture members, which therefore have to
        // outlive it; TearDown ends it while both still exist. A null result is fatal here, so the
        // test body does not run without a battle.
        ASSERT_NE(BattleContext::Begin({nullptr, &assets, &report}), nullptr);
        level = std::make_unique<TestSupport::UnitLevel>(40, 2);
        Gameplay::Tasks::DeathManager::Setup();
        MultiplayerUnitController::Setup();
    }
    // Reverse order of SetUp, with the engine reset placed after the managers are released but
    // before the level, the battle and the Alias entries go, so that objects still standing are
    // dropped while those are there.
    void TearDown() override {
        MultiplayerUnitController::Release();
        Gameplay::Tasks::DeathManager::Release();
        Platform::Engine::Reset();
        level.reset();
        // The result is not checked, because a test may already have ended the battle itself.
        BattleContext::End();
        Util::Alias::Release();
        EngineFixture::TearDown();
    }
    // A tank of that team, its set-up started where it stands.
    MultiplayerUnit* Spawn(Teams team, Platform::Vector3 at, int id) { return TestSupport::SpawnBattleUnit(team, at, id); }

    NoAssets assets;
    UnitsReport report;
    std::unique_ptr<TestSupport::UnitLevel> level;
};

TEST_F(BattleUnitsTest, AUnitIsBuiltFromItsRecordAndStandsStillUntilTheBattleStartsThenMayActUntilDisabled) {
    MultiplayerUnit* unit = Spawn(Teams::PlayerTeam, {0, 0, 0}, 5);
    Step(6);
    ASSERT_TRUE(unit->IsInBattle());
    EXPECT_EQ(MultiplayerUnitController::Count(), 1);
    EXPECT_EQ(Gameplay::Unit::UnitRegister::Entities().Count(), 1);
    EXPECT_FLOAT_EQ(unit->BasicComponents.Alive.Health.CurrentValue, 80.0f) << "league 1, level 1, base 100";
    EXPECT_FLOAT_EQ(unit->BasicComponents.Combatant.Range.CurrentValue, 2.0f);
    EXPECT_EQ(unit->BasicComponents.Attributes.QuadDamageChange, nullptr) << "quad damage removed";
    EXPECT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(unit->BasicComponents.Status, Gameplay::Unit::EntityStatus::Paused));
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test. What follows the bracket is left open.
    EXPECT_EQ(unit->GetGameObject()->Name().rfind("MultiplayerUnit.PlayerTeam.TANK (", 0), 0u) << unit->GetGameObject()->Name();
    // The record is looked up once and read again after each change of status, so the three
    // answers below come from the same record.
    const auto* record = MultiplayerUnitController::FindWrapperById(unit->Id());
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(MultiplayerUnitController::CanDoAnything(*record)) << "paused before the battle";
    // Starting the battle is what lifts the Paused status; no frame is stepped between this call
    // and the checks after it.
    MultiplayerGameplayPanel::BeginBattle();
    EXPECT_FALSE(Gameplay::Unit::StatusUtil::HasStatus(unit->BasicComponents.Status, Gameplay::Unit::EntityStatus::Paused));
    EXPECT_TRUE(MultiplayerUnitController::CanDoAnything(*record)) << "standing, free to act";
    Gameplay::Unit::StatusUtil::AddStatus(unit->BasicComponents.Status, Gameplay::Unit::EntityStatus::Disabled);
    EXPECT_FALSE(MultiplayerUnitController::CanDoAnything(*record)) << "disabled";
}

// A slot may fall as little as a few frames after arrival, and the set-up steps could then run
// past it and move NextUpdateFrame on to the following slot. A new seed, or another draw made
// before the slot's, can break the checks on the first slot.
constexpr int SlotSeed = 3;

TEST_F(BattleUnitsTest, AUnitDecidesEveryThirtyFramesFromASlotDrawnWithinTenFramesOfItsArrival) {
    // Changed before the spawn, since the set-up reads the archetype to find the skill to ask the
    // assets for.
    Util::Alias::Get<ArchetypeCollectionAsset>()->Archetypes[0].BasicAttackAsset = "Recording";
    std::vector<std::uint32_t> decisions;
    assets.OnCast = [&] { decisions.push_back(Gameplay::GameLoop::GameLoopManager::FrameCount()); };
    // Static, as is the pointer below: a lambda that captures nothing can still reach a static,
    // and only such a lambda converts to a plain function pointer. The same pointer value is
    // needed again to stop the hearing.
    static std::uint32_t arrival = 0;
    static void (*const noteArrival)(Gameplay::Unit::Components::IUnitComponent*) = [](Gameplay::Unit::Components::IUnitComponent*) {
        arrival = Gameplay::GameLoop::GameLoopManager::FrameCount();
    };
    Gameplay::Unit::UnitRegister::OnUnitAdded().Register(noteArrival);
    // The slot is drawn from the shared source: seeded, so that its draw lands after the set-up's
    // frames whatever ran before in this program, and the slot read below is the first one.
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(SlotSeed);
    MultiplayerUnit* unit = Spawn(Teams::PlayerTeam, {0, 0, 0}, 5);
    Step(6);
    // Done ahead of the assertions, so that a fatal failure cannot leave the handler registered
    // for the tests that follow.
    Gameplay::Unit::UnitRegister::StopHearingAdded(noteArrival);
    ASSERT_TRUE(unit->IsInBattle());
    const auto* record = MultiplayerUnitController::FindWrapperById(unit->Id());
    ASSERT_NE(record, nullptr);
    const std::uint32_t first = record->NextUpdateFrame;
    // The subtraction is unsigned, so a slot earlier than the arrival would wrap to a huge number
    // and fail here too.
    EXPECT_LE(first - arrival, 10u);
    EXPECT_GT(first, Gameplay::GameLoop::GameLoopManager::FrameCount()) << "the first slot is yet to come";
    // Paused until the battle starts: no decision and no cooldown runs down.
    auto* skill = dynamic_cast<TestSupport::FakeSkill*>(unit->BasicComponents.SkillCaster.Skills.back());
    ASSERT_NE(skill, nullptr);
    // A value that any running down would change: forty paused frames, more than one whole beat of
    // thirty, must leave it at exactly 5.
    skill->CooldownLeft = 5.0f;
    Step(40);
    EXPECT_TRUE(decisions.empty());
    EXPECT_FLOAT_EQ(skill->CooldownLeft, 5.0f);
    // Below zero, so that the five seconds set above do not hold back the casts once the battle
    // runs and the beat of the slots alone is measured.
    skill->CooldownLeft = -1.0f;
    MultiplayerGameplayPanel::BeginBattle();
    const std::uint32_t start = Gameplay::GameLoop::GameLoopManager::FrameCount();
    // A hundred frames hold at least three decisions: the first comes 30 frames after the start at
    // the latest, the next two by 60 and 90.
    Step(100);
    ASSERT_GE(decisions.size(), 3u);
    // Its slots kept their beat while it was paused: the first decision is the next slot after the
    // start, then one every 30 frames.
    EXPECT_EQ((decisions[0] - first) % 30u, 0u);
    EXPECT_LE(decisions[0] - start, 30u);
    for (std::size_t i = 1; i < decisions.size(); ++i) EXPECT_EQ(decisions[i] - decisions[i - 1], 30u) << "decision " << i;
}

TEST_F(BattleUnitsTest, AUnitWhoseBarShowsANameIsGivenOneOfItsKindAsItIsTakenInAndAnUnnamedOneNone) {
    MultiplayerUnit* named = Spawn(Teams::PlayerTeam, {0, 0, 0}, 5);
    MultiplayerUnit* plain = Spawn(Teams::HeroesTeam, {4, 0, 0}, 6);
    // Set after the spawn but before a frame is stepped, so the flag is in place when the unit is
    // taken in and its name is given.
    named->BasicComponents.Alive.HealthBar.HasName = true;
    auto names = std::make_shared<Units::NameCollectionAsset>();
    // Both kinds get a list, so the plain unit's empty nameplate comes from its bar and not from a
    // lack of names. With one name in the list, the result does not depend on a draw.
    names->NameList.push_back({named->BasicComponents.Unit.GetUnitSpecific(), {"Grok"}});
    names->NameList.push_back({plain->BasicComponents.Unit.GetUnitSpecific(), {"Grok"}});
    Gameplay::Unit::NameUtil::Setup(names, nullptr);
    Step(6);
    ASSERT_TRUE(named->IsInBattle() && plain->IsInBattle());
    EXPECT_EQ(named->BasicComponents.Alive.HealthBar.Nameplate, "Grok");
    EXPECT_EQ(plain->BasicComponents.Alive.HealthBar.Nameplate, "") << "its bar shows no name";
    Gameplay::Unit::NameUtil::Release();
}

TEST_F(BattleUnitsTest, ADeadUnitWithHealthLeftCountsNothingAndIsReportedToAnAdministratorOnly) {
    auto* handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
    Players::PlayerHandler::SetInstance(handler);
    // Gives both units a skill, so that the report on the dead one has an id to name.
    Util::Alias::Get<ArchetypeCollectionAsset>()->Archetypes[0].BasicAttackAsset = "Recording";
    MultiplayerUnit* alive = Spawn(Teams::PlayerTeam, {0, 0, 0}, 5);
    MultiplayerUnit* dead = Spawn(Teams::PlayerTeam, {4, 0, 0}, 6);
    Step(6);
    ASSERT_TRUE(alive->IsInBattle() && dead->IsInBattle());
    // The status is added without touching the health, which makes the contradictory state under
    // test: dead, yet with 12 health below.
    Gameplay::Unit::StatusUtil::AddStatus(dead->BasicComponents.Status, Gameplay::Unit::EntityStatus::Dead);
    // The party's health is a whole number: 30.4 gives 30. If the dead unit's 12 were counted as
    // well, the result would be 42.
    alive->BasicComponents.Attributes.Health->CurrentValue = 30.4f;
    dead->BasicComponents.Attributes.Health->CurrentValue = 12.0f;
    const Party party{Platform::ObjectRef<MultiplayerUnit>(alive), Platform::ObjectRef<MultiplayerUnit>(dead)};
    constexpr const char* Report = "THE MINION IS DEAD BUT STILL HAS HEALTH. SKILLS :";
    // The administrator's pass comes last and the log is cleared at the start of each pass, so the
    // check after the loop reads the administrator's report.
    for (const bool administrator : {false, true}) {
        Platform::LogSink::Clear();
        handler->Player->IsAdministrator = administrator;
        EXPECT_EQ(MultiplayerUtils::GetPartyHealth(party), 30) << "the dead unit counts 0";
        // The expected value is the flag itself: no report in the first pass, one in the second.
        // The health must be 30 in both.
        EXPECT_EQ(Platform::LogSink::Contains(Platform::LogLevel::Error, Report), administrator) << "administrator " << administrator;
    }
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, " 9001 ")) << "its skills named";
    Players::PlayerHandler::SetInstance(nullptr);
}

TEST_F(BattleUnitsTest, AMinionOfAnUnknownArchetypeIsLeftOut) {
    auto* object = Platform::GameObject::Create("Unit");
    auto* unit = object->AddComponent<MultiplayerUnit>();
    auto minion = std::make_shared<Records::Minion>();
    // The collection holds the tank alone, and its record is not known by this number. The set-up
    // is started by hand because Spawn makes a tank's record.
    minion->ArchetypeId = 77;
    unit->StartCoroutine(unit->Setup(minion, Teams::HeroesTeam, nullptr, {}));
    Step(6);
    EXPECT_FALSE(unit->IsInBattle());
    EXPECT_EQ(MultiplayerUnitController::Count(), 0);
    EXPECT_TRUE(Platform::LogSink::Contains("names no known archetype"));
}

TEST_F(BattleUnitsTest, AUnitDestroyedWhileItIsSetUpIsNotReachedAgain) {
    // Destroys the unit after 0 to 4 frames, so that the set-up is cut off at a different point
    // each time; with 0 no frame has been stepped at all.
    for (int frames = 0; frames < 5; ++frames) {
        MultiplayerUnit* unit = Spawn(Teams::PlayerTeam, {0, 0, 0}, 5);
        Step(frames);
        Platform::Object::Destroy(unit->GetGameObject());
        // Eight frames are more than the six in which an undisturbed unit is in battle, so a
        // set-up that went on after the destruction would show in the counts. Both must be 0 again
        // before the next round.
        Step(8);
        EXPECT_EQ(MultiplayerUnitController::Count(), 0) << "destroyed after " << frames << " frames";
        EXPECT_EQ(Gameplay::Unit::UnitRegister::Entities().Count(), 0) << "destroyed after " << frames << " frames";
    }
}

TEST_F(BattleUnitsTest, TheDomeEndsTwoUnitsThatCannotMeet) {
    // The two stand at the same distance from the middle, 10 each way, so the shrinking area
    // leaves both outside in the same frame. Neither has a skill to end the other with.
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {-10, 0, 0}, 1);
    MultiplayerUnit* rival = Spawn(Teams::HeroesTeam, {10, 0, 0}, 2);
    Step(6);
    ASSERT_TRUE(ally->IsInBattle() && rival->IsInBattle());
    MultiplayerGameplayManager::Add(*ally);
    MultiplayerGameplayManager::Add(*rival);
    auto* domeObject = Platform::GameObject::Create("Dome");
    // Kept inactive while it is laid out, so that it wakes with its collider and its values
    // already set. Activated first, it would make a collider of its own.
    domeObject->SetActive(false);
    // A safe radius of 12 still covers both units at 10; it has to shrink before the dome can hurt
    // them.
    domeObject->AddComponent<Platform::SphereCollider>()->radius = 12.0f;
    auto* dome = domeObject->AddComponent<DomeController>();
    dome->InitialRadius = 15.0f;
    dome->StartTime = 1.0f;
    dome->Duration = 2.0f;
    dome->DamageAmmount = 30.0f;
    domeObject->SetActive(true);
    Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    MultiplayerGameplayPanel::BeginBattle();
    int frame = 0;
    // Steps one frame at a time and stops at the first report. The limit of 600 frames turns a
    // battle that does not end into a failure instead of an endless loop.
    for (; frame < 600 && report.Results.empty(); ++frame) Step(1);
    ASSERT_EQ(report.Results.size(), 1u) << "the battle did not end";
    EXPECT_TRUE(report.Results[0]) << "both sides fell in the same frame: the player's win";
    // They fell outside a safe area too small to reach them: every unit of the battle is tested, not
    // only those on the grid cells around it.
    EXPECT_LT(dome->SafeRadius(), 10.0f);
    EXPECT_TRUE(MultiplayerConditionManager::MatchFinished());
}

// The end check takes the match manager's party lists themselves at its set-up: the units the
// manager adds afterwards are the ones it weighs.
TEST_F(BattleUnitsTest, TheEndCheckWeighsTheUnitsAddedToThePartiesItTookAtSetUp) {
    MultiplayerUnit* ally = Spawn(Teams::PlayerTeam, {-3, 0, 0}, 1);
    MultiplayerUnit* rival = Spawn(Teams::HeroesTeam, {3, 0, 0}, 2);
    Step(6);
    ASSERT_TRUE(ally->IsInBattle() && rival->IsInBattle());
    auto* conditions = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    // Set up while both parties are still empty, and deliberately before the two Add calls: a
    // check that copied the lists here would never see these units.
    conditions->Setup();
    MultiplayerGameplayManager::Add(*ally);
    MultiplayerGameplayManager::Add(*rival);
    Step(1);
    EXPECT_FALSE(MultiplayerConditionManager::MatchFinished()) << "both sides stand";
    // The health is set straight to zero, as neither unit has a skill to do it; the check has one
    // frame to notice.
    rival->BasicComponents.Alive.Health.CurrentValue = 0.0f;
    Step(1);
    EXPECT_TRUE(MultiplayerConditionManager::MatchFinished()) << "the rival added after the set-up has fallen";
}

// A battle ended before its end check goes leaves the check nothing to weigh: it announces no end,
// neither of that battle nor of the state kept between battles.
TEST_F(BattleUnitsTest, AnEndCheckOutlivingItsBattleReadsNoPartyAndAnnouncesNothing) {
    auto* conditions = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    conditions->Setup();
    // Must return true, which shows that a battle was still running and that it is this call that
    // ends it.
    ASSERT_TRUE(BattleContext::End());
    // The state kept between battles starts clean here, whatever an earlier test left in it.
    BattleContext::LooseStates().Clear();
    Step(3);
    EXPECT_FALSE(MultiplayerConditionManager::MatchFinished()) << "no battle ends once its parties are gone";
}

TEST_F(BattleUnitsTest, TheEndCheckHearsSceneUnloadsFromItsFirstFrameUntilDisabledAndAnUnloadEndsItsWatch) {
    auto* machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<UI::CVUIStateMachine>();
    UI::CVUIStateMachine::SetInstance(machine);
    auto* conditions = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    conditions->Setup();
    // The check has been set up but has not had a frame, so this unload must pass it by and leave
    // it watching.
    machine->OnSceneUnload.Call(std::string("Arena"));
    EXPECT_TRUE(conditions->IsWatching()) << "not before its first frame";
    Step(1);
    machine->OnSceneUnload.Call(std::string("Arena"));
    EXPECT_FALSE(conditions->IsWatching()) << "the unload dropped its parties";
    // Set up again because the unload above ended the watch; otherwise the next check could not
    // tell an unload that went unheard from one that was heard.
    conditions->Setup();
    conditions->GetGameObject()->SetActive(false);
    machine->OnSceneUnload.Call(std::string("Arena"));
    EXPECT_TRUE(conditions->IsWatching()) << "disabled, it no longer hears them";
    // Enabled again and then destroyed: the unload that follows reaches nothing gone.
    conditions->GetGameObject()->SetActive(true);
    Step(1);
    Platform::Object::Destroy(conditions->GetGameObject());
    // The frame lets the destruction take effect before the unload is raised, so a hearing left
    // behind would call into an object that is gone.
    Step(1);
    machine->OnSceneUnload.Call(std::string("Arena"));
    EXPECT_EQ(MultiplayerConditionManager::Instance(), nullptr);
    UI::CVUIStateMachine::SetInstance(nullptr);
}

TEST_F(BattleUnitsTest, TheMatchsSetUpHearsTheBattlesEndOnceUntilTheNextSceneLoads) {
    // An action equal to the one Setup registers, built here just to ask whether that one is
    // present; it is not registered itself.
    const Gameplay::Callbacks::Action<bool> handler(&MultiplayerGameplayManager::Handle_EndGame);
    MultiplayerGameplayManager::Setup();
    MultiplayerGameplayManager::Setup();
    EXPECT_TRUE(MultiplayerConditionManager::OnEndGame().IsRegisterd(handler));
    EXPECT_EQ(MultiplayerConditionManager::OnEndGame().Count(), 1) << "a second set-up adds no second hearing";
    // An empty scene is enough, since it is the change of scene that ends the hearing. The load is
    // followed by a frame before its effect is checked.
    Platform::SceneManager::RegisterSceneBuilder("AfterTheBattle", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("AfterTheBattle"));
    Step(1);
    EXPECT_FALSE(MultiplayerConditionManager::OnEndGame().IsRegisterd(handler)) << "the battle's scene is left";
    // Set up again, the end is heard once and the hearing goes with it.
    MultiplayerGameplayManager::Setup();
    ASSERT_TRUE(MultiplayerConditionManager::OnEndGame().IsRegisterd(handler));
    // Called directly and not through OnEndGame, so the handler itself has to remove its
    // registration and store the result.
    MultiplayerGameplayManager::Handle_EndGame(true);
    EXPECT_FALSE(MultiplayerConditionManager::OnEndGame().IsRegisterd(handler));
    EXPECT_EQ(MultiplayerGameplayManager::Result(), std::optional<bool>(true));
    EXPECT_TRUE(MultiplayerGameplayManager::WonMatch);
    // Nothing is asserted after this: a forfeit and a change of scene that come after the result
    // is already held have to run through.
    MultiplayerGameplayManager::ForfeitMatch();
    ASSERT_TRUE(Platform::SceneManager::LoadScene("AfterTheBattle"));
    Step(1);
}

// A summon of the test's tank summoner: its own skill from the battle's assets, where it stands.
SummonUnit* Summon(Platform::Vector3 at) {
    auto* object = Platform::GameObject::Create("Summon");
    object->GetTransform().SetPosition(at);
    auto* summon = object->AddComponent<SummonUnit>();
    summon->SetFlags(1581059u);
    summon->Skill = "Recording";
    return summon;
}

// Counts the health changes that leave a unit without health.
struct Deaths {
    int Count = 0;
    // Counts changes, not units: a second change raised on a unit already at zero would make the
    // count 2, which is how a repeated death shows.
    void Heard(Gameplay::Unit::Components::AliveEntityComponent* alive) { Count += alive->Health.CurrentValue <= 0.0f ? 1 : 0; }
};

// The arena ships its dome with the sphere collider of its safe area; a dome laid out without one
// makes its own of ColliderRadius as it wakes, and one laid out with it keeps that one alone.
TEST_F(BattleUnitsTest, ADomeLaidOutWithoutItsColliderMakesOneOfItsColliderRadiusAndOneWithItsOwnKeepsIt) {
    // The radius expected in each case: 9 is the ColliderRadius, which must be used when no
    // collider was laid out, and 12 is the authored collider's own.
    struct Case {
        bool authored;
        float safeRadius;
    };
    for (const Case& c : {Case{false, 9.0f}, Case{true, 12.0f}}) {
        SCOPED_TRACE(c.authored ? "authored" : "made");
        auto* domeObject = Platform::GameObject::Create("Dome");
        domeObject->SetActive(false);
        if (c.authored) domeObject->AddComponent<Platform::SphereCollider>()->radius = 12.0f;
        auto* dome = domeObject->AddComponent<DomeController>();
        // Set in both cases, so that the authored one proves its collider wins: a dome that
        // applied this value regardless would report 9 instead of 12.
        dome->ColliderRadius = 9.0f;
        domeObject->SetActive(true);
        const auto colliders = domeObject->GetComponents<Platform::SphereCollider>();
        ASSERT_EQ(colliders.size(), 1u);
        EXPECT_EQ(dome->Collider, colliders[0]);
        EXPECT_EQ(dome->SafeRadius(), c.safeRadius);
        // Removed, with a frame for it to go, before the next case lays out its own dome.
        Platform::Object::Destroy(domeObject);
        Step(1);
    }
}

TEST_F(BattleUnitsTest, ASummonDrainsItsShareOfItsSummonersHealthAndDiesOnceByItself) {
    SummonUnit* summon = Summon({0, 0, 0});
    Step(1);
    // The values are attack power 7, health 1000 and a drain of 10, which comes to 100 health a
    // second. The summon is counted and registered as soon as this returns, with no frame in
    // between.
    summon->Setup(nullptr, Teams::PlayerTeam, 7.0f, 1000.0f, 10.0f);
    EXPECT_FLOAT_EQ(summon->RealSelfDamage(), 100.0f) << "a tenth of 1000 a second";
    EXPECT_FLOAT_EQ(summon->BasicComponents.Alive.Health.CurrentValue, 1000.0f);
    EXPECT_FLOAT_EQ(summon->BasicComponents.Combatant.AttackPower.CurrentValue, 7.0f);
    EXPECT_NE(summon->SkillInstance(), nullptr);
    EXPECT_EQ(MultiplayerUnitController::Count(), 1);
    EXPECT_EQ(Gameplay::Unit::UnitRegister::Entities().Count(), 1);
    Deaths deaths;
    // Registered before the first drained frame, so no health change is missed. The listener is
    // held by address and stays alive through all the steps below.
    summon->BasicComponents.Alive.OnHealthChange.Register(
        Gameplay::Callbacks::Action<Gameplay::Unit::Components::AliveEntityComponent*>(&deaths, &Deaths::Heard));
    // Sixty frames of a sixtieth make one second: 1000 less 100 leaves 900. The tolerance allows
    // for the rounding of a drain taken in small parts.
    Step(60, 1.0f / 60.0f);
    EXPECT_NEAR(summon->BasicComponents.Alive.Health.CurrentValue, 900.0f, 0.5f) << "one second drained";
    // The summon may be destroyed during the frames that follow, so it is read afterwards through
    // a reference that gives null once it is gone, not through the raw pointer.
    const Platform::ObjectRef<SummonUnit> held(summon);
    // Ten more seconds, while the remaining 900 health lasts about nine. The frames after the
    // death give a second one the chance to show.
    Step(600, 1.0f / 60.0f);
    EXPECT_EQ(deaths.Count, 1) << "its death is raised once";
    EXPECT_TRUE(held.Get() == nullptr || Gameplay::Unit::AliveUtil::IsDead(held.Get()->BasicComponents.Status)) << "within ten seconds";
}

TEST_F(BattleUnitsTest, ASummonDestroyedWhileItDrainsIsNotReachedAgain) {
    SummonUnit* summon = Summon({0, 0, 0});
    Step(1);
    summon->Setup(nullptr, Teams::HeroesTeam, 7.0f, 1000.0f, 10.0f);
    // Long enough for the drain to be under way but far from finishing 1000 health, so it is the
    // destruction that ends the summon. The thirty frames after it would expose a drain still
    // running.
    Step(5);
    Platform::Object::Destroy(summon->GetGameObject());
    Step(30);
    EXPECT_EQ(MultiplayerUnitController::Count(), 0);
    EXPECT_EQ(Gameplay::Unit::UnitRegister::Entities().Count(), 0);
}

}  // namespace
