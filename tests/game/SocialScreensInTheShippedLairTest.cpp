#include <gtest/gtest.h>

#include "game/GameScenes.h"
#include "game/LairHomeOffersAndNews.h"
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
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "support/ShippedLairFixture.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "ui/CVUIState.h"
#include "ui/UIConditionalButton.h"

// The lair's social screens as the shipped lair places them from its content: the navigation bar's
// social entry opens the hub, whose buttons open the friends screen and the guild search, each with
// the rows and badges its template gives; the social tutorials find what they lift.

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
};

TEST_F(SocialScreensInTheShippedLairTest, TheHubsButtonsOpenTheShippedFriendsScreenAndGuildSearchWithTheirBadges) {
    Open("SocialButton", CVUIPanelType::LairSocial);
    auto* hub = CVUIState::CurrentState()->GetGameObject();
    ASSERT_NE(hub->GetComponent<Corvane::Social::SocialHubPanel>(), nullptr);
    // The guild button's badge answers to the guild tutorial's lock on that button.
    const auto guildBadges = hub->GetComponentsInChildren<Corvane::Notifications::NotificationIconGuildMenu>(true);
    ASSERT_EQ(guildBadges.size(), 1u);
    ASSERT_NE(guildBadges[0]->ConditionalButton.Get(), nullptr);
    EXPECT_EQ(guildBadges[0]->ConditionalButton->GetGameObject()->Name(), "GuildButton");
    EXPECT_EQ(guildBadges[0]->ConditionalButton->Condition, 8);

    // A player in no guild looks for one, and comes back to the hub.
    Open("CreateGuildButton", CVUIPanelType::LairSocialFindGuild);
    Open("GuildSearchBackButton", CVUIPanelType::LairSocial);

    Open("FriendsButton", CVUIPanelType::LairFriends);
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
    const auto homes = lair->GetComponentsInChildren<Corvane::Game::LairHomeOffersAndNews>(true);
    ASSERT_EQ(homes.size(), 1u);
    ASSERT_NE(homes[0]->Icon.Parent.Get(), nullptr);
    EXPECT_EQ(homes[0]->Icon.Parent->Name(), "HomeOfferIcon");
    EXPECT_NE(homes[0]->Icon.NameLabel.Get(), nullptr);
}

}  // namespace
