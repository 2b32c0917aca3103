/*
 * Drives the guild, skill point and inventory count badges against two fakes, one for the guild
 * state and one for the skill events, which the fixture puts in the registry slots before a test
 * makes a badge. A test sets a fake's field, calls the matching Callback, steps frames so that a
 * pop or shrink can end, then reads the sprite, the scale or the label. Stored badges go through
 * the fixture's manager instead. Some tests destroy badges and then call the lists again with a
 * probe, to see that a badge left what it had joined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/localization/LabelGroup.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "player/platform/IClassSkillsEvents.h"
#include "social/notifications/IGuildBadgeState.h"
#include "social/notifications/MultiplayerNotificationAmountInventory.h"
#include "social/notifications/NotificationGuildChat.h"
#include "social/notifications/NotificationGuildPlayerInvite.h"
#include "social/notifications/NotificationIconGuildMenu.h"
#include "social/notifications/NotificationIconSkillPoint.h"
#include "support/social/BadgeFixture.h"
#include "ui/UIConditionalButton.h"

namespace {

using namespace Corvane::Notifications;
using Platform::GameObject;
using Platform::Vector3;
using POCO::Multiplayer::ClassType;

// The guild client as the badges read it.
struct FakeGuild final : IGuildBadgeState {
    bool Member = true;
    bool Officer = false;
    // Empty stands for no request list at all, a different case from a list of 0; the menu badge
    // has to stay dark for both.
    std::optional<std::size_t> Requests;
    int Unseen = 0;
    // Setting Requests or Unseen tells nobody. A test calls Changed or Chat afterwards, or an
    // active badge has no cue to read the new value.
    Callback<> Changed{1, false};
    Callback<> Chat{1, false};
    bool InGuild() override { return Member; }
    bool IsOfficer() override { return Officer; }
    std::optional<std::size_t> PlayersRequests() override { return Requests; }
    int UnseenChatQuantity() override { return Unseen; }
    Callback<>& RequestsChanged() override { return Changed; }
    Callback<>& ChatUnseenChanged() override { return Chat; }
};

// The callbacks are public members so that a test can fire them as the skill panel would, and can
// also register a probe of its own beside the badge.
struct FakeSkillEvents final : Corvane::Analytics::IClassSkillsEvents {
    Callback<int> Enter{1, false};
    Callback<int> Selected{1, false};
    Callback<> Spent{1, false};
    Callback<> Reset{1, false};
    Callback<int>& EnterStateStart() override { return Enter; }
    // The other events are returned by reference and so must exist; this one is a pointer, which
    // lets the fake offer none.
    Callback<>* CurrentStateExitStart() override { return nullptr; }
    Callback<int>& SkillSelected() override { return Selected; }
    Callback<>& SkillPointSpent() override { return Spent; }
    Callback<>& SkillResetConfirmed() override { return Reset; }
};

class GuildAndCountBadgesTest : public SocialTests::BadgeFixture {
protected:
    void SetUp() override {
        BadgeFixture::SetUp();
        Make();
        // The slots are filled before the test body runs, because a badge finds its state through
        // Current and may join it as soon as it becomes active.
        guildSlot.emplace(IGuildBadgeState::Current, &guild);
        skillsSlot.emplace(Corvane::Analytics::IClassSkillsEvents::Current, &skills);
        // With this tutorial played, a badge made with the default condition is unlocked. A test
        // that wants a locked one passes another number, such as 19.
        tutorials.Played = {NotificationGuildPlayerInvite::GuildTutorial};
    }
    void TearDown() override {
        // The base is torn down while both fakes are still installed. The slots are then emptied
        // in the reverse of the order SetUp filled them.
        BadgeFixture::TearDown();
        skillsSlot.reset();
        guildSlot.reset();
    }
    // The three guild badges on screen for an officer with one waiting request: the menu badge (active),
    // the chat badge and the join-request badge.
    struct GuildBadges {
        GameObject* menu;
        GameObject* chat;
        GameObject* invite;
    };
    // The guild fields are set first, so each badge already finds an officer and one request when
    // it becomes active. The chat and invite badges are added to objects that are active from the
    // start and get no label or sprite, which is enough for tests that only watch them register
    // and leave.
    GuildBadges GuildBadgesForAnOfficerWithARequest() {
        guild.Officer = true;
        guild.Requests = 1;
        auto* menu = Badge<NotificationIconGuildMenu>();
        menu->GetGameObject()->SetActive(true);
        GameObject* chat = GameObject::Create("Chat");
        chat->AddComponent<NotificationGuildChat>();
        GameObject* invite = GameObject::Create("Invite");
        invite->AddComponent<NotificationGuildPlayerInvite>();
        return {menu->GetGameObject(), chat, invite};
    }
    // A badge of kind T, inactive, with its sprite on a child and, for the kinds that have one, a
    // conditional button waiting on the tutorial `condition`.
    template <class T>
    T* Badge(int condition = NotificationGuildPlayerInvite::GuildTutorial) {
        GameObject* go = GameObject::Create("Badge");
        // Inactive until the caller switches it on, so that the sprite, the lock and whatever the
        // test adds, such as RelatedMenu, are in place before the badge's activation code reads
        // them.
        go->SetActive(false);
        auto* icon = go->AddComponent<T>();
        GameObject* sprite = GameObject::Create("Sprite");
        sprite->GetTransform().SetParent(&go->GetTransform());
        icon->NotificationSprite = sprite->AddComponent<Platform::UI::Sprite>();
        // The check is made per T at compile time. For a kind without a ConditionalButton member
        // the block is dropped and never compiled, so one helper serves them all.
        if constexpr (requires { icon->ConditionalButton; }) {
            // The lock sits on an object of its own, not under the badge, so destroying the badge
            // leaves it in the scene.
            auto* lock = GameObject::Create("Lock")->AddComponent<Corvane::UI::UIConditionalButton>();
            lock->Condition = condition;
            icon->ConditionalButton = lock;
        }
        return icon;
    }
    // Both halves are needed: during a pop the sprite is already on while the scale is still below
    // one. The scale is compared exactly, so call this only after enough steps for the animation
    // to end.
    static bool Lit(const NotificationIcon* icon) {
        return icon->NotificationSprite->Enabled() && icon->GetTransform()->LocalScale() == Vector3::one;
    }

    FakeGuild guild;
    FakeSkillEvents skills;
    std::optional<Corvane::Util::ScopedSlot<IGuildBadgeState*>> guildSlot;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Analytics::IClassSkillsEvents*>> skillsSlot;
};

TEST_F(GuildAndCountBadgesTest, TheGuildMenuBadgeShowsAnOfficerTheWaitingRequestsAndNeverAPlainMember) {
    struct Case {
        const char* name;
        bool officer;
        std::optional<std::size_t> requests;
        bool lit;
    } cases[] = {
        {"administrator with two requests", true, 2, true},
        {"administrator with none", true, 0, false},
        {"administrator, no request list", true, std::nullopt, false},
        {"member with two requests", false, 2, false},
    };
    for (const Case& c : cases) {
        // Both fields are set before the badge is activated, so each case tests what the badge
        // reads on activation, with no announcement involved.
        guild.Officer = c.officer;
        guild.Requests = c.requests;
        auto* icon = Badge<NotificationIconGuildMenu>();
        icon->Notification.RelatedMenu = Menu::Guild;
        icon->GetGameObject()->SetActive(true);
        Step(30);
        EXPECT_EQ(Lit(icon), c.lit) << c.name;
        // Each case gets a fresh badge. The step after Destroy lets the old one go before the next
        // case changes the guild fields.
        Platform::Object::Destroy(icon->GetGameObject());
        Step();
    }
}

TEST_F(GuildAndCountBadgesTest, TheGuildMenuBadgeFallsOnceTheRequestsAreAnsweredAndStaysForItsMenu) {
    guild.Officer = true;
    guild.Requests = 2;
    auto* icon = Badge<NotificationIconGuildMenu>();
    icon->Notification.RelatedMenu = Menu::Guild;
    icon->GetGameObject()->SetActive(true);
    Step(30);
    ASSERT_TRUE(Lit(icon));
    guild.Requests = 0;  // both accepted, and announced
    // The badge is lit at this point, so only the announcement can make it read the new count of
    // 0.
    guild.Changed.Call();
    Step(30);
    EXPECT_FALSE(icon->NotificationSprite->Enabled());

    // A stored guild badge lights it again whatever the requests.
    manager->AddGuildNotification(std::make_shared<GuildNotification>(std::string("RequestFragment")), 0);
    Step(30);
    EXPECT_TRUE(Lit(icon));
    manager->RemoveGuildNotification(std::string("RequestFragment"));
    Step(30);
    // Requests is still 0 here, so the stored badge was the sole reason to be lit, and removing it
    // has to darken the icon.
    EXPECT_FALSE(icon->NotificationSprite->Enabled());
}

TEST_F(GuildAndCountBadgesTest, TheChatBadgeCountsTheUnseenAndKeepsTheLastCountWhenItFalls) {
    GameObject* go = GameObject::Create("Chat");
    go->SetActive(false);
    auto* chat = go->AddComponent<NotificationGuildChat>();
    chat->LabelQuantityChat = GameObject::Create("Count")->AddComponent<Platform::UI::Label>();
    go->SetActive(true);
    // Unseen is 0 on activation, so the badge goes to zero scale at once, without a step.
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3::zero);

    guild.Unseen = 5;
    guild.Chat.Call();
    Step(60);
    EXPECT_TRUE(chat->Showing());
    EXPECT_EQ(chat->LabelQuantityChat->Text(), "5");
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3::one);

    guild.Unseen = 7;
    guild.Chat.Call();
    // Read straight after the call, with no step between: a pop started over from zero in the call
    // would show here. Going from 5 to 7 may change the text only.
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3::one) << "no second pop";
    EXPECT_EQ(chat->LabelQuantityChat->Text(), "7");

    guild.Unseen = 0;
    guild.Chat.Call();
    Step(60);
    EXPECT_FALSE(chat->Showing());
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3::zero);
    // The text stays at 7 although Unseen is 0, so the badge does not flash a "0" while it shrinks
    // away.
    EXPECT_EQ(chat->LabelQuantityChat->Text(), "7");
}

TEST_F(GuildAndCountBadgesTest, TheJoinRequestBadgeScalesInForAnOfficerWithRequestsOnly) {
    guild.Officer = true;
    guild.Requests = 1;
    GameObject* go = GameObject::Create("Invite");
    go->SetActive(false);
    auto* invite = go->AddComponent<NotificationGuildPlayerInvite>();
    go->SetActive(true);
    Step(60);
    EXPECT_TRUE(invite->Showing());
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3::one);
    guild.Requests = 0;
    guild.Changed.Call();
    Step(60);
    EXPECT_FALSE(invite->Showing());
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3::zero);

    // Not in a guild as it becomes active: it follows nothing.
    guild.Member = false;
    // Switching off and on makes the badge look at its membership again. This also ends the
    // registration of the first activation; if that one survived, the announcement of 3 requests
    // below could still light the badge.
    go->SetActive(false);
    go->SetActive(true);
    guild.Member = true;
    guild.Requests = 3;
    guild.Changed.Call();
    Step(60);
    EXPECT_FALSE(invite->Showing());
}

// The badges registered on the guild state, which lives for the run; a badge destroyed while
// registered must not be reached by the next announcement.
TEST_F(GuildAndCountBadgesTest, ADestroyedGuildBadgeIsNotReachedByTheNextAnnouncement) {
    const GuildBadges badges = GuildBadgesForAnOfficerWithARequest();
    Step();
    for (GameObject* badge : {badges.menu, badges.chat, badges.invite}) Platform::Object::Destroy(badge);
    Step();
    // The announcements reach what is still registered (the probe), and nothing gone.
    int heard = 0;
    // The probe shows that the lists really ran. Without it, a call that reached no listener at
    // all would look the same as a correct one.
    auto probe = [&heard] { ++heard; };
    guild.Changed.Register(&probe);
    guild.Chat.Register(&probe);
    // Both values differ from what the badges last saw, 1 request and 0 unseen, so a badge still
    // on a list would have a change to act on.
    guild.Requests = 0;
    guild.Unseen = 2;
    guild.Changed.Call();
    guild.Chat.Call();
    Step(60);
    // One call from each of the two lists makes 2.
    EXPECT_EQ(heard, 2);
}

TEST_F(GuildAndCountBadgesTest, TheCountBadgeCountsMinionsAndFormationsButNotUpgradeBoxes) {
    auto* count = Badge<MultiplayerNotificationAmountInventory>();
    count->Notification.RelatedMenu = Menu::MultiplayerInventory;
    count->AmountLabel = GameObject::Create("Amount")->AddComponent<Corvane::Localization::LabelGroup>();
    count->GetGameObject()->SetActive(true);
    GameObject* sprite = count->NotificationSprite->GetGameObject();
    // This badge hides by switching off the sprite's whole object rather than by disabling the
    // sprite, so the test reads ActiveSelf and not Enabled.
    EXPECT_FALSE(sprite->ActiveSelf());
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(1, ClassType::MINION));
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(2, ClassType::MINION));
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(3, ClassType::FORMATION));
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(4, ClassType::UPGRADE));
    Step(2);
    EXPECT_TRUE(sprite->ActiveSelf());
    // Four items were added: two minions and one formation count, the upgrade does not, so 2 + 1 =
    // 3.
    EXPECT_EQ(count->AmountLabel->Text, "3");
    manager->RemoveAllItemNotification();
    Step();
    EXPECT_FALSE(sprite->ActiveSelf());
}

// The home's shipped badge carries its sprite on its own object: showing the badge enables the icon,
// whose enabling shows the badge again; a collected minion must show it once, not go round for ever.
TEST_F(GuildAndCountBadgesTest, ACountBadgeWhoseSpriteIsItsOwnObjectShowsOnceForACollectedMinion) {
    GameObject* go = GameObject::Create("HomeInventoryBadge");
    go->SetActive(false);
    auto* count = go->AddComponent<MultiplayerNotificationAmountInventory>();
    // Because the sprite is on the badge's own object, hiding it switches the badge itself off.
    // The badge must therefore go on hearing the manager while inactive, or the next item could
    // not bring it back.
    count->NotificationSprite = go->AddComponent<Platform::UI::Sprite>();
    count->Notification.RelatedMenu = Menu::MultiplayerInventory;
    count->AmountLabel = GameObject::Create("Amount")->AddComponent<Corvane::Localization::LabelGroup>();
    go->SetActive(true);
    Step();
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(1, ClassType::MINION));
    Step(2);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(count->AmountLabel->Text, "1");
    manager->RemoveAllItemNotification();
    Step();
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(GuildAndCountBadgesTest, ALockedCountBadgeStaysHiddenAndIgnoresBadgesUntilActiveAgain) {
    // Tutorial 19 is not in the played list, so the badge is locked when it becomes active.
    // AmountLabel is left unset, so the badge also has to show without a label later on.
    auto* count = Badge<MultiplayerNotificationAmountInventory>(19);
    count->Notification.RelatedMenu = Menu::MultiplayerInventory;
    count->GetGameObject()->SetActive(true);
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(1, ClassType::MINION));
    Step(2);
    EXPECT_FALSE(count->NotificationSprite->GetGameObject()->ActiveSelf());
    tutorials.Played.push_back(19);
    // The tutorial has been played by now, but a badge locked on activation does not take up new
    // items. The manager still stores both of them.
    manager->AddItemNotification(std::make_shared<MultiplayerItemCollectedNotification>(2, ClassType::MINION));
    Step(2);
    EXPECT_FALSE(count->NotificationSprite->GetGameObject()->ActiveSelf()) << "it looks again only on activation";
    count->GetGameObject()->SetActive(false);
    count->GetGameObject()->SetActive(true);
    // No step is needed: activation itself checks the lock again and finds the stored items 1 and
    // 2.
    EXPECT_TRUE(count->NotificationSprite->GetGameObject()->ActiveSelf());
}

TEST_F(GuildAndCountBadgesTest, AConfirmedSkillResetShowsTheBadgeAndStoresTheSkillPointBadge) {
    auto* icon = Badge<NotificationIconSkillPoint>();
    icon->GetGameObject()->SetActive(true);
    EXPECT_FALSE(icon->NotificationSprite->Enabled());
    ASSERT_FALSE(manager->HasSkillPointNotification());
    // Nothing is stored yet, so the badge has to do two things on this call: show itself and put
    // the skill point badge into the manager.
    skills.Reset.Call();
    Step(30);
    EXPECT_TRUE(Lit(icon));
    EXPECT_TRUE(manager->HasSkillPointNotification());

    // Once destroyed it is not reached by the panel's next events.
    Platform::Object::Destroy(icon->GetGameObject());
    Step();
    int heard = 0;
    auto probe = [&heard] { ++heard; };
    skills.Reset.Register(&probe);
    skills.Spent.Register(&probe);
    skills.Reset.Call();
    skills.Spent.Call();
    EXPECT_EQ(heard, 2);
}

}  // namespace

namespace {

// The state a badge registered with is the one it leaves, also once another is installed (the run's
// state is uninstalled before its objects go).
TEST_F(GuildAndCountBadgesTest, ABadgeLeavesTheStateItJoinedEvenWhenItIsNoLongerInstalled) {
    const GuildBadges badges = GuildBadgesForAnOfficerWithARequest();
    auto* skill = Badge<NotificationIconSkillPoint>();
    skill->GetGameObject()->SetActive(true);
    Step();
    // From here on Current no longer leads to the fakes. A badge that looked the state up again
    // while being destroyed would miss the list it had joined, so it has to remember that list
    // from the time it registered.
    skillsSlot->Restore();
    guildSlot->Restore();
    for (GameObject* badge : {badges.menu, badges.chat, badges.invite}) Platform::Object::Destroy(badge);
    Platform::Object::Destroy(skill->GetGameObject());
    Step();
    int heard = 0;
    auto probe = [&heard] { ++heard; };
    // The probe is added to one list at a time and that list is called once, so four lists give 4.
    for (Callback<>* list : {&guild.Changed, &guild.Chat, &skills.Reset, &skills.Spent}) {
        list->Register(&probe);
        list->Call();
    }
    EXPECT_EQ(heard, 4) << "only the probe is left on each list";
}

}  // namespace
