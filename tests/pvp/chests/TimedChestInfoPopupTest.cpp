// The chest popup's buttons by its chest's state (unlock, open now with the another-unlock notice,
// open now beside the video's skip or alone, collect), the popup following the chest's answers and
// its own countdown, and its countdown and video outcomes after the popup has gone.

#include <gtest/gtest.h>

#include <memory>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/VideoAdUtil.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "ui/WarningHandler.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "support/TimedChestFixture.h"

namespace {

using Corvane::Localization::LocalizeLabel;
using Corvane::Multiplayer::ChestGUIUtil;
using Corvane::Multiplayer::GUI::Panels::TimedChestInfoPopup;
using Platform::GameObject;
using POCO::Multiplayer::ChestState;
using POCO::Multiplayer::Rarity;
using POCO::Multiplayer::TimedChest;

// New objects hang under the given parent, so the whole popup tree goes when its root is
// destroyed. Passing false starts an object hidden, as the buttons and the countdown start, so a
// test finds one up only when Setup or a later state change turned it on.
GameObject* Child(GameObject& parent, const char* name, bool active = true) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent.GetTransform());
    go->SetActive(active);
    return go;
}

// The LocalizeLabel, its Label and a LabelGroup sit on one object and refer to one another, so
// text written through the label or through its group lands in the same Label, which Shown reads
// back.
LocalizeLabel* AddLabel(GameObject& parent, const char* name) {
    GameObject* go = Child(parent, name);
    auto* localize = go->AddComponent<LocalizeLabel>();
    localize->Label = go->AddComponent<Platform::UI::Label>();
    auto* group = go->AddComponent<Corvane::Localization::LabelGroup>();
    group->Labels.emplace_back(localize->Label.Get());
    localize->Group = group;
    return localize;
}

// Reads the finished text of the underlying Label, not the key. Neither reference is checked, so
// the label has to be wired by AddLabel first.
std::string Shown(const Platform::ObjectRef<LocalizeLabel>& label) { return label->Label->Text(); }

// Each test starts with one popup, wired but not yet set up: it shows nothing until the test calls
// Setup with a chest. The players, clock, transport, AddChest and Step used below come from the
// base fixture.
class TimedChestInfoPopupTest : public TestSupport::TimedChestFixture {
protected:
    // The base runs first, then the global services are filled in, and the popup is built last,
    // when both are in place. No test switches the video's availability off, so whether the skip
    // button shows depends on the chest's state and the day's video count alone.
    void SetUp() override {
        TimedChestFixture::SetUp();
        Platform::RewardedVideoNetwork::Init("key", "unit");
        Platform::RewardedVideoNetwork::SetAvailable(true);
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Just the keys whose wording these tests compare; a test that checks another text
        // installs its own manager in Main.
        texts->Data = {{"GenericOpenKey", "Open"}, {"FormatSkipXKey", "Skip {0}"}, {"WarningAnotherUnlockInProgress", "Another chest unlocks"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        popup = MakePopup();
    }
    // The network, the ad events and the localization are global and would leak into the next
    // test, so they are undone here, before the base goes down. The events are unregistered after
    // every test, although a single test registers them.
    void TearDown() override {
        Platform::RewardedVideoNetwork::Release();
        Corvane::Ads::VideoAdUtil::UnregisterFromEvents();
        Corvane::Localization::LocalizationUtil::Main = nullptr;
        TimedChestFixture::TearDown();
    }
    // Wires by hand every reference the popup needs. It is static and keeps nothing in the
    // fixture, so a test can build further popups beside the one from SetUp.
    static TimedChestInfoPopup* MakePopup() {
        GameObject* root = GameObject::Create("TimedChestInfoPopup");
        auto* p = root->AddComponent<TimedChestInfoPopup>();
        auto& r = p->References;
        r.ChestTexture = Child(*root, "Picture")->AddComponent<Platform::UI::Texture>();
        r.TitleLabel = AddLabel(*root, "Title");
        r.DescriptionLabel = AddLabel(*root, "Description");
        r.CountdownChestHolder = Child(*root, "Countdown", false);
        // The countdown takes the label's group, where the other texts take the LocalizeLabel
        // itself.
        r.CountdownChestLabel = AddLabel(*r.CountdownChestHolder.Get(), "CountdownTime")->Group.Get();
        r.UnlockCounterLabel = AddLabel(*root, "UnlockTime");
        r.UnlockButton = Child(*root, "Unlock", false);
        r.OpenNowButton = Child(*root, "OpenNow", false);
        r.OpenNowCounterLabel = AddLabel(*r.OpenNowButton.Get(), "OpenNowPrice");
        r.SkipTimeButton = Child(*root, "SkipTime", false);
        r.SkipTimeLabel = AddLabel(*r.SkipTimeButton.Get(), "SkipLabel");
        r.CollectButton = Child(*root, "Collect", false);
        r.CenterPlaceholder = Child(*root, "Center");
        r.LeftPlaceholder = Child(*root, "Left");
        r.RightPlaceholder = Child(*root, "Right");
        // The three places differ in x alone, so OpenNowX tells which one the open-now button was
        // moved to: 0 is the centre, -100 the left, 100 the right.
        r.CenterPlaceholder->GetTransform().SetPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
        r.LeftPlaceholder->GetTransform().SetPosition(Platform::Vector3(-100.0f, 0.0f, 0.0f));
        r.RightPlaceholder->GetTransform().SetPosition(Platform::Vector3(100.0f, 0.0f, 0.0f));
        return p;
    }
    // Which of the four buttons are up, and where the open-now button stands.
    std::string Buttons() const {
        const auto& r = popup->References;
        // Names are added in a fixed order, each with a trailing space, so an expected string must
        // keep both: an unlocking chest with videos left gives "open-now skip ". No button up
        // gives an empty string.
        std::string up;
        if (r.UnlockButton->ActiveSelf()) up += "unlock ";
        if (r.OpenNowButton->ActiveSelf()) up += "open-now ";
        if (r.SkipTimeButton->ActiveSelf()) up += "skip ";
        if (r.CollectButton->ActiveSelf()) up += "collect ";
        return up;
    }
    float OpenNowX() const { return popup->References.OpenNowButton->GetTransform().Position().x; }

    // A plain pointer to a component that lives and dies with its game object. Tests that destroy
    // the popup must not read it afterwards.
    TimedChestInfoPopup* popup = nullptr;
};

TEST_F(TimedChestInfoPopupTest, TheButtonsFollowTheChestsState) {
    // One row is the chest and player before Setup, then what the popup must show. openNowX is
    // compared only when the open-now button is up, so its 0 in the other rows means nothing.
    struct Case {
        const char* name;
        bool opening;
        int secondsLeft;
        bool anotherUnlocks;
        int videosToday;
        const char* buttons;
        float openNowX;
        bool counting;
    };
    // With a video left, open-now moves to -100 to share the row with skip; after five videos in
    // the day, skip goes and open-now stands alone at 0. An end one second in the past already
    // counts as ready to collect, with no countdown.
    const Case cases[] = {
        {"locked", false, 0, false, 0, "unlock ", 0.0f, false},
        {"locked while another unlocks", false, 0, true, 0, "open-now ", 0.0f, false},
        {"unlocking with videos left", true, 1000, false, 0, "open-now skip ", -100.0f, true},
        {"unlocking after the day's videos", true, 1000, false, 5, "open-now ", 0.0f, true},
        {"past its end", true, -1, false, 0, "collect ", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ChestGUIUtil keeps static state, and every row reuses the same popup and slot 1, so the
        // unlocking slot and the chests of the row before are cleared first.
        ChestGUIUtil::Reset();
        players->Player->MultiplayerData->Chests->clear();
        players->Player->MultiplayerData->WatchedVideoCount = c.videosToday;
        // The other chest is put in slot 3 and also named as the one unlocking, since Reset has
        // just run. Both must be in place before Setup, which picks the buttons and the notice.
        if (c.anotherUnlocks) AddChest(3, true, 600);
        if (c.anotherUnlocks) ChestGUIUtil::CurrentChestUnlocking = 3;
        popup->Setup(AddChest(1, c.opening, c.secondsLeft));
        EXPECT_EQ(Buttons(), c.buttons);
        if (popup->References.OpenNowButton->ActiveSelf()) {
            EXPECT_EQ(OpenNowX(), c.openNowX);
        }
        EXPECT_EQ(popup->References.CountdownChestHolder->ActiveSelf(), c.counting);
        // Setup registers the popup as the chests' view; the tests below expect that entry to be
        // empty again once the popup goes.
        EXPECT_EQ(ChestGUIUtil::Views, popup);
        if (c.anotherUnlocks) {
            EXPECT_EQ(Shown(popup->References.DescriptionLabel), "Another chest unlocks");
        }
    }
}

// A video takes 300 s off the wait. With 100 s left one video ends it, so the button reads "Open";
// with 300 s left it still offers a skip.
TEST_F(TimedChestInfoPopupTest, TheSkipButtonOpensWhenOneVideoWouldEndTheWait) {
    popup->Setup(AddChest(1, true, 100));
    EXPECT_EQ(Shown(popup->References.SkipTimeLabel), "Open");
    popup->Setup(AddChest(2, true, 300));
    // rfind from position 0 matches the start only, so the time filled in for {0} is left open and
    // printed if the check fails.
    EXPECT_EQ(Shown(popup->References.SkipTimeLabel).rfind("Skip ", 0), 0u) << Shown(popup->References.SkipTimeLabel);
}

// Five videos would hide the skip button if they were today's. The last one was a day ago, so
// Setup puts the player's own count back to 0 and the button shows.
TEST_F(TimedChestInfoPopupTest, ADaysFirstVideoCountsFromNothing) {
    players->Player->MultiplayerData->WatchedVideoCount = 5;
    players->Player->MultiplayerData->LastWatchedVideo = clock->Now.AddDays(-1);
    popup->Setup(AddChest(1, true, 1000));
    EXPECT_EQ(Buttons(), "open-now skip ");
    EXPECT_EQ(players->Player->MultiplayerData->WatchedVideoCount, 0);
}

TEST_F(TimedChestInfoPopupTest, ItsCountdownTurnsItToCollectAndAnAnswerFollowsItsChest) {
    popup->Setup(AddChest(1, true, 2));
    EXPECT_EQ(Buttons(), "open-now skip ");
    // Four steps of one second run past the chest's two seconds. No answer is sent, so the change
    // to collect comes from the popup's own countdown.
    Step(4, 1.0f);
    EXPECT_EQ(Buttons(), "collect ");
    EXPECT_EQ(popup->ShownState(), ChestState::UNLOCKED);

    // The popup shows slot 1, so a state for slot 2 must not pull it back from unlocked to
    // unlocking.
    popup->ShowChestState(2, ChestState::UNLOCKING);
    EXPECT_EQ(popup->ShownState(), ChestState::UNLOCKED) << "another slot's answer leaves it";
}

TEST_F(TimedChestInfoPopupTest, APopupGoneWhileItsCountdownRunsIsNeverReached) {
    popup->Setup(AddChest(1, true, 2));
    Platform::Object::Destroy(popup->GetGameObject());
    // The steps pass the moment the two-second countdown would have ended; a countdown still
    // running would reach into the destroyed popup here.
    Step(4, 1.0f);
    EXPECT_EQ(ChestGUIUtil::Views, nullptr) << "it takes itself off the chests' views";
}

// The video's saving is told by the popup a frame after the answer moved its chest's end; a popup that
// closes within that frame tells nothing.
TEST_F(TimedChestInfoPopupTest, TheVideosSavingIsToldByThePopupAFrameLaterAndNotByOneThatClosedMeanwhile) {
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data = {{"CageCooldownReducedWarning", "{0}{1} saved"}, {"TimeMinuteSuffixKey", "m"}};
    Corvane::Localization::LocalizationUtil::Main = texts;
    auto* warnings = GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();
    popup->Setup(AddChest(1, true, 1000));
    ChestGUIUtil::ReduceWithVideo(1);
    ASSERT_EQ(transport->SentCount(), 1u);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    // Stops at the frame in which the answer is handled, so the next check looks at that very
    // frame. The limit of ten keeps a lost answer from looping for ever, and the assertion after
    // it reports that case.
    for (int frame = 0; frame < 10 && ChestGUIUtil::RequestRunning(); ++frame) Step();
    ASSERT_FALSE(ChestGUIUtil::RequestRunning());
    EXPECT_EQ(warnings->CurrentText(), "") << "not in the answer's own frame";
    Step();
    // 300 s is 5 minutes: 5 fills {0} and the suffix "m" fills {1}.
    EXPECT_EQ(warnings->CurrentText(), "5m saved") << "300 s a video";

    // An empty warning wipes "5m saved", so the last check cannot pass or fail on the earlier
    // text. The popup is then asked directly, without a second request, and closed before a frame
    // passes.
    warnings->Warning("", 3.0f, true);
    popup->ShowReducedCooldownWarning();
    popup->StartClosingPanel();
    Step(3);
    EXPECT_EQ(warnings->CurrentText(), "") << "closed within the frame: nothing told";
}

// Each way a popup goes between the video's answer and the next frame: the saving is never told, and
// nothing steps into the popup once it is gone (ASan).
TEST_F(TimedChestInfoPopupTest, APopupThatGoesInTheAnswersFrameNeverTellsTheSaving) {
    // A null go leaves the popup open. That row is the control: it shows that the same answer does
    // tell the saving when nothing interferes, so the silence in the other rows means something.
    struct Way {
        const char* name;
        void (*go)(TimedChestInfoPopup&);
    };
    const Way ways[] = {
        {"left open", nullptr},
        {"closed", [](TimedChestInfoPopup& p) { p.StartClosingPanel(); }},
        {"closed and destroyed",
         [](TimedChestInfoPopup& p) {
             p.StartClosingPanel();
             Platform::Object::Destroy(p.GetGameObject());
         }},
        {"destroyed", [](TimedChestInfoPopup& p) { Platform::Object::Destroy(p.GetGameObject()); }},
        {"destroyed with its parent",
         [](TimedChestInfoPopup& p) { Platform::Object::Destroy(p.GetGameObject()->GetTransform().Parent()->GetGameObject()); }},
        {"destroyed at once", [](TimedChestInfoPopup& p) { Platform::Object::DestroyImmediate(p.GetGameObject()); }},
    };
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data = {{"CageCooldownReducedWarning", "{0}{1} saved"}, {"TimeMinuteSuffixKey", "m"}};
    Corvane::Localization::LocalizationUtil::Main = texts;
    auto* warnings = GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();
    // The popup from SetUp is removed first, so the one built in each round is the only one that
    // could tell the saving or stay registered as the view.
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    const std::int32_t slot = 1;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        players->Player->MultiplayerData->Chests->clear();
        players->Player->MultiplayerData->WatchedVideoCount = 0;
        warnings->Warning("", 3.0f, true);
        // Held through an ObjectRef because one of the ways destroys the holder itself, and the
        // end of the round asks for it again.
        Platform::ObjectRef<GameObject> holder(GameObject::Create("PopupHolder"));
        TimedChestInfoPopup* shown = MakePopup();
        shown->GetGameObject()->GetTransform().SetParent(&holder->GetTransform());
        shown->Setup(AddChest(slot, true, 1000));
        // The transport keeps the requests of earlier rounds, so the count before the call is the
        // index of the new one: with two sent already, the third is answered at index 2.
        const std::size_t sent = transport->SentCount();
        ChestGUIUtil::ReduceWithVideo(slot);
        ASSERT_EQ(transport->SentCount(), sent + 1);
        transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        for (int frame = 0; frame < 10 && ChestGUIUtil::RequestRunning(); ++frame) Step();
        ASSERT_FALSE(ChestGUIUtil::RequestRunning());
        ASSERT_EQ(warnings->CurrentText(), "") << "not in the answer's own frame";

        if (way.go == nullptr) {
            Step();
            EXPECT_EQ(warnings->CurrentText(), "5m saved") << "the same answer, the popup staying";
        } else {
            way.go(*shown);
            // The saving would come after one frame; three leave room for a late one.
            Step(3);
            EXPECT_EQ(warnings->CurrentText(), "");
            EXPECT_EQ(ChestGUIUtil::Views, nullptr);
        }
        Platform::Object::Destroy(holder.Get());
        Step();
    }
}

TEST_F(TimedChestInfoPopupTest, TheVideosOutcomeAfterThePopupHasGoneNamesItsSlotOnly) {
    // Without this registration the outcome raised below would have no listener. The video is
    // started by the popup's button, and the popup is destroyed before the outcome arrives, so the
    // request must be made without it.
    Corvane::Ads::VideoAdUtil::RegisterToEvents();
    popup->Setup(AddChest(1, true, 1000));
    popup->OnSkipTimeButton();
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    Platform::RewardedVideoNetwork::Raise(Platform::RewardedVideoNetwork::Outcome::Rewarded);
    Step(3);
    ASSERT_GE(transport->SentCount(), 1u) << "the reduction is asked for the slot";
    EXPECT_EQ(transport->SentAt(transport->SentCount() - 1).Data().Url, "http://game.test/api/multiplayer/reduce_video_reward_cooldown");
}

}  // namespace
