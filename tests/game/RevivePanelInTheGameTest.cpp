// The revive offer on a lost level of the shipped swamp: the level's scene binds the content's revive
// panel to its state, a lost level still goes straight to the defeat screen, and the panel, entered
// through its state as scene data would, offers only the ruby revive. Its video revive, which the panel
// keeps behind its hidden block, revives the boss after a watched video and says in a popup when the
// video failed, was skipped or was not to be had, the countdown resuming once that popup closes.

#include <gtest/gtest.h>

#include <string>

#include "app/GameManager.h"
#include "app/PreloadSceneStarter.h"
#include "game/LevelPlayReport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "player/platform/VideoAdUtil.h"
#include "screens/map/results/EndGamePanelRevive.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/ContentBundles.h"
#include "support/ShippedTexts.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelRevive;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::RewardedVideoNetwork;

constexpr const char* kNoReviveError = "THRE'S NO REVIVE ANYMORE. THIS LINE SHOULD NEVER BE HIT";

class RevivePanelInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    void SetUp() override {
        AnsweredLevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::LoadShippedContent(Corvane::Util::Alias::Holder.Get()));
        TestSupport::LoadShippedTexts();
    }
    void TearDown() override {
        Corvane::Ads::VideoAdUtil::Release();
        RewardedVideoNetwork::Release();
        // The shipped texts go with the test: a later level's lines would show in them, not as their keys.
        Corvane::Localization::LocalizationUtil::Main.reset();
        AnsweredLevelPlayFixture::TearDown();
    }

    // The shipped swamp's second level, whose champion the boss cannot outlast, played to its defeat in
    // the game's own level scene.
    void LoseTheStrongerLevel() {
        Platform::LogSink::Clear();
        const auto lost = PlayToTheEnd(1);
        ASSERT_TRUE(lost.Ended);
        ASSERT_FALSE(lost.Victory);
        ASSERT_EQ(CurrentState(), CVUIPanelType::GameplayFailureState) << "a lost level goes straight to the defeat";
    }
    // The ad network as the boot leaves it: set up, its outcomes heard, a video to be had.
    static void VideosAsTheBootSetsThemUp() {
        Corvane::App::PreloadSceneStarter::SetUpRewardedVideos();
        RewardedVideoNetwork::SetAvailable(true);
    }
    static CVUIState* Gameplay() {
        auto* object = Platform::GameObject::Find("UIStateHolder");
        auto* holder = object != nullptr ? object->GetComponent<Corvane::UI::CVUIStateHolder>() : nullptr;
        return holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    }
    static CVUIState* ReviveState() {
        CVUIState* gameplay = Gameplay();
        if (gameplay == nullptr) return nullptr;
        for (const auto& transition : gameplay->SubStateList) {
            CVUIState* substate = transition.TargetState.Get();
            if (substate != nullptr && substate->Type == CVUIPanelType::GameplayReviveState) return substate;
        }
        return nullptr;
    }
    // The revive state entered from the defeat, as a scene binding it would; its panel once shown.
    EndGamePanelRevive* EnterTheReviveState() {
        CVUIState* revive = ReviveState();
        if (revive == nullptr) return nullptr;
        Gameplay()->OpenSubstate(CVUIPanelType::GameplayReviveState);
        Step(30, RunnerDt);
        return dynamic_cast<EndGamePanelRevive*>(revive->Panel.Get());
    }
};

TEST_F(RevivePanelInTheGameTest, ALostLevelSkipsTheBoundRevivePanelWhichOffersOnlyTheRubyRevive) {
    LoseTheStrongerLevel();
    if (HasFatalFailure()) return;
    CVUIState* revive = ReviveState();
    ASSERT_NE(revive, nullptr) << "the level's scene binds the revive state";
    auto* panel = dynamic_cast<EndGamePanelRevive*>(revive->Panel.Get());
    ASSERT_NE(panel, nullptr) << "its panel is the content's revive panel";
    EXPECT_FALSE(Platform::LogSink::Contains(kNoReviveError)) << "the defeat never showed the revive panel";

    ASSERT_EQ(EnterTheReviveState(), panel);
    EXPECT_EQ(CurrentState(), CVUIPanelType::GameplayReviveState);
    EXPECT_TRUE(Platform::LogSink::Contains(kNoReviveError));
    ASSERT_NE(panel->VideoRubyButtonHolder.Get(), nullptr);
    ASSERT_NE(panel->RubyButtonHolder.Get(), nullptr);
    EXPECT_FALSE(panel->VideoRubyButtonHolder->ActiveSelf()) << "the video block is hidden";
    EXPECT_TRUE(panel->RubyButtonHolder->ActiveSelf());
    ASSERT_NE(panel->VideoButton.Get(), nullptr);
    EXPECT_FALSE(Platform::UI::TouchDriver::Tap(panel->VideoButton->GetGameObject()).Reached) << "no finger reaches the video revive";
    EXPECT_TRUE(panel->CountingDown());

    // Giving up leads back to the defeat.
    ASSERT_NE(panel->GiveUpButton.Get(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->GiveUpButton->GetGameObject()).Reached);
    Step(30, RunnerDt);
    EXPECT_EQ(CurrentState(), CVUIPanelType::GameplayFailureState);
}

TEST_F(RevivePanelInTheGameTest, AVideoThatFailsIsSkippedOrIsMissingSaysWhichAndTheCountdownResumesOnceThePopupCloses) {
    LoseTheStrongerLevel();
    if (HasFatalFailure()) return;
    EndGamePanelRevive* panel = EnterTheReviveState();
    ASSERT_NE(panel, nullptr);
    VideosAsTheBootSetsThemUp();
    Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
    ASSERT_NE(popups, nullptr);
    struct Case {
        bool available;
        RewardedVideoNetwork::Outcome outcome;
        const char* titleKey;
        // The shipped English title of that key.
        const char* title;
    };
    // The outcome is not raised for a missing video: the game finds none to show.
    const Case cases[] = {
        {true, RewardedVideoNetwork::Outcome::ShowFailed, "VideoSomethingWrongPopupTitle", "Video error"},
        {true, RewardedVideoNetwork::Outcome::Closed, "VideoReviveSkippedPopupTitle", "Video skipped"},
        {false, RewardedVideoNetwork::Outcome::Opened, "NoVideoAvailablePopupTitle", "No video available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titleKey);
        RewardedVideoNetwork::SetAvailable(c.available);
        panel->VideoRevive();
        if (c.available) RewardedVideoNetwork::Raise(c.outcome);
        EXPECT_FALSE(panel->CountingDown()) << "the countdown waits for the popup";
        Corvane::UI::GenericConfirmationPopup* popup = nullptr;
        for (int i = 0; i < 60 && popup == nullptr; ++i) {
            Step(1, RunnerDt);
            popup = popups->CurrentPopup();
        }
        ASSERT_NE(popup, nullptr) << "the video's popup opened";
        ASSERT_NE(popup->PopupTitle.Get(), nullptr);
        EXPECT_EQ(popup->PopupTitle->Text(), c.title);
        EXPECT_FALSE(panel->CountingDown());
        ASSERT_NE(popup->OkButtonBehaviour.Get(), nullptr);
        Step(30, RunnerDt);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->OkButtonBehaviour->GetGameObject()).Reached);
        Step(30, RunnerDt);
        EXPECT_EQ(popups->CurrentPopup(), nullptr);
        EXPECT_TRUE(panel->CountingDown()) << "closing the popup resumes the countdown";
        EXPECT_EQ(CurrentState(), CVUIPanelType::GameplayReviveState);
    }
}

TEST_F(RevivePanelInTheGameTest, AWatchedVideoRevivesTheBossBackIntoTheLevel) {
    LoseTheStrongerLevel();
    if (HasFatalFailure()) return;
    EndGamePanelRevive* panel = EnterTheReviveState();
    ASSERT_NE(panel, nullptr);
    VideosAsTheBootSetsThemUp();
    auto* manager = Platform::Object::FindObjectOfType<Corvane::App::GameManager>();
    ASSERT_NE(manager, nullptr);
    int revived = 0;
    auto onRevive = [&revived] { ++revived; };
    manager->onRevive.Register(&onRevive);
    panel->VideoRevive();
    ASSERT_EQ(RewardedVideoNetwork::Shown().size(), 1u) << "the video shows";
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Rewarded);
    Step(30, RunnerDt);
    manager->onRevive.Unregister(&onRevive);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(CurrentState(), CVUIPanelType::GameplayDefaultState) << "play goes on";
    EXPECT_EQ(manager->State, Corvane::App::GameState::Playing);
}

TEST_F(RevivePanelInTheGameTest, AVideoEndingAfterItsPanelIsGoneReachesNothing) {
    LoseTheStrongerLevel();
    if (HasFatalFailure()) return;
    EndGamePanelRevive* panel = EnterTheReviveState();
    ASSERT_NE(panel, nullptr);
    VideosAsTheBootSetsThemUp();
    panel->VideoRevive();
    ASSERT_EQ(RewardedVideoNetwork::Shown().size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(1, RunnerDt);
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Closed);
    Step(30, RunnerDt);
    EXPECT_EQ(Corvane::UI::PopupHandler::Instance()->CurrentPopup(), nullptr) << "no skipped-video popup for a panel that is gone";
}

}  // namespace
