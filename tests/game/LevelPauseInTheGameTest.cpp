// The level scene's pause panel as the content lays it out: the application's pause opens it over
// the first level, it stops game time, shows its volume sliders, its retry button and
// the level's objectives by their lines, and its resume closes it again. The display lists a
// level's objectives by their lines. Entered as the map enters a level, through the boot's interface
// state machine, the device's back key opens and closes the panel, and its retry, once confirmed,
// loads the level afresh (offline, the retry spends the level's energy from the stored boss).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameManager.h"
#include "platform/audio/AudioManager.h"
#include "game/GameScenes.h"
#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerMockStore.h"
#include "net/service/PlayerService.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/input/Keyboard.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/PipelineEnvironment.h"
#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchDriver.h"
#include "support/TapByName.h"
#include "platform/ui/Slider.h"
#include "level/flow/conditions/MultipleSpawnPointWatcherCondition.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionMultipleTargetsKilledGui.h"
#include "screens/map/ingame/LevelConditionProgressPanel.h"
#include "screens/map/ingame/PausePanel.h"
#include "platform/ui/Label.h"
#include "support/GameLevelScene.h"
#include "support/LevelPlayFixture.h"
#include "ui/CVUIState.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"

namespace {

using namespace Corvane;
using GUI::Panels::PausePanel;

class LevelPauseInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        TestSupport::UseTheGamesLevelScene();
        if (HasFatalFailure()) return;
        // The player's language, loaded as the boot loads it: the rows say their objectives in it.
        ASSERT_TRUE(LoadThePlayersLanguage());
    }
    void TearDown() override {
        Localization::LocalizationUtil::Main.reset();
        LevelPlayFixture::TearDown();
    }
    static PausePanel* OpenPausePanel() {
        const UI::CVUIState* state = UI::CVUIState::CurrentState();
        if (state == nullptr || state->Type != UI::CVUIPanelType::GameplayPauseState) return nullptr;
        return dynamic_cast<PausePanel*>(state->Panel.Get());
    }
    bool StepUntil(float seconds, bool (*done)()) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Step(1, Dt);
        }
        return done();
    }
    static bool InPlay() { return CurrentState() == UI::CVUIPanelType::GameplayDefaultState; }
    static bool PanelShown() { return OpenPausePanel() != nullptr && OpenPausePanel()->GetGameObject()->ActiveInHierarchy(); }
    static bool Paused() { return OpenPausePanel() != nullptr && Platform::Time::timeScale == 0.0f; }
};

TEST_F(LevelPauseInTheGameTest, TheApplicationsPauseOpensThePausePanelWithItsSoundsSlidersRetryAndObjectivesAndResumeClosesIt) {
    EnterUntilTheFirstHero(swamp.Levels[0]);
    ASSERT_TRUE(StepUntil(5.0f, &InPlay));

    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    ASSERT_NE(manager, nullptr);
    const int opened = Platform::Audio::AudioManager::CountOf("SmallIn");
    const int closed = Platform::Audio::AudioManager::CountOf("SmallOut");
    manager->onApplicationPaused.Call(true);
    // The objective list is made while time slows down, under its loading overlay.
    bool covered = false;
    for (int i = 0; i < Platform::Mathf::FloatToInt(3.0f / Dt) && !Paused(); ++i) {
        Step(1, Dt);
        const PausePanel* opening = OpenPausePanel();
        if (opening != nullptr && opening->LoadingHandler.Get() != nullptr) {
            covered = covered || opening->LoadingHandler->GetGameObject()->ActiveInHierarchy();
        }
    }
    ASSERT_TRUE(Paused()) << "the application's pause did not pause the level";
    EXPECT_TRUE(covered) << "the overlay covers the list while its rows are made";
    PausePanel* panel = OpenPausePanel();
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    // The panel's opening sound, under the stopped time.
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), opened + 1);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallOut"), closed);
    ASSERT_NE(panel->MusicSlider.Get(), nullptr);
    ASSERT_NE(panel->SFXSlider.Get(), nullptr);
    ASSERT_NE(panel->RetryButtonEnhanced.Get(), nullptr);
    EXPECT_TRUE(panel->RetryButtonEnhanced->GetGameObject()->ActiveInHierarchy());
    // The list is made one row a frame.
    ASSERT_NE(panel->LoadingHandler.Get(), nullptr);
    for (int i = 0; i < 10; ++i) Step(1, Dt);
    EXPECT_EQ(panel->ObjectiveItems().size(), 3u) << "the first level's kill-all, stay-alive and survival objectives";
    for (int i = 0; i < 30; ++i) Step(1, Dt);
    EXPECT_FALSE(panel->LoadingHandler->GetGameObject()->ActiveSelf()) << "the stopped time does not hold the overlay over the list";
    // Each row says its objective in the player's language.
    std::vector<std::string> rows;
    for (const auto* item : panel->ObjectiveItems()) rows.push_back(item->Label.Get() != nullptr ? item->Label->Text() : "(no line)");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "- Defeat every hero");
    EXPECT_EQ(rows[1], "- Stay alive");
    EXPECT_EQ(rows[2], "- Survive for 10 minutes");
    // A slider's move reaches the music volume.
    panel->MusicSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat("musicVolume", 1.0f), 0.25f);

    TestSupport::Tap("PauseResumeButton");
    ASSERT_TRUE(StepUntil(3.0f, &InPlay)) << "resume did not close the pause panel";
    for (int i = 0; i < Platform::Mathf::FloatToInt(1.0f / Dt); ++i) Step(1, Dt);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallOut"), closed + 1) << "the panel's closing sound";
}

// The application's pause opens no pause panel while currency flights play, nor once the level has
// been won; with neither, it opens.
TEST_F(LevelPauseInTheGameTest, ThePausePanelStaysShutWhileCurrencyFlightsPlayAndOnceTheLevelIsWon) {
    EnterUntilTheFirstHero(swamp.Levels[0]);
    ASSERT_TRUE(StepUntil(5.0f, &InPlay));
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    ASSERT_NE(manager, nullptr);
    const struct {
        const char* name;
        bool flights;
        bool won;
    } rows[] = {{"currency flights playing", true, false}, {"the level won", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Gameplay::Gfx::CurrencyGFXUtil::isPlaying = row.flights;
        Level::GameplaySceneConfig::Success() = row.won;
        manager->onApplicationPaused.Call(true);
        for (int i = 0; i < Platform::Mathf::FloatToInt(1.0f / Dt); ++i) Step(1, Dt);
        EXPECT_TRUE(InPlay()) << "the pause substate opened";
        manager->onApplicationPaused.Call(false);
        Gameplay::Gfx::CurrencyGFXUtil::isPlaying = false;
        Level::GameplaySceneConfig::Success() = false;
    }
    manager->onApplicationPaused.Call(true);
    EXPECT_TRUE(StepUntil(3.0f, &Paused)) << "the pause opens with neither";
}

// The panel's title fades in over 0.3 s of the device's time each time the panel opens, while the
// level's time slows to a stop: the panel restarts its tweens whenever it is shown again.
TEST_F(LevelPauseInTheGameTest, ThePausePanelsTitleFadesInAgainEachTimeThePanelOpens) {
    EnterUntilTheFirstHero(swamp.Levels[0]);
    ASSERT_TRUE(StepUntil(5.0f, &InPlay));
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    ASSERT_NE(manager, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        manager->onApplicationPaused.Call(true);
        ASSERT_TRUE(StepUntil(3.0f, &PanelShown)) << "opening " << opening;
        Platform::GameObject* title = Platform::GameObject::Find("PauseTitle");
        ASSERT_NE(title, nullptr);
        auto* label = title->GetComponent<Platform::UI::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_LT(label->Alpha(), 0.5f) << "opening " << opening << ": the title starts faded out";
        for (int i = 0; i < Platform::Mathf::FloatToInt(0.15f / Dt); ++i) Step(1, Dt);
        EXPECT_GT(label->Alpha(), 0.2f) << "opening " << opening;
        EXPECT_LT(label->Alpha(), 1.0f) << "opening " << opening << ": half way through its fade";
        for (int i = 0; i < Platform::Mathf::FloatToInt(0.3f / Dt); ++i) Step(1, Dt);
        EXPECT_FLOAT_EQ(label->Alpha(), 1.0f) << "opening " << opening;
        ASSERT_TRUE(StepUntil(3.0f, &Paused)) << "opening " << opening;
        TestSupport::Tap("PauseResumeButton");
        ASSERT_TRUE(StepUntil(3.0f, &InPlay)) << "opening " << opening << ": resume did not close the pause panel";
        for (int i = 0; i < Platform::Mathf::FloatToInt(1.0f / Dt); ++i) Step(1, Dt);
    }
}

TEST_F(LevelPauseInTheGameTest, TheDisplaysObjectiveListShowsTheLevelsShownConditions) {
    Level::Level& traps = swamp.Levels[11];
    ASSERT_EQ(traps.Id, 1202);
    EnterUntilTheFirstHero(traps);
    ASSERT_TRUE(StepUntil(5.0f, &InPlay));
    auto* list = Platform::Object::FindObjectOfType<GUI::LevelConditionProgressPanel>();
    ASSERT_NE(list, nullptr) << "the display has no objective list";
    // The kill-all objective, the stay-alive one, the optional first hero's, the two optional
    // watchers of the first waves and of every point, and the level's twelve other optional objectives
    // with the two children they have spawned by now.
    EXPECT_EQ(list->RowCount(), 19u);
    const GUI::Objective::LevelConditionGui* killAll = list->RowOf(120201);
    const GUI::Objective::LevelConditionGui* firstHero = list->RowOf(120203);
    ASSERT_TRUE(killAll != nullptr && firstHero != nullptr);
    // Each row's line sits in the list's table.
    ASSERT_TRUE(firstHero->Label.Get() != nullptr && killAll->Label.Get() != nullptr);
    EXPECT_TRUE(firstHero->GetGameObject()->GetTransform().IsChildOf(&list->ObjectivesTableContainer->GetTransform()));
    EXPECT_EQ(killAll->Label->Text(), "- Defeat every hero");
    EXPECT_EQ(firstHero->Label->Text(), "- Fell the first hero");

    // The watcher of the third and fourth waves counts their felled heroes of those come: the
    // generic row is the kill-count row, which counts where its condition watches units.
    const GUI::Objective::LevelConditionGui* waves = list->RowOf(120218);
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(dynamic_cast<const GUI::Objective::LevelConditionMultipleTargetsKilledGui*>(waves), nullptr);
    const auto* watcher = dynamic_cast<const Gameplay::Level::MultipleSpawnPointWatcherCondition*>(waves->LevelCondition);
    ASSERT_NE(watcher, nullptr);
    // The fourth wave comes 2 s after the kill-all objective starts.
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / Dt) && watcher->WatchedUnits() == 0; ++i) Step(1, Dt);
    ASSERT_GT(watcher->WatchedUnits(), 0) << "no hero of the third or fourth wave came";
    Step(1, Dt);
    EXPECT_EQ(waves->Label->Text(), "Third and fourth waves felled: " + std::to_string(watcher->DeadUnits()) + "/" +
                                        std::to_string(watcher->WatchedUnits()));
    EXPECT_EQ(watcher->DeadUnits(), 0);
}

// The level entered as the game enters it: the boot's kept state machine and back-key reader, the
// machine standing in the lair, the map's launch opening the gameplay scene state, and the player
// service answering offline, as the game plays without a connection.
class LevelPauseKeysInTheGameTest : public LevelPauseInTheGameTest {
protected:
    void SetUp() override {
        LevelPauseInTheGameTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* kept : {"boot/UIStateMachine", "boot/AndroidUtil"}) {
            const Platform::SceneTemplate* boot = Game::GameScenes::Template(kept);
            ASSERT_NE(boot, nullptr) << kept;
            Platform::Object::DontDestroyOnLoad(boot->Instantiate());
        }
        machine = UI::CVUIStateMachine::Instance();
        ASSERT_NE(machine, nullptr);
        Platform::GameObject* lair = Platform::GameObject::Find("Lair");
        ASSERT_NE(lair, nullptr);
        machine->CurrentState = lair->GetComponent<UI::CVUISceneState>();

        POCO::PlayerModel stored;
        stored.Id = "offline";
        auto boss = std::make_shared<POCO::BossModel>();
        boss->Id = CurrentBoss().Id;
        boss->UnitType = "0103020000";
        boss->CurrentEnergy = StoredEnergy;
        stored.Bosses.emplace();
        stored.Bosses->push_back(boss);
        Network::Service::PlayerMockStore::Save(stored);
        // The request pipeline as the start-up configures it, on a device without a connection: what
        // is sent gets no answer, and the offline player service answers the level's own requests.
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
        Platform::Object::DontDestroyOnLoad(service->GetGameObject());
        service->UseMock(true, false);
    }
    void TearDown() override {
        Platform::Keyboard::Reset();
        if (::Assets::Scripts::Service::PlayerService::HasInstance()) ::Assets::Scripts::Service::PlayerService::Instance()->UseMock(false, false);
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        Network::Service::PlayerMockStore::Remove();
        env.Stop();
        LevelPauseInTheGameTest::TearDown();
    }
    // The map's launch: the level chosen, then the gameplay scene state; until the play has begun.
    void EnterThroughTheMachine(Level::Level& level) {
        Level::LevelManager::CurrentLevel = &level;
        machine->OpenState(UI::CVUIPanelType::GameSceneState);
        ASSERT_TRUE(StepUntil(10.0f, &InPlayInTheGameScene)) << "the gameplay scene state did not reach the play";
    }
    static bool InPlayInTheGameScene() {
        const UI::CVUIStateMachine* m = UI::CVUIStateMachine::Instance();
        return m != nullptr && !m->IsAnimating() && m->CurrentState.Get() != nullptr &&
               m->CurrentState->State == UI::CVUIPanelType::GameSceneState && InPlay() && Platform::Time::timeScale == 1.0f;
    }
    static UI::GenericConfirmationPopup* ShownPopup() {
        UI::PopupHandler* popups = UI::PopupHandler::Instance();
        return popups != nullptr && !popups->IsAnimating() ? popups->CurrentPopup() : nullptr;
    }
    static bool PopupShown() { return ShownPopup() != nullptr; }
    static bool PressBack() {
        Platform::Keyboard::Tap(Platform::KeyCode::Escape);
        return true;
    }

    static constexpr int StoredEnergy = 20;
    UI::CVUIStateMachine* machine = nullptr;
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(LevelPauseKeysInTheGameTest, TheBackKeyOpensAndClosesThePausePanelAndItsConfirmedRetryLoadsTheLevelAfresh) {
    Level::Level& first = swamp.Levels[0];
    // The level's energy price, which the server's level list carries.
    first.LuckyCharmRate = 6;
    ASSERT_NO_FATAL_FAILURE(EnterThroughTheMachine(first));
    // The first hero in, so that the retried level is seen to count from nothing again.
    ASSERT_TRUE(StepUntil(5.0f, [] { return Game::LevelPlayReport::Current().UnitsSpawned > 0; }));

    PressBack();
    ASSERT_TRUE(StepUntil(3.0f, &Paused)) << "the back key did not pause the level";
    PausePanel* panel = OpenPausePanel();
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(panel->MusicSlider.Get() != nullptr && panel->SFXSlider.Get() != nullptr);
    EXPECT_TRUE(panel->MusicSlider->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(panel->SFXSlider->GetGameObject()->ActiveInHierarchy());
    ASSERT_NE(panel->RetryButtonEnhanced.Get(), nullptr);
    EXPECT_TRUE(panel->RetryButtonEnhanced->GetGameObject()->ActiveInHierarchy());
    // A second press is the panel's close: back to the play, time running again.
    for (int i = 0; i < 10; ++i) Step(1, Dt);
    PressBack();
    ASSERT_TRUE(StepUntil(3.0f, &InPlayInTheGameScene)) << "the back key did not close the pause panel";

    // The application's pause opens it again; the retry asks first, and a refusal keeps the level.
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    ASSERT_NE(manager, nullptr);
    manager->onApplicationPaused.Call(true);
    ASSERT_TRUE(StepUntil(3.0f, &Paused)) << "the application's pause did not pause the level";
    for (int i = 0; i < 10; ++i) Step(1, Dt);
    const Platform::ObjectRef<Level::GameplaySceneConfig> played(Level::GameplaySceneConfig::Instance());
    ASSERT_NE(played.Get(), nullptr);
    TestSupport::Tap("PauseRetryButton");
    ASSERT_TRUE(StepUntil(3.0f, &PopupShown)) << "the retry asks for a confirmation";
    UI::GenericConfirmationPopup* ask = ShownPopup();
    ASSERT_NE(ask->ConfirmButtonBehaviour.Get(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(ask->ConfirmButtonBehaviour->GetGameObject()).Reached);

    // The level's scene is loaded again: a new level object, the play begun anew with time running.
    ASSERT_TRUE(StepUntil(10.0f, [] { return Level::GameplaySceneConfig::Instance() != nullptr && InPlayInTheGameScene(); }))
        << "the retry did not bring the level back into play";
    EXPECT_EQ(played.Get(), nullptr) << "the retried level is a fresh load, not the old scene resumed";
    EXPECT_EQ(Level::LevelManager::CurrentLevel, &first);
    EXPECT_FALSE(Game::LevelPlayReport::Current().Ended);
    EXPECT_EQ(Game::LevelPlayReport::Current().LevelId, first.Id);
    ASSERT_TRUE(StepUntil(5.0f, [] { return Game::LevelPlayReport::Current().UnitsSpawned > 0; })) << "the retried level brings its heroes";
    // Offline, the retry took the level's energy from the stored boss.
    const auto stored = Network::Service::PlayerMockStore::Get();
    ASSERT_TRUE(stored && stored->Bosses && !stored->Bosses->empty());
    EXPECT_EQ((*stored->Bosses)[0]->CurrentEnergy, StoredEnergy - first.LuckyCharmRate);
}

// The retry's question, asked over the pause panel, takes no "no" while a currency reward flies:
// its cancel button keeps the question up until the flight has landed, then closes it on the pause.
TEST_F(LevelPauseKeysInTheGameTest, TheRetrysQuestionTakesItsNoOnlyOnceTheCurrencyFlightsHaveLanded) {
    ASSERT_NO_FATAL_FAILURE(EnterThroughTheMachine(swamp.Levels[0]));
    PressBack();
    ASSERT_TRUE(StepUntil(3.0f, &Paused)) << "the back key did not pause the level";
    for (int i = 0; i < 10; ++i) Step(1, Dt);
    TestSupport::Tap("PauseRetryButton");
    ASSERT_TRUE(StepUntil(3.0f, &PopupShown)) << "the retry asks for a confirmation";
    const Platform::ObjectRef<UI::GenericConfirmationPopup> ask(ShownPopup());
    ASSERT_NE(ask->CancelButtonBehaviour.Get(), nullptr);

    Gameplay::Gfx::CurrencyGFXUtil::isPlaying = true;
    EXPECT_TRUE(Platform::UI::TouchDriver::Tap(ask->CancelButtonBehaviour->GetGameObject()).Reached);
    for (int i = 0; i < Platform::Mathf::FloatToInt(1.0f / Dt); ++i) Step(1, Dt);
    Gameplay::Gfx::CurrencyGFXUtil::isPlaying = false;
    ASSERT_NE(ask.Get(), nullptr);
    EXPECT_EQ(ShownPopup(), ask.Get()) << "the cancel was taken during the flight";

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(ask->CancelButtonBehaviour->GetGameObject()).Reached);
    EXPECT_TRUE(StepUntil(3.0f, [] { return UI::PopupHandler::Instance()->CurrentPopup() == nullptr; })) << "the cancel once landed";
    EXPECT_TRUE(Paused()) << "the no keeps the level paused";
}

}  // namespace
