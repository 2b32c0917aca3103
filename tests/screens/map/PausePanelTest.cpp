// The pause panel: the slow-down and speed-up of game time (closing in the middle of the
// slow-down too), the ducked effects volume, the speech-bubble setting, retry from level 20000 on,
// a retry confirmed twice and the potions it takes back, the objective listing, and resume with and
// without a gameplay state above.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "player/helpers/PlayerUtil.h"
#include "screens/map/ingame/PausePanel.h"
#include "support/MapScreenFixture.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::GUI::Panels::PausePanel;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Platform::Audio::AudioManager;

// Drives a hand-built pause panel frame by frame and checks what it does to the global time scale,
// the two loop flags, the effects bus, the stored preferences, the UI states and the requests on
// the fake transport. SetUp installs a level and running time, MakePanel builds and enables a
// panel, and the tests then call the panel's own entry points. Step lets ramps, requests and the
// listing progress, so an expectation right after a call checks an immediate effect and one after
// Step checks a finished one. Much of this state is static and outlives a test, which is why
// TearDown puts it back.
class PausePanelTest : public TestSupport::MapScreenFixture {
protected:
    // Time and both loop flags start in the running state, so a test can see the panel stop them
    // and start them again.
    void SetUp() override {
        MapScreenFixture::SetUp();
        level.Id = 12;
        level.Name = "Crypt";
        Corvane::Level::LevelManager::CurrentLevel = &level;
        Platform::Time::timeScale = 1.0f;
        GameLoopManager::ShouldUpdate = true;
        GameLoopManager::ShouldLateUpdate = true;
    }
    void TearDown() override {
        // CurrentLevel points at a member of this fixture and would dangle once the test object is
        // gone.
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::EnabledChatBubbles = false;
        // Conditions left in the manager would show up in the next test's listing, so an existing
        // manager is emptied.
        if (Corvane::Gameplay::Level::LevelConditionManager::HasInstance()) {
            Corvane::Gameplay::Level::LevelConditionManager::Instance()->AllLevelConditions.clear();
        }
        // The scene goes first, then the tween, audio and preference statics, and the time scale
        // and loop flags are written last, so that nothing run during teardown can overwrite their
        // final values.
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        AudioManager::Release();
        Platform::PlayerPrefs::Release();
        Platform::Time::timeScale = 1.0f;
        GameLoopManager::ShouldUpdate = false;
        GameLoopManager::ShouldLateUpdate = false;
    }
    // Returns an enabled but not yet opened panel. A timeToStop of zero or less means no ramp, and
    // a positive one is the ramp length in seconds. Each call builds new objects and repoints
    // checkmark and retry at them, so those fields describe the latest panel only.
    PausePanel* MakePanel(float timeToStop) {
        auto* object = Platform::GameObject::Create("Pause");
        // Kept inactive while the component is added and its references are filled in, so the
        // panel is first enabled with everything wired.
        object->SetActive(false);
        auto* panel = object->AddComponent<PausePanel>();
        panel->TimeToStop = timeToStop;
        checkmark = Platform::GameObject::Create("Check")->AddComponent<Platform::UI::Sprite>();
        panel->ChatBubblesCheckmark = Platform::ObjectRef<Platform::UI::Sprite>(checkmark);
        panel->SFXSlider = Platform::ObjectRef<Platform::UI::Slider>(
            Platform::GameObject::Create("Sfx")->AddComponent<Platform::UI::Slider>());
        retry = Platform::GameObject::Create("Retry")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        panel->RetryButtonEnhanced = Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>(retry);
        object->SetActive(true);
        return panel;
    }

    // Shared with the panel through CurrentLevel, so a test that changes Id, Description or
    // LuckyCharmRate here changes what the panel reads.
    Corvane::Level::Level level;
    Platform::UI::Sprite* checkmark = nullptr;
    Corvane::UI::UIButtonEnhanced* retry = nullptr;
};

TEST_F(PausePanelTest, WithoutARampTimeStopsAndRestartsAtOnce) {
    // Zero and a negative length must behave alike: the scale jumps from 1 to 0 and back within
    // the call itself, with no frame stepped before the checks.
    for (float timeToStop : {0.0f, -1.0f}) {
        PausePanel* panel = MakePanel(timeToStop);
        panel->StartOpeningPanel();
        EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.0f) << timeToStop;
        EXPECT_FALSE(GameLoopManager::ShouldUpdate);
        EXPECT_FALSE(GameLoopManager::ShouldLateUpdate);
        Step(3);
        panel->StartClosingPanel();
        EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f) << timeToStop;
        EXPECT_TRUE(GameLoopManager::ShouldUpdate);
        Step(3);
    }
}

// Frames here last a sixtieth of a second, so a 0.5 second ramp takes 30 of them. After 10 frames
// the scale should be near 1 - 10/30 = 0.667, and the tolerance of 0.04 allows for about one frame
// more or less.
TEST_F(PausePanelTest, TheRampsTakeAboutTimeToStop) {
    PausePanel* panel = MakePanel(0.5f);
    panel->StartOpeningPanel();
    Step(10);
    EXPECT_NEAR(Platform::Time::timeScale, 1.0f - 10.0f / 30.0f, 0.04f);
    // The loops keep updating through the slow-down and are switched off only once time has
    // stopped.
    EXPECT_TRUE(GameLoopManager::ShouldUpdate);
    // Makes 32 frames in all, two more than the ramp needs.
    Step(22);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.0f);
    EXPECT_FALSE(GameLoopManager::ShouldUpdate);
    panel->StartClosingPanel();
    // Updates resume as soon as closing starts, while the scale is still climbing from 0.
    EXPECT_TRUE(GameLoopManager::ShouldUpdate);
    Step(10);
    EXPECT_GT(Platform::Time::timeScale, 0.2f);
    EXPECT_LT(Platform::Time::timeScale, 1.0f);
    Step(25);
    // Compared exactly, since the speed-up has to land on 1 and not just close to it.
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
}

// Closes after 10 of the 30 slow-down frames. The 60 frames that follow are twice a full ramp, so
// a slow-down still running beside the speed-up would have time to pull the scale to 0 and switch
// the loops off.
TEST_F(PausePanelTest, ClosingDuringTheSlowDownEndsWithTimeRunning) {
    PausePanel* panel = MakePanel(0.5f);
    panel->StartOpeningPanel();
    Step(10);
    panel->StartClosingPanel();
    Step(60);
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
    EXPECT_TRUE(GameLoopManager::ShouldUpdate);
    EXPECT_TRUE(GameLoopManager::ShouldLateUpdate);
}

TEST_F(PausePanelTest, ReopeningDuringTheSpeedUpStopsItAndTimeStops) {
    PausePanel* panel = MakePanel(0.5f);
    panel->StartOpeningPanel();
    Step(40);
    ASSERT_FLOAT_EQ(Platform::Time::timeScale, 0.0f);
    panel->StartClosingPanel();
    // Only 8 of 30 frames, so the panel is reopened while the scale is between 0 and 1.
    Step(8);
    ASSERT_GT(Platform::Time::timeScale, 0.0f) << "speeding up";
    panel->StartOpeningPanel();
    // Long enough for both ramps to finish, so a speed-up that had survived the reopening would
    // show in the final scale.
    Step(60);
    EXPECT_EQ(Platform::Time::timeScale, 0.0f) << "the open panel stops time, with no speed-up against it";
    EXPECT_FALSE(GameLoopManager::ShouldUpdate);
    panel->StartClosingPanel();
    Step(60);
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
}

// The speed-up must not depend on the panel staying alive: the panel is destroyed 3 frames into a
// 30-frame ramp, and time still has to reach 1, or the game would stay slowed for good.
TEST_F(PausePanelTest, ThePanelGoneDuringTheSpeedUpStillLetsTimeRun) {
    PausePanel* panel = MakePanel(0.5f);
    panel->StartOpeningPanel();
    Step(40);
    panel->StartClosingPanel();
    Step(3);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(60);
    EXPECT_EQ(Platform::Time::timeScale, 1.0f);
}

// The bus carries a tenth of the chosen volume while the panel is open: 0.8 gives 0.08, and moving
// the slider to 0.5 gives 0.05. Closing brings the bus to the full 0.5, the new choice and not the
// 0.8 from before opening.
TEST_F(PausePanelTest, EffectsPlayAtATenthWhileOpen) {
    Platform::PlayerPrefs::SetFloat("sfxVolume", 0.8f);
    PausePanel* panel = MakePanel(0.0f);
    panel->StartOpeningPanel();
    Step(30);
    EXPECT_NEAR(AudioManager::GetBusVolume("SFX"), 0.08f, 1e-5f);
    panel->SFXSlider->SetValue(0.5f);
    panel->OnSFXSliderValueChange();
    EXPECT_NEAR(AudioManager::GetBusVolume("SFX"), 0.05f, 1e-5f);
    // The stored value is the player's choice without the ducking; storing 0.05 would shrink the
    // setting with each visit. The fallback of -1 tells a missing key from a stored one.
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat("sfxVolume", -1.0f), 0.5f);
    panel->StartClosingPanel();
    Step(30);
    EXPECT_NEAR(AudioManager::GetBusVolume("SFX"), 0.5f, 1e-5f);
}

// Nothing is stored beforehand, so opening has to fall back to on. The toggle must then change the
// checkmark, the live flag and the stored value together.
TEST_F(PausePanelTest, SpeechBubblesStartOnAndAToggleStoresOff) {
    PausePanel* panel = MakePanel(0.0f);
    panel->StartOpeningPanel();
    EXPECT_TRUE(checkmark->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Corvane::Level::LevelManager::EnabledChatBubbles);
    panel->OnChatBubblesToggle();
    EXPECT_FALSE(checkmark->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Corvane::Level::LevelManager::EnabledChatBubbles);
    // With -1 as fallback, a 0 here can only come from the toggle having written it.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("ChatBubbles_Settings", -1), 0);
}

TEST_F(PausePanelTest, RetryIsOffFromLevel20000) {
    const struct {
        int levelId;
        bool active;
    } cases[] = {{19999, true}, {20000, false}, {20001, false}};
    for (const auto& c : cases) {
        level.Id = c.levelId;
        PausePanel* panel = MakePanel(0.0f);
        panel->StartOpeningPanel();
        // Off means the button no longer responds while its object stays active, so the two checks
        // differ on purpose for 20000 and 20001.
        EXPECT_EQ(retry->IsActive(), c.active) << c.levelId;
        EXPECT_TRUE(retry->GetGameObject()->ActiveSelf()) << c.levelId;
        panel->StartClosingPanel();
    }
}

// Five potions are held and two were used, so one settled retry leaves 5 - 2 = 3 in both the
// player's stock and the equipped slot, and sets the used count to 0. Taking them twice would
// leave 1.
TEST_F(PausePanelTest, ARetryConfirmedTwiceSendsOnceAndTakesThePotionsBackOnce) {
    handler->Player->SetCurrentBoss(boss);
    handler->Player->AddPotion(77, 5);
    boss->EquipedPotion = Corvane::Players::Player::Boss::EquipedPotionInfo{77, 5};
    boss->UsedPotions = 2;
    PausePanel* panel = MakePanel(0.0f);
    panel->OnRetryResult(true, nullptr);
    panel->OnRetryResult(true, nullptr);
    Step(2);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(transport->SentAt(0).Data().Url.find("retry_level"), std::string::npos);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*handler->Player, 77), 3);
    EXPECT_EQ(boss->EquipedPotion->Quantity, 3);
    EXPECT_EQ(boss->UsedPotions, 0);
}

// The new count is the held charms minus the rate, never below zero: 15 - 5 = 10, 3 - 5 stops at
// 0, and a rate of 0 leaves 7 as it was.
TEST_F(PausePanelTest, ARetryAnsweredLowersTheBossLuckyCharmsByTheLevelsRateAsTheServerDoes) {
    // (charms held, level's rate, charms after the answer)
    const struct { int held, rate, after; } cases[] = {{15, 5, 10}, {3, 5, 0}, {7, 0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " held, rate " << c.rate);
        handler->Player->SetCurrentBoss(boss);
        boss->SetLuckyCharm(c.held);
        level.LuckyCharmRate = c.rate;
        // The transport keeps the requests of earlier cases, so the count before the retry doubles
        // as the index of the request this case adds.
        const std::size_t sent = transport->SentCount();
        // A fresh panel for each case, because a panel whose retry was confirmed sends no second
        // one.
        PausePanel* panel = MakePanel(0.0f);
        panel->OnRetryResult(true, nullptr);
        Step(2);
        ASSERT_EQ(transport->SentCount(), sent + 1);
        EXPECT_EQ(boss->LuckyCharm(), c.held) << "nothing is spent before the server answers";
        transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(3);
        EXPECT_EQ(boss->LuckyCharm(), c.after);
    }
}

// Without an equipped potion there is no id to charge, so the stock stays at 5 although two uses
// are recorded. The used count is still cleared for the new attempt.
TEST_F(PausePanelTest, ARetryWithoutAnEquippedPotionTakesNothing) {
    handler->Player->SetCurrentBoss(boss);
    handler->Player->AddPotion(77, 5);
    boss->UsedPotions = 2;
    PausePanel* panel = MakePanel(0.0f);
    panel->OnRetryResult(true, nullptr);
    Step(2);
    ASSERT_EQ(transport->SentCount(), 1u);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*handler->Player, 77), 5);
    EXPECT_EQ(boss->UsedPotions, 0);
}

TEST_F(PausePanelTest, AQuitConfirmedTwiceSendsOnce) {
    handler->Player->SetCurrentBoss(boss);
    PausePanel* panel = MakePanel(0.0f);
    panel->OnQuitResult(true, nullptr);
    panel->OnQuitResult(true, nullptr);
    Step(2);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(transport->SentAt(0).Data().Url.find("quit_level"), std::string::npos);
    // A retry confirmed after the quit leaves nothing more either.
    panel->OnRetryResult(true, nullptr);
    Step(2);
    EXPECT_EQ(transport->SentCount(), 1u);
}

// The request outlives its panel. Nothing is expected after the answer: the test passes when
// handling it does not reach into the destroyed panel.
TEST_F(PausePanelTest, AQuitAnsweredAfterThePanelWentReachesNothing) {
    handler->Player->SetCurrentBoss(boss);
    PausePanel* panel = MakePanel(0.0f);
    panel->OnQuitResult(true, nullptr);
    Step(2);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(transport->SentAt(0).Data().Url.find("quit_level"), std::string::npos);
    Platform::Object::Destroy(panel->GetGameObject());
    // Gives the destruction a frame before the answer arrives.
    Step();
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
}

TEST_F(PausePanelTest, TheListingDrawsTheDescriptionAndEveryCondition) {
    // The level and the first condition hold this text key, not the text itself, so the listing
    // has to look it up.
    texts->Data["CryptDescription"] = "Hold the crypt";
    level.Description = "CryptDescription";
    auto shown = std::make_shared<Corvane::Gameplay::Level::LevelCondition>();
    shown->Id = 1;
    shown->Text = "CryptDescription";
    shown->Result = Corvane::Gameplay::Level::LevelConditionResult::OnGoing;
    // Has neither text nor result set, yet it must still get a row of its own.
    auto hidden = std::make_shared<Corvane::Gameplay::Level::LevelCondition>();
    hidden->Id = 2;
    Corvane::Gameplay::Level::LevelConditionManager::Instance()->AllLevelConditions = {shown, hidden};

    auto* templates = Platform::GameObject::Create("Templates");
    // The templates sit under an inactive parent, so the originals stay dormant and only their
    // copies in the table come alive.
    templates->SetActive(false);
    auto* description = Platform::GameObject::Create("Description");
    description->GetTransform().SetParent(&templates->GetTransform());
    description->AddComponent<Platform::UI::Label>();
    auto* objective = Platform::GameObject::Create("Objective");
    objective->GetTransform().SetParent(&templates->GetTransform());
    auto* item = objective->AddComponent<Corvane::GUI::ObjectiveItemGui>();
    item->Label = Platform::ObjectRef<Platform::UI::Label>(objective->AddComponent<Platform::UI::Label>());

    PausePanel* panel = MakePanel(0.0f);
    auto* table = Platform::GameObject::Create("Table")->AddComponent<Platform::UI::Table>();
    panel->QuestObjectivesTable = Platform::ObjectRef<Platform::UI::Table>(table);
    panel->QuestDescriptionPrefab = Platform::ObjectRef<Platform::GameObject>(description);
    panel->QuestObjectivePrefab = Platform::ObjectRef<Platform::GameObject>(objective);
    // Called directly, as the listing starts when opening finishes. It is spread over frames,
    // hence the steps before Listing is expected to be false.
    panel->FinishOpeningPanel();
    Step(6);
    EXPECT_FALSE(panel->Listing());
    ASSERT_EQ(panel->ObjectiveItems().size(), 2u);
    EXPECT_EQ(panel->ObjectiveItems()[0]->Label->Text(), "- Hold the crypt");
    const auto& rows = table->GetGameObject()->GetTransform();
    // One description row plus one row for each of the two conditions.
    ASSERT_EQ(rows.ChildCount(), 3u);
    EXPECT_EQ(rows.GetChild(0)->GetGameObject()->GetComponent<Platform::UI::Label>()->Text(), "Hold the crypt");
}

TEST_F(PausePanelTest, ResumeOpensTheDefaultStateOfTheGameplayAboveAndNothingWithoutOne) {
    using Corvane::UI::CVUIPanelType;
    using Corvane::UI::CVUIState;
    using TestSupport::UiStateTree;
    PausePanel* panel = MakePanel(0.0f);
    // No state at all, then a tree with no gameplay state above the pause: nothing opens.
    panel->ResumeButton();
    Platform::GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    CVUIState* lair = UiStateTree::State(CVUIPanelType::Lair, nullptr);
    CVUIState* paused = UiStateTree::State(CVUIPanelType::GameplayPauseState, lair);
    // A default state does exist beside this pause, so resume must look for a gameplay state above
    // and not just take a sibling.
    UiStateTree::State(CVUIPanelType::GameplayDefaultState, lair);
    lair->EnterState(nullptr);
    Step(3);
    // Entering the parent has to land on the pause first; otherwise the check after resume would
    // prove nothing.
    ASSERT_EQ(CVUIState::CurrentState(), paused);
    panel->ResumeButton();
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), paused);

    // Under a gameplay state the pause gives way to its default state.
    CVUIState* gameplay = UiStateTree::State(CVUIPanelType::Gameplay, nullptr);
    CVUIState* pause = UiStateTree::State(CVUIPanelType::GameplayPauseState, gameplay);
    CVUIState* playing = UiStateTree::State(CVUIPanelType::GameplayDefaultState, gameplay);
    gameplay->EnterState(nullptr);
    Step(3);
    ASSERT_EQ(CVUIState::CurrentState(), pause);
    panel->ResumeButton();
    Step(3);
    EXPECT_EQ(CVUIState::CurrentState(), playing);
}

}  // namespace
