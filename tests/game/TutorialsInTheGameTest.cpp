// The tutorials' director as the game installs it: behind the interface's tutorial seam, beside the
// player handler from the player's load, and asked by the popups whether a tutorial runs.

#include <gtest/gtest.h>

#include "app/PlayerHandlerLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "support/GameFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialType.h"
#include "tutorial/first_level/IngameTutorialGameInitialization.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "tutorial/first_level/IngameTutorialIntroManager.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/lair/InventoryTutorialScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "ui/UIClickAction.h"
#include "ui/ITutorialProgress.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Tutorials::TutorialType;
using Corvane::UI::ITutorialProgress;

// Checks the tutorial director through the hooks that the interface and popups use, rather than by
// building one directly. Each test starts with a fresh player handler, and those that need a
// loaded player connect it with AddPlayerServices, set flags on its Player and then call
// OnPlayerLoaded, the moment the director's answers change. The remaining tests cover tutorial
// pieces read from scene templates and the failure screen's button that ends the first level's
// tutorial. Hooks and current instances are static, so what a test installs there is shared state
// and not part of the fixture.
class TutorialsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The component is only created here. It is not yet the current PlayerHandler instance and
        // has no player services, so a test that needs either sets it up itself.
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
    }
    // Borrowed pointer: the component lives on its game object, and no test deletes it.
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(TutorialsInTheGameTest, FeaturesStayLockedUntilThePlayersLoadSaysWhatItHasPlayed) {
    ITutorialProgress* tutorials = ITutorialProgress::Current;
    ASSERT_NE(tutorials, nullptr);
    // Before any player: nothing played, nothing of the lair open.
    EXPECT_FALSE(tutorials->HasBeenPlayed(static_cast<int>(TutorialType::BossCreation)));
    EXPECT_FALSE(tutorials->InventoryUnlocked());
    EXPECT_FALSE(tutorials->DailyRewardsUnlocked());

    ASSERT_NE(Corvane::App::PlayerHandlerLoader::AddPlayerServices, nullptr);
    // The services must be added before the load event is called, since this is what lets the
    // director hear this handler's load.
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    handler->Player->FinishedInventoryTutorial = true;
    handler->Player->FinishedQuestsTutorial = true;
    // The flags are set before this call because the load is when they reach the director. Two
    // flags are set, and three features then answer as unlocked, while guild and shop, whose flags
    // were left alone, stay locked.
    handler->OnPlayerLoaded.Call();

    EXPECT_TRUE(tutorials->InventoryUnlocked());
    EXPECT_TRUE(tutorials->DailyRewardsUnlocked());
    EXPECT_TRUE(tutorials->DailyMissionsUnlocked());
    EXPECT_FALSE(tutorials->GuildUnlocked());
    EXPECT_FALSE(tutorials->ShopUnlocked());
    // The same question was answered false before the load. No flag set here names this tutorial,
    // so the answer changes with the load itself, while Craft still counts as not played.
    EXPECT_TRUE(tutorials->HasBeenPlayed(static_cast<int>(TutorialType::BossCreation)));
    EXPECT_FALSE(tutorials->HasBeenPlayed(static_cast<int>(TutorialType::Craft)));
    // No interface tutorial runs: the popups keep their own order.
    ASSERT_TRUE(static_cast<bool>(Corvane::UI::PopupHandler::TutorialRunning));
    EXPECT_FALSE(Corvane::UI::PopupHandler::TutorialRunning());
}

// Inside a tutorial the power-up popup goes on without its potion and lucky-charm warnings, which
// would stand between the tutorial's next step and the boss-for-hire popup it waits for.
TEST_F(TutorialsInTheGameTest, ThePowerUpPopupAsksTheDirectorWhetherATutorialRuns) {
    using Corvane::GUI::Panels::PowerUpPopup;
    // Stops the test if nothing is installed in the hook, so that the next line never calls an
    // empty one.
    ASSERT_TRUE(static_cast<bool>(PowerUpPopup::TutorialRunning));
    EXPECT_FALSE(PowerUpPopup::TutorialRunning());
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    handler->OnPlayerLoaded.Call();
    // No frame is stepped between this call and the question below, so the director must report a
    // running tutorial at once and not when its content has arrived.
    Corvane::Tutorials::TutorialManager::Current->RunTutorial(TutorialType::BossForHire);
    EXPECT_TRUE(PowerUpPopup::TutorialRunning()) << "from the start of the tutorial's load";
    Corvane::Tutorials::TutorialManager::Current->FinishTutorial();
    EXPECT_FALSE(PowerUpPopup::TutorialRunning());
}

TEST_F(TutorialsInTheGameTest, TheRunsEndForgetsThePlayersFlags) {
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    handler->Player->FinishedGuildTutorial = true;
    handler->OnPlayerLoaded.Call();
    ASSERT_TRUE(ITutorialProgress::Current->GuildUnlocked());
    // Uninstalling ends the run and installing begins another within the same test. The handler
    // outlives both, and its Player still has the guild flag set.
    Corvane::Game::CompositionRoot::Uninstall();
    Corvane::Game::CompositionRoot::Install();
    // Current is read again after the reinstall, because a pointer kept from before would belong
    // to the ended run.
    ASSERT_NE(ITutorialProgress::Current, nullptr);
    EXPECT_FALSE(ITutorialProgress::Current->GuildUnlocked());
    // The handler's next load no longer reaches the director of the run that ended.
    handler->OnPlayerLoaded.Call();
    // The flag is still true on the handler's Player, so a new director that heard this load would
    // unlock the guild. It stays locked because AddPlayerServices was not called again for the new
    // run.
    EXPECT_FALSE(ITutorialProgress::Current->GuildUnlocked());
}

TEST_F(TutorialsInTheGameTest, TheFirstLevelsPiecesMayStandInTheLevelsTemplates) {
    // Links are given by object name and may point further down the list: Tutorial names Logic and
    // Intro names Spawns before either is listed. Both targets are also inactive, so a link has to
    // resolve whatever its target's active state.
    constexpr const char* Scene = R"({"objects": [
        {"name": "Tutorial", "components": [{"type": "IngameTutorialGameInitialization", "fields": {"GameLogicHolder": {"link": "Logic"}}}]},
        {"name": "Logic", "parent": "Tutorial", "active": false},
        {"name": "Place", "parent": "Tutorial", "components": [{"type": "IngameTutorialGoToPositionTrigger", "fields": {"Radius": 2.5}}]},
        {"name": "Intro", "parent": "Tutorial", "components": [{"type": "IngameTutorialIntroManager",
            "fields": {"SpawnPointHolder": {"link": "Spawns"}, "Destinations": [{"link": "Place"}, {"link": "Logic"}]}}]},
        {"name": "Spawns", "parent": "Tutorial", "active": false}]})";
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(Scene), "levels/tutorial/Spawner");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* prototype = parsed.Asset->Prototype();
    // Tutorial is the one object without a parent, so it is the prototype itself and its component
    // is found directly; the other two are searched for among the children.
    auto* start = prototype->GetComponent<Corvane::Tutorials::IngameTutorialGameInitialization>();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->GameLogicHolder.Get(), nullptr);
    EXPECT_EQ(start->GameLogicHolder->Name(), "Logic");
    auto* trigger = prototype->GetComponentInChildren<Corvane::Tutorials::IngameTutorialGoToPositionTrigger>(true);
    ASSERT_NE(trigger, nullptr);
    EXPECT_FLOAT_EQ(trigger->Radius, 2.5f);
    auto* intro = prototype->GetComponentInChildren<Corvane::Tutorials::IngameTutorialIntroManager>(true);
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->SpawnPointHolder.Get(), nullptr);
    EXPECT_EQ(intro->SpawnPointHolder->Name(), "Spawns");
    // Both links must survive, including the second, which leads to the inactive Logic object;
    // order matters too, as Place has to come first.
    ASSERT_EQ(intro->Destinations.size(), 2u);
    EXPECT_EQ(intro->Destinations[0]->GetGameObject()->Name(), "Place");
}

TEST_F(TutorialsInTheGameTest, TheFailureScreensReleaseEndsTheScenesTutorial) {
    Corvane::Players::PlayerHandler::SetInstance(handler);
    Corvane::Tutorials::InitialTutorialPlayerHandler::StandIn();
    Platform::GameObject::Create("Script")->AddComponent<Corvane::Tutorials::IngameTutorialManager>();
    Platform::GameObject* screen = Platform::GameObject::Create("GameplayFailureState");
    screen->AddComponent<Corvane::GUI::Panels::EndGamePanelFailureInitialTutorial>();
    // The button finds its action by this text, so the name must be registered before a click can
    // run it.
    ASSERT_TRUE(Corvane::UI::UIClickAction::HasAction("EndGamePanelFailureInitialTutorial.ReleaseSpiritButton"));
    // The click action sits on the same object as the panel whose action it names.
    auto* click = screen->AddComponent<Corvane::UI::UIClickAction>();
    click->Method = "EndGamePanelFailureInitialTutorial.ReleaseSpiritButton";
    click->Run();
    Step(3);
    // The script's end has begun: the tutorial's player handler has gone and the real one is back.
    EXPECT_FALSE(Corvane::Tutorials::InitialTutorialPlayerHandler::StandsIn());
    EXPECT_EQ(Corvane::Players::PlayerHandler::Instance(), handler);
    // The instance is static and would otherwise still point at this test's handler after the
    // fixture is gone.
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
}

// The shipped inventory tutorial holds its speakers' panel, the template's speaker, and a copy holds
// its own copy's.
TEST_F(TutorialsInTheGameTest, TheShippedInventoryTutorialHoldsItsSpeakersPanel) {
    auto shipped = Platform::SceneTemplate::Load("bundles/tutorials/interfaces", "Inventory-Tutorial.prefab");
    ASSERT_TRUE(shipped) << shipped.Error;
    Platform::GameObject* tutorial = shipped.Asset->Instantiate();
    auto* script = tutorial->GetComponentInChildren<Corvane::Tutorials::InventoryTutorialScript>(true);
    ASSERT_NE(script, nullptr);
    Platform::GameObject* speakers = script->SpeakersPanel.Get();
    ASSERT_NE(speakers, nullptr);
    EXPECT_EQ(speakers->Name(), "Speaker");
    EXPECT_NE(speakers->GetComponent<Corvane::Tutorials::InterfaceTutorialDialogueBox>(), nullptr) << "the panel the speaker talks in";
    // Instantiating must redirect the link into the copy; a link left on the template's speaker
    // would pass the name check above but fail here.
    EXPECT_TRUE(speakers->GetTransform().IsChildOf(&tutorial->GetTransform())) << "the copy's own, not the template's";
    Platform::Object::Destroy(tutorial);
    // Runs a frame after the destroy while the test's world is still up.
    Step();
}

}  // namespace
