// The first level's script played on what the game ships: the tutorial's places are walked to by floor
// taps, one marker at a time, the training dummies the level places are felled, then the lever, whose
// fall brings the cage down with its captured heroes and the bar's ask for Heroic Leap in slow motion,
// which the press ends; the cage and its heroes fought down lead to the next step.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <string>
#include <vector>

#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/ui/Label.h"
#include "game/GameScenes.h"
#include "game/InitialTutorialScene.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/hud/InputHandler.h"
#include "core/util/CVRandom.h"
#include "platform/math/Random.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "support/ShippedTexts.h"
#include "support/SwampLevelFixture.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "tutorial/first_level/IngameTutorialIntroManager.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/Entity.h"
#include "platform/pathfinding/Path.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "level/presentation/cutscenes/CutsceneCueBinding.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/InitialTutorialCutsceneHandler.h"
#include "level/presentation/cutscenes/InitialTutorialFinalCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialMiddleCutsceneController.h"
#include "platform/camera/Camera.h"
#include "level/presentation/cutscenes/InitialTutorialIntroCutsceneController.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/ingame/GoToPositionGizmo.h"
#include "screens/map/ingame/InitialTutorialDefaultPanel.h"
#include "platform/tween/Tweens.h"
#include "units/boss/controllers/BossController.h"


namespace {

using namespace Corvane;
using Gameplay::Unit::Controllers::InitialTutorialBossController;
using Tutorials::IngameTutorialGoToPositionTrigger;
using Tutorials::IngameTutorialManager;

class InitialTutorialStepsInTheGameTest : public TestSupport::SwampLevelFixture {
protected:
    void SetUp() override {
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The tutorial's fights draw from the game's generator and the engine's: seeded here, what they
        // play does not hang on what the tests before them in the process drew.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
        Platform::Random::Engine().SetSeed(7);
        Platform::SceneManager::RegisterSceneBuilder(std::string(Game::GameScenes::InitialTutorialScene),
                                                     [](Platform::Scene&) { Game::InitialTutorialScene::Build(); });
    }

    // Frame by frame, so that a script being heard has each frame's open bubbles noted.
    void Step(int frames = 1, float dt = Dt) {
        for (int i = 0; i < frames; ++i) {
            SwampLevelFixture::Step(1, dt);
            if (_heardScript != nullptr) NoteBubbles();
        }
    }

    // Every speech bubble's text open on some frame since the script began to be heard, with the
    // script's step on the frame it first showed.
    void HearBubbles(const IngameTutorialManager& script) { _heardScript = &script; }
    const std::map<std::string, int>& BubblesSeen() const { return _bubblesSeen; }

    void NoteBubbles() {
        const auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
        if (bubbles == nullptr) return;
        for (const auto& open : bubbles->OpenBubbles()) {
            const auto* bubble = open.Get();
            if (bubble == nullptr || bubble->DialogueText.Get() == nullptr) continue;
            _bubblesSeen.emplace(std::string(bubble->DialogueText->Text()), _heardScript->Step());
        }
    }

    // Steps until the condition holds, at most the given seconds of game time.
    template <class F>
    bool StepUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Step(1, Dt);
        }
        return done();
    }

    IngameTutorialManager* EnterTutorial() {
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::GameScenes::InitialTutorialScene));
        StepUntil(5.0f, [] { return InitialTutorialBossController::PlayerControlledBoss() != nullptr; });
        return Platform::Object::FindObjectOfType<IngameTutorialManager>();
    }

    // Steps 1 to 3 played plainly (the boss put on each place, then taps on what stands and the leap
    // pressed when asked), until the Blood Thirst step begins.
    bool PlayToTheBloodThirstStep(IngameTutorialManager& script) {
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        if (boss == nullptr || !StepUntil(8.0f, [] { return ArmedTrigger() != nullptr; })) return false;
        while (IngameTutorialGoToPositionTrigger* trigger = ArmedTrigger()) {
            boss->GetGameObject()->GetTransform().SetPosition(trigger->GetGameObject()->GetTransform().Position());
            if (!StepUntil(1.0f, [&] { return !trigger->Active; })) return false;
        }
        for (int k = 0; k < 120 && script.Step() < 4; ++k) {
            Platform::Vector3 target = script.HeroicLeapCage->GetTransform().Position();
            if (script.Step() == 2) {
                const auto& dummy = script.DummyDolls[static_cast<std::size_t>(k) % script.DummyDolls.size()];
                if (dummy.Get() == nullptr) continue;
                target = dummy->GetTransform()->Position();
            }
            if (script.InstructionKey() == "TutorialInitialInstruction02") target = script.LeverUnit->GetTransform()->Position();
            if (script.InstructionKey() == "TutorialInitialInstruction03") {
                for (auto* skill : boss->SkillCasterComponent.Skills) {
                    if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == 9101) InitialTutorialBossController::SkillButtonClicked(*skill);
                }
            }
            Gameplay::Inputs::InputHandler::OnFloorTapped.Call(target);
            Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
        }
        if (script.Step() != 4) ADD_FAILURE() << "stopped in step " << script.Step() << " at \"" << script.InstructionKey() << "\", " << script.DummiesStanding() << " dummies, " << script.CageUnitsStanding() << " of the cage";
        return script.Step() == 4;
    }

    // Step 4 played to its end by blows on its units, until the charge's lever stands.
    bool PlayToTheChargeStep(IngameTutorialManager& script) {
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        if (boss == nullptr || (script.Step() < 4 && !PlayToTheBloodThirstStep(script))) return false;
        std::vector<Platform::Vector3> places{script.BuffKillWarriorSpawnPoint->GetTransform()->Position()};
        for (const auto& point : script.BuffKillPriestsSpawnPoints) places.push_back(point->GetTransform()->Position());
        for (int k = 0; k < 120 && script.Step() < 5; ++k) {
            for (const auto& ref : script.BuffKillUnits()) {
                auto* alive = ref.Get() != nullptr ? ref->GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(
                                                         Gameplay::Unit::EntityComponentIds::AliveEntityComponent)
                                                   : nullptr;
                if (alive != nullptr && script.AsksForBloodThirst()) Blow(*boss, *alive);
            }
            Gameplay::Inputs::InputHandler::OnFloorTapped.Call(places[static_cast<std::size_t>(k) % places.size()]);
            Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
        }
        return script.Step() == 5;
    }

    // Step 5 played until Charge is asked for: the charge lever felled, the boss put on the charge's
    // place.
    bool PlayToTheChargeAsk(IngameTutorialManager& script) {
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        if (boss == nullptr || !PlayToTheChargeStep(script)) return false;
        if (!StepUntil(2.0f, [&] { return script.ChargeLeverUnit.Get() != nullptr && script.InstructionKey() == "TutorialInitialInstruction08"; })) return false;
        Blow(*boss, script.ChargeLeverUnit->BasicComponents.Alive);
        if (!StepUntil(3.0f, [&] { return ArmedTrigger() != nullptr && ArmedTrigger() == script.PositionChargeTrigger.Get(); })) return false;
        boss->GetGameObject()->GetTransform().SetPosition(script.PositionChargeTrigger->GetGameObject()->GetTransform().Position());
        return StepUntil(1.0f, [&] { return script.AsksForCharge(); });
    }

    // Steps 5 and 6 played on from the Charge ask (Charge pressed, its cages and Bladestorm's wave
    // felled by blows) until the middle cutscene plays.
    bool PlayToTheMiddleCutscene(IngameTutorialManager& script) {
        if (!PlayToTheBladestormPress(script)) return false;
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        auto* cutscenes = Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
        if (boss == nullptr || cutscenes == nullptr) return false;
        for (int k = 0; k < 60 && cutscenes->CurrentCutsceneIndex() != 1; ++k) {
            BlowEveryStandingEnemy(*boss);
            Step(Platform::Mathf::FloatToInt(0.25f / Dt), Dt);
        }
        return cutscenes->CurrentCutsceneIndex() == 1;
    }

    static float InstructionCloseSeconds() { return IngameTutorialManager::InstructionSeconds; }

    static bool Press(Gameplay::Unit::Bosses::Boss& boss, int skillId) {
        for (auto* skill : boss.SkillCasterComponent.Skills) {
            if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == skillId) return InitialTutorialBossController::SkillButtonClicked(*skill);
        }
        return false;
    }

    static void Blow(Gameplay::Unit::Bosses::Boss& boss, Gameplay::Unit::Components::AliveEntityComponent& alive) {
        Gameplay::Unit::DamageOptions blow;
        blow.Damage = 100000.0f;
        blow.CanKill = true;
        Gameplay::Unit::CombatUtil::DoDamage(boss.CombatantComponent, alive, blow);
    }

    // Played on from the charge's ask: Charge pressed, its cage's units felled, then Bladestorm pressed
    // once it is asked for.
    bool PlayToTheBladestormPress(IngameTutorialManager& script) {
        if (!PlayToTheChargeAsk(script)) return false;
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        if (boss == nullptr || !Press(*boss, 9103)) return false;
        Step(Platform::Mathf::FloatToInt(0.6f / Dt), Dt);
        for (const auto& ref : script.ChargeCageUnits()) {
            if (ref.Get() != nullptr) Blow(*boss, ref->BasicComponents.Alive);
        }
        if (!StepUntil(3.0f, [&] { return script.AsksForBladestorm(); })) return false;
        return Press(*boss, 9104);
    }

    // Every enemy of the boss still standing felled by one blow each: a wave played through at once.
    static void BlowEveryStandingEnemy(Gameplay::Unit::Bosses::Boss& boss) {
        std::vector<Gameplay::Unit::Components::AliveEntityComponent*> standing;
        Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
            auto* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || unit->GetTeam() == boss.UnitComponent.GetTeam()) return;
            auto* alive = entity->GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
            if (alive != nullptr && alive->Health.CurrentValue > 0.0f) standing.push_back(alive);
        });
        for (auto* alive : standing) Blow(boss, *alive);
    }

    // Played on from Bladestorm's press: the wave after it felled by blows as it comes, until the
    // script asks for the auto fight.
    bool PlayToTheAutoFightAsk(IngameTutorialManager& script) {
        if (!PlayToTheBladestormPress(script)) return false;
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        if (boss == nullptr) return false;
        for (int k = 0; k < 120 && !script.AsksForAutoFight(); ++k) {
            BlowEveryStandingEnemy(*boss);
            Step(Platform::Mathf::FloatToInt(0.25f / Dt), Dt);
        }
        return script.AsksForAutoFight();
    }

    static void Graze(Gameplay::Unit::Bosses::Boss& boss, Gameplay::Unit::Components::AliveEntityComponent& alive) {
        Gameplay::Unit::DamageOptions blow;
        blow.Damage = 1.0f;
        blow.CanKill = false;
        Gameplay::Unit::CombatUtil::DoDamage(boss.CombatantComponent, alive, blow);
    }

    static IngameTutorialGoToPositionTrigger* ArmedTrigger() {
        for (auto* trigger : Platform::Object::FindObjectsOfType<IngameTutorialGoToPositionTrigger>()) {
            if (trigger->Active) return trigger;
        }
        return nullptr;
    }

private:
    const IngameTutorialManager* _heardScript = nullptr;
    std::map<std::string, int> _bubblesSeen;
};

TEST_F(InitialTutorialStepsInTheGameTest, TheBossWalksToTheMarkedPlacesFellsTheDummiesTheLeverTheCageAndTheBloodThirstWave) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr) << "the level's spawner brings the script";
    ASSERT_TRUE(StepUntil(8.0f, [&] { return ArmedTrigger() != nullptr; })) << "the first place is marked after its speech";
    EXPECT_EQ(script->Step(), 1);
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction00");
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE((boss->Flags() & Gameplay::Unit::EntityContraint::CanTakeDamage) != 0) << "the boss cannot be hurt from the first place on";

    std::vector<IngameTutorialGoToPositionTrigger*> reached;
    while (IngameTutorialGoToPositionTrigger* trigger = ArmedTrigger()) {
        ASSERT_LT(reached.size(), 3u) << "three places, each armed once";
        const Platform::Vector3 place = trigger->GetGameObject()->GetTransform().Position();
        const Platform::GameObject* marker = script->GroundMarker();
        ASSERT_NE(marker, nullptr);
        EXPECT_FLOAT_EQ(marker->GetTransform().Position().x, place.x) << "the marker shows the armed place";
        EXPECT_FLOAT_EQ(marker->GetTransform().Position().z, place.z);
        EXPECT_FLOAT_EQ(marker->GetTransform().Position().y, 0.0f);
        Gameplay::Inputs::InputHandler::OnFloorTapped.Call(place);
        ASSERT_TRUE(StepUntil(10.0f, [&] { return !trigger->Active; })) << "the boss walks to place " << reached.size() + 1;
        reached.push_back(trigger);
        // Each place reached is a small objective, the last one the step's: its feedback plays at the boss.
        const int feedback = reached.size() < 3 ? 10012 : 10013;
        bool played = false;
        for (auto* effect : boss->GetGameObject()->GetComponentsInChildren<Gameplay::Gfx::PoolableGFXHandler>(true)) {
            played = played || effect->UniqueId() == feedback;
        }
        EXPECT_TRUE(played) << "effect " << feedback << " at the boss after place " << reached.size();
    }
    EXPECT_EQ(reached.size(), 3u);
    EXPECT_EQ(script->GroundMarker(), nullptr) << "the marker goes at the last place";
    EXPECT_EQ(script->Step(), 2);
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction01");

    // The dummies, each tapped while it stands (one blow may fell two); the lever's instruction follows
    // the last, and every arrow has gone with its dummy.
    ASSERT_TRUE(StepUntil(3.0f, [&] { return script->DummiesStanding() == 3; })) << "the level's three dummies are to be felled";
    auto arrowOver = [](const Gameplay::Unit::Npc::StationarySkilllessUnit& dummy) {
        return dummy.GetGameObject()->GetComponentInChildren<Gameplay::Gizmos::ArrowGizmo>(true);
    };
    for (int taps = 0; script->DummiesStanding() > 0; ++taps) {
        ASSERT_LT(taps, 3) << "a tap fells at least one dummy";
        Gameplay::Unit::Npc::StationarySkilllessUnit* standing = nullptr;
        // The dummies come up one after another, each shown by its arrow.
        StepUntil(2.0f, [&] {
            for (const auto& ref : script->DummyDolls) {
                if (ref.Get() != nullptr && arrowOver(*ref.Get()) != nullptr) standing = ref.Get();
            }
            return standing != nullptr;
        });
        ASSERT_NE(standing, nullptr) << "an arrow shows each dummy still standing (" << script->DummiesStanding() << " standing, tap " << taps << ")";
        const int before = script->DummiesStanding();
        Gameplay::Inputs::InputHandler::OnFloorTapped.Call(standing->GetGameObject()->GetTransform().Position());
        ASSERT_TRUE(StepUntil(20.0f, [&] { return script->DummiesStanding() < before; })) << "the boss fells the tapped dummy";
    }
    for (const auto& ref : script->DummyDolls) {
        if (ref.Get() != nullptr) {
            EXPECT_EQ(arrowOver(*ref.Get()), nullptr);
        }
    }
    EXPECT_EQ(script->Step(), 3);
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction02");

    // The lever, tapped once its arrow shows it: the cage falls with its captured heroes and the bar
    // asks for Heroic Leap, the game slowed to a fifth.
    ASSERT_NE(script->LeverUnit.Get(), nullptr);
    ASSERT_TRUE(StepUntil(2.0f, [&] { return arrowOver(*script->LeverUnit.Get()) != nullptr; })) << "an arrow shows the lever";
    Gameplay::Inputs::InputHandler::OnFloorTapped.Call(script->LeverUnit->GetGameObject()->GetTransform().Position());
    ASSERT_TRUE(StepUntil(20.0f, [&] { return script->InstructionKey() == "TutorialInitialInstruction03"; })) << "the lever falls and the cage comes down";
    EXPECT_EQ(arrowOver(*script->LeverUnit.Get()), nullptr);
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_NEAR(Platform::Time::timeScale, IngameTutorialManager::FocusTimeScale, 1e-4f);
    Gameplay::Unit::Skills::IBossSkillComponent* heroicLeap = nullptr;
    for (auto* skill : boss->SkillCasterComponent.Skills) {
        if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == 9101) heroicLeap = skill;
    }
    ASSERT_NE(heroicLeap, nullptr);
    ASSERT_TRUE(InitialTutorialBossController::SkillButtonClicked(*heroicLeap));
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction04");
    EXPECT_EQ(script->CageUnitsStanding(), 3) << "the cage's own unit and its two captured heroes are counted when the leap is pressed";
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_NEAR(Platform::Time::timeScale, 1.0f, 1e-4f) << "the press takes the focus off";
    // The leap lands on the cage; whatever of it stands is fought by taps at the cage.
    const Platform::Vector3 cage = script->HeroicLeapCage->GetTransform().Position();
    for (int k = 0; k < 40 && script->Step() < 4; ++k) {
        Gameplay::Inputs::InputHandler::OnFloorTapped.Call(cage);
        Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    }
    EXPECT_EQ(script->CageUnitsStanding(), 0);
    EXPECT_EQ(script->Step(), 4) << "the cage's end leads to the next step";
    // The level's leap is authored without effects: its cast and strike ask for none.
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "effect pool for unique id 0"));

    // The warrior comes; its first hit brings the priests, whose first hit asks for Blood Thirst in
    // focus; the press ends the ask, and the warrior and the priests fought down lead to step 5.
    ASSERT_TRUE(StepUntil(3.0f, [&] { return script->BuffKillUnitsStanding() == 1; })) << "the warrior spawns";
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction05");
    std::vector<Platform::Vector3> places{script->BuffKillWarriorSpawnPoint->GetTransform()->Position()};
    for (const auto& point : script->BuffKillPriestsSpawnPoints) places.push_back(point->GetTransform()->Position());
    bool pressed = false;
    // The priests heal the warrior they come for, so the wave stands for up to a minute of taps.
    for (int k = 0; k < 180 && script->Step() < 5; ++k) {
        if (script->AsksForBloodThirst() && !pressed) {
            EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction07");
            EXPECT_GE(script->BuffWarriorHits(), 1);
            Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
            EXPECT_NEAR(Platform::Time::timeScale, IngameTutorialManager::FocusTimeScale, 1e-4f);
            for (auto* skill : boss->SkillCasterComponent.Skills) {
                if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == 9102) {
                    pressed = InitialTutorialBossController::SkillButtonClicked(*skill);
                }
            }
            ASSERT_TRUE(pressed) << "Blood Thirst is pressed";
            EXPECT_FALSE(script->AsksForBloodThirst());
        }
        Gameplay::Inputs::InputHandler::OnFloorTapped.Call(places[static_cast<std::size_t>(k) % places.size()]);
        Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    }
    EXPECT_TRUE(pressed) << "the priests' first hit asked for Blood Thirst";
    EXPECT_EQ(script->BuffKillUnitsStanding(), 0);
    EXPECT_EQ(script->Step(), 5) << "the warrior and the priests fought down lead to step 5";
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_NEAR(Platform::Time::timeScale, 1.0f, 1e-4f);
}

TEST_F(InitialTutorialStepsInTheGameTest, AScriptDestroyedWhileTheDummiesStandHearsNoneOfTheirDeaths) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(StepUntil(8.0f, [&] { return ArmedTrigger() != nullptr; }));
    // Each place reached by putting the boss on it.
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    while (IngameTutorialGoToPositionTrigger* trigger = ArmedTrigger()) {
        boss->GetGameObject()->GetTransform().SetPosition(trigger->GetGameObject()->GetTransform().Position());
        ASSERT_TRUE(StepUntil(1.0f, [&] { return !trigger->Active; }));
    }
    ASSERT_TRUE(StepUntil(3.0f, [&] { return script->Step() == 2 && script->DummiesStanding() == 3; }));
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    std::vector<Gameplay::Unit::Npc::StationarySkilllessUnit*> dummies;
    for (const auto& ref : script->DummyDolls) dummies.push_back(ref.Get());
    Platform::Object::Destroy(script);
    Step(1, Dt);
    ASSERT_EQ(Platform::Object::FindObjectOfType<IngameTutorialManager>(), nullptr);
    // The dummies still fall to the boss; their deaths reach no script.
    for (auto* dummy : dummies) ASSERT_NE(dummy, nullptr);
    Gameplay::Inputs::InputHandler::OnFloorTapped.Call(dummies.front()->GetGameObject()->GetTransform().Position());
    EXPECT_TRUE(StepUntil(20.0f, [&] { return dummies.front()->BasicComponents.Alive.Health.CurrentValue <= 0.0f; }));
}

// The shipped scene keeps a screen pointer on each dummy while it stands, each gone with its dummy.
TEST_F(InitialTutorialStepsInTheGameTest, TheSceneKeepsAScreenPointerOnEachStandingDummyUntilItFalls) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    auto* pointers = Gameplay::Level::LevelConditionTrackerHandler::Instance();
    ASSERT_NE(pointers, nullptr) << "the scene has its pointer handler";
    // Each pointer hides while its target is on screen; it follows it all the same.
    const auto shown = [&] {
        std::vector<const Platform::GameObject*> targets;
        for (const auto& follower : pointers->LiveFollowers()) {
            if (follower.Get() != nullptr) targets.push_back(follower->Target.Get());
        }
        return targets;
    };
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(StepUntil(8.0f, [] { return ArmedTrigger() != nullptr; }));
    while (IngameTutorialGoToPositionTrigger* trigger = ArmedTrigger()) {
        boss->GetGameObject()->GetTransform().SetPosition(trigger->GetGameObject()->GetTransform().Position());
        ASSERT_TRUE(StepUntil(1.0f, [&] { return !trigger->Active; }));
    }
    ASSERT_TRUE(StepUntil(5.0f, [&] { return shown().size() == script->DummyDolls.size(); })) << "one pointer a dummy";
    for (const auto& ref : script->DummyDolls) {
        const auto targets = shown();
        EXPECT_NE(std::find(targets.begin(), targets.end(), ref->GetGameObject()), targets.end()) << "a pointer follows each dummy";
    }
    // The first dummy felled takes its pointer with it.
    auto* first = script->DummyDolls.front().Get();
    auto* alive = first->GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
    ASSERT_NE(alive, nullptr);
    Blow(*boss, *alive);
    ASSERT_TRUE(StepUntil(1.0f, [&] { return shown().size() == script->DummyDolls.size() - 1; }));
    const auto left = shown();
    EXPECT_EQ(std::find(left.begin(), left.end(), first->GetGameObject()), left.end());
}

TEST_F(InitialTutorialStepsInTheGameTest, TheDummiesToFellAreTheOnesTheLevelHolds) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->DummyDolls.size(), 3u);
    // One dummy gone from the level before its step: the two left are the step's.
    Platform::Object::Destroy(script->DummyDolls.back()->GetGameObject());
    Step(1, Dt);
    ASSERT_TRUE(PlayToTheBloodThirstStep(*script)) << "the lever comes after the two dummies left";
    EXPECT_EQ(script->DummiesStanding(), 0);
}

TEST_F(InitialTutorialStepsInTheGameTest, BloodThirstNeverPressedStillEndsItsAskAndTheSlowMotionWithTheStep) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheBloodThirstStep(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    std::vector<Platform::Vector3> places{script->BuffKillWarriorSpawnPoint->GetTransform()->Position()};
    for (const auto& point : script->BuffKillPriestsSpawnPoints) places.push_back(point->GetTransform()->Position());
    bool asked = false;
    for (int k = 0; k < 120 && !asked; ++k) {
        asked = script->AsksForBloodThirst();
        Gameplay::Inputs::InputHandler::OnFloorTapped.Call(places[static_cast<std::size_t>(k) % places.size()]);
        Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    }
    // The warrior and the priests felled by blows that need no Blood Thirst.
    for (int k = 0; k < 10 && script->Step() < 5; ++k) {
        std::vector<Gameplay::Unit::Components::AliveEntityComponent*> standing;
        for (const auto& ref : script->BuffKillUnits()) {
            if (ref.Get() == nullptr) continue;
            auto* alive = ref->GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
            if (alive != nullptr) standing.push_back(alive);
        }
        for (auto* alive : standing) {
            Gameplay::Unit::DamageOptions blow;
            blow.Damage = 100000.0f;
            blow.CanKill = true;
            Gameplay::Unit::CombatUtil::DoDamage(boss->CombatantComponent, *alive, blow);
        }
        Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    }
    ASSERT_TRUE(asked) << "the priests' first hit asked for Blood Thirst";
    ASSERT_EQ(script->Step(), 5) << "the step ends with its units, pressed or not (" << script->BuffKillUnitsStanding() << " stand)";
    EXPECT_FALSE(script->AsksForBloodThirst()) << "the ask goes with the step";
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_NEAR(Platform::Time::timeScale, 1.0f, 1e-4f) << "the game is back at its normal pace";
}

TEST_F(InitialTutorialStepsInTheGameTest, AScriptDestroyedWhileBloodThirstIsAskedForHearsNoPressHitOrDeath) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheBloodThirstStep(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    std::vector<Platform::Vector3> places{script->BuffKillWarriorSpawnPoint->GetTransform()->Position()};
    for (const auto& point : script->BuffKillPriestsSpawnPoints) places.push_back(point->GetTransform()->Position());
    for (int k = 0; k < 120 && !script->AsksForBloodThirst(); ++k) {
        Gameplay::Inputs::InputHandler::OnFloorTapped.Call(places[static_cast<std::size_t>(k) % places.size()]);
        Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    }
    ASSERT_TRUE(script->AsksForBloodThirst());
    std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> units = script->BuffKillUnits();
    ASSERT_FALSE(units.empty());
    Platform::Object::Destroy(script);
    Step(1, Dt);
    // The press, the hits and the deaths the script was waiting for reach nothing of it.
    for (auto* skill : boss->SkillCasterComponent.Skills) {
        if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == 9102) InitialTutorialBossController::SkillButtonClicked(*skill);
    }
    int fallen = 0;
    for (const auto& ref : units) {
        auto* alive = ref.Get() != nullptr ? ref->GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(
                                                 Gameplay::Unit::EntityComponentIds::AliveEntityComponent)
                                           : nullptr;
        if (alive == nullptr) continue;
        Gameplay::Unit::DamageOptions blow;
        blow.Damage = 100000.0f;
        blow.CanKill = true;
        Gameplay::Unit::CombatUtil::DoDamage(boss->CombatantComponent, *alive, blow);
        ++fallen;
    }
    EXPECT_GT(fallen, 0);
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f) << "the script's going leaves the game at its normal pace";
}

TEST_F(InitialTutorialStepsInTheGameTest, AScriptDestroyedWhileChargeIsAimedGivesThePathsAndTapsBackAndHearsNothing) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheChargeStep(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    // The charge lever felled, the cages down, the boss put on the charge's place.
    ASSERT_TRUE(StepUntil(2.0f, [&] { return script->ChargeLeverUnit.Get() != nullptr && script->InstructionKey() == "TutorialInitialInstruction08"; }));
    Blow(*boss, script->ChargeLeverUnit->BasicComponents.Alive);
    ASSERT_TRUE(StepUntil(3.0f, [&] { return ArmedTrigger() == script->PositionChargeTrigger.Get() && ArmedTrigger() != nullptr; }));
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction09");
    EXPECT_EQ(script->ChargeCageUnits().size(), 3u) << "each cage's own unit, in the order they fell";
    boss->GetGameObject()->GetTransform().SetPosition(script->PositionChargeTrigger->GetGameObject()->GetTransform().Position());
    ASSERT_TRUE(StepUntil(1.0f, [&] { return script->AsksForCharge(); }));
    EXPECT_FALSE(InitialTutorialBossController::HandleInput()) << "taps no longer walk the boss";
    bool pressed = false;
    for (auto* skill : boss->SkillCasterComponent.Skills) {
        if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == 9103) pressed = InitialTutorialBossController::SkillButtonClicked(*skill);
    }
    ASSERT_TRUE(pressed) << "Charge is pressed";
    EXPECT_TRUE(script->AimsCharge());
    EXPECT_TRUE(Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition());
    EXPECT_FLOAT_EQ(Gameplay::Unit::Movement::PathfindUtil::MaxPassThroughObjects(), IngameTutorialManager::ChargePassThroughObjects);
    // The first floor event only asks for the aim's confirmation.
    Gameplay::Inputs::InputHandler::OnFloorTapped.Call(Platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(script->ChargeAimed());
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction12");
    EXPECT_TRUE(script->AimsCharge());
    Platform::Object::Destroy(script);
    Step(1, Dt);
    ASSERT_EQ(Platform::Object::FindObjectOfType<IngameTutorialManager>(), nullptr);
    EXPECT_FALSE(Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition()) << "taps land where the finger is again";
    EXPECT_FLOAT_EQ(Gameplay::Unit::Movement::PathfindUtil::MaxPassThroughObjects(), Gameplay::Unit::Movement::PathfindUtil::DefaultPassThroughObjects);
    // The tap, the cancel and the cage units' deaths the script was waiting for reach nothing of it.
    Gameplay::Inputs::InputHandler::OnFloorTapped.Call(Platform::Vector3(1.0f, 0.0f, 0.0f));
    InitialTutorialBossController::OnSkillCanceled().Call();
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
}

// The cages' units become targets half a second after Charge is pressed, not when their cages land;
// each death is counted once, and the last one widens the paths back and leads to Bladestorm.
TEST_F(InitialTutorialStepsInTheGameTest, TheCagesUnitsAreTargetsHalfASecondAfterThePressAndTheirEndLeadsToBladestorm) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheChargeAsk(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(script->ChargeUnitsStanding(), 0) << "the landed cages are not targets yet";
    ASSERT_TRUE(Press(*boss, 9103));
    EXPECT_EQ(script->ChargeUnitsStanding(), 0);
    Step(Platform::Mathf::FloatToInt(0.4f / Dt), Dt);
    EXPECT_EQ(script->ChargeUnitsStanding(), 0) << "0.4 s after the press";
    Step(Platform::Mathf::FloatToInt(0.2f / Dt), Dt);
    ASSERT_EQ(script->ChargeUnitsStanding(), 3) << "0.6 s after the press: every unit under the three cages";
    std::vector<Gameplay::Unit::Npc::StationarySkilllessUnit*> cages;
    for (const auto& ref : script->ChargeCageUnits()) cages.push_back(ref.Get());
    ASSERT_EQ(cages.size(), 3u);
    for (std::size_t i = 0; i < cages.size(); ++i) {
        ASSERT_NE(cages[i], nullptr);
        Blow(*boss, cages[i]->BasicComponents.Alive);
        Step(1, Dt);
        EXPECT_EQ(script->ChargeUnitsStanding(), static_cast<int>(cages.size() - i - 1));
        // A second blow on a fallen cage counts nothing more.
        Blow(*boss, cages[i]->BasicComponents.Alive);
        Step(1, Dt);
        EXPECT_EQ(script->ChargeUnitsStanding(), static_cast<int>(cages.size() - i - 1));
        if (i + 1 < cages.size()) {
            EXPECT_EQ(script->Step(), 5);
        }
    }
    EXPECT_EQ(script->Step(), 6);
    EXPECT_FLOAT_EQ(Gameplay::Unit::Movement::PathfindUtil::MaxPassThroughObjects(), Gameplay::Unit::Movement::PathfindUtil::DefaultPassThroughObjects);
    ASSERT_TRUE(StepUntil(2.0f, [&] { return script->AsksForBladestorm(); })) << "Bladestorm is asked for a second later";
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction13");
}

// A press of Charge while it is aimed cancels the aim, the forced place kept; the next accepted press
// aims again ("TutorialInitialInstruction11"); the aim's first floor event only asks for the
// confirmation ("TutorialInitialInstruction12"), the next gives the boss its taps back; and every tap
// made while the place is forced is reported at the charge's destination, wherever the finger was.
TEST_F(InitialTutorialStepsInTheGameTest, ACancelledAimIsTakenUpByTheNextPressAndItsSecondTapEndsTheAim) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheChargeAsk(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(Press(*boss, 9103));
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction11");
    EXPECT_TRUE(script->AimsCharge());
    EXPECT_FALSE(Press(*boss, 9103)) << "the press while aiming is the cancel";
    EXPECT_FALSE(script->AimsCharge());
    EXPECT_TRUE(Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition()) << "the forced place stays";
    Step(static_cast<int>(InstructionCloseSeconds() / Dt) + 2, Dt);
    EXPECT_FALSE(script->InstructionsOpen()) << "the cancel closed the instruction box";
    ASSERT_TRUE(Press(*boss, 9103)) << "the next press is accepted";
    EXPECT_TRUE(script->AimsCharge());
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction11");
    using Gameplay::Inputs::InputHandler;
    std::vector<Platform::Vector3> heard;
    struct Listener {
        std::vector<Platform::Vector3>* Into;
        void Heard(Platform::Vector3 at) { Into->push_back(at); }
    } listener{&heard};
    Gameplay::Callbacks::Action<Platform::Vector3> hear(&listener, &Listener::Heard);
    InputHandler::OnFloorTapped.Register(hear);
    // Reported as the tutorial's input handler reports a tap: at the forced place while it is set.
    auto tap = [](Platform::Vector3 at) {
        const bool forced = Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition();
        InputHandler::OnFloorTapped.Call(forced ? Gameplay::Inputs::InitialTutorialInputHandler::ForcedPosition() : at);
    };
    tap(Platform::Vector3(-8.0f, 0.0f, -8.0f));
    EXPECT_TRUE(script->ChargeAimed());
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction12");
    EXPECT_FALSE(InitialTutorialBossController::HandleInput()) << "the first floor event leaves the taps off";
    EXPECT_TRUE(script->AimsCharge());
    tap(Platform::Vector3(8.0f, 0.0f, -8.0f));
    EXPECT_TRUE(InitialTutorialBossController::HandleInput()) << "the second gives the boss its taps back";
    EXPECT_FALSE(Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition());
    EXPECT_FALSE(script->AimsCharge());
    const Platform::Vector3 destination = script->PositionChargeDestinationTrigger->GetGameObject()->GetTransform().Position();
    ASSERT_EQ(heard.size(), 2u);
    for (const Platform::Vector3& at : heard) {
        EXPECT_FLOAT_EQ(at.x, destination.x);
        EXPECT_FLOAT_EQ(at.z, destination.z);
    }
    InputHandler::OnFloorTapped.Unregister(hear);
}

// Destroyed while the middle cutscene plays, the script hears neither its end nor the auto-fight
// toggle nor the boss's death, and the game is left at its normal pace.
TEST_F(InitialTutorialStepsInTheGameTest, AScriptDestroyedDuringTheMiddleCutsceneHearsNeitherItsEndTheToggleNorTheBossDeath) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheBladestormPress(*script)) << "Charge and Bladestorm pressed as asked";
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(script->InstructionKey(), "TutorialInitialInstruction14");
    // The wave felled by blows as it comes.
    auto* cutscenes = Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
    ASSERT_NE(cutscenes, nullptr) << "the level ships its cutscenes";
    for (int k = 0; k < 60 && cutscenes->CurrentCutsceneIndex() != 1; ++k) {
        BlowEveryStandingEnemy(*boss);
        Step(Platform::Mathf::FloatToInt(0.25f / Dt), Dt);
    }
    ASSERT_EQ(cutscenes->CurrentCutsceneIndex(), 1) << "the wave's end plays the middle cutscene";
    EXPECT_EQ(script->Step(), 6);
    Platform::Object::Destroy(script);
    Step(1, Dt);
    ASSERT_EQ(Platform::Object::FindObjectOfType<IngameTutorialManager>(), nullptr);
    // The cutscene ends, the toggle is pressed and the boss falls: none of it reaches the script.
    Step(Platform::Mathf::FloatToInt(4.0f / Dt), Dt);
    InitialTutorialBossController::SetAutoAttack(true);
    InitialTutorialBossController::OnPlayerControlledDie().Call();
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
}

// The middle cutscene ends where play already is: the level's own step held the gameplay screen
// through it, so its end finds the play substate showing and opens nothing (no refusal is warned of).
TEST_F(InitialTutorialStepsInTheGameTest, TheMiddleCutsceneEndsOnThePlaySubstateWithNoRefusal) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheBladestormPress(*script)) << "Charge and Bladestorm pressed as asked";
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    auto* cutscenes = Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
    ASSERT_NE(cutscenes, nullptr);
    Platform::LogSink::Clear();
    for (int k = 0; k < 60 && cutscenes->CurrentCutsceneIndex() != 1; ++k) {
        BlowEveryStandingEnemy(*boss);
        Step(Platform::Mathf::FloatToInt(0.25f / Dt), Dt);
    }
    ASSERT_EQ(cutscenes->CurrentCutsceneIndex(), 1);
    ASSERT_TRUE(StepUntil(10.0f, [&] { return script->AsksForAutoFight(); })) << "the cutscene ends and the auto-fight is asked for";
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_FALSE(Platform::LogSink::Contains("refused its play substate"));
    const UI::CVUIState* current = UI::CVUIState::CurrentState();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Type, UI::CVUIPanelType::GameplayDefaultState);
}

// The first level as the game builds it, with its content's display: the display shows once play
// begins, with the auto-fight off that the script stored (the runner had stored it on), and its toggle
// tapped when the script asks switches the boss's auto fight on through the tutorial's controller, so
// the script goes on to its auto-fight wave.
class InitialTutorialDisplayInTheGameTest : public InitialTutorialStepsInTheGameTest {
protected:
    void SetUp() override {
        InitialTutorialStepsInTheGameTest::SetUp();
        if (HasFatalFailure()) return;
        Game::GameScenes::Register();
    }
};

TEST_F(InitialTutorialDisplayInTheGameTest, TheDisplaysToggleSwitchesTheAutoFightTheScriptAsksFor) {
    using GUI::Panels::InitialTutorialDefaultPanel;
    ASSERT_EQ(Platform::PlayerPrefs::GetInt("autoFight", 0), 1) << "stored on before the level, as the runner does";
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    auto* display = dynamic_cast<InitialTutorialDefaultPanel*>(GUI::Panels::InGameDefaultPanel::Instance());
    ASSERT_NE(display, nullptr) << "the first level's display is its content's";
    ASSERT_TRUE(StepUntil(2.0f, [display] { return display->GetGameObject()->ActiveInHierarchy(); })) << "it shows once play begins";
    EXPECT_FALSE(display->IsAutoFightActive()) << "the script's stored choice, read as it showed";
    EXPECT_NE(display->BossHealthBar(), nullptr) << "the boss's bar is the display's";

    ASSERT_TRUE(PlayToTheAutoFightAsk(*script)) << "Charge and Bladestorm pressed as asked, their wave felled";
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(Gameplay::Unit::Controllers::BossController::GetIsInAutoAttack(*boss));

    Platform::GameObject* toggle = Platform::GameObject::Find("TutorialAutoFightButton");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(toggle).Reached);
    Step(2, Dt);
    EXPECT_FALSE(script->AsksForAutoFight()) << "the script heard the toggle";
    EXPECT_TRUE(Gameplay::Unit::Controllers::BossController::GetIsInAutoAttack(*boss));
    EXPECT_TRUE(display->IsAutoFightActive());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("autoFight", 0), 1);
    Step(Platform::Mathf::FloatToInt(0.3f / Dt), Dt);
    ASSERT_NE(display->AutoFightToggleSprite.Get(), nullptr);
    EXPECT_FLOAT_EQ(display->AutoFightToggleSprite->Alpha(), 1.0f);
}

// The first level played on to its end: the auto-fight wave felled, the final wave, stronger as the
// level's ramp makes it, fells the boss, whose fall plays the level's final cutscene; a second and a half
// in, its cue opens the failure screen of the tutorial's gameplay state.
TEST_F(InitialTutorialDisplayInTheGameTest, TheBossesFallPlaysTheFinalCutsceneWhoseCueOpensTheFailureScreenAtASecondAndAHalf) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(PlayToTheAutoFightAsk(*script)) << "Charge and Bladestorm pressed as asked, their wave felled";
    Platform::GameObject* toggle = Platform::GameObject::Find("TutorialAutoFightButton");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(toggle).Reached);

    auto* cutscenes = dynamic_cast<Gameplay::Cutscenes::InitialTutorialCutsceneHandler*>(
        Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>());
    ASSERT_NE(cutscenes, nullptr);
    ASSERT_EQ(cutscenes->Cutscenes.size(), 3u);
    const Gameplay::Cutscenes::CutsceneEntry& ending = cutscenes->Cutscenes[2];
    ASSERT_NE(dynamic_cast<Gameplay::Cutscenes::InitialTutorialFinalCutsceneController*>(ending.CutsceneController.Get()), nullptr)
        << "the final cutscene's own controller";
    Platform::CutsceneSequence* final = ending.Sequence.Get();
    ASSERT_NE(final, nullptr);
    ASSERT_TRUE(StepUntil(300.0f, [&] { return final->IsPlaying(); })) << "the boss fell to the final wave and its fall played the ending";
    float failureAt = -1.0f;
    ASSERT_TRUE(StepUntil(3.0f, [&] {
        const UI::CVUIState* current = UI::CVUIState::CurrentState();
        if (failureAt < 0.0f && current != nullptr && current->Type == UI::CVUIPanelType::GameplayFailureState) failureAt = final->Elapsed();
        return !final->IsPlaying();
    }));
    // The cue comes on the first frame past 1.5 s and the substate switches in within the frames after.
    EXPECT_GE(failureAt, 1.5f) << "not before its cue";
    EXPECT_NEAR(failureAt, 1.5f, 0.1f) << "the failure screen opens a second and a half in";
    EXPECT_EQ(final->Plays(), 1);
}

// The first place to walk to is marked by the shipped marker: its floor ring grown to 1.2 and its arrow
// bobbing up to height 3 and swelling, both for as long as it shows.
TEST_F(InitialTutorialStepsInTheGameTest, TheFirstPlaceIsMarkedByTheShippedBobbingArrowOverItsFloorRing) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(StepUntil(8.0f, [] { return ArmedTrigger() != nullptr; }));
    const Platform::GameObject* marker = script->GroundMarker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->ActiveInHierarchy());
    const auto* gizmo = marker->GetComponent<GUI::GoToPositionGizmo>();
    ASSERT_NE(gizmo, nullptr) << "the level's marker carries the gizmo";
    ASSERT_NE(gizmo->FloorGizmo.Get(), nullptr);
    ASSERT_NE(gizmo->ArrowGizmo.Get(), nullptr);
    EXPECT_FLOAT_EQ(gizmo->FloorGizmo->GetTransform().LocalScale().x, 1.2f);
    EXPECT_EQ(Platform::Tweening::Tweens::TweensOf(&gizmo->ArrowGizmo->GetTransform()).size(), 2u) << "the bob and the swell";
    float highest = 0.0f;
    for (int i = 0; i < Platform::Mathf::FloatToInt(1.0f / Dt); ++i) {
        Step(1, Dt);
        highest = std::max(highest, gizmo->ArrowGizmo->GetTransform().Position().y);
    }
    EXPECT_NEAR(highest, 3.0f, 0.05f) << "the arrow rises to height 3 in a second";
}

// The level's intro as the game ships it: out of sight with its spawn points from the level's start,
// until the middle cutscene's cues spawn its units and send each, in spawn order, to its own place.
TEST_F(InitialTutorialStepsInTheGameTest, TheMiddleCutscenesCuesSpawnTheIntrosUnitsAndWalkEachToItsPlace) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    Platform::Transform* spawner = script->GetGameObject()->GetTransform().Parent();
    ASSERT_NE(spawner, nullptr);
    auto* intro = spawner->GetGameObject()->GetComponentInChildren<Tutorials::IngameTutorialIntroManager>(true);
    ASSERT_NE(intro, nullptr) << "the level places its intro";
    EXPECT_FALSE(intro->GetGameObject()->ActiveSelf()) << "it puts itself out of sight as it starts";
    ASSERT_NE(intro->SpawnPointHolder.Get(), nullptr);
    EXPECT_FALSE(intro->SpawnPointHolder->ActiveSelf());
    EXPECT_EQ(intro->SpawnedCount(), 0u);
    ASSERT_FALSE(intro->Destinations.empty());
    // The level's tutorial cutscene handler plays, as its second cutscene, the middle one, whose
    // controller hands each cue it lacks to the intro by the bindings beside it.
    auto* cutscenes = dynamic_cast<Gameplay::Cutscenes::InitialTutorialCutsceneHandler*>(
        Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>());
    ASSERT_NE(cutscenes, nullptr) << "the first level's own cutscene handler";
    ASSERT_GT(cutscenes->Cutscenes.size(), 1u);
    auto* middle = dynamic_cast<Gameplay::Cutscenes::InitialTutorialMiddleCutsceneController*>(cutscenes->Cutscenes[1].CutsceneController.Get());
    ASSERT_NE(middle, nullptr) << "the middle cutscene's own controller";
    std::vector<std::string> handedOn;
    for (const auto* binding : middle->GetGameObject()->GetComponents<Gameplay::Cutscenes::CutsceneCueBinding>()) {
        EXPECT_EQ(binding->Target.Get(), intro->GetGameObject()) << binding->Operation;
        handedOn.push_back(binding->Operation);
    }
    EXPECT_EQ(handedOn, (std::vector<std::string>{"StartSpawning", "RunFirstScene", "RunSecondScene"}));
    ASSERT_TRUE(PlayToTheMiddleCutscene(*script));
    EXPECT_EQ(cutscenes->CurrentCutsceneIndex(), 1);
    const auto walking = [&] {
        if (intro->SpawnedCount() != intro->Destinations.size()) return false;
        for (std::size_t i = 0; i < intro->SpawnedCount(); ++i) {
            Gameplay::Unit::Entity* unit = intro->SpawnedUnits()[i].Get();
            auto* movement = unit != nullptr ? unit->GetEntityComponent<Gameplay::Unit::Components::MovementComponent>(Gameplay::Unit::EntityComponentIds::MovementComponent) : nullptr;
            const Platform::Pathfinding::Path* path = movement == nullptr ? nullptr : movement->CalculatingPath != nullptr ? movement->CalculatingPath : movement->CurrentPath;
            // The walk ends at the walkable point nearest the place.
            if (path == nullptr || (path->OriginalEndPoint - intro->Destinations[i]->Position()).sqrMagnitude() > 1.0f) return false;
        }
        return true;
    };
    ASSERT_TRUE(StepUntil(2.0f, walking)) << intro->SpawnedCount() << " of " << intro->Destinations.size() << " units spawned";
    // The walk holds to its end: the units came in after the cutscene paused the level, and the fight
    // they had begun (a follow of the boss, sent again every 0.4 s) must not take it back.
    std::vector<std::string> strayed;
    const auto standing = [&] {
        bool all = true;
        for (std::size_t i = 0; i < intro->SpawnedCount(); ++i) {
            Gameplay::Unit::Entity* unit = intro->SpawnedUnits()[i].Get();
            if (unit == nullptr) return false;
            auto* movement = unit->GetEntityComponent<Gameplay::Unit::Components::MovementComponent>(Gameplay::Unit::EntityComponentIds::MovementComponent);
            const Platform::Pathfinding::Path* path = movement == nullptr ? nullptr : movement->CalculatingPath != nullptr ? movement->CalculatingPath : movement->CurrentPath;
            const Platform::Vector3 place = intro->Destinations[i]->Position();
            if (path != nullptr && (path->OriginalEndPoint - place).sqrMagnitude() > 1.0f && strayed.size() < 4) {
                strayed.push_back("unit " + std::to_string(i) + " sent to (" + std::to_string(path->OriginalEndPoint.x) + ", " + std::to_string(path->OriginalEndPoint.z) + ")");
            }
            const Platform::Vector3 at = unit->GetGameObject()->GetTransform().Position();
            all = all && (Platform::Vector3(at.x, 0.0f, at.z) - Platform::Vector3(place.x, 0.0f, place.z)).sqrMagnitude() < 0.25f;
        }
        return all;
    };
    EXPECT_TRUE(StepUntil(3.0f, standing)) << "each unit stands on its place";
    EXPECT_TRUE(strayed.empty()) << strayed.front();
    EXPECT_TRUE(intro->SpawnPointHolder->ActiveSelf()) << "the first cue let the spawn points spawn";
    EXPECT_EQ(script->Step(), 6) << "the cutscene's own step goes on";
}

// The first level opens with its intro: the handler's start cutscene, its own controller, plays as the
// scene is set up and before the boss comes in, its words placed as the intro's first camera sees them;
// at its end the bubbles follow the game's camera again, the intro is put away and the boss comes in.
TEST_F(InitialTutorialStepsInTheGameTest, TheIntroPlaysThroughItsCameraAsTheLevelOpensAndTheBossComesAtItsEnd) {
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::GameScenes::InitialTutorialScene));
    Step();
    auto* cutscenes = dynamic_cast<Gameplay::Cutscenes::InitialTutorialCutsceneHandler*>(
        Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>());
    ASSERT_NE(cutscenes, nullptr) << "the first level's own cutscene handler";
    EXPECT_TRUE(cutscenes->HasStartCutscene());
    ASSERT_FALSE(cutscenes->Cutscenes.empty());
    const Gameplay::Cutscenes::CutsceneEntry& opening = cutscenes->Cutscenes[0];
    EXPECT_TRUE(opening.playOnStart) << "the first of the list is the start cutscene";
    auto* controller = dynamic_cast<Gameplay::Cutscenes::InitialTutorialIntroCutsceneController*>(opening.CutsceneController.Get());
    ASSERT_NE(controller, nullptr) << "the intro's own controller";
    ASSERT_FALSE(controller->Cameras.empty());
    ASSERT_NE(controller->Cameras[0].Get(), nullptr);
    Platform::CutsceneSequence* intro = opening.Sequence.Get();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(StepUntil(1.0f, [&] { return intro->IsPlaying(); })) << "the intro plays as the level opens";
    EXPECT_EQ(cutscenes->CurrentCutsceneIndex(), 0);
    bool bossDuringIntro = false;
    bool throughItsCamera = false;
    int frames = 0;
    ASSERT_TRUE(StepUntil(5.0f, [&] {
        bossDuringIntro = bossDuringIntro || InitialTutorialBossController::PlayerControlledBoss() != nullptr;
        auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
        throughItsCamera = throughItsCamera || (bubbles != nullptr && bubbles->GameCamera() == controller->Cameras[0].Get());
        if (intro->IsPlaying()) ++frames;
        return !intro->IsPlaying();
    })) << "the intro ends";
    EXPECT_FALSE(bossDuringIntro) << "the boss comes in after the intro";
    EXPECT_TRUE(throughItsCamera) << "its first cue puts the words under its camera";
    EXPECT_GE(static_cast<float>(frames) * Dt, intro->Duration - 2.0f * Dt) << "it played to its end";
    EXPECT_EQ(intro->Plays(), 1);
    EXPECT_FALSE(intro->GetGameObject()->ActiveSelf()) << "its end puts it away";
    EXPECT_EQ(cutscenes->CurrentCutsceneIndex(), -1);
    ASSERT_TRUE(StepUntil(5.0f, [] { return InitialTutorialBossController::PlayerControlledBoss() != nullptr; })) << "the boss comes in at its end";
    auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->GameCamera(), Platform::Camera::Main()) << "the words follow the game's camera again";
}

// The intro calls its conversation, whose speaker is the boss: the conversation waits for the boss, who
// comes at the intro's end, and its line, in the shipped texts, is the first the boss says.
TEST_F(InitialTutorialStepsInTheGameTest, TheIntrosConversationWaitsForTheBossAndIsTheFirstLineItSays) {
    TestSupport::LoadShippedTexts();
    struct TextsGone {
        ~TextsGone() { Localization::LocalizationUtil::SetLoadedTable(std::make_shared<Localization::LocalizationManager>(), {}); }
    } textsGone;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::GameScenes::InitialTutorialScene));
    Step();
    auto* cutscenes = Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
    ASSERT_NE(cutscenes, nullptr);
    ASSERT_FALSE(cutscenes->Cutscenes.empty());
    auto* controller = dynamic_cast<Gameplay::Cutscenes::InitialTutorialIntroCutsceneController*>(cutscenes->Cutscenes[0].CutsceneController.Get());
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(controller->DialogueSequences.empty()) << "the intro ships its conversation";
    ASSERT_NE(controller->DialogueSequences[0].Get(), nullptr);
    const std::string line = "Free at last. This dungeon will learn who its master is.";
    // Each bubble's text in the order it first showed, and whether the boss was there by then.
    std::vector<std::string> said;
    bool beforeTheBoss = false;
    const auto note = [&] {
        const auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
        if (bubbles == nullptr) return;
        for (const auto& open : bubbles->OpenBubbles()) {
            const auto* bubble = open.Get();
            if (bubble == nullptr || bubble->DialogueText.Get() == nullptr) continue;
            const std::string text(bubble->DialogueText->Text());
            if (std::find(said.begin(), said.end(), text) != said.end()) continue;
            said.push_back(text);
            beforeTheBoss = beforeTheBoss || InitialTutorialBossController::PlayerControlledBoss() == nullptr;
        }
    };
    ASSERT_TRUE(StepUntil(6.0f, [&] {
        note();
        return std::find(said.begin(), said.end(), line) != said.end();
    })) << "the intro's line shows";
    EXPECT_EQ(said.front(), line) << "the first line the boss says";
    EXPECT_FALSE(beforeTheBoss) << "no line shows before the boss has come";
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    const auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->GameCamera(), Platform::Camera::Main()) << "it shows through the game's camera, the intro being over";
}

}  // namespace


// Each step's speech bubbles show what the boss says at that step, in the texts the level ships; the
// warrior's fourth hit, not its third, brings the second bubble of the Blood Thirst step.
TEST_F(InitialTutorialStepsInTheGameTest, EachStepShowsItsSpeechBubblesInTheShippedTexts) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    HearBubbles(*script);
    TestSupport::LoadShippedTexts();
    // The other tests read the lines' keys, as a scene with no table loaded shows them.
    struct TextsGone {
        ~TextsGone() { Localization::LocalizationUtil::SetLoadedTable(std::make_shared<Localization::LocalizationManager>(), {}); }
    } textsGone;
    ASSERT_TRUE(PlayToTheBloodThirstStep(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(StepUntil(3.0f, [&] { return !script->BuffKillUnits().empty() && script->BuffKillUnits().front().Get() != nullptr; })) << "the warrior comes";
    auto aliveOf = [](Gameplay::Unit::Entity& unit) {
        return unit.GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
    };
    Gameplay::Unit::Entity* warrior = script->BuffKillUnits().front().Get();
    ASSERT_NE(aliveOf(*warrior), nullptr);
    const std::string secondOfStep4 = "He keeps standing up. Something is healing him.";
    for (int hit = 1; hit <= 3; ++hit) {
        Graze(*boss, *aliveOf(*warrior));
        Step(2, Dt);
    }
    Step(Platform::Mathf::FloatToInt(0.6f / Dt), Dt);
    EXPECT_EQ(BubblesSeen().count(secondOfStep4), 0u) << "three hits are not enough";
    Graze(*boss, *aliveOf(*warrior));
    Step(Platform::Mathf::FloatToInt(0.6f / Dt), Dt);
    EXPECT_EQ(BubblesSeen().count(secondOfStep4), 1u) << "0.4 s after the fourth hit";
    ASSERT_TRUE(StepUntil(3.0f, [&] { return script->BuffKillUnits().size() > 1 && script->BuffKillUnits().back().Get() != nullptr; })) << "the priests come";
    Graze(*boss, *aliveOf(*script->BuffKillUnits().back().Get()));
    ASSERT_TRUE(script->AsksForBloodThirst()) << "a priest's first hit asks for Blood Thirst";
    // The ask slows the game down, so the bubble's 0.4 s of game time take longer.
    EXPECT_TRUE(StepUntil(4.0f, [&] { return BubblesSeen().count("Priests! Their blood will make me stronger.") == 1; })) << "after the first priest's hit";
    ASSERT_TRUE(PlayToTheMiddleCutscene(*script));

    const std::vector<std::pair<std::string, int>> said{
        // The intro's line, which waited for the boss: it shows as the first step begins.
        {"Free at last. This dungeon will learn who its master is.", 1},
        {"At last, a lair of my own. Let the heroes come!", 1},
        {"Straw heroes. They will do to warm up.", 2},
        {"A lever. I wonder what it holds up...", 3},
        {"Caged heroes! Time to drop in on them.", 3},
        {"Cage and all, crushed.", 3},
        {"A warrior who thinks he can stop me.", 4},
        {"He keeps standing up. Something is healing him.", 4},
        {"Priests! Their blood will make me stronger.", 4},
        {"Another lever. More guests, I hope.", 5},
        {"Three cages, all in a row.", 5},
        {"Nothing stands in the way of a charge.", 5},
        {"So many of them. Let the blades spin!", 6},
    };
    for (const auto& [text, step] : said) {
        const auto seen = BubblesSeen().find(text);
        if (seen == BubblesSeen().end()) {
            ADD_FAILURE() << "no bubble said \"" << text << "\"";
            continue;
        }
        EXPECT_EQ(seen->second, step) << text;
    }
    EXPECT_EQ(BubblesSeen().size(), said.size()) << "no other bubble in the tutorial's steps";
}

// The warrior's fourth hit waits 0.4 s before its bubbles: a sequence gone in that wait is not reached,
// and nothing of it shows.
TEST_F(InitialTutorialStepsInTheGameTest, ASequenceGoneWhileItsStartWaitsShowsNothing) {
    IngameTutorialManager* script = EnterTutorial();
    ASSERT_NE(script, nullptr);
    HearBubbles(*script);
    ASSERT_TRUE(PlayToTheBloodThirstStep(*script));
    Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(StepUntil(3.0f, [&] { return !script->BuffKillUnits().empty() && script->BuffKillUnits().front().Get() != nullptr; }));
    Gameplay::Unit::Entity* warrior = script->BuffKillUnits().front().Get();
    auto* alive = warrior->GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
    ASSERT_NE(alive, nullptr);
    ASSERT_NE(script->Step4BSequence.Get(), nullptr);
    const std::size_t before = BubblesSeen().size();
    for (int hit = 1; hit <= 4; ++hit) {
        Graze(*boss, *alive);
        Step(1, Dt);
    }
    Platform::Object::DestroyImmediate(script->Step4BSequence->GetGameObject());
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_EQ(script->Step4BSequence.Get(), nullptr);
    // Whichever table an earlier test left loaded, the line shows as its key or its text.
    EXPECT_EQ(BubblesSeen().count("TUTORIAL_STEP4B_BOSS") + BubblesSeen().count("He keeps standing up. Something is healing him."), 0u);
    EXPECT_EQ(BubblesSeen().size(), before) << "no bubble opened after the fourth hit";
    EXPECT_EQ(script->Step(), 4) << "the step goes on";
}
