#include <gtest/gtest.h>

#include "game/GameScenes.h"
#include "screens/lair/BossHomePanel.h"
#include "game/LairNewsPoll.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchDriver.h"
#include "social/SocialHubPanel.h"
#include "social/friends/FriendItem.h"
#include "social/friends/FriendsPanel.h"
#include "social/mail/MailBoxItem.h"
#include "social/mail/MailBoxPanel.h"
#include "social/news/NewsPanel.h"
#include "social/notifications/NotificationIconAchievement.h"
#include "social/notifications/NotificationIconFriendRequest.h"
#include "social/notifications/NotificationIconGuildMenu.h"
#include "tutorial/engine/TutorialManager.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "social/notifications/NotificationIconMenu.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ShippedLairFixture.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "ui/CVUIState.h"
#include "ui/UIConditionalButton.h"
#include "ui/UIConditionalElement.h"
#include "ui/widgets/LabelIconComponent.h"
#include "ui/widgets/UISimpleScaleAnimation.h"
#include "platform/ui/ScrollView.h"

#include <cmath>

// The lair's social screens as the shipped lair places them from its content: the navigation bar's
// social entry opens the hub on the friends screen while the guilds are locked and on the guild search
// for a player in no guild once they are open, its buttons open the friends screen and the guild
// search, each with the rows and badges its template gives; the social tutorials find what they lift.

namespace {

using Corvane::Game::GameScenes;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

class SocialScreensInTheShippedLairTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        BuildShippedLair();
    }
    void Open(const char* button, CVUIPanelType screen) { OpenScreen(button, screen); }
    // The navigation bar's social entry: the hub opens on `screen`, one of its own screens; the hub's
    // state, or none after a failure.
    CVUIState* OpenHubOn(CVUIPanelType screen) {
        OpenScreen("SocialButton", screen);
        if (HasFatalFailure()) return nullptr;
        CVUIState* hub = CVUIState::CurrentState()->ParentState();
        EXPECT_TRUE(hub != nullptr && hub->Type == CVUIPanelType::LairSocial);
        return hub;
    }
};

TEST_F(SocialScreensInTheShippedLairTest, TheHubOpensOnTheFriendsScreenWhileTheGuildsAreLockedAndOnTheSearchOnceTheyAreOpen) {
    CVUIState* hubState = OpenHubOn(CVUIPanelType::LairFriends);
    ASSERT_NE(hubState, nullptr);
    auto* hub = hubState->GetGameObject();
    ASSERT_NE(hub->GetComponent<Corvane::Social::SocialHubPanel>(), nullptr);
    // The guild button's badge answers to the guild tutorial's lock on that button.
    const auto guildBadges = hub->GetComponentsInChildren<Corvane::Notifications::NotificationIconGuildMenu>(true);
    ASSERT_EQ(guildBadges.size(), 1u);
    ASSERT_NE(guildBadges[0]->ConditionalButton.Get(), nullptr);
    EXPECT_EQ(guildBadges[0]->ConditionalButton->GetGameObject()->Name(), "GuildButton");
    EXPECT_EQ(guildBadges[0]->ConditionalButton->Condition, 8);

    // A player in no guild looks for one, and the search's way back leads to the lair's home.
    Open("CreateGuildButton", CVUIPanelType::LairSocialFindGuild);
    Open("GuildSearchBackButton", CVUIPanelType::LairHub);

    // The guilds open: the hub opens on the search, and its friends button opens the friends screen.
    TestSupport::PlayTheLairsTutorials();
    ASSERT_EQ(OpenHubOn(CVUIPanelType::LairSocialFindGuild), hubState);
    Open("FriendsButton", CVUIPanelType::LairFriends);
    EXPECT_EQ(CVUIState::CurrentState()->ParentState(), hubState);
    auto* friends = dynamic_cast<Corvane::Social::FriendsPanel*>(CVUIState::CurrentState()->Panel.Get());
    ASSERT_NE(friends, nullptr);
    ASSERT_NE(friends->FriendItemTemplate.Get(), nullptr);
    auto* entry = friends->FriendItemTemplate->GetComponent<Corvane::Social::FriendItem>();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->NotificationIcon.Get(), nullptr) << "a friend's entry carries its request badge";
    EXPECT_NE(entry->AcceptFriendButton.Get(), nullptr);
    EXPECT_NE(friends->FriendBonusTemplate.Get(), nullptr);
}

TEST_F(SocialScreensInTheShippedLairTest, TheSocialTutorialsFindTheMailboxAndTheSocialEntryAndTheLairHoldsTheNewsBoardPollOfferIconAndAchievements) {
    auto* mail = Platform::Object::FindObjectOfType<Corvane::Tutorials::MailboxTutorialReferences>();
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(mail->MailboxPanel.Get(), nullptr);
    auto* mailbox = mail->MailboxPanel->GetComponent<Corvane::Social::MailBoxPanel>();
    ASSERT_NE(mailbox, nullptr);
    ASSERT_NE(mailbox->MailboxItem.Get(), nullptr);
    EXPECT_NE(mailbox->MailboxItem->GetComponent<Corvane::Social::MailBoxItem>(), nullptr);
    ASSERT_NE(mail->MailboxButton.Get(), nullptr);
    EXPECT_EQ(mail->MailboxButton->Name(), "MailBoxButton");
    ASSERT_NE(mail->MailboxCollectButton.Get(), nullptr);
    EXPECT_EQ(mail->MailboxCollectButton->Name(), "CollectButton");

    auto* guild = Platform::Object::FindObjectOfType<Corvane::Tutorials::GuildTutorialReferences>();
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->GuildButton.Get(), GameObject::Find("SocialButton"));

    GameObject* lair = GameObject::Find("Lair");
    ASSERT_NE(lair, nullptr);
    auto* root = lair->GetComponent<CVUIState>();
    ASSERT_NE(root, nullptr);
    bool news = false;
    Corvane::Achievements::AchievementPanel* achievements = nullptr;
    for (const auto& transition : root->SubStateList) {
        CVUIState* state = transition.TargetState.Get();
        if (state != nullptr && state->Type == CVUIPanelType::LairNews) news = state->Panel.Get() == state->GetGameObject()->GetComponent<Corvane::Social::NewsPanel>();
        if (state != nullptr && state->Type == CVUIPanelType::LairQuestsAchievements) achievements = dynamic_cast<Corvane::Achievements::AchievementPanel*>(state->Panel.Get());
    }
    EXPECT_TRUE(news) << "the lair's news board is its content's";
    // The achievements screen's row carries the achievement badge its template gives it.
    ASSERT_NE(achievements, nullptr);
    ASSERT_NE(achievements->AchievementItemPrefab.Get(), nullptr);
    auto* row = achievements->AchievementItemPrefab->GetComponent<Corvane::Achievements::AchievementItem>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->NotificationIcon.Get(), nullptr);
    EXPECT_NE(row->NotificationIcon->GetComponent<Corvane::Notifications::NotificationIconAchievement>(), nullptr);
    EXPECT_EQ(row->AchievementProgression.size(), 3u);
    EXPECT_NE(lair->GetComponent<Corvane::Game::LairNewsPoll>(), nullptr) << "the lair polls the news as its content says";
    // The home's offer icon is the content's, and the board's layout adds no second one.
    const auto homes = lair->GetComponentsInChildren<Corvane::Lair::BossHomePanel>(true);
    ASSERT_EQ(homes.size(), 1u);
    ASSERT_NE(homes[0]->OfferIconReferences.Parent.Get(), nullptr);
    EXPECT_EQ(homes[0]->OfferIconReferences.Parent->Name(), "HomeOfferIcon");
    EXPECT_NE(homes[0]->OfferIconReferences.NameLabel.Get(), nullptr);
    EXPECT_EQ(homes[0]->GetGameObject()->Name(), "LairHub") << "the icon is the home screen's own";
}

// The hub's idle widgets act once it is shown: the friends button's glow turns a fixed step in each
// frame, whatever the frame's length, and the friends badge breathes towards its pulse and back.
TEST_F(SocialScreensInTheShippedLairTest, TheHubsFriendsGlowTurnsEachFrameAndItsBadgeBreathes) {
    CVUIState* hubState = OpenHubOn(CVUIPanelType::LairFriends);
    ASSERT_NE(hubState, nullptr);
    GameObject* glow = GameObject::Find("FriendsButtonGlow");
    ASSERT_NE(glow, nullptr);
    for (float dt : {1.0f / 60.0f, 0.25f}) {
        const float before = glow->GetTransform().LocalEulerAngles().z;
        Step(1, dt);
        const float turned = std::fmod(glow->GetTransform().LocalEulerAngles().z - before + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(turned, -2.0f, 0.01f) << "a frame of " << dt << " s";
    }

    auto* hub = hubState->GetGameObject();
    const auto pulses = hub->GetComponentsInChildren<Corvane::UI::UISimpleScaleAnimation>(true);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0]->GetGameObject()->Name(), "FriendsBadge");
    EXPECT_FLOAT_EQ(pulses[0]->TargetScale().x, 1.15f);
    ASSERT_TRUE(pulses[0]->GetGameObject()->ActiveInHierarchy()) << "the badge shows on the hub";
    Step(12);  // 0.2 s of a 0.6 s leg
    const float grown = pulses[0]->GetGameObject()->GetTransform().LocalScale().x;
    EXPECT_GT(grown, 1.0f);
    EXPECT_LT(grown, 1.15f);
    Step(60);  // past the top of the pulse, on its way back
    EXPECT_LT(pulses[0]->GetGameObject()->GetTransform().LocalScale().x, 1.15f);
}

// The mailbox's caption waits for the mail tutorial: a player who has not played it sees the
// tutorial's way to the mailbox alone, one who has sees the caption.
class TheMailboxCaption : public SocialScreensInTheShippedLairTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TheMailboxCaption, ShowsOnlyOnceTheMailTutorialHasBeenPlayed) {
    const bool played = GetParam();
    if (played) TestSupport::PlayTheLairsTutorials();
    CVUIState* hub = OpenHubOn(played ? CVUIPanelType::LairSocialFindGuild : CVUIPanelType::LairFriends);
    ASSERT_NE(hub, nullptr);
    Step(2);
    const auto captions = hub->GetGameObject()->GetComponentsInChildren<Corvane::UI::UIConditionalElement>(true);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->GetGameObject()->Name(), "MailBoxCaption");
    EXPECT_EQ(captions[0]->GetGameObject()->ActiveSelf(), played);
}

INSTANTIATE_TEST_SUITE_P(SocialScreensInTheShippedLairTest, TheMailboxCaption, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Played" : "NotPlayed"; });

// The mailbox's list the player scrolled is back at its top when the mailbox is shown again.
TEST_F(SocialScreensInTheShippedLairTest, TheMailboxListIsBackAtItsTopWhenShownAgain) {
    TestSupport::PlayTheLairsTutorials();
    ASSERT_NE(OpenHubOn(CVUIPanelType::LairSocialFindGuild), nullptr);
    Open("MailBoxButton", CVUIPanelType::LairMailBox);
    GameObject* list = GameObject::Find("Messages");
    ASSERT_NE(list, nullptr);
    auto* view = list->GetComponent<Platform::UI::ScrollView>();
    ASSERT_NE(view, nullptr);
    view->ScrollY = 240.0f;
    Step(2);
    EXPECT_EQ(view->ScrollY, 240.0f) << "the list stays where the player left it while shown";
    Open("AchievementsButton", CVUIPanelType::LairQuestsAchievements);
    ASSERT_NE(OpenHubOn(CVUIPanelType::LairSocialFindGuild), nullptr);
    Open("MailBoxButton", CVUIPanelType::LairMailBox);
    EXPECT_EQ(view->ScrollY, 0.0f);
}

// The friends screen's experience bonus sits beside its icon: the line takes the label's size and the
// label stands half of icon, gap and label from the line's middle, as the screen first shows.
TEST_F(SocialScreensInTheShippedLairTest, TheFriendsExperienceBonusSitsBesideItsIcon) {
    ASSERT_NE(OpenHubOn(CVUIPanelType::LairFriends), nullptr);
    Step(2);
    GameObject* line = GameObject::Find("XPBonusLine");
    ASSERT_NE(line, nullptr);
    auto* layout = line->GetComponent<Corvane::UI::LabelIconComponent>();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->LabelWidget.Get(), nullptr);
    ASSERT_NE(layout->IconWidget.Get(), nullptr);
    EXPECT_EQ(layout->LabelWidget->GetGameObject()->Name(), "XPBonus");
    ASSERT_NE(layout->CachedWidget.Get(), nullptr) << "the line finds its own widget";
    const int width = layout->LabelWidget->Width();
    EXPECT_EQ(layout->CachedWidget->Width(), width);
    EXPECT_EQ(layout->CachedWidget->Height(), layout->LabelWidget->Height());
    // An icon 40 wide: a gap of 50, so the label's x is (50 + width) / 2 - width in whole units.
    EXPECT_EQ(layout->IconWidget->Width(), 40);
    EXPECT_EQ(layout->LabelWidget->GetGameObject()->GetTransform().LocalPosition().x, static_cast<float>((50 + width) / 2 - width));
}

}  // namespace

namespace {

// The lair's own ways to its social screens are its content: the navigation bar's social entry under
// the Friends badge, the news button to the board, and the hub's mailbox button, which runs the mail
// tutorial while it has not been played and opens the mailbox once it has; over the hub, the guild's
// schematics are the lair's recipes laid out again, whose parent state is the hub.
TEST_F(SocialScreensInTheShippedLairTest, TheLairsOwnEntriesLeadToTheNewsBoardTheMailTutorialAndTheGuildsSchematics) {
    GameObject* social = GameObject::Find("SocialButton");
    ASSERT_NE(social, nullptr);
    const auto badges = social->GetComponentsInChildren<Corvane::Notifications::NotificationIconMenu>(true);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->Notification.RelatedMenu, Corvane::Notifications::Menu::Friends);
    EXPECT_NE(badges[0]->NotificationSprite.Get(), nullptr);

    CVUIState* hub = OpenHubOn(CVUIPanelType::LairFriends);
    ASSERT_NE(hub, nullptr);
    CVUIState* schematics = nullptr;
    for (const auto& transition : hub->SubStateList) {
        CVUIState* state = transition.TargetState.Get();
        if (state != nullptr && state->Type == CVUIPanelType::LairCraftRecipes) schematics = state;
    }
    ASSERT_NE(schematics, nullptr);
    EXPECT_EQ(schematics->GetGameObject()->Name(), "GuildSchematics");
    auto* recipes = schematics->GetGameObject()->GetComponent<Corvane::Lair::Items::SchematicsPanel>();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->ParentState.Get(), hub);
    EXPECT_EQ(schematics->GetGameObject()->GetTransform().Parent(), &hub->GetGameObject()->GetTransform());

    auto* manager = Corvane::Tutorials::TutorialManager::Current;
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(GameObject::Find("MailBoxButton")).Reached);
    Step(30);
    EXPECT_EQ(manager->SingleCurrentTutorial, Corvane::Tutorials::TutorialType::Mail);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairFriends) << "the tutorial runs instead of the mailbox";
    manager->FinishTutorial();
    Step(2);

    TestSupport::PlayTheLairsTutorials();
    ASSERT_NO_FATAL_FAILURE(Open("MailBoxButton", CVUIPanelType::LairMailBox));

    // From the home screen, the lair's news button opens the board.
    ASSERT_NO_FATAL_FAILURE(Open("HubButton", CVUIPanelType::LairHub));
    ASSERT_NO_FATAL_FAILURE(Open("NewsButton", CVUIPanelType::LairNews));
}

}  // namespace
