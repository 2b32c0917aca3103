/*
 * Tests how icons pop in and shrink away as notifications are added to and removed from the
 * manager. An icon learns its key through Set, or its menu bits through RelatedMenu, and then
 * follows the manager's events. The tests step frames between a change and its check because the
 * pop and the shrink take time. They also cover what happens when an icon or the manager goes away
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "social/notifications/MultiplayerNotificationIconItem.h"
#include "social/notifications/NotificationIconAchievement.h"
#include "social/notifications/NotificationIconFriendRequest.h"
#include "social/notifications/NotificationIconInventory.h"
#include "social/notifications/NotificationIconMenu.h"
#include "social/notifications/NotificationIconVideoReward.h"
#include "support/social/BadgeFixture.h"
#include "ui/UIConditionalButton.h"

namespace {

using namespace Corvane::Notifications;
using Platform::GameObject;
using Platform::Vector3;
using POCO::Multiplayer::ClassType;

class NotificationIconTest : public SocialTests::BadgeFixture {
protected:
    void SetUp() override {
        BadgeFixture::SetUp();
        Make();
    }
    // An icon of kind T at the resting scale 2 with its badge sprite on a child.
    template <class T>
    T* Icon(bool active = true) {
        GameObject* go = GameObject::Create("Icon");
        // Inactive while it is built, so that activation finds the sprite and the scale in place.
        // Pass active = false when a test has more to set first, such as a menu or a lock.
        go->SetActive(false);
        // Two rather than one, so that a pop which ended at Vector3::one instead of the icon's own
        // scale would fail Shown.
        go->GetTransform().SetLocalScale(Vector3(2, 2, 2));
        auto* icon = go->AddComponent<T>();
        GameObject* badge = GameObject::Create("Badge");
        badge->GetTransform().SetParent(&go->GetTransform());
        icon->NotificationSprite = badge->AddComponent<Platform::UI::Sprite>();
        go->SetActive(active);
        return icon;
    }
    static bool Shown(const NotificationIcon* icon) {
        return icon->NotificationSprite->Enabled() && icon->GetTransform()->LocalScale() == Vector3(2, 2, 2);
    }
    // Accepts both ways a hide can end: sprite off, or sprite on at zero scale. It is not the
    // opposite of Shown: halfway through a pop, on at scale 1, both are false.
    static bool Hidden(const NotificationIcon* icon) {
        return !icon->NotificationSprite->Enabled() || icon->GetTransform()->LocalScale() == Vector3::zero;
    }
};

TEST_F(NotificationIconTest, AFriendRequestBadgePopsInForItsIdAndShrinksAwayWhenRemoved) {
    auto* icon = Icon<NotificationIconFriendRequest>();
    icon->Set(std::string("p1"));
    EXPECT_FALSE(icon->NotificationSprite->Enabled());  // no badge yet: off at once

    manager->AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("p2"), 0);
    manager->AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("p1"), 0);
    Step();
    EXPECT_EQ(icon->GetTransform()->LocalScale(), Vector3::zero);  // the pop starts from nothing
    Step(30);
    EXPECT_TRUE(Shown(icon));

    // Removing another player's badge must leave this icon alone; it is keyed to p1.
    manager->RemoveFriendRequestNotification(std::string("p2"));
    Step(30);
    EXPECT_TRUE(Shown(icon));
    manager->RemoveFriendRequestNotification(std::string("p1"));
    Step(30);
    EXPECT_FALSE(icon->NotificationSprite->Enabled());
}

TEST_F(NotificationIconTest, SetWithAnAbsentBadgeTurnsTheSpriteOffWithoutAnimation) {
    auto* icon = Icon<NotificationIconAchievement>();
    manager->AddAchievementNotification(std::make_shared<AchievementNotification>(4, ""), 0);
    icon->Set(4);
    Step(30);
    ASSERT_TRUE(Shown(icon));
    // The icon is fully shown for 4 when its key changes to 5, which has no badge. The sprite is
    // checked without a step, so it has to go off inside Set.
    icon->Set(5);
    EXPECT_FALSE(icon->NotificationSprite->Enabled());
}

// A hide followed by a show before the hide ended used to leave the sprite off under a live badge.
TEST_F(NotificationIconTest, AShowWithinAHidesShrinkEndsShown) {
    auto* icon = Icon<NotificationIconAchievement>();
    manager->AddAchievementNotification(std::make_shared<AchievementNotification>(4, ""), 0);
    icon->Set(4);
    Step(30);
    manager->RemoveAchievementNotification(4);
    // Six frames are enough to be inside the shrink but not past it, so the new badge arrives
    // while the hide is still running.
    Step(6);
    manager->AddAchievementNotification(std::make_shared<AchievementNotification>(4, ""), 0);
    // Long enough for the old shrink to have ended as well, so a late switch-off by it would be
    // seen here.
    Step(60);
    EXPECT_TRUE(Shown(icon));
}

TEST_F(NotificationIconTest, AHideOfAnOffBadgeLeavesItOnAtZeroScaleReadyToPop) {
    auto* icon = Icon<NotificationIconVideoReward>(false);
    icon->NotificationSprite->SetEnabled(false);
    icon->GetGameObject()->SetActive(true);  // activation with no video badge hides
    EXPECT_TRUE(icon->NotificationSprite->Enabled());
    EXPECT_EQ(icon->GetTransform()->LocalScale(), Vector3::zero);
    // The live scale is zero now, so the resting scale has to be remembered apart from it; the
    // next pop grows back to this value.
    EXPECT_EQ(icon->InitialScale(), Vector3(2, 2, 2));
    manager->SetVideoRewardNotification();
    Step(30);
    EXPECT_TRUE(Shown(icon));
}

TEST_F(NotificationIconTest, AKeyForgottenOnActivationIgnoresEventsUntilSetAgain) {
    auto* icon = Icon<NotificationIconAchievement>();
    icon->Set(4);
    // Switching off and on drops the key 4 given above. The badge for 4 then matches nothing until
    // Set is called again.
    icon->GetGameObject()->SetActive(false);
    icon->GetGameObject()->SetActive(true);
    manager->AddAchievementNotification(std::make_shared<AchievementNotification>(4, ""), 0);
    Step(30);
    EXPECT_TRUE(Hidden(icon));
}

TEST_F(NotificationIconTest, ASeenInventoryBadgeIsRemovedASecondLaterAlsoWhenTheIconGoesAway) {
    manager->AddInventoryNotification(std::make_shared<InventoryNotification>(3), 0);
    manager->AddInventoryNotification(std::make_shared<InventoryNotification>(5), 0);
    auto* seen = Icon<NotificationIconInventory>();
    seen->Set(3);
    // The wait for a seen badge is a second. After 30 frames the badge is still stored; 40 more,
    // 70 in all, take it past the limit.
    Step(30);
    EXPECT_TRUE(manager->HasInventoryNotification(3));
    Step(40);
    EXPECT_FALSE(manager->HasInventoryNotification(3));
    Step(30);  // the shrink
    EXPECT_FALSE(seen->NotificationSprite->Enabled());

    // Scrolled out of view: nothing is seen until it comes back.
    auto* later = Icon<NotificationIconInventory>();
    later->NotificationSprite->Culled = true;
    later->Set(5);
    // Twice as long as the wait, yet the badge stays, because a culled sprite does not count as
    // seen.
    Step(120);
    EXPECT_TRUE(manager->HasInventoryNotification(5));
    later->NotificationSprite->Culled = false;
    // One frame in view is enough to start the wait. The icon is destroyed right after it, so the
    // pending removal must not depend on the icon's object.
    Step();
    Platform::Object::Destroy(later->GetGameObject());
    Step(70);
    EXPECT_FALSE(manager->HasInventoryNotification(5));
}

TEST_F(NotificationIconTest, AnItemBadgeNeedsItsIdAndItsKind) {
    auto* icon = Icon<MultiplayerNotificationIconItem>();
    // Same id, 7, for both items below; only the kind tells them apart.
    icon->Set(7, ClassType::FORMATION);
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(7, ClassType::MINION));
    Step(30);
    EXPECT_TRUE(Hidden(icon));
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(7, ClassType::FORMATION));
    Step(30);
    EXPECT_TRUE(Shown(icon));
}

TEST_F(NotificationIconTest, AMenuBadgeShowsWhileAnyBadgeCoversItsBitsAndWaitsForItsTutorial) {
    GameObject* locked = GameObject::Create("Locked");
    auto* lock = locked->AddComponent<Corvane::UI::UIConditionalButton>();
    lock->Condition = 19;
    auto* icon = Icon<NotificationIconMenu>(false);
    icon->Notification.RelatedMenu = Menu::Boss;
    auto* gated = Icon<NotificationIconMenu>(false);
    gated->Notification.RelatedMenu = Menu::Boss;
    // The lock has to be set before activation. Its tutorial 19 has not been played, so this icon
    // stays hidden for the very badges that light the other one.
    gated->ConditionalButton = lock;
    icon->GetGameObject()->SetActive(true);
    gated->GetGameObject()->SetActive(true);
    manager->AddInventoryNotification(std::make_shared<InventoryNotification>(1), 0);
    manager->AddInventoryNotification(std::make_shared<InventoryNotification>(2), 0);
    Step(30);
    EXPECT_TRUE(Shown(icon));
    EXPECT_TRUE(Hidden(gated));
    // Badge 2 still covers the menu, so the icon may fall only when the last of the two is gone.
    manager->RemoveInventoryNotification(1, 0);
    Step(30);
    EXPECT_TRUE(Shown(icon));
    manager->RemoveInventoryNotification(2, 0);
    Step(30);
    EXPECT_TRUE(Hidden(icon));

    // A menu of Boss and Skill is not lit by a badge of Boss alone.
    icon->Notification.RelatedMenu = Menu::Boss | Menu::Skill;
    manager->AddInventoryNotification(std::make_shared<InventoryNotification>(3), 0);
    Step(30);
    EXPECT_TRUE(Hidden(icon));
}

// Icons come and go while the manager lives on, and the manager may go first at the end of a run.
TEST_F(NotificationIconTest, NeitherADestroyedIconNorADestroyedManagerIsReached) {
    auto* icon = Icon<NotificationIconFriendRequest>();
    icon->Set(std::string("p1"));
    manager->AddFriendRequestNotification(std::make_shared<FriendRequestNotification>("p1"), 0.2f);
    // Destroyed right after the badge was added, with no step between, so anything the icon had
    // begun must stop with it.
    Platform::Object::Destroy(icon->GetGameObject());
    Step(30);
    manager->RemoveFriendRequestNotification(std::string("p1"));
    EXPECT_EQ(manager->OnAdd.Count(), 1);  // only the fixture's own listener is left

    auto* survivor = Icon<NotificationIconFriendRequest>();
    Platform::Object::Destroy(manager->GetGameObject());
    Step();
    // Going inactive is when the icon leaves the manager's events, and here there is no manager
    // left to leave. The check below also shows that doing so did not create a new one.
    survivor->GetGameObject()->SetActive(false);
    EXPECT_FALSE(NotificationManager::HasInstance());
}

}  // namespace
