/*
 * Drives the friends screen from its template over a scripted server, along with its rules for
 * banner height, percentages and invitations. Opening the panel sends one load; its answer fills
 * the player's lists, from which the entries, badges and bonus totals follow. Accepting, refusing
 * and removing change things only once their own request is answered. The news handler, the
 * language signal and the installed texts are static, so the fixture sets them up and empties them
 * around each test. Requests are picked by index in the order they were sent, which makes that
 * order part of every test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "player/HolderAssetRows.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/FriendBonuses.h"
#include "player/model/Player.h"
#include "social/friends/FriendsPanel.h"
#include "social/friends/FriendsScreenLayout.h"
#include "game/CompositionRoot.h"
#include "social/news/NewsHandler.h"
#include "social/notifications/NotificationManager.h"
#include "support/ServicePipelineFixture.h"

namespace {

using namespace Corvane::Social;
using Platform::GameObject;
using Corvane::Players::Friend;
using Corvane::Notifications::NotificationManager;

// A friend as the server sends it. Fields other than id and name keep their defaults, so the entry
// later shows the level for zero experience and no guild.
std::shared_ptr<POCO::PlayerModel> Record(const std::string& id, const std::string& name) {
    auto record = std::make_shared<POCO::PlayerModel>();
    record->Id = id;
    record->Name = name;
    return record;
}

// A friend as the player model holds it, for tests that fill the lists without a server answer.
std::shared_ptr<Friend> Person(const std::string& id, const std::string& name) {
    auto f = std::make_shared<Friend>();
    f->Id = id;
    f->Name = name;
    return f;
}

// The friends screen as its template lays it out, on a scripted server that the test answers.
class FriendsPanelTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        // The poll and its signal are static, so a poll left running or a listener left behind by
        // another test is cleared before this screen is built, and again in TearDown.
        NewsHandler::Reset();
        auto bonuses = std::make_shared<Corvane::Players::FriendBonuses>();
        // One friend unlocks the first bonus, worth 0.05 of gold, but not the second, worth 0.1 of
        // experience. With a single friend the totals therefore read +5% and +0%.
        bonuses->Bonuses = {{1, "BonusOne", 1, "BonusOneText", 0.05f, 0.0f}, {2, "BonusTwo", 2, "BonusTwoText", 0.0f, 0.1f}};
        Corvane::Util::Alias::Holder->Set<Corvane::Players::FriendBonuses>(bonuses);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"GenericLvl", "Lv "}, {"FriendsNoGuild", "no guild"}, {"BonusOne", "{0} friend"},
                       {"FriendInviteFailAlreadyReceived", "{0} asked you"}, {"FriendInviteFailAlreadySended", "you asked {0}"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        Corvane::Util::LocalizedText::Install(&Corvane::Localization::LocalizationUtil::MainText);
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        // The id and name of the player, the name being the one that counts as inviting oneself.
        players->Player->Id = "me";
        players->Player->Name = "Grim";
        notifications = NotificationManager::Instance();
        // Built last, so that the bonuses, the texts and the player it reads are already in place.
        panel = Build();
    }
    void TearDown() override {
        NewsHandler::Reset();
        ServicePipelineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        // Both the table and the installed source are static; without these two lines the next
        // test would read this one's texts.
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::LocalizedText::Install(nullptr);
        Platform::PlayerPrefs::Release();
    }

    // Assembles the screen under an inactive root, so nothing in it starts while it is half built.
    // The panel's own flag is switched on first, which has no effect under the inactive root, and
    // switching on the root then brings up the finished tree at once.
    FriendsPanel* Build() {
        lair = GameObject::Create("Lair");
        GameObject* root = GameObject::Create("LairFriends");
        root->GetTransform().SetParent(&lair->GetTransform());
        root->SetActive(false);
        // Must come before the build, which creates the screen's components from a template by
        // their registered types.
        Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
        FriendsPanel* p = FriendsScreenLayout::Build(&root->GetTransform());
        p->GetGameObject()->SetActive(true);
        root->SetActive(true);
        return p;
    }

    // Gives the indices of the requests for one action in sending order, so the first element is
    // the oldest and back() the latest. The whole address is compared, so an action whose name
    // merely contains another one is not picked up.
    std::vector<std::size_t> Sent(const std::string& action) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/" + action) found.push_back(i);
        }
        return found;
    }
    // Answers one particular load with the three lists. Lists that are left out are sent empty,
    // which is how a test states that there are no requests.
    void AnswerLists(std::size_t index, std::vector<std::shared_ptr<POCO::PlayerModel>> friends,
                     std::vector<std::shared_ptr<POCO::PlayerModel>> received = {},
                     std::vector<std::shared_ptr<POCO::PlayerModel>> sent = {}) {
        POCO::Player::RetrieveFriendsAndRequests lists;
        lists.Friends = std::move(friends);
        lists.FriendRequestsReceived = std::move(received);
        lists.FriendRequestsSent = std::move(sent);
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(lists)));
        Step(2);
    }
    // A default-built package carries no error and stands for success in the actions that return
    // no data.
    void AnswerPlain(std::size_t index) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(2);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Platform::Transform* t : panel->FriendsTable->LaidOut()) {
            // Rows without a friend item are passed over, and so is the one still called
            // "FriendItem": an entry that has been set up carries a name such as "a0-Alda".
            if (t->GetGameObject()->GetComponent<FriendItem>() != nullptr && t->GetGameObject()->Name() != "FriendItem") {
                names.push_back(t->GetGameObject()->Name());
            }
        }
        return names;
    }
    // Opens the screen and answers its load. It expects exactly one load since the start of the
    // test, so it serves for the first opening; tests that reopen the panel answer the later load
    // by index.
    void OpenWith(std::vector<std::shared_ptr<POCO::PlayerModel>> friends, std::vector<std::shared_ptr<POCO::PlayerModel>> received = {},
                  std::vector<std::shared_ptr<POCO::PlayerModel>> sent = {}) {
        panel->OpenPanel();
        Step();
        ASSERT_EQ(Sent("retrieve_friend_and_requests").size(), 1u);
        AnswerLists(Sent("retrieve_friend_and_requests")[0], std::move(friends), std::move(received), std::move(sent));
        Step(20);
    }
    // Returns null when no entry has that id, which the tests also use to show that an entry is
    // gone.
    FriendItem* EntryOf(const std::string& id) const {
        for (FriendItem* item : panel->Entries()) {
            if (item->Friend->Id == id) return item;
        }
        return nullptr;
    }

    Corvane::Players::PlayerHandler* players = nullptr;
    NotificationManager* notifications = nullptr;
    // The parent of the friends screen, kept so that a test can hide the lair around the panel.
    GameObject* lair = nullptr;
    FriendsPanel* panel = nullptr;
};

TEST(FriendsPanelRules, BannerHeightGrowsByTheFactorsOfTheFriendCount) {
    const struct {
        int n;
        int height;  // 100 + factor x 90, truncated; factors 0, 0.99999, 1.51109, (n + 3) x 0.33333
    } rows[] = {{0, 100}, {1, 189}, {2, 235}, {3, 279}, {4, 309}};
    // The height is cut off and not rounded. One friend gives 100 + 0.99999 x 90 = 189.9991, so
    // 189; four give 100 + 7 x 0.33333 x 90 = 309.9979, so 309. Rounding would make these 190 and
    // 310.
    for (const auto& row : rows) EXPECT_EQ(FriendsPanel::BannerHeight(100, row.n, 90.0f), row.height) << row.n;
}

TEST(FriendsPanelRules, TotalsShowAsPercentInSinglePrecision) {
    // The sum is inexact in single precision, yet the text must come out as a plain 15 without
    // stray digits. The last row shows that a real fraction is kept.
    EXPECT_EQ(FriendsPanel::PercentText(0.1f + 0.05f), "+15%");
    EXPECT_EQ(FriendsPanel::PercentText(0.0f), "+0%");
    EXPECT_EQ(FriendsPanel::PercentText(0.125f), "+12.5%");
}

TEST_F(FriendsPanelTest, TypedNamesAreCheckedExactlyInOrderBeforeAnyRequest) {
    auto* player = players->Player.get();
    // Two names sit in more than one list to fix the order of the checks. "Twice" is a friend and
    // a sent request and must be refused as a friend; "Grim" is a received request and the
    // player's own name and must be refused as oneself.
    player->Friends = {Person("f", "Alda"), Person("fp", "Twice")};
    player->FriendsRequestReceivedEntities = {Person("r", "Bren"), Person("rg", "Grim")};
    player->FriendsRequestSentEntities = {Person("s", "Cato"), Person("sp", "Twice")};
    const struct {
        const char* name;
        const char* title;  // empty: the name goes to the server
        const char* message;
    } rows[] = {
        {"", "FriendInviteInvalid", "FriendInviteInvalidDescription"},
        {"Grim", "FriendInviteFail", "FriendInviteFailYourself"},
        {"Alda", "FriendInviteFail", "FriendInviteFailRepeated"},
        {"Twice", "FriendInviteFail", "FriendInviteFailRepeated"},
        {"Bren", "FriendInviteFail", "Bren asked you"},
        {"Cato", "FriendInviteFail", "you asked Cato"},
        {"alda", "", ""},
        {"Dorn", "", ""},
    };
    for (const auto& row : rows) {
        const auto refusal = FriendsPanel::CheckInvite(row.name, player);
        // An empty title marks a name that passes. "alda" is among them because the comparison is
        // case sensitive, so it does not match the friend "Alda".
        if (row.title[0] == '\0') {
            EXPECT_FALSE(refusal.has_value()) << row.name;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << row.name;
        EXPECT_EQ(refusal->TitleKey, row.title) << row.name;
        // The two request refusals already have the name filled in, while the others are expected
        // to equal their text key.
        EXPECT_EQ(refusal->Message, row.message) << row.name;
    }
}

TEST_F(FriendsPanelTest, TheListShowsRequestsFriendsAndPendingWithBadgesAndBonusTotals) {
    OpenWith({Record("f1", "Alda")}, {Record("r1", "Bren")}, {Record("s1", "Cato")});
    Step(30);  // the banner's growth
    // The letter gives the group, a for friends, b for received and c for sent requests, and the
    // number is the index within it. These names also show the order in which the table lays the
    // groups out.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a0-Alda", "b0-Bren", "c0-Cato"}));
    EXPECT_TRUE(notifications->HasFriendRequestNotification(std::string("r1")));
    // Received and sent requests must not count as friends; otherwise the gold total and the
    // banner below would be those of three friends.
    EXPECT_EQ(players->Player->FriendIds, (std::vector<std::string>{"f1"}));
    EXPECT_EQ(panel->FriendGoldBonusLabel->Text(), "+5%");
    EXPECT_EQ(panel->FriendXPBonusLabel->Text(), "+0%");
    EXPECT_EQ(panel->Banner->Height(), FriendsPanel::BannerHeight(100, 1, 90.0f));
    EXPECT_FALSE(panel->Loading());
    EXPECT_EQ(panel->FriendsListPanel->Alpha, 1.0f);
}

// Friends news while a load is out used to send a second load whose answer appended to the first.
TEST_F(FriendsPanelTest, NewsDuringALoadWaitsForItAndAnAnswerReplacesTheLists) {
    panel->OpenPanel();
    Step();
    // The news arrives while the first load is unanswered, so it may only be remembered. The count
    // of one below shows that no second request went out alongside.
    NewsHandler::FriendsNews.Call();
    Step();
    ASSERT_EQ(Sent("retrieve_friend_and_requests").size(), 1u);
    AnswerLists(Sent("retrieve_friend_and_requests")[0], {Record("f1", "Alda")}, {Record("r1", "Bren")});
    const auto loads = Sent("retrieve_friend_and_requests");
    ASSERT_EQ(loads.size(), 2u);  // the news is taken up after the answer
    // The same lists are answered a second time. If an answer were appended there would be two
    // friends, two requests and four entries instead of 1, 1 and 2.
    AnswerLists(loads[1], {Record("f1", "Alda")}, {Record("r1", "Bren")});
    EXPECT_EQ(players->Player->Friends.size(), 1u);
    EXPECT_EQ(players->Player->FriendsRequestReceived.size(), 1u);
    EXPECT_EQ(panel->Entries().size(), 2u);
}

TEST_F(FriendsPanelTest, AnAnswerOfAnEarlierOpeningOrAfterClosingIsDropped) {
    panel->OpenPanel();
    Step();
    panel->ClosePanel();
    Step(20);
    // The panel closed before this answer, so it belongs to an opening that is over and must leave
    // the player's lists empty.
    AnswerLists(Sent("retrieve_friend_and_requests")[0], {Record("x", "Old")});
    EXPECT_TRUE(players->Player->Friends.empty());
    panel->OpenPanel();
    Step();
    const auto loads = Sent("retrieve_friend_and_requests");
    ASSERT_EQ(loads.size(), 2u);
    // Index 1 is the load of the second opening, the one whose answer is still wanted.
    AnswerLists(loads[1], {Record("f1", "Alda")});
    EXPECT_EQ(players->Player->Friends.size(), 1u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a0-Alda"}));
}

// The lair stops the news poll as it goes; a friends screen closed after that used to start the idle
// poll again, polling on outside the lair.
TEST_F(FriendsPanelTest, ClosingHandsThePollBackToIdleOnlyOverALairStillShown) {
    OpenWith({Record("f1", "Alda")});
    ASSERT_TRUE(NewsHandler::Running()) << "the open screen polls at the friends' period";
    panel->ClosePanel();
    Step(20);
    EXPECT_TRUE(NewsHandler::Running()) << "closed over the lair: the idle poll";

    panel->OpenPanel();
    Step();
    // Reopening loads again, so this is the second request and OpenWith, which expects exactly
    // one, cannot be used.
    const auto loads = Sent("retrieve_friend_and_requests");
    ASSERT_EQ(loads.size(), 2u);
    AnswerLists(loads[1], {Record("f1", "Alda")});
    ASSERT_TRUE(NewsHandler::Running());
    // The lair is hidden and the poll stopped before the panel closes. That order matters, as
    // closing has to notice that the lair is no longer shown and leave the poll alone.
    lair->SetActive(false);
    NewsHandler::Stop();  // what the lair does as it goes
    panel->ClosePanel();
    Step(20);
    EXPECT_FALSE(NewsHandler::Running()) << "no idle poll outside the lair";
}

TEST_F(FriendsPanelTest, AcceptingPressedTwiceSendsOnceAndTurnsTheEntryIntoAFriend) {
    OpenWith({}, {Record("r1", "Bren")});
    FriendItem* entry = EntryOf("r1");
    ASSERT_NE(entry, nullptr);
    entry->AcceptFriend();
    // The second press comes before any frame or answer, so the entry itself has to remember that
    // its request is under way.
    entry->AcceptFriend();
    Step();
    const auto accepts = Sent("accept_friend_request");
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(entry->Status, FriendStatus::Request);  // nothing changes before the answer
    AnswerPlain(accepts[0]);
    EXPECT_EQ(entry->Status, FriendStatus::Normal);
    // The same entry object is turned into a friend and renamed from group b to group a, without a
    // new load from the server.
    EXPECT_EQ(entry->GetGameObject()->Name(), "a0-Bren");
    EXPECT_EQ(players->Player->FriendIds, (std::vector<std::string>{"r1"}));
    EXPECT_TRUE(players->Player->FriendsRequestReceived.empty());
    EXPECT_FALSE(notifications->HasFriendRequestNotification(std::string("r1")));
    EXPECT_TRUE(panel->BonusEntries()[0]->Unlocked);  // one friend unlocks the first bonus at once
    EXPECT_EQ(panel->FriendGoldBonusLabel->Text(), "+5%");
}

TEST_F(FriendsPanelTest, RefusingRemovesTheEntryAndLeavesTheTotals) {
    OpenWith({Record("f1", "Alda")}, {Record("r1", "Bren")});
    EntryOf("r1")->RefuseFriend();
    Step();
    ASSERT_EQ(Sent("refuse_friend_request").size(), 1u);
    AnswerPlain(Sent("refuse_friend_request")[0]);
    EXPECT_EQ(EntryOf("r1"), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a0-Alda"}));
    // A refused request does not change the number of friends, so the total stays that of one
    // friend.
    EXPECT_EQ(panel->FriendGoldBonusLabel->Text(), "+5%");
}

TEST_F(FriendsPanelTest, RemovalSendsTheSelectionOnceAndTheModeEndsWithClosing) {
    OpenWith({Record("f1", "Alda"), Record("f2", "Dorn")}, {Record("r1", "Bren")}, {Record("s1", "Cato")});
    panel->RemoveFriends();
    Step(20);
    EXPECT_TRUE(panel->InRemovalMode());
    EntryOf("f2")->RemoveFriend();
    // The selection toggles: f1 is selected here, unselected by the next press and selected again
    // by the last one. With f2, r1 and s1 all four entries are chosen at the confirmation.
    EntryOf("f1")->RemoveFriend();
    EntryOf("f1")->RemoveFriend();  // unselects again
    EntryOf("r1")->RemoveFriend();
    EntryOf("s1")->RemoveFriend();
    EntryOf("f1")->RemoveFriend();
    panel->ConfirmRemoveFriends();
    // Confirmed again before the answer; the count below shows that this sends nothing more.
    panel->ConfirmRemoveFriends();
    Step();
    const auto removals = Sent("remove_friend");
    ASSERT_EQ(removals.size(), 1u);
    AnswerPlain(removals[0]);
    Step(20);
    // One request covers friends, received and sent requests alike, so its answer empties all
    // three groups and clears the badge of r1.
    EXPECT_TRUE(panel->Entries().empty());
    EXPECT_TRUE(players->Player->Friends.empty());
    EXPECT_TRUE(players->Player->FriendsRequestSent.empty());
    EXPECT_FALSE(notifications->HasFriendRequestNotification(std::string("r1")));
    EXPECT_FALSE(panel->InRemovalMode());

    // Entering the mode and closing the screen: the next opening starts outside it, unlocked.
    AnswerLists(Sent("retrieve_friend_and_requests")[0], {});  // an old answer: dropped
    panel->RemoveFriends();
    // No frame passes between entering the mode and closing, so the closing call itself has to end
    // the mode, free the inputs and drop the selection.
    panel->ClosePanel();
    EXPECT_FALSE(panel->InRemovalMode());
    EXPECT_FALSE(panel->InputsLocked());
    EXPECT_TRUE(panel->Selection().empty());
}

TEST_F(FriendsPanelTest, ARebuildLeavesTheRemovalModeAndSendsNoEntryOfAnEarlierBuild) {
    OpenWith({Record("f1", "Alda")});
    panel->RemoveFriends();
    Step(20);
    EntryOf("f1")->RemoveFriend();
    // The news causes a reload while f1 is selected. Its answer builds new entries, so a selection
    // carried over would point at an entry of the earlier build.
    NewsHandler::FriendsNews.Call();
    Step();
    AnswerLists(Sent("retrieve_friend_and_requests").back(), {Record("f1", "Alda")});
    Step(20);
    EXPECT_FALSE(panel->InRemovalMode());
    EXPECT_TRUE(panel->Selection().empty());
    // Confirming outside the mode with nothing selected must send no request at all.
    panel->ConfirmRemoveFriends();
    Step();
    EXPECT_TRUE(Sent("remove_friend").empty());
}

// The server's answers, the news and the language reach nothing of a destroyed screen.
TEST_F(FriendsPanelTest, ADestroyedScreenIsReachedByNoAnswerNewsOrLanguageChange) {
    OpenWith({Record("f1", "Alda")}, {Record("r1", "Bren")});
    EntryOf("r1")->AcceptFriend();
    // Leaves two requests open as the screen goes, the accept and the reload caused by the news.
    NewsHandler::FriendsNews.Call();
    Step();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    for (std::size_t i = 0; i < transport->SentCount(); ++i) {
        // Requests of the news poll are left out; those of the screen are answered although it is
        // gone.
        if (transport->SentAt(i).Data().Url != "http://game.test/api/news/retrieve_news") AnswerPlain(i);
    }
    // Both signals are static and outlast the panel, so a handler it had left registered would be
    // called here.
    NewsHandler::FriendsNews.Call();
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    Step(5);
    // The news emptied the lists for its reload; neither the accept nor the reload's answer came after.
    EXPECT_TRUE(players->Player->FriendIds.empty());
    EXPECT_TRUE(players->Player->Friends.empty());
}

// An entry set up as a friend twice (an accepted request) used to listen twice and stop once.
TEST_F(FriendsPanelTest, AnEntrySetUpTwiceIsNotReachedByTheLanguageOnceDestroyed) {
    OpenWith({Record("f1", "Alda")});
    FriendItem* entry = EntryOf("f1");
    ASSERT_NE(entry, nullptr);
    // Sets the same entry up a second time, the way an accepted request does, so its language
    // handler is registered twice unless the first registration is replaced.
    entry->SetFriend(entry->Friend, 0, FriendStatus::Normal);
    // The record carries no experience, so the expected level is worked out from 0 instead of
    // being written as a number.
    const std::string level = std::to_string(Corvane::Players::Player::CalculateExperiencelevel(0));
    EXPECT_EQ(entry->InfoLabel->Label->Text(), "Lv " + level + " - no guild");
    Platform::Object::Destroy(entry->GetGameObject());
    Step();
    // A handler left behind would be called on the freed entry here (AddressSanitizer reports it).
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
}

TEST_F(FriendsPanelTest, BonusEntriesFollowTheLanguageAgainAfterReopening) {
    OpenWith({});
    panel->ClosePanel();
    Step(20);
    // Switching the object off and on again runs its disabling and enabling steps, after which the
    // bonus entries must be listening to the language once more.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    auto& table = *Corvane::Localization::LocalizationUtil::Main;
    table.Data["BonusOne"] = "{0} ami";
    // Both sources need the new text, or the title could still be built from the old one. The
    // placeholder takes the number of friends the bonus asks for, giving "1 ami".
    env.Services.Texts["BonusOne"] = "{0} ami";  // the player model's texts come through the request services
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(panel->BonusEntries()[0]->TitleLabel->Text(), "1 ami");
}

}  // namespace
