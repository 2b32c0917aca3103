/*
 * Checks the option components that change what a spawn point spawns or what happens to its units
 * afterwards. Options on an object of their own are built dormant, given their point references
 * and then woken, while options on the point's own object are named by the point through handles.
 * From there control runs through the points: a spawn or a death there makes the option copy
 * skills, pair units, seat riders or kill its own unit. Several cases also destroy an option
 * midway and expect the points to go on without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/flow/MinionSpawnPointOption.h"
#include "level/flow/spawn/GoToPositionSpawnOption.h"
#include "level/flow/spawn/KillOnDeathGroupOption.h"
#include "level/flow/spawn/OnDeathSpawnPoint.h"
#include "level/flow/spawn/ParentSpawnOption.h"
#include "level/flow/spawn/CompanionSpawnOption.h"
#include "level/flow/spawn/SetForcedTargetSpawnOption.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/npc/movement/CompanionComponent.h"
#include "level/flow/spawn/WanderSpawnOption.h"
#include "platform/engine/GameObject.h"
#include "support/RecordingBossBuildSource.h"
#include "support/SpawnLevelFixture.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/GoToForcedTargetComponent.h"
#include "units/npc/movement/WanderComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

class SpawnOptionsTest : public TestSupport::SpawnLevelFixture {
protected:
    // An option on an inactive object, so that its fields are set before it wakes.
    template <class O>
    O* Dormant(const char* name) {
        auto* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<O>();
    }
    // Activating the object is what wakes the option, so the references it reads while waking must
    // be set before this call.
    static void Wake(Platform::Component* option) { option->GetGameObject()->SetActive(true); }
    // Last() is read straight after the spawn, because a later spawn at another point would
    // replace it.
    TestMeleeUnit* SpawnOn(SpawnPoint* point) {
        SpawnPointUtil::TrySpawn(*point);
        return Last();
    }
    // Outlives the units, which keep it as their controller until the engine is reset.
    std::unique_ptr<RecordingSpawnController> stationaryController;
};

// The waking option picks one of its three templates by the player's race and writes it into the
// point. For Squid the point ends with squid, while EvilBoss has no template here and leaves
// minionTemplate in place.
TEST_F(SpawnOptionsTest, AMinionPointSpawnsThePlayersRaceAndEachTemplateIsBakedOnce) {
    TestSupport::RecordingBossBuildSource source;
    BossBuildRecord player;
    auto* skeleton = TestSupport::MakeUnitTemplate(Unit::Teams::PlayerTeam);
    auto* dragon = TestSupport::MakeUnitTemplate(Unit::Teams::PlayerTeam);
    auto* squid = TestSupport::MakeUnitTemplate(Unit::Teams::PlayerTeam);
    struct Case {
        const char* name;
        Unit::Bosses::BossRace race;
        Unit::Entity* expected;
    } cases[] = {{"Squid", Unit::Bosses::BossRace::Squid, squid},
                 {"Dragon", Unit::Bosses::BossRace::Dragon, dragon},
                 {"Skeleton", Unit::Bosses::BossRace::Skeleton, skeleton},
                 {"another race keeps the authored unit", Unit::Bosses::BossRace::EvilBoss, minionTemplate}};
    for (const auto& c : cases) {
        player.Type.Race = c.race;
        // The record must reach the source before Wake, since the choice is made while the option
        // wakes and is checked right after it.
        source.PlayerBoss = player;
        auto* point = MakePoint(c.name, minionTemplate);
        auto* option = Dormant<MinionSpawnPointOption>(c.name);
        option->SpawnPointReference = point;
        option->SkeletonMinion = skeleton;
        option->DragonMinion = dragon;
        option->SquidMinion = squid;
        Wake(option);
        EXPECT_EQ(point->BaseConfig.ToSpawn.Get(), c.expected) << c.name;
        // Each option sits on a different object from its point, so the handle comes from
        // SpawnPointReference and not from a search on the point's object.
        EXPECT_EQ(point->MinionSpawnPointOption.Get(), option) << c.name;
    }
    // The ids are shared by the options through a static list, so the count taken here covers the
    // whole loop. The later squid option uses the same template and must leave it unchanged.
    const std::size_t baked = MinionSpawnPointOption::BakedIds().size();
    EXPECT_GE(baked, 1u);
    auto* again = Dormant<MinionSpawnPointOption>("Second squid point");
    player.Type.Race = Unit::Bosses::BossRace::Squid;
    source.PlayerBoss = player;
    again->SpawnPointReference = MakePoint("Second", minionTemplate);
    again->SquidMinion = squid;
    Wake(again);
    EXPECT_EQ(MinionSpawnPointOption::BakedIds().size(), baked) << "the second squid point bakes nothing new";
    // One option going is enough to empty the shared list, so it cannot carry ids over into a
    // later level.
    Platform::Object::DestroyImmediate(again);
    EXPECT_TRUE(MinionSpawnPointOption::BakedIds().empty()) << "cleared when the level's options go";
}

// The point names its option by a weak handle: a copy of the point names the copy's own option, and
// a destroyed option is never named.
TEST_F(SpawnOptionsTest, APointNamesOnlyALiveOptionAndACopyNamesItsOwn) {
    // Hides the fixture's template of the same name, so this case works with a hero team unit of
    // its own.
    Unit::Entity* minionTemplate = TestSupport::MakeUnitTemplate(Unit::Teams::HeroesTeam);
    auto* point = MakePoint("Minions", minionTemplate);
    // The object is already active, so the option wakes before its reference is set. That is why
    // the point's handle is filled in by hand below.
    auto* option = point->GetGameObject()->AddComponent<MinionSpawnPointOption>();
    option->SpawnPointReference = point;
    point->MinionSpawnPointOption = option;

    // Instantiating copies the point and the option together, and the copied handle has to lead to
    // the copied option, not back to the source object.
    Platform::GameObject* copy = Platform::Object::Instantiate(point->GetGameObject());
    auto* copiedPoint = copy->GetComponent<SpawnPoint>();
    ASSERT_NE(copiedPoint, nullptr);
    EXPECT_EQ(copiedPoint->MinionSpawnPointOption.Get(), copy->GetComponent<MinionSpawnPointOption>());

    Platform::Object::DestroyImmediate(option);
    EXPECT_EQ(point->MinionSpawnPointOption.Get(), nullptr);
    // Had the copied handle still led to the source's option, it would read null here as well.
    EXPECT_NE(copiedPoint->MinionSpawnPointOption.Get(), nullptr) << "the copy keeps its own";
}

// The route and roaming options beside a point give each unit its own copy of the skill at the
// spawn, before the point's listeners hear of it.
TEST_F(SpawnOptionsTest, EachSpawnedUnitGetsItsRouteAndItsRoamingAroundItsSpawnPlace) {
    // The place away from the origin lets the later check tell a roaming centre taken from the
    // spawn apart from a zero default.
    auto* point = MakePoint("Patrol", heroTemplate, {4.0f, 0.0f, 2.0f});
    auto* goTo = point->GetGameObject()->AddComponent<GoToPositionSpawnOption>();
    goTo->Definition.Position = {10.0f, 0.0f, 0.0f};
    goTo->Definition.Priority = 50;
    auto* wander = point->GetGameObject()->AddComponent<WanderSpawnOption>();
    wander->Definition.MaxWanderRange = 6.0f;
    // A deliberately distant centre: if the unit's copy kept it instead of taking the unit's own
    // position, the comparison below would fail.
    wander->Definition.SourcePosition = {-99.0f, 0.0f, -99.0f};
    bool skillsAtSpawn = false;
    auto onSpawn = [&skillsAtSpawn](SpawnPoint*, Unit::IEntity* unit) {
        // IEntity is an interface without access to the game object, so the listener casts across
        // to the component side of the same unit.
        auto* object = dynamic_cast<Platform::Component*>(unit)->GetGameObject();
        skillsAtSpawn = object->GetComponent<Unit::Skills::GoToForcedTargetComponent>() != nullptr &&
                        object->GetComponent<Unit::Npc::WanderComponent>() != nullptr;
    };
    // The event is given the address of the local lambda, so the lambda must stay alive until the
    // Unregister at the end of the test.
    point->OnSpawn.Register(&onSpawn);

    TestMeleeUnit* first = SpawnOn(point);
    TestMeleeUnit* second = SpawnOn(point);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(skillsAtSpawn);
    for (TestMeleeUnit* unit : {first, second}) {
        auto* route = unit->GetGameObject()->GetComponent<Unit::Skills::GoToForcedTargetComponent>();
        auto* roam = unit->GetGameObject()->GetComponent<Unit::Npc::WanderComponent>();
        ASSERT_NE(route, nullptr);
        ASSERT_NE(roam, nullptr);
        ASSERT_TRUE(route->Definition.has_value());
        EXPECT_EQ(route->Definition->Position, (Platform::Vector3{10.0f, 0.0f, 0.0f}));
        EXPECT_EQ(route->Definition->Priority, 50);
        EXPECT_FLOAT_EQ(roam->Definition.MaxWanderRange, 6.0f);
        // The centre is compared with the position of the unit itself, while range, route and
        // priority come over from the options unchanged.
        EXPECT_EQ(roam->Definition.SourcePosition, unit->GetTransform()->Position()) << "around where it was spawned";
    }
    EXPECT_EQ(wander->Definition.SourcePosition, (Platform::Vector3{-99.0f, 0.0f, -99.0f})) << "the option's definition is only copied";
    point->OnSpawn.Unregister(&onSpawn);
}

// A point names the options on its own object, whether the point or the options wake last; a copy
// names the copy's own, and an option gone is named no more, so its point spawns without it.
TEST_F(SpawnOptionsTest, APointNamesTheOptionsOnItsObjectWhicheverWakesLastAndNeverAGoneOne) {
    // Leaves the references of the options unset, so the point can find them only by the object
    // they share.
    const auto addOptions = [](Platform::GameObject& object) {
        object.AddComponent<GoToPositionSpawnOption>()->Definition.Position = {10.0f, 0.0f, 0.0f};
        object.AddComponent<WanderSpawnOption>();
        object.AddComponent<CompanionSpawnOption>();
        object.AddComponent<SetForcedTargetSpawnOption>();
        object.AddComponent<OnDeathSpawnPoint>();
    };
    const auto expectNamed = [](const SpawnPoint& point, const char* order) {
        Platform::GameObject* object = point.GetGameObject();
        EXPECT_EQ(point.GoToPosition.Get(), object->GetComponent<GoToPositionSpawnOption>()) << order;
        EXPECT_EQ(point.Wander.Get(), object->GetComponent<WanderSpawnOption>()) << order;
        EXPECT_EQ(point.CompanionSpawnOption.Get(), object->GetComponent<CompanionSpawnOption>()) << order;
        EXPECT_EQ(point.ForcedTargetSpawnOption.Get(), object->GetComponent<SetForcedTargetSpawnOption>()) << order;
        EXPECT_EQ(point.OnDeathSpawnPoint.Get(), object->GetComponent<OnDeathSpawnPoint>()) << order;
        // Without this check the comparisons above would also pass when handle and component were
        // both null.
        EXPECT_NE(point.GoToPosition.Get(), nullptr) << order;
    };
    // The options wake after the point.
    SpawnPoint* point = MakePoint("Options after", heroTemplate);
    // This object is active, so the options wake one by one as they are added, after the point has
    // already woken.
    addOptions(*point->GetGameObject());
    expectNamed(*point, "options after the point");
    // The point wakes after the options, as a level's points do when their holder comes on.
    auto* dormant = Platform::GameObject::Create("Point after");
    // Switching the object off first holds back the waking of the options and the point until
    // SetActive(true), so the point, added last, finds its options already there.
    dormant->SetActive(false);
    addOptions(*dormant);
    auto* late = dormant->AddComponent<SpawnPoint>();
    late->BaseConfig.ToSpawn = heroTemplate;
    dormant->SetActive(true);
    expectNamed(*late, "the point after its options");

    Platform::GameObject* copy = Platform::Object::Instantiate(point->GetGameObject());
    auto* copiedPoint = copy->GetComponent<SpawnPoint>();
    ASSERT_NE(copiedPoint, nullptr);
    expectNamed(*copiedPoint, "a copy");
    // Rules out that both points share one option, which comparing the copy with its own object
    // alone would show less plainly.
    EXPECT_NE(copiedPoint->GoToPosition.Get(), point->GoToPosition.Get());

    // Only the route option goes. The point must then spawn a unit without a route but with the
    // roaming from the option that is left.
    Platform::Object::DestroyImmediate(point->GoToPosition.Get());
    EXPECT_EQ(point->GoToPosition.Get(), nullptr);
    TestMeleeUnit* unit = SpawnOn(point);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetGameObject()->GetComponent<Unit::Skills::GoToForcedTargetComponent>(), nullptr) << "no route from a gone option";
    EXPECT_NE(unit->GetGameObject()->GetComponent<Unit::Npc::WanderComponent>(), nullptr) << "the roaming stays";
}

// The option holds at most one waiting self and one waiting target. Whichever comes first waits,
// the arrival of the other joins them, and both places are then empty again.
TEST_F(SpawnOptionsTest, AForcedTargetPairsOnceAndASecondSelfWaitsForANewTarget) {
    auto* selves = MakePoint("Assassins", heroTemplate);
    auto* targets = MakePoint("Victims", minionTemplate);
    auto* option = Dormant<SetForcedTargetSpawnOption>("Contract");
    option->SpawnPointReference = selves;
    option->TargetSpawnPoint = targets;
    Wake(option);

    TestMeleeUnit* first = SpawnOn(selves);
    EXPECT_EQ(Unit::CombatUtil::GetCurrentTarget(first->Components.Combatant), nullptr) << "waits for its target";
    // The target's spawn completes the pair, so a unit that has been standing since an earlier
    // spawn receives its forced target now.
    TestMeleeUnit* victim = SpawnOn(targets);
    EXPECT_EQ(Unit::CombatUtil::GetCurrentTarget(first->Components.Combatant), victim);
    EXPECT_TRUE(first->Components.Combatant.IsCurrentTargetForced);

    // The victim is still alive, yet it is not handed out twice: the pairing used it up and this
    // unit has to wait.
    TestMeleeUnit* second = SpawnOn(selves);
    EXPECT_EQ(Unit::CombatUtil::GetCurrentTarget(second->Components.Combatant), nullptr) << "both halves were forgotten";
    // A waiting self that dies is forgotten: the next target waits for a new self.
    RecordingSpawnController::Kill(*second);
    // No self is waiting now, so this target takes the waiting place itself. The dead unit must
    // not receive it.
    TestMeleeUnit* victim2 = SpawnOn(targets);
    EXPECT_EQ(Unit::CombatUtil::GetCurrentTarget(second->Components.Combatant), nullptr);
    // The reverse order of the first pair: the target was there before, and the self is paired
    // during its own spawn.
    TestMeleeUnit* third = SpawnOn(selves);
    EXPECT_EQ(Unit::CombatUtil::GetCurrentTarget(third->Components.Combatant), victim2);

    // A gone option hears neither point nor the waiting unit's death.
    TestMeleeUnit* fourth = SpawnOn(selves);
    Platform::Object::DestroyImmediate(option);
    RecordingSpawnController::Kill(*fourth);
    SpawnOn(targets);
    EXPECT_EQ(Unit::CombatUtil::GetCurrentTarget(fourth->Components.Combatant), nullptr);
}

// The companion skill a unit follows with, and the unit it follows (none without one).
static const Platform::GameObject* FollowedBy(TestMeleeUnit* unit) {
    // Null stands for two cases, a unit without the skill and a skill whose followed unit is not
    // set or is gone. The callers need not tell them apart.
    auto* skill = unit->GetGameObject()->GetComponent<Unit::Npc::CompanionComponent>();
    if (skill == nullptr) return nullptr;
    const Unit::Entity* followed = skill->Definition.EntityToFollow.Get();
    return followed != nullptr ? followed->GetGameObject() : nullptr;
}

// Unlike a forced target, a companion is not used up by a pairing: one leader serves later escorts
// until it dies. A waiting escort is held until a leader comes or the escort itself dies.
TEST_F(SpawnOptionsTest, ACompanionFollowsItsPointsUnitWhichIsRememberedUntilItDies) {
    auto* escorts = MakePoint("Escorts", heroTemplate);
    auto* leaders = MakePoint("Leaders", heroTemplate, {4, 0, 0});
    auto* option = Dormant<CompanionSpawnOption>("Escort");
    option->SpawnPointReference = escorts;
    option->CompanionSpawnPoint = leaders;
    option->Definition.MaxDistance = 3.0f;
    Wake(option);
    // A death as the game has it: the unit is marked dead, then its death is told.
    auto die = [](TestMeleeUnit* unit) {
        // The status goes first, so that whoever hears of the death already finds the unit marked
        // dead.
        Unit::StatusUtil::AddStatus(unit->Components.Status, Unit::EntityStatus::Dead);
        RecordingSpawnController::Kill(*unit);
    };

    // Self first: it waits for its companion.
    TestMeleeUnit* first = SpawnOn(escorts);
    EXPECT_EQ(FollowedBy(first), nullptr);
    TestMeleeUnit* leader = SpawnOn(leaders);
    ASSERT_EQ(FollowedBy(first), leader->GetGameObject());
    // The distance shows that the unit's skill took over the option's definition as well as the
    // unit to follow.
    EXPECT_FLOAT_EQ(first->GetGameObject()->GetComponent<Unit::Npc::CompanionComponent>()->Definition.MaxDistance, 3.0f);
    // The companion is remembered: the next self pairs at once.
    TestMeleeUnit* second = SpawnOn(escorts);
    EXPECT_EQ(FollowedBy(second), leader->GetGameObject());

    // A companion that died is forgotten, never followed: the next self waits for a new one.
    die(leader);
    // Were the dead leader still remembered, this escort would be paired with it at once instead
    // of waiting.
    TestMeleeUnit* third = SpawnOn(escorts);
    EXPECT_EQ(FollowedBy(third), nullptr);
    TestMeleeUnit* newLeader = SpawnOn(leaders);
    EXPECT_EQ(FollowedBy(third), newLeader->GetGameObject());

    // A waiting self that dies is forgotten; a gone option hears neither point nor the waiting unit.
    die(newLeader);
    TestMeleeUnit* waiting = SpawnOn(escorts);
    die(waiting);
    // The only waiting escort is dead, so this leader finds nobody to join and is kept for the
    // next escort, which pairs with it two lines below.
    TestMeleeUnit* lateLeader = SpawnOn(leaders);
    EXPECT_EQ(FollowedBy(waiting), nullptr);
    TestMeleeUnit* last = SpawnOn(escorts);
    EXPECT_EQ(FollowedBy(last), lateLeader->GetGameObject());
    TestMeleeUnit* lonely = SpawnOn(leaders);
    die(lateLeader);
    // The option goes while a leader is alive. That leader's death and the next escort's spawn
    // must then pass without the option reacting.
    Platform::Object::DestroyImmediate(option);
    die(lonely);
    TestMeleeUnit* after = SpawnOn(escorts);
    EXPECT_EQ(FollowedBy(after), nullptr);
}

TEST_F(SpawnOptionsTest, RidersSpawnAtTheLimitOnTheirPlaceholdersAndLivingOnesAreThrownAtTheParentsDeath) {
    // Riders are spawned through the stationary controller type, so they are recorded here, apart
    // from the parent in the default controller.
    stationaryController = std::make_unique<RecordingSpawnController>(Unit::EntityControllerType::Stationary);
    RecordingSpawnController& stationary = *stationaryController;
    auto* parents = MakePoint("Elephants", heroTemplate);
    // The register is filled to its limit before the parent spawns, so the parent's own point
    // needs the override to spawn at all.
    parents->BaseConfig.Options.OverrideUnitLimit = true;
    auto* archers = MakePoint("Archers", heroTemplate);
    auto* spears = MakePoint("Spears", heroTemplate);
    auto* option = Dormant<ParentSpawnOption>("Howdah");
    option->SpawnPointReference = parents;
    option->KnockbackDistance = 3.0f;
    // Three entries but two filled: the last keeps no spawn point and must be passed over, which
    // is why two riders are expected.
    option->ChildSpawnPoints.resize(3);
    option->ChildSpawnPoints[0].ChildSpawnPoint = archers;
    option->ChildSpawnPoints[0].PlaceHolderName = "Seat";
    option->ChildSpawnPoints[1].ChildSpawnPoint = spears;
    // No child of the parent has this name, so the spear covers the case of a rider without a
    // place to sit.
    option->ChildSpawnPoints[1].PlaceHolderName = "Missing";
    Wake(option);
    FillEnemies(Unit::UnitRegister::EnemiesCountLimit());

    // The parent's model part (listeners run last-registered first, so it is there before the riders).
    auto addSeat = [](SpawnPoint*, Unit::IEntity* parent) {
        auto* seat = Platform::GameObject::Create("Seat");
        // With false the seat keeps its local values instead of its world place, and the next line
        // sets it two units above the parent's origin.
        seat->GetTransform().SetParent(dynamic_cast<Unit::Entity*>(parent)->GetTransform(), false);
        seat->GetTransform().SetLocalPosition({0, 2, 0});
    };
    parents->OnSpawn.Register(&addSeat);
    SpawnPointUtil::TrySpawn(*parents);
    // Taken off right after the spawn, since the event holds the address of a local lambda.
    parents->OnSpawn.Unregister(&addSeat);
    ASSERT_EQ(stationary.Spawned.size(), 2u) << "both riders come at once despite the limit";
    // The riders are recorded in the order of the entries, so index 0 is the archer with a seat
    // and index 1 the spear without one.
    TestMeleeUnit* archer = stationary.Spawned[0];
    TestMeleeUnit* spear = stationary.Spawned[1];
    EXPECT_EQ(archers->BaseConfig.SpawnerType, Unit::EntityControllerType::Stationary);
    TestMeleeUnit* elephant = nullptr;
    for (auto* u : controller->Spawned) {
        // The parent is found by asking its point which unit it tracks, not by assuming its place
        // in the controller's list.
        if (parents->IsTracking(*u)) elephant = u;
    }
    ASSERT_NE(elephant, nullptr);
    Platform::Transform* archerTransform = archer->Components.Movement.Transform;
    ASSERT_NE(archerTransform, nullptr);
    ASSERT_NE(archerTransform->Parent(), nullptr);
    EXPECT_EQ(archerTransform->Parent()->GetGameObject()->Name(), "Seat");
    EXPECT_TRUE(archerTransform->IsChildOf(elephant->GetTransform())) << "on the parent's own seat, not the template's";
    EXPECT_EQ(archerTransform->LocalPosition(), Platform::Vector3::zero);
    EXPECT_EQ(spear->Components.Movement.Transform->LocalPosition(), Platform::Vector3::zero) << "no placeholder: no parent, at zero";

    // Killed before the parent, so that one rider is dead and one alive when the parent's death is
    // told.
    RecordingSpawnController::Kill(*spear);
    // Must be read before the parent dies. Leaving the seat may not change the rider's world
    // height, although its local position was zero.
    const Platform::Vector3 archerAt = archerTransform->Position();
    RecordingSpawnController::Kill(*elephant);
    EXPECT_EQ(archerTransform->Parent(), nullptr) << "the living rider is thrown off";
    EXPECT_NEAR(archerTransform->Position().y, archerAt.y, 1e-4f);
    // Runs on for a few frames after the throw, so that the detached rider is also stepped without
    // its parent.
    Step(5);
}

TEST_F(SpawnOptionsTest, AGroupOfThreeDeathsKillsTheOwnUnitAndWithoutOnlyOnceTheCountStartsAgain) {
    auto* boss = MakePoint("Warlord", heroTemplate);
    std::vector<SpawnPoint*> guards{MakePoint("G1", heroTemplate), MakePoint("G2", heroTemplate), MakePoint("G3", heroTemplate)};
    TestMeleeUnit* warlord = SpawnOn(boss);
    // Spawned before the option exists: the option has to take up a living guard it never heard
    // spawn, beside the two that come later.
    TestMeleeUnit* firstGuard = SpawnOn(guards[0]);
    auto* option = boss->GetGameObject()->AddComponent<KillOnDeathGroupOption>();
    option->ThisSpawnPointReference = boss;
    for (auto* g : guards) option->GroupToWaitDeathSpawnPoint.emplace_back(g);
    option->OnlyOnce = false;
    // The option woke on an active object before its fields were set. They have to be in place
    // before this first step.
    Step();
    for (int round = 0; round < 2; ++round) {
        std::vector<TestMeleeUnit*> watched;
        if (round == 0) watched.push_back(firstGuard);
        // In round 0 the first guard is already in the list, so two more are spawned. In round 1
        // the list starts empty and three are spawned.
        for (std::size_t i = watched.size(); i < guards.size(); ++i) watched.push_back(SpawnOn(guards[i]));
        // A second unit of G1, spawned after the watched one but killed first. Round 1 therefore
        // has four deaths, and the warlord must outlive the first three because this one does not
        // count.
        if (round == 1) watched.insert(watched.begin(), SpawnOn(guards[0]));
        SpawnOn(guards[1]);  // a second unit of a watched point is not watched
        for (std::size_t i = 0; i < watched.size(); ++i) {
            // Checked before each kill, so the warlord has to stay alive until the last watched
            // guard dies.
            EXPECT_GT(warlord->Components.Alive.Health.CurrentValue, 0.0f) << "round " << round << " after " << i << " deaths";
            RecordingSpawnController::Kill(*watched[i]);
        }
        EXPECT_FLOAT_EQ(warlord->Components.Alive.Health.CurrentValue, 0.0f) << "round " << round;
        // With OnlyOnce off the count returns to zero as the group is complete, which lets the
        // second round begin from nothing.
        EXPECT_EQ(option->CountUnitsDeath(), 0);
        // The option has brought the health to zero. The death is told here by hand so that the
        // point can get a new warlord for the next round.
        RecordingSpawnController::Kill(*warlord);
        warlord = SpawnOn(boss);
    }
}

}  // namespace
