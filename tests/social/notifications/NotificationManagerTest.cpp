/*
 * Drives the notification manager that the badge fixture builds with Make(), checking its main
 * list, the lists and slots it keeps per kind of badge, its events and the text it saves. The link
 * between two runs is the PlayerPrefs entry "notifications": a test writes it before Make() to
 * have it restored, or reads it back with Stored(). Time moves on with Step(), so an addition is
 * announced at the next Step() at the earliest, and several tests reset events to count just what
 * follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/notifications/NotificationStore.h"
#include "support/social/BadgeFixture.h"
#include "ui/WarningHandler.h"

namespace {

using namespace Corvane::Notifications;
using POCO::Multiplayer::ClassType;
using SocialTests::BadgeFixture;

using NotificationManagerTest = BadgeFixture;

std::string BitsOf(Menu m) { return std::to_string(Corvane::Notifications::Bits(m)); }

// Walking from the last entry to the first reverses the inventory order, so slots 4 and 9 come
// back as 9 and 4. By the same walk the last badge to reach the single video slot is the first one
// stored.
TEST_F(NotificationManagerTest, RestoreSortsEachClassIntoItsListWalkingBackwards) {
    auto firstVideo = std::make_shared<VideoRewardNotification>();
    auto plain = std::make_shared<Notification>();
    // A plain badge with the Friends flag shows that sorting goes by class and not by menu: the
    // friend request list must still have no value below.
    plain->RelatedMenu = Menu::Friends;
    NotificationStore::List stored{firstVideo,
                                   std::make_shared<VideoRewardNotification>(),
                                   plain,
                                   std::make_shared<MultiplayerItemCollectedNotification>(4, ClassType::ARCHETYPE),
                                   std::make_shared<InventoryNotification>(4),
                                   std::make_shared<InventoryNotification>(9)};
    Platform::PlayerPrefs::SetString("notifications", NotificationStore::Write(stored));

    Manager& m = Make();
    ASSERT_EQ(m.Notifications.size(), 6u);
    // The slot holds the first video badge of the list.
    EXPECT_EQ(m.VideoRewardSlot(), m.Notifications[0]);
    ASSERT_TRUE(m.Inventory().has_value());
    ASSERT_EQ(m.Inventory()->size(), 2u);
    EXPECT_EQ((*m.Inventory())[0]->SlotPosition, 9);
    EXPECT_EQ((*m.Inventory())[1]->SlotPosition, 4);
    // The archetype badge lands nowhere but the main list, yet the three item lists exist.
    ASSERT_TRUE(m.Minions() && m.Formations() && m.Upgrades());
    EXPECT_TRUE(m.Minions()->empty() && m.Formations()->empty() && m.Upgrades()->empty());
    EXPECT_FALSE(m.FriendRequests().has_value());
    EXPECT_FALSE(m.HasFriendRequestNotification(std::nullopt));
}

TEST_F(NotificationManagerTest, AnEmptyStoredListAndAnUnreadableOneStartEmpty) {
    // The first text is a valid list of no badges, the second is cut off inside an object, the
    // third refers to an object "2" that is not defined. All three must leave the kind lists
    // unset, not merely empty.
    for (const std::string& text : {NotificationStore::Write({}), std::string("{\"$id\":"),
                                   std::string(R"({"$id":"1","$type":"x","$values":[{"$ref":"2"}]})")}) {
        Platform::PlayerPrefs::SetString("notifications", text);
        Manager& m = Make();
        EXPECT_TRUE(m.Notifications.empty()) << text;
        EXPECT_FALSE(m.Inventory() || m.FriendRequests() || m.Minions()) << text;
        m.AddNotificationByMenu(Menu::Shop, 0);
        EXPECT_EQ(m.Notifications.size(), 1u) << text;
        Platform::Object::DestroyImmediate(m.GetGameObject());
    }
}

TEST_F(NotificationManagerTest, AGuildBadgeSurvivesARestartWithoutItsWarning) {
    // The warning handler has to exist before the step, as the text is shown when the badge is
    // announced.
    auto* warnings = Platform::GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();
    Make().AddGuildNotification(std::make_shared<GuildNotification>("RequestFragment", "Recipes wanted"), 0);
    Step();
    EXPECT_EQ(warnings->CurrentText(), "Recipes wanted");
    Platform::Object::DestroyImmediate(warnings->GetGameObject());
    Platform::Object::DestroyImmediate(manager->GetGameObject());
    events = {};

    warnings = Platform::GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();
    Manager& again = Make();
    // Five frames give the restored badge time to be announced, which must not happen: the badge
    // comes back, its warning and event do not.
    Step(5);
    EXPECT_TRUE(again.HasGuildNotification(std::string("RequestFragment")));
    EXPECT_EQ(warnings->CurrentText(), "");
    EXPECT_TRUE(events.Seen.empty());
}

// When each operation saves against its event: the text stored as the event is raised.
TEST_F(NotificationManagerTest, SavesBeforeOrAfterTheRemovalEventAsEachOperationDoes) {
    Manager& m = Make();
    m.AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("a"), 0);
    m.AddNotificationByMenu(Menu::Shop, 0);
    // The text with both badges in it is the reference for telling whether a save came before or
    // after an event.
    const std::string both = Stored();
    Step();
    events = {};

    m.RemoveFriendRequestNotification(std::string("a"));  // lists, event, save
    ASSERT_EQ(events.StoredAt.size(), 1u);
    EXPECT_EQ(events.StoredAt[0], both);
    m.RemoveNotificationByMenu(Menu::Shop);  // list, save, event
    ASSERT_EQ(events.StoredAt.size(), 2u);
    // Here the text is already the empty list: the friend removal saved after its event, and the
    // shop removal saved before raising its own.
    EXPECT_EQ(events.StoredAt[1], NotificationStore::Write({}));
    EXPECT_EQ(events.Seen, (std::vector<std::string>{"-" + BitsOf(Menu::Friends), "-" + BitsOf(Menu::Shop)}));
}

TEST_F(NotificationManagerTest, AdditionsAreAnnouncedFromTheNextFrameAndDuplicatesRefused) {
    Manager& m = Make();
    m.AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("a"), 0);
    m.AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("a"), 0);
    // Unlike the friend id, the quest id -1 is not refused the second time, and neither is a badge
    // added by menu. That makes 1 + 2 + 2 = 5 badges.
    m.AddDailyQuestNotification(std::make_shared<DailyQuestNotification>(-1), 0);
    m.AddDailyQuestNotification(std::make_shared<DailyQuestNotification>(-1), 0);
    m.AddNotificationByMenu(Menu::Friends, 0);
    m.AddNotificationByMenu(Menu::Friends, 0);
    EXPECT_TRUE(events.Seen.empty());
    Step();
    EXPECT_EQ(m.Notifications.size(), 5u);
    EXPECT_EQ(events.Seen.size(), 5u);
    // Removes one badge, the first that matches: the friend request at index 0 goes, both menu
    // badges stay, and a quest badge moves to the front.
    m.RemoveNotificationByMenu(Menu::Friends);
    EXPECT_EQ(m.Notifications.size(), 4u);
    EXPECT_EQ(m.Notifications[0]->RelatedMenu, Menu::DailyQuests | Menu::Quests);
}

TEST_F(NotificationManagerTest, ABadgeRemovedDuringItsDelayIsNotAnnounced) {
    auto* warnings = Platform::GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();
    Manager& m = Make();
    m.AddInventoryNotification(std::make_shared<InventoryNotification>(3, "New item"), 3.4f);
    m.RemoveInventoryNotification(3, 1.0f);
    Step(70);  // a little over one second
    EXPECT_EQ(events.Seen, (std::vector<std::string>{"-" + BitsOf(Menu::Boss | Menu::Inventory)}));
    // This makes 250 frames in all, over three and a half times the 70 that pass one second, so
    // the 3.4 second mark lies behind and a late announcement would have shown.
    Step(180);
    EXPECT_EQ(events.Seen.size(), 1u);
    EXPECT_EQ(warnings->CurrentText(), "");
}

TEST_F(NotificationManagerTest, TheSkillRuleHidesSkillBadgesUntilTheTutorialAndFreePoints) {
    Manager& m = Make();
    m.SetSkillPointNotification();
    m.AddInventoryNotification(std::make_shared<InventoryNotification>(1), 0);
    EXPECT_TRUE(m.CheckNotification(Menu::Skill));
    EXPECT_FALSE(m.HasNotification(Menu::Skill));
    EXPECT_TRUE(m.HasNotification(Menu::Boss));  // the inventory badge counts
    // Both badges carry the Boss flag, and the search stops at the first match even when the rule
    // hides it, so the inventory badge behind it is not removed either.
    m.RemoveNotificationByMenu(Menu::Boss);      // the skill badge comes first and blocks
    EXPECT_EQ(m.Notifications.size(), 2u);

    auto* players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(players);
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    players->Player->Bosses.push_back(boss);
    tutorials.Played = {1};
    // Guards the premise of what follows: the rule wants free points as well as the tutorial, and
    // a boss without points would keep the badge hidden.
    ASSERT_NE(boss->SkillPoints(), 0);
    EXPECT_TRUE(m.HasNotification(Menu::Skill));
    m.RemoveNotificationByMenu(Menu::Boss);
    EXPECT_FALSE(m.HasSkillPointNotification());
    EXPECT_TRUE(m.HasInventoryNotification(1));
}

TEST_F(NotificationManagerTest, AMenuRemovalLeavesAStaleKindEntryThatBlocksAReAdd) {
    Manager& m = Make();
    m.AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("p"), 0);
    // Removal by menu takes the badge out of the main list only; the friend list keeps its "p",
    // and the duplicate check consults that list.
    m.RemoveNotificationByMenu(Menu::Friends);
    EXPECT_TRUE(m.Notifications.empty());
    EXPECT_TRUE(m.HasFriendRequestNotification(std::string("p")));
    m.AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("p"), 0);
    EXPECT_TRUE(m.Notifications.empty());
    // Removal by id clears the leftover entry although the main list has nothing to remove, and
    // then the id can be added again.
    m.RemoveFriendRequestNotification(std::string("p"));
    EXPECT_FALSE(m.HasFriendRequestNotification(std::string("p")));
    m.AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("p"), 0);
    EXPECT_EQ(m.Notifications.size(), 1u);
}

TEST_F(NotificationManagerTest, ItemBadgesCountMinionsAndFormationsAndArchetypesHaveNoList) {
    Manager& m = Make();
    // Ids count per type: the second minion 1 is refused, while formation 1 and upgrade 1 are
    // kept. Archetypes have no list to check against, so both 7s stay. The main list gets 2
    // minions, 1 formation, 5 upgrades and 2 archetypes, 10 in all, and the item amount is 2 + 1 =
    // 3 without the upgrades.
    const struct {
        int id;
        ClassType type;
    } items[] = {{1, ClassType::MINION},  {2, ClassType::MINION},  {1, ClassType::MINION},  {1, ClassType::FORMATION},
                 {1, ClassType::UPGRADE}, {2, ClassType::UPGRADE}, {3, ClassType::UPGRADE}, {4, ClassType::UPGRADE},
                 {5, ClassType::UPGRADE}, {7, ClassType::ARCHETYPE}, {7, ClassType::ARCHETYPE}};
    for (const auto& item : items) m.AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(item.id, item.type));
    EXPECT_EQ(m.GetItemAmountNotification(), 3);
    EXPECT_EQ(m.Notifications.size(), 10u);
    EXPECT_FALSE(m.HasItemNotification(7, ClassType::ARCHETYPE));
    EXPECT_TRUE(m.HasItemNotification(1, ClassType::FORMATION));
    EXPECT_FALSE(m.HasItemNotification(2, ClassType::FORMATION));

    m.RemoveAllItemNotification();
    EXPECT_EQ(m.GetItemAmountNotification(), 0);
    EXPECT_EQ(m.Notifications.size(), 2u);  // the archetypes
    Platform::PlayerPrefs::SetString("notifications", "before");
    m.RemoveAllItemNotification();
    EXPECT_EQ(Stored(), NotificationStore::Write(m.Notifications));  // saved once even with nothing removed
}

TEST_F(NotificationManagerTest, TheSingleSlots) {
    Manager& m = Make();
    Platform::PlayerPrefs::SetString("notifications", "before");
    // With the slot empty this returns without saving, so the marker text survives.
    m.UnsetVideoRewardNotification();
    EXPECT_EQ(Stored(), "before");
    m.SetVideoRewardNotification();
    // Keeping this pointer also keeps the first badge alive, so the second cannot be given the
    // same address and pass for it.
    auto first = m.VideoRewardSlot();
    m.UnsetVideoRewardNotification();
    EXPECT_FALSE(m.HasVideoRewardNotification());
    m.SetVideoRewardNotification();
    EXPECT_NE(m.VideoRewardSlot(), first);  // a new badge each time

    m.SetSkillPointNotification();
    auto skill = m.SkillPointSlot();
    // Takes the badge out but keeps the object in its slot, which is why setting it again brings
    // back the same one.
    m.UnseSkillPointNotification();
    EXPECT_FALSE(m.HasSkillPointNotification());
    m.SetSkillPointNotification();
    EXPECT_EQ(m.Notifications.back(), skill);  // the same object again
    m.RemoveSkillPointNotification();
    EXPECT_FALSE(m.HasSkillPointNotification());
}

TEST_F(NotificationManagerTest, RemovingAllOfAKindSavesPerBadgeFromTheLast) {
    Manager& m = Make();
    for (int day : {1, 2, 3}) m.AddDailyLoginRewardNotification(std::make_shared<DailyLoginRewardNotification>(day), 0);
    // A negative day goes into the main list but is not found by its day; removing all still has
    // to reach it, hence four events below.
    m.AddDailyLoginRewardNotification(std::make_shared<DailyLoginRewardNotification>(-2), 0);
    EXPECT_FALSE(m.HasDailyRewardNotification(-2));
    events = {};
    m.RemoveAllDailyRewardNotifications();
    ASSERT_EQ(events.StoredAt.size(), 4u);
    // Each removal is announced before its own save, so the text at the second event lacks the first.
    EXPECT_NE(events.StoredAt[0], events.StoredAt[1]);
    EXPECT_TRUE(m.Notifications.empty());
}

// The manager's tasks belong to it: destroyed during a delay, nothing of it runs afterwards.
TEST_F(NotificationManagerTest, ADestroyedManagerAnnouncesAndRemovesNothingLater) {
    Manager& m = Make();
    m.AddInventoryNotification(std::make_shared<InventoryNotification>(2), 0.5f);
    m.RemoveInventoryNotification(2, 1.0f);
    // Destroyed before either delay has run out; the 120 frames then go beyond both, as 70 are
    // already more than one second.
    Platform::Object::Destroy(m.GetGameObject());
    Step(120);
    EXPECT_TRUE(events.Seen.empty());
}

}  // namespace
