// The first level's scene as the game builds it: the tutorial level of the content's own location
// becomes current, its world and spawner are loaded, the tutorial's stand-in player handler gives the
// level its warrior, which comes in with Heroic Leap, Blood Thirst, Charge and Bladestorm, and the
// real handler comes back once the scene goes. Without the content's level object or failure screen
// the error is logged and the ones made in code play the tutorial to its end.

#include <gtest/gtest.h>
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "core/pools/IGfxPool.h"
#include "core/pools/CVPool.h"

#include <algorithm>
#include <vector>

#include "game/GameScenes.h"
#include "game/InitialTutorialScene.h"
#include "game/LevelSceneLoader.h"
#include "level/flow/scene/ILevelSceneHost.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/presentation/hud/IBossSkillBarHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "support/ShippedContentWithout.h"
#include "support/SwampLevelFixture.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/CVUIState.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/math/Mathf.h"
#include "player/model/Player.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "tutorial/first_level/IngameTutorialGameInitialization.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace {

using namespace Corvane;
using Gameplay::Unit::Controllers::InitialTutorialBossController;

class InitialTutorialSceneInTheGameTest : public TestSupport::SwampLevelFixture {
protected:
    void SetUp() override {
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::SceneManager::RegisterSceneBuilder(std::string(Game::GameScenes::InitialTutorialScene),
                                                     [](Platform::Scene&) { Game::InitialTutorialScene::Build(); });
    }
    // Loads the first level's scene and steps until the player's boss is in, within five seconds.
    Gameplay::Unit::Bosses::Boss* EnterTutorial() {
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::GameScenes::InitialTutorialScene));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt); ++i) {
            Step(1, Dt);
            if (InitialTutorialBossController::IsSetup() && InitialTutorialBossController::PlayerControlledBoss() != nullptr) break;
        }
        return InitialTutorialBossController::IsSetup() ? InitialTutorialBossController::PlayerControlledBoss() : nullptr;
    }
    // The level's failure substate among the interface's states.
    static UI::CVUIState* FailureState(Platform::GameObject& holder) {
        for (UI::CVUIState* state : holder.GetComponentsInChildren<UI::CVUIState>(true)) {
            if (state->Type == UI::CVUIPanelType::GameplayFailureState) return state;
        }
        return nullptr;
    }
};

TEST_F(InitialTutorialSceneInTheGameTest, TheTutorialLevelPlaysWithTheTutorialsWarriorAndItsFourSkillsInBarOrder) {
    Gameplay::Unit::Bosses::Boss* boss = EnterTutorial();
    ASSERT_NE(Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Level::LevelManager::CurrentLevel->Id, -1);
    EXPECT_TRUE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
    EXPECT_NE(Players::PlayerHandler::Instance(), Handler);
    EXPECT_NE(Level::InitialTutorialSceneConfig::LevelConfig().Get(), nullptr) << "the spawner's configuration sets the level up";
    EXPECT_NE(Platform::Object::FindObjectOfType<Tutorials::IngameTutorialManager>(), nullptr) << "the script runs with the level";
    ASSERT_NE(boss, nullptr) << "the tutorial's warrior comes in";
    std::vector<int> skills;
    for (auto* skill : boss->SkillCasterComponent.Skills) {
        if (skill->GetDefinition() != nullptr) skills.push_back(skill->GetDefinition()->ActiveSkillId);
    }
    // The mock-up's skill records, Heroic Leap to Bladestorm, after the warrior's basic attack.
    std::vector<int> expected;
    for (const auto* info : Players::PlayerHandler::Instance()->Player->CurrentBoss()->EquippedActiveSkills) expected.push_back(info->Id);
    ASSERT_EQ(expected.size(), 4u);
    std::vector<int> bar;
    for (int id : skills) {
        if (std::find(expected.begin(), expected.end(), id) != expected.end()) bar.push_back(id);
    }
    EXPECT_EQ(bar, expected);
    // The bar's icons are the level's own skills' sprites, which the catalogue does not know.
    Level::ILevelSceneHost* host = Level::ILevelSceneHost::Current;
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->SkillBarHost(), nullptr);
    EXPECT_NE(host->SkillBarTemplates().SkillContainer, nullptr) << "the tutorial's bar has the game's templates";
    for (const auto* info : Players::PlayerHandler::Instance()->Player->CurrentBoss()->EquippedActiveSkills) {
        EXPECT_FALSE(info->SpriteName.empty());
        EXPECT_EQ(host->SkillBarHost()->SkillSpriteName(info->Id), info->SpriteName);
    }
}

// The bar is the one the level's script object brings: built for the warrior's four skills from the
// game's templates, every container below the screen until the script's first step.
TEST_F(InitialTutorialSceneInTheGameTest, TheSkillBarIsTheScriptObjectsOwnBuiltForTheFourSkillsAllBelowTheScreen) {
    Gameplay::Unit::Bosses::Boss* boss = EnterTutorial();
    ASSERT_NE(boss, nullptr);
    Tutorials::InGameSkillHandlerTutorial* bar = Tutorials::InGameSkillHandlerTutorial::Instance();
    ASSERT_NE(bar, nullptr) << "the level's scene holds the bar";
    auto* script = Platform::Object::FindObjectOfType<Tutorials::IngameTutorialManager>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(bar->GetGameObject(), script->GetGameObject()) << "the bar stands beside the script";
    for (int i = 0; i < 60 && !bar->IsBuilt(); ++i) Step(1, Dt);
    ASSERT_TRUE(bar->IsBuilt());
    ASSERT_NE(bar->Skills(), nullptr);
    EXPECT_EQ(bar->Skills()->Count, 4) << "Heroic Leap, Blood Thirst, Charge and Bladestorm; the basic attack left out";
    ASSERT_EQ(bar->Containers().size(), 5u) << "one a skill, then the whole row";
    Step(Platform::Mathf::FloatToInt(0.3f / Dt) + 1, Dt);
    for (const auto& container : bar->Containers()) {
        ASSERT_NE(container.Get(), nullptr);
        EXPECT_FLOAT_EQ(container->GetTransform().LocalPosition().y, -500.0f) << "the whole bar starts hidden";
    }
}

// The scene loaded again sets its level up again: the old level's end, heard as the new scene comes in,
// releases the bar the new scene brought, and the new set-up still finds that bar in the scene and
// builds it for the warrior's four skills.
TEST_F(InitialTutorialSceneInTheGameTest, ASecondSetUpOfTheSameSceneBuildsTheSkillBarTheLevelBroughtAgain) {
    ASSERT_NE(EnterTutorial(), nullptr);
    Tutorials::InGameSkillHandlerTutorial* first = Tutorials::InGameSkillHandlerTutorial::InScene();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 60 && !first->IsBuilt(); ++i) Step(1, Dt);
    ASSERT_TRUE(first->IsBuilt());
    const int firstId = first->GetInstanceID();
    Platform::LogSink::Clear();
    Gameplay::Unit::Bosses::Boss* boss = EnterTutorial();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "holds no InGameSkillHandlerTutorial"));
    Tutorials::InGameSkillHandlerTutorial* bar = Tutorials::InGameSkillHandlerTutorial::InScene();
    ASSERT_NE(bar, nullptr) << "the scene loaded again holds its bar";
    EXPECT_NE(bar->GetInstanceID(), firstId) << "the new scene's bar, not the first";
    for (int i = 0; i < 60 && !bar->IsBuilt(); ++i) Step(1, Dt);
    ASSERT_TRUE(bar->IsBuilt()) << "the second set-up builds the bar";
    ASSERT_NE(bar->Skills(), nullptr);
    // The skills of the boss that came in this time, in its caster's order, its basic attack left out.
    std::vector<const Gameplay::Unit::Skills::IBossSkillComponent*> expected;
    for (auto* skill : boss->SkillCasterComponent.Skills) {
        if (skill->GetDefinition() != nullptr && !skill->GetDefinition()->GetIsBasicAttack()) expected.push_back(skill);
    }
    ASSERT_FALSE(expected.empty());
    std::vector<const Gameplay::Unit::Skills::IBossSkillComponent*> onTheBar;
    for (int i = 0; i < bar->Skills()->Count; ++i) onTheBar.push_back((*bar->Skills())[i].Component);
    EXPECT_EQ(onTheBar, expected);
    EXPECT_EQ(bar->Containers().size(), expected.size() + 1) << "one a skill, then the whole row";
}

// The level object is the content's: the level's start linked to its game logic, which the level
// wakes once the player's boss is in, the tutorial's scene controller and the loader, none of them
// made in code instead.
TEST_F(InitialTutorialSceneInTheGameTest, TheLevelObjectIsTheContentsStartControllerAndLoader) {
    Platform::LogSink::Clear();
    ASSERT_NE(EnterTutorial(), nullptr);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "InitialTutorialScene:"));
    const auto* start = Platform::Object::FindObjectOfType<Tutorials::IngameTutorialGameInitialization>();
    ASSERT_NE(start, nullptr);
    Platform::GameObject* level = start->GetGameObject();
    EXPECT_EQ(level->Name(), "Level");
    Platform::GameObject* logic = start->GameLogicHolder.Get();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Name(), "GameLogic");
    EXPECT_EQ(logic->GetTransform().Parent(), &level->GetTransform());
    EXPECT_TRUE(logic->ActiveSelf()) << "woken with the boss in";
    const auto* controller = level->GetComponent<Level::InitialTutorialSceneConfig>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller, Level::InitialTutorialSceneConfig::Instance());
    EXPECT_FLOAT_EQ(controller->TimeToWaitAfterSuccess, 1.0f);
    EXPECT_FLOAT_EQ(controller->TimeToWaitAfterFailure, 1.0f);
    EXPECT_NE(level->GetComponent<Game::LevelSceneLoader>(), nullptr);
}

// The script's feedback of a small and of a major objective plays the content's effects at the boss,
// each out of its pool while it plays and back in it once its children have ended.
TEST_F(InitialTutorialSceneInTheGameTest, TheObjectivesFeedbackEffectsPlayFromTheContentAndReturnToTheirPools) {
    Platform::LogSink::Clear();
    ASSERT_NE(EnterTutorial(), nullptr);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "InitialTutorialScene:"));
    auto* manager = Platform::Object::FindObjectOfType<Tutorials::IngameTutorialManager>();
    ASSERT_NE(manager, nullptr);
    auto* pools = Gameplay::Gfx::IGfxPool::Default();
    ASSERT_TRUE(pools != nullptr && pools->GfxPool() != nullptr);
    const struct {
        const char* What;
        int32_t Id;
        void (Tutorials::IngameTutorialManager::*Feedback)();
    } rows[] = {
        {"a small objective's", Gameplay::Gfx::GfxStaticIds::ObjectiveCompletedSmall, &Tutorials::IngameTutorialManager::SmallObjectiveCompleted},
        {"a major objective's", Gameplay::Gfx::GfxStaticIds::ObjectiveCompletedMajor, &Tutorials::IngameTutorialManager::ObjectiveCompleted},
    };
    for (const auto& row : rows) {
        auto* pool = pools->GfxPool()->Item(row.Id);
        ASSERT_NE(pool, nullptr) << row.What;
        (manager->*row.Feedback)();
        Step(1, Dt);
        EXPECT_EQ(pool->InstantiatedCount() - pool->FreeCount(), 1) << row.What << " effect plays";
        for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt); ++i) Step(1, Dt);
        EXPECT_EQ(pool->FreeCount(), pool->InstantiatedCount()) << row.What << " effect is back in its pool";
        EXPECT_EQ(pool->InstantiatedCount(), 1) << row.What << " pool did not grow";
    }
}

// The failure substate's screen is the content's: its panel under the substate's object, and the
// release button whose click action ends the scene's tutorial, none of them made in code instead.
TEST_F(InitialTutorialSceneInTheGameTest, TheFailureScreenIsTheContentsPanelWhoseReleaseEndsTheTutorial) {
    Platform::LogSink::Clear();
    ASSERT_NE(EnterTutorial(), nullptr);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "InitialTutorialScene:"));
    Platform::GameObject* holder = Platform::GameObject::Find("UIStateHolder");
    ASSERT_NE(holder, nullptr);
    UI::CVUIState* failure = FailureState(*holder);
    ASSERT_NE(failure, nullptr);
    auto* panel = dynamic_cast<GUI::Panels::EndGamePanelFailureInitialTutorial*>(failure->Panel.Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject()->Name(), "FailureScreen");
    EXPECT_EQ(panel->GetGameObject()->GetTransform().Parent(), &failure->GetGameObject()->GetTransform());
    EXPECT_EQ(holder->GetComponentsInChildren<GUI::Panels::EndGamePanelFailureInitialTutorial>(true).size(), 1u);
    Platform::Transform* release = panel->GetGameObject()->GetTransform().Find("ReleaseSpiritButton");
    ASSERT_NE(release, nullptr);
    auto* click = release->GetGameObject()->GetComponent<UI::UIClickAction>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Method, "EndGamePanelFailureInitialTutorial.ReleaseSpiritButton");
    EXPECT_EQ(click->Target.Get(), panel->GetGameObject());
    ASSERT_TRUE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
    click->Run();
    Step(3, Dt);
    EXPECT_FALSE(Tutorials::InitialTutorialPlayerHandler::StandsIn()) << "the script's end has begun";
}

// Without its authored level object the error is logged and the tutorial still plays on one made in
// code: the level's start, woken with the boss in, the tutorial's scene controller and the loader.
TEST_F(InitialTutorialSceneInTheGameTest, WithoutTheContentsLevelObjectTheErrorIsLoggedAndTheTutorialPlaysOnTheMadeOne) {
    TestSupport::ShippedContentWithout content({"scenes/initialtutorial/Level.json"});
    ASSERT_TRUE(content.Taken()) << content.Missing();
    Platform::LogSink::Clear();
    Gameplay::Unit::Bosses::Boss* boss = EnterTutorial();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "InitialTutorialScene:"));
    ASSERT_NE(boss, nullptr) << "the tutorial's warrior comes in";
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Tutorials::IngameTutorialGameInitialization>().size(), 1u);
    const auto* start = Platform::Object::FindObjectOfType<Tutorials::IngameTutorialGameInitialization>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetGameObject()->Name(), "Level");
    ASSERT_NE(start->GameLogicHolder.Get(), nullptr);
    EXPECT_TRUE(start->GameLogicHolder->ActiveSelf()) << "woken with the boss in";
    EXPECT_EQ(start->GetGameObject()->GetComponent<Level::InitialTutorialSceneConfig>(), Level::InitialTutorialSceneConfig::Instance());
    EXPECT_NE(Platform::Object::FindObjectOfType<Tutorials::IngameTutorialManager>(), nullptr) << "the script runs with the level";
}

// Without its authored failure screen the error is logged and the failure substate shows one made in
// code, whose release button ends the tutorial as the content's does.
TEST_F(InitialTutorialSceneInTheGameTest, WithoutTheContentsFailureScreenTheErrorIsLoggedAndTheMadeScreensReleaseEndsTheTutorial) {
    TestSupport::ShippedContentWithout content({"scenes/initialtutorial/FailureScreen.json"});
    ASSERT_TRUE(content.Taken()) << content.Missing();
    Platform::LogSink::Clear();
    ASSERT_NE(EnterTutorial(), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "InitialTutorialScene:"));
    Platform::GameObject* holder = Platform::GameObject::Find("UIStateHolder");
    ASSERT_NE(holder, nullptr);
    UI::CVUIState* failure = FailureState(*holder);
    ASSERT_NE(failure, nullptr);
    auto* panel = dynamic_cast<GUI::Panels::EndGamePanelFailureInitialTutorial*>(failure->Panel.Get());
    ASSERT_NE(panel, nullptr) << "the substate's screen is the first level's failure screen";
    EXPECT_EQ(panel->GetGameObject(), failure->GetGameObject());
    EXPECT_EQ(holder->GetComponentsInChildren<GUI::Panels::EndGamePanelFailureInitialTutorial>(true).size(), 1u);
    Platform::Transform* release = failure->GetGameObject()->GetTransform().Find("ReleaseSpiritButton");
    ASSERT_NE(release, nullptr);
    auto* button = release->GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
    button->onClick.Raise();
    Step(3, Dt);
    EXPECT_FALSE(Tutorials::InitialTutorialPlayerHandler::StandsIn()) << "the script's end has begun";
}

TEST_F(InitialTutorialSceneInTheGameTest, TheRealHandlerComesBackWhenTheTutorialsSceneGoes) {
    EnterTutorial();
    ASSERT_TRUE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
    Platform::SceneManager::LoadScene("Empty");
    Step(2, Dt);
    EXPECT_FALSE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
    EXPECT_EQ(Players::PlayerHandler::Instance(), Handler);
    EXPECT_EQ(Level::InitialTutorialSceneConfig::Instance(), nullptr) << "the tutorial's level went with its scene";
}

// A new player's boot opens the tutorial's scene state; entered, the state makes its location current
// and its template's stand-in the player handler, and only then does the level begin, so the warrior
// that comes in is the tutorial's. Rows: a loading screen without a picture animation (the entry is
// announced as the scene has loaded) and with one (the scene's first frames run before the entry).
TEST_F(InitialTutorialSceneInTheGameTest, TheTutorialsSceneStateStandsItsPlayerInAsItIsEnteredAndTheLevelBeginsAfterIt) {
    const struct {
        const char* name;
        float pictureSeconds;
    } rows[] = {{"no loading picture", 0.0f}, {"a loading picture of 0.3 s", 0.3f}};
    Game::GameScenes::Register();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Platform::SceneTemplate* shipped = Game::GameScenes::Template("boot/UIStateMachine");
        ASSERT_NE(shipped, nullptr);
        Platform::GameObject* machineObject = shipped->Instantiate(nullptr);
        Step(1, Dt);
        auto* machine = machineObject->GetComponent<UI::CVUIStateMachine>();
        ASSERT_NE(machine, nullptr);
        if (row.pictureSeconds > 0.0f) {
            auto* picture = machineObject->AddComponent<UI::CVUIAnimation>();
            picture->Duration = row.pictureSeconds;
            machine->LoadingImageAnimation = picture;
        }
        const UI::CVUISceneState* tutorial = machine->SceneStateByType(UI::CVUIPanelType::InitialTutorialSceneState);
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->StateScene(), Game::GameScenes::InitialTutorialScene);
        Level::LevelManager::CurrentLocation = nullptr;
        Level::LevelManager::CurrentLevel = nullptr;

        struct AtEntry {
            bool entered = false;
            bool levelBegun = false;
            bool standsIn = false;
            std::string handlerObject;
            int locationFirstLevel = 0;
        };
        static AtEntry seen;
        seen = {};
        auto* const observer = UI::CVUIStateMachine::EnterStateStartObserver;
        UI::CVUIStateMachine::EnterStateStartObserver = [](UI::CVUIPanelType type) {
            if (type != UI::CVUIPanelType::InitialTutorialSceneState) return;
            seen.entered = true;
            seen.levelBegun = Level::InitialTutorialSceneConfig::LevelConfig().Get() != nullptr;
        };
        machine->OpenState(UI::CVUIPanelType::InitialTutorialSceneState);
        int frames = 0;
        for (; frames < Platform::Mathf::FloatToInt(8.0f / Dt) && !seen.entered; ++frames) Step(1, Dt);
        UI::CVUIStateMachine::EnterStateStartObserver = observer;
        ASSERT_TRUE(seen.entered) << "the scene state is entered within eight seconds";
        EXPECT_FALSE(seen.levelBegun) << "the level waits for the state's entry";
        // The entry's own work, seen as the machine's event returns.
        seen.standsIn = Tutorials::InitialTutorialPlayerHandler::StandsIn();
        Players::PlayerHandler* standIn = Players::PlayerHandler::Instance();
        ASSERT_NE(standIn, nullptr);
        seen.handlerObject = standIn->GetGameObject()->Name();
        const Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
        ASSERT_NE(location, nullptr);
        ASSERT_FALSE(location->Levels.empty());
        seen.locationFirstLevel = location->Levels.front().Id;
        EXPECT_TRUE(seen.standsIn);
        EXPECT_NE(standIn, Handler);
        EXPECT_EQ(seen.locationFirstLevel, -1) << "the state's location is the tutorial's";
        EXPECT_EQ(location->SceneName, "InitialTutorial");

        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt); ++i) {
            Step(1, Dt);
            if (InitialTutorialBossController::IsSetup() && InitialTutorialBossController::PlayerControlledBoss() != nullptr) break;
        }
        ASSERT_TRUE(InitialTutorialBossController::IsSetup());
        Gameplay::Unit::Bosses::Boss* boss = InitialTutorialBossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr) << "the tutorial's warrior comes in";
        EXPECT_EQ(Players::PlayerHandler::Instance(), standIn) << "the state's stand-in plays the level";
        ASSERT_NE(Level::LevelManager::CurrentLevel, nullptr);
        EXPECT_EQ(Level::LevelManager::CurrentLevel->Id, -1);
        ASSERT_NE(standIn->Player, nullptr);
        ASSERT_NE(standIn->Player->CurrentBoss(), nullptr);
        EXPECT_EQ(standIn->Player->CurrentBoss()->UnitType.Class, Units::UnitClassNew::Warrior);
        EXPECT_EQ(standIn->Player->Id, Handler->Player->Id) << "the tutorial speaks for the real player";

        // Leaving the scene brings the real handler back; the machine goes for the next row.
        Platform::SceneManager::LoadScene("Empty");
        Step(2, Dt);
        EXPECT_FALSE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
        EXPECT_EQ(Players::PlayerHandler::Instance(), Handler);
        Platform::Object::Destroy(machineObject);
        Step(1, Dt);
        // The location went with its state: the level manager points at none of it.
        Level::LevelManager::CurrentLocation = nullptr;
        Level::LevelManager::CurrentLevel = nullptr;
    }
}

// Gone before its entry, the tutorial's state stands nobody in: the machine no longer reaches it.
TEST_F(InitialTutorialSceneInTheGameTest, AGoneTutorialStateHearsNoLaterEntry) {
    Game::GameScenes::Register();
    const Platform::SceneTemplate* shipped = Game::GameScenes::Template("boot/UIStateMachine");
    ASSERT_NE(shipped, nullptr);
    Platform::GameObject* machineObject = shipped->Instantiate(nullptr);
    Step(1, Dt);
    auto* machine = machineObject->GetComponent<UI::CVUIStateMachine>();
    ASSERT_NE(machine, nullptr);
    UI::CVUISceneState* tutorial = machine->SceneStateByType(UI::CVUIPanelType::InitialTutorialSceneState);
    ASSERT_NE(tutorial, nullptr);
    const int listening = machine->OnEnterStateStart.Count();
    Platform::Object::Destroy(tutorial->GetGameObject());
    Step(1, Dt);
    EXPECT_EQ(machine->OnEnterStateStart.Count(), listening - 1);
    machine->OnEnterStateStart.Call(UI::CVUIPanelType::InitialTutorialSceneState);
    EXPECT_FALSE(Tutorials::InitialTutorialPlayerHandler::StandsIn());
    EXPECT_EQ(Players::PlayerHandler::Instance(), Handler);
    Platform::Object::Destroy(machineObject);
    Step(1, Dt);
}

}  // namespace
