// One battle as one context: what it installs for its life and puts back at its end, its refusal
// beside a level, the end-of-battle event fired once, a party's health and the end check, the dome's
// radius, the cast positions, and the controller's stored callbacks when their targets go.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/registry/ScopedSlot.h"
#include "level/LevelContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "support/EngineFixture.h"
#include "ui/CVUIStateMachine.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/world/UnitWorld.h"

namespace {

using namespace Corvane;
using Multiplayer::BattleContext;
using Multiplayer::MultiplayerConditionManager;
using Multiplayer::MultiplayerGameplayManager;
using Multiplayer::MultiplayerUnit;
using Platform::Vector3;

// Drives battles through their static entry points and checks what they install, announce and
// leave behind. Units join a party by their team, the condition manager weighs the parties' health
// frame by frame and calls the battle's end event, and the handler that WatchEndGame registers
// passes the result to the report kept here. That event belongs to the running battle, so a battle
// has to begin before anything is registered on it. The later tests are tables of cases for the
// dome's radii, the cast positions and the parties' facing.
struct RecordingReport final : Multiplayer::IBattleReport {
    std::vector<bool> Results;
    void BattleEnded(bool won) override { Results.push_back(won); }
};

// Does nothing by design: the tests compare only which host the slot points at, so two separate
// objects are enough.
struct NoHexModels final : Gameplay::Unit::IHexModelHost {
    int ShowHexModel(Gameplay::Unit::IEntity&, int) override { return 0; }
    void RestoreModel(Gameplay::Unit::IEntity&, int) override {}
};

class BattleContextTest : public TestSupport::EngineFixture {
protected:
    // Ends both kinds of context, since a test may leave either one running; with none running the
    // calls must do no harm.
    void TearDown() override {
        BattleContext::End();
        Level::LevelContext::End();
        EngineFixture::TearDown();
    }
    // A unit of a party with that health (dead when asked), as the end check reads it.
    MultiplayerUnit* PartyUnit(Gameplay::Unit::Teams team, float health, bool dead = false) {
        auto* unit = Platform::GameObject::Create("Unit")->AddComponent<MultiplayerUnit>();
        // Set before the unit is added below, so that it joins the party of its own side.
        unit->BasicComponents.Unit.Team = team;
        unit->BasicComponents.Alive.Health.CurrentValue = health;
        // The attributes hold a pointer to the health, not a copy. Aimed at the unit's own value,
        // it shows a later change of CurrentValue as well.
        unit->BasicComponents.Attributes.Health = &unit->BasicComponents.Alive.Health;
        // Death is a flag of its own, independent of the health value, so a unit can be dead with
        // 10 health left. The flag is added to whatever the status already holds.
        if (dead) unit->BasicComponents.Status.Status |= Gameplay::Unit::EntityStatus::Dead;
        MultiplayerGameplayManager::Add(*unit);
        return unit;
    }
    RecordingReport report;
};

TEST_F(BattleContextTest, ItsWorldAndServicesAnswerForItsLifeAndItsEndPutsBackWhatTheSlotsHeld) {
    // A world and a host are put into the slots beforehand, so that the battle's end has something
    // to put back; with empty slots, restoring and clearing would look the same. They are declared
    // before their scoped slots and so outlive them.
    Gameplay::Unit::UnitWorld before;
    const Util::ScopedSlot worldSlot(Gameplay::Unit::UnitWorld::CurrentSlot(), &before);
    NoHexModels outer, battleModels;
    const Util::ScopedSlot hexSlot(Gameplay::Unit::IHexModelHost::Current, static_cast<Gameplay::Unit::IHexModelHost*>(&outer));
    BattleContext::Services services;
    // The services hold plain pointers, so the report and the host must live as long as the
    // battle. This one ends inside the test, before battleModels goes out of scope.
    services.Report = &report;
    services.HexModels = &battleModels;
    BattleContext* battle = BattleContext::Begin(services);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(BattleContext::Current(), battle);
    EXPECT_EQ(Gameplay::Unit::UnitWorld::Current(), &battle->Units());
    EXPECT_EQ(Gameplay::Unit::IHexModelHost::Current, &battleModels);
    // Registered so that the call after the end has something to reach: had the event outlived its
    // battle, this handler would add a result to the report.
    MultiplayerConditionManager::OnEndGame().Register(Gameplay::Callbacks::Action<bool>(&MultiplayerGameplayManager::Handle_EndGame));
    PartyUnit(Gameplay::Unit::Teams::PlayerTeam, 5.0f);
    EXPECT_TRUE(BattleContext::End());
    EXPECT_EQ(BattleContext::Current(), nullptr);
    EXPECT_EQ(Gameplay::Unit::UnitWorld::Current(), &before);
    EXPECT_EQ(Gameplay::Unit::IHexModelHost::Current, &outer);
    // Nothing of the battle is left outside it.
    EXPECT_TRUE(MultiplayerGameplayManager::BossParty().empty());
    // With no battle running the event must still be callable; it simply has no handlers.
    MultiplayerConditionManager::OnEndGame().Call(true);
    EXPECT_TRUE(report.Results.empty()) << "the battle's end event went with it";
}

TEST_F(BattleContextTest, ABattleIsRefusedBesideALevelAndALevelBesideABattle) {
    ASSERT_NE(Level::LevelContext::Begin({}), nullptr);
    EXPECT_EQ(BattleContext::Begin({}), nullptr);
    // The refusal returns null and also leaves its reason in the log.
    EXPECT_TRUE(Platform::LogSink::Contains("a battle cannot begin while a level runs"));
    EXPECT_NE(Level::LevelContext::Current(), nullptr) << "the level keeps running";
    // The level has to end before the opposite order can be tried.
    ASSERT_TRUE(Level::LevelContext::End());

    ASSERT_NE(BattleContext::Begin({}), nullptr);
    EXPECT_EQ(Level::LevelContext::Begin({}), nullptr);
    EXPECT_NE(BattleContext::Current(), nullptr);
}

TEST_F(BattleContextTest, ASecondBattleEndsTheFirstAndStartsFromNothing) {
    ASSERT_NE(BattleContext::Begin({}), nullptr);
    PartyUnit(Gameplay::Unit::Teams::HeroesTeam, 5.0f);
    // Gives the first battle a unit controller besides its unit, so that two kinds of state can be
    // seen to vanish.
    Multiplayer::MultiplayerUnitController::Setup();
    ASSERT_NE(Multiplayer::MultiplayerUnitController::Instance(), nullptr);
    // Unlike a level, a running battle is no ground for refusal: Begin ends it and starts the new
    // one. No pointer to the first is kept, as it would point at a battle that is gone.
    BattleContext* second = BattleContext::Begin({});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(BattleContext::Current(), second);
    EXPECT_TRUE(MultiplayerGameplayManager::RivalParty().empty());
    EXPECT_EQ(Multiplayer::MultiplayerUnitController::Instance(), nullptr);
}

TEST_F(BattleContextTest, TheEndCheckAnnouncesOnceAndATieIsThePlayersWin) {
    // An expected value of nullopt means that nothing is announced; true is the player's win.
    struct Case {
        const char* name;
        float player, rival;
        bool playerDead, rivalDead;
        std::optional<bool> expected;
    };
    // Health is rounded before it is compared with nothing: 0.4 becomes 0, so the player's side
    // has fallen and the result is false. When both sides are at 0 the rival's fall decides, hence
    // true. Negative health and the health of dead units add nothing.
    const Case cases[] = {
        {"the rival side has no health", 10.0f, 0.0f, false, false, true},
        {"the player's side has no health", 0.0f, 10.0f, false, false, false},
        {"both fall in the same frame", 0.0f, 0.0f, false, false, true},
        {"both stand", 10.0f, 10.0f, false, false, std::nullopt},
        {"0.4 rounds to nothing", 0.4f, 10.0f, false, false, false},
        {"negative health counts nothing", -5.0f, 10.0f, false, false, false},
        {"a dead unit with health counts nothing", 10.0f, 10.0f, false, true, true},
    };
    for (const Case& c : cases) {
        // A fresh battle for each case, because the finished state and the registered handlers of
        // the last one would otherwise carry over. The report is the third of the services; the
        // first two stay null.
        ASSERT_NE(BattleContext::Begin({nullptr, nullptr, &report}), nullptr);
        report.Results.clear();
        auto* manager = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
        // Registers on the running battle's event, so it has to come after Begin.
        MultiplayerGameplayManager::WatchEndGame();
        PartyUnit(Gameplay::Unit::Teams::PlayerTeam, c.player, c.playerDead);
        MultiplayerUnit* rival = PartyUnit(Gameplay::Unit::Teams::HeroesTeam, c.rival, c.rivalDead);
        manager->Setup();
        // Two frames, so that a check which announced in every frame would leave two results and
        // fail the size test below.
        Step(2);
        if (c.expected) {
            // Fatal, because the next line reads the first result.
            ASSERT_EQ(report.Results.size(), 1u) << c.name;
            EXPECT_EQ(report.Results[0], *c.expected) << c.name;
        } else {
            EXPECT_TRUE(report.Results.empty()) << c.name;
        }
        // After the end nothing is announced again, whatever the health does.
        rival->BasicComponents.Alive.Health.CurrentValue = 0.0f;
        Step(2);
        // At most one covers both kinds of case: where the battle had ended nothing may be added,
        // and where both sides stood the rival's fall just now may bring the first announcement.
        EXPECT_LE(report.Results.size(), 1u) << c.name;
        BattleContext::End();
        // Removes the case's units and manager, so that they do not run on in the next case's
        // frames.
        Platform::Engine::Reset();
    }
}

// The end check stops at the interface's scene unload, heard from its first frame on; one gone takes
// its handler off the machine's list, and a later unload reaches nothing.
TEST_F(BattleContextTest, TheEndCheckStopsAtTheInterfacesSceneUnloadAndOneGoneLeavesTheMachinesList) {
    auto* machine = Platform::GameObject::Create("Machine")->AddComponent<UI::CVUIStateMachine>();
    UI::CVUIStateMachine::SetInstance(machine);
    // The count is compared with this starting value, so handlers the machine may already have do
    // not matter.
    const int listeners = machine->OnSceneUnload.Count();
    ASSERT_NE(BattleContext::Begin({nullptr, nullptr, &report}), nullptr);
    auto* manager = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    MultiplayerGameplayManager::WatchEndGame();
    // Both sides have health, so the battle cannot end before the unload.
    PartyUnit(Gameplay::Unit::Teams::PlayerTeam, 10.0f);
    MultiplayerUnit* rival = PartyUnit(Gameplay::Unit::Teams::HeroesTeam, 10.0f);
    manager->Setup();
    Step();
    EXPECT_EQ(machine->OnSceneUnload.Count(), listeners + 1) << "heard from its first frame";
    machine->OnSceneUnload.Call(std::string("Arena"));
    // Without the unload this fall would announce the player's win, as in the first case of the
    // table above.
    rival->BasicComponents.Alive.Health.CurrentValue = 0.0f;
    Step(2);
    EXPECT_TRUE(report.Results.empty()) << "the check stopped with the unload";
    // Stopping the check is not an end of the battle: no result and no finished mark.
    EXPECT_FALSE(MultiplayerConditionManager::MatchFinished());

    Platform::Object::Destroy(manager->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnSceneUnload.Count(), listeners);
    // Calls the list once more after the manager has gone; a handler left on it would run on a
    // destroyed component.
    machine->OnSceneUnload.Call(std::string("Arena"));
    // The static instance would otherwise still point at this test's machine.
    UI::CVUIStateMachine::SetInstance(nullptr);
}

TEST_F(BattleContextTest, TheEndOfBattleEventRunsLastRegisteredFirstAndIsClearedAfterItsCall) {
    ASSERT_NE(BattleContext::Begin({nullptr, nullptr, &report}), nullptr);
    // Static, because the handlers are plain function pointers and cannot capture a local; the
    // plus sign turns each lambda into such a pointer. A static keeps its content between runs,
    // hence the clear.
    static std::vector<int> order;
    order.clear();
    MultiplayerConditionManager::OnEndGame().Register(Gameplay::Callbacks::Action<bool>(+[](bool) { order.push_back(1); }));
    MultiplayerConditionManager::OnEndGame().Register(Gameplay::Callbacks::Action<bool>(+[](bool) { order.push_back(2); }));
    auto* manager = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    manager->EndGame(true);
    // Registered as 1 then 2, called as 2 then 1.
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    // A second end must find the list empty; handlers still registered would bring the order to
    // four entries.
    manager->EndGame(false);
    EXPECT_EQ(order.size(), 2u) << "cleared after its one call";
    EXPECT_TRUE(MultiplayerConditionManager::MatchFinished());
}

TEST_F(BattleContextTest, TheDomeShrinksItsSafeAreaToNothingBeforeItsDrawnRadius) {
    ASSERT_NE(BattleContext::Begin({}), nullptr);
    // The seconds are the time since the shrinking began; safe is the radius of the protected
    // area, drawn the one the dome is shown with.
    struct Case {
        const char* name;
        float duration, seconds, safe, drawn;
    };
    // Full size 15, safe area 12 at full size, nothing at a drawn radius of 3.
    const Case cases[] = {
        {"at the start", 60.0f, 0.0f, 12.0f, 15.0f},
        {"halfway", 60.0f, 30.0f, 12.0f * 4.5f / 12.0f, 7.5f},
        {"the safe area is gone after 48 s", 60.0f, 48.0f, 0.0f, 3.0f},
        {"the dome is gone after 60 s", 60.0f, 60.0f, 0.0f, 0.0f},
        {"it never shrinks past its end", 60.0f, 90.0f, 0.0f, 0.0f},
        {"no shrinking time: shrunk at once", 0.0f, 0.0f, 0.0f, 0.0f},
    };
    // The drawn radius falls evenly from 15 to 0 over the duration, and the safe one is 12 *
    // (drawn - 3) / 12, not below 0. At 30 of 60 s the drawn radius is 7.5 and the safe one 4.5;
    // at 48 s they are 3 and 0. A duration of 0 has to give 0 for both instead of a division by
    // zero.
    for (const Case& c : cases) {
        auto* object = Platform::GameObject::Create("Dome");
        // Kept inactive while it is put together, so that whatever runs on activation finds the
        // collider and the fields already set.
        object->SetActive(false);
        // The collider's radius is the safe area at full size.
        object->AddComponent<Platform::SphereCollider>()->radius = 12.0f;
        auto* dome = object->AddComponent<Multiplayer::DomeController>();
        dome->InitialRadius = 15.0f;
        dome->Duration = c.duration;
        object->SetActive(true);
        dome->InnerSetup();
        // The radius is returned and also kept; both are checked, since callers may use either.
        const float safe = dome->UpdateRadius(c.seconds);
        EXPECT_NEAR(safe, c.safe, 1e-4f) << c.name;
        EXPECT_NEAR(dome->SafeRadius(), c.safe, 1e-4f) << c.name;
        // The drawn radius is read back from the material, which is where the dome hands it to the
        // display.
        EXPECT_NEAR(dome->Material->GetFloat(Multiplayer::DomeController::RadiusProperty), c.drawn, 1e-4f) << c.name;
        // Immediate, as no frame runs inside this loop to carry out a deferred removal.
        Platform::Object::DestroyImmediate(object);
    }
}

TEST_F(BattleContextTest, ADomeGoneBeforeTheEndOfTheBattleIsNotReached) {
    ASSERT_NE(BattleContext::Begin({nullptr, nullptr, &report}), nullptr);
    auto* object = Platform::GameObject::Create("Dome");
    auto* dome = object->AddComponent<Multiplayer::DomeController>();
    dome->InnerSetup();
    Platform::Object::Destroy(object);
    // Lets the removal happen before the battle ends.
    Step(1);
    auto* manager = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    manager->EndGame(true);
    // The finished mark shows that the end ran through with the dome gone.
    EXPECT_TRUE(MultiplayerConditionManager::MatchFinished());
}

TEST_F(BattleContextTest, ACastPositionKeepsItsBandAndItsArena) {
    using Chooser = Multiplayer::MultiplayerPositionUtil::Chooser;
    // The minimum and the range bound the band of allowed distances from the target; -1 stands for
    // no minimum.
    struct Case {
        const char* name;
        Vector3 caster, target;
        float range, minimum;
        Chooser chooser;
        Vector3 expected;
    };
    // Outside the band the position is the target plus the direction to the caster times a
    // distance. Caster at x 10, target at 0, range 6: x 6. In the last two cases the distance of 2
    // is below the minimum of 8, which gives 10 + 8 = 18, outside the arena. MaxRange then takes
    // the other side at range, 10 - 6 = 4, while ClosestToMe keeps 18. A caster on its target has
    // no direction and stays where it is.
    const Case cases[] = {
        {"within the band: where it stands", {4, 1, 0}, {0, 0, 0}, 6, 2, Chooser::ClosestToMe, {4, 1, 0}},
        {"too far: at range towards the caster, at height 0", {10, 1, 0}, {0, 1, 0}, 6, 2, Chooser::ClosestToMe, {6, 0, 0}},
        {"too close: at the minimum range", {1, 0, 0}, {0, 0, 0}, 6, 2, Chooser::ClosestToMe, {2, 0, 0}},
        {"no minimum: always at range", {4, 0, 0}, {0, 0, 0}, 6, -1, Chooser::ClosestToMe, {6, 0, 0}},
        {"on its target: where it stands", {3, 0, 3}, {3, 0, 3}, 6, 2, Chooser::MaxRange, {3, 0, 3}},
        {"outside the arena: on the target's other side", {12, 0, 0}, {10, 0, 0}, 6, 8, Chooser::MaxRange, {4, 0, 0}},
        {"outside the arena, another chooser keeps it", {12, 0, 0}, {10, 0, 0}, 6, 8, Chooser::ClosestToMe, {18, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 p = Multiplayer::MultiplayerPositionUtil::GetPosition(c.caster, c.target, c.range, c.minimum, c.chooser);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.name;
    }
}

// The choice screen's facing: each of the first party looks at its closest of the second (the earlier
// of two as close), then, unless this call was the second party's turn, the second at its closest of
// the first; true when a party is missing or empty, as nothing turned.
TEST_F(BattleContextTest, TheChoiceScreensPartiesTurnToTheirClosestOfTheOtherOnce) {
    using Util = Multiplayer::MultiplayerPositionUtil;
    // Missing is a null pointer and Empty a party with no entries; the function has to cope with
    // both.
    enum class List { Missing, Empty, Full };
    // The field second says that the call is the second party's turn; expected is the returned
    // value, which is true when nothing turned.
    struct Case {
        const char* name;
        List allies, opponents;
        bool second;
        bool expected;
        bool alliesTurn, opponentsTurn;
    };
    const Case cases[] = {
        {"the first party missing", List::Missing, List::Full, false, true, false, false},
        {"the second party missing", List::Full, List::Missing, false, true, false, false},
        {"the first party empty", List::Empty, List::Full, false, true, false, false},
        {"the second party empty", List::Full, List::Empty, false, true, false, false},
        {"both parties, the first's turn: both turn", List::Full, List::Full, false, false, true, true},
        {"both parties, the second's turn: only the first turns", List::Full, List::Full, true, false, true, false},
    };
    // Before any turn every model looks along +x, so a turned one shows.
    const Vector3 unturned(1, 0, 0);
    for (const Case& c : cases) {
        // A model looks along +z until it is turned; 90 degrees about the vertical axis make that
        // +x.
        const auto make = [](const char* name, Vector3 at) {
            Platform::GameObject* model = Platform::GameObject::Create(name);
            model->GetTransform().SetPosition(at);
            model->GetTransform().SetEulerAngles(Vector3(0, 90, 0));
            return &model->GetTransform();
        };
        // A (0,0,0) and B (4,0,0) against C (0,0,6) and D (8,0,6); a gone entry among the first.
        Util::Party allies{make("A", {0, 0, 0}), nullptr, make("B", {4, 0, 0})};
        // By squared distance C is 36 from A and 52 from B, and D is 100 from A and 52 from B, so
        // C turns to A and D to B.
        Util::Party opponents{make("C", {0, 0, 6}), make("D", {8, 0, 6})};
        const Util::Party none;
        // Only what is passed varies. The four models exist in every case, so their facing can be
        // checked even when their party is reported missing or empty.
        const auto pick = [&none](List list, const Util::Party& full) { return list == List::Missing ? nullptr : list == List::Empty ? &none : &full; };
        EXPECT_EQ(Util::UpdateMinionsRotationOnChooseScreen(pick(c.allies, allies), pick(c.opponents, opponents), c.second), c.expected) << c.name;
        struct Facing {
            Platform::Transform* model;
            bool turns;
            Vector3 forward;
        };
        // The gone entry sits at index 1 of the first party, so B is index 2. B is 52 from C and
        // 52 from D by squared distance, and the tie goes to C, which comes first.
        const Facing facings[] = {
            {allies[0], c.alliesTurn, Vector3(0, 0, 1)},                       // A at C, the closer
            {allies[2], c.alliesTurn, Vector3(-4, 0, 6).normalized()},         // B as close to C as to D: C, the earlier
            {opponents[0], c.opponentsTurn, Vector3(0, 0, -1)},                // C at A
            {opponents[1], c.opponentsTurn, Vector3(-4, 0, -6).normalized()},  // D at B
        };
        for (const Facing& f : facings) {
            // Models that should not turn are checked too: they must still look along +x.
            const Vector3 expected = f.turns ? f.forward : unturned;
            const Vector3 forward = f.model->Forward();
            EXPECT_NEAR(forward.x, expected.x, 1e-4f) << c.name << ": " << f.model->GetGameObject()->Name();
            EXPECT_NEAR(forward.y, expected.y, 1e-4f) << c.name << ": " << f.model->GetGameObject()->Name();
            EXPECT_NEAR(forward.z, expected.z, 1e-4f) << c.name << ": " << f.model->GetGameObject()->Name();
        }
        for (Platform::Transform* t : {allies[0], allies[2], opponents[0], opponents[1]}) Platform::Object::DestroyImmediate(t->GetGameObject());
    }
}

}  // namespace
