/*
 * Drives the whole mailbox panel against a scripted server and a recording guild client. The usual
 * path is Open, which gives the player messages and fills the list, then Select, which clicks an
 * entry, then CollectItem and a Step, after which the request can be found through Sent. The reply
 * is held until the test calls Answer, so messages can be chosen, or the panel closed or
 * destroyed, in between. Results are read from both the panel and the player. The guild client,
 * the state machine and the item catalogue are reached through shared statics, which the fixtures
 * set and clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/ScopedSlot.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/ClientMail.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/mail/IMailGuild.h"
#include "social/mail/MailBoxPanel.h"
#include "social/mail/MailBoxScreenLayout.h"
#include "social/mail/MailFixture.h"
#include "game/CompositionRoot.h"
#include "support/RecordingPlayerPopups.h"
#include "support/UiStateTree.h"
#include "items/ItemCollectionAsset.h"
#include "player/helpers/RewardItemGui.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Social::MailBoxItem;
using Corvane::Social::MailBoxPanel;
using Platform::GameObject;

// The guild client as the mailbox reaches it, recording what it is asked.
class RecordingGuild final : public Corvane::Social::IMailGuild {
public:
    // Guild ids in the order of the calls, so a test can check both which guild was meant and that
    // nothing was sent twice.
    std::vector<std::string> Accepted, Denied, Inspected;
    // The callbacks are kept instead of run, which leaves the moment of the server's acceptance to
    // the test.
    std::vector<std::function<void()>> AcceptAnswers;
    // OnJoinGuild hands out the address of this member, so whatever the panel registers there is
    // reached by calling Joined in a test.
    Callback<> Joined{1, false};
    void AcceptGuildInvite(const std::string& guildId, std::function<void()> accepted) override {
        Accepted.push_back(guildId);
        AcceptAnswers.push_back(std::move(accepted));
    }
    void DenyGuildInvite(const std::string& guildId) override { Denied.push_back(guildId); }
    // The closing callback is dropped, so an inspection started in these tests never reports its
    // end.
    void InspectGuild(const std::string& guildId, std::function<void()> closed) override {
        Inspected.push_back(guildId);
        (void)closed;
    }
    Callback<>* OnJoinGuild() override { return &Joined; }
};

// A null gift and an empty RewardInfo are different cases for the panel: the first leads to a
// delete request, the second to a collect request. With preId left at 0 the texts are shown
// literally.
std::shared_ptr<POCO::Message> Mail(std::int32_t id, std::shared_ptr<POCO::RewardInfo> gift, std::int32_t preId = 0) {
    auto m = std::make_shared<POCO::Message>();
    m->Id = id;
    m->PrecompiledMessageId = preId;
    m->Subject = "Subject " + std::to_string(id);
    m->Content = "Content";
    m->SenderName = "Ann";
    m->SenderProfilePicture = 1;
    m->Rewards = std::move(gift);
    return m;
}
std::shared_ptr<POCO::RewardInfo> Gold(int gold) {
    auto r = std::make_shared<POCO::RewardInfo>();
    r->SoftCurrency = gold;
    return r;
}

// The mailbox as its template lays it out, on a scripted server, for a player with mail.
class MailBoxPanelTest : public MailTests::MailFixture {
protected:
    // The guild client, player handler and state machine are installed first and the panel is
    // activated last, so anything that runs on activation finds them in place. The starting 100
    // gold is the base of the sums checked later.
    void SetUp() override {
        MailFixture::SetUp();
        guildSlot.emplace(Corvane::Social::IMailGuild::Current, &guild);
        handler = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        player().Id = "me";
        player().SetSoftCurrency(100);
        // The machine's lock only: it is never started.
        GameObject* machineObject = GameObject::Create("StateMachine");
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        GameObject* root = GameObject::Create("LairMailBox");
        root->SetActive(false);
        Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
        panel = Corvane::Social::MailBoxScreenLayout::Build(&root->GetTransform());
        // Sets how long a collected gift plays; the tests take Step(90) or more to get past it.
        panel->GfxTime = 1.0f;
        panel->GetGameObject()->SetActive(true);
        root->SetActive(true);
    }
    // The statics would outlive this test, so they are emptied before the objects behind them go.
    // The base fixture is torn down last because it was set up first.
    void TearDown() override {
        guildSlot.reset();
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        Corvane::Gameplay::Gfx::CurrencyGFXUtil::Release();
        Corvane::UI::CVUIState::ResetStatics();
        MailFixture::TearDown();
    }

    Corvane::Players::Player& player() { return *handler->Player; }
    // The list is replaced before the panel opens, because opening is what turns the player's
    // messages into entries. The steps then let the fill finish before a test looks for them.
    void Open(std::vector<std::shared_ptr<POCO::Message>> messages) {
        player().Messages = std::move(messages);
        panel->OpenPanel();
        Step(2);
    }
    // An entry that has been destroyed can leave an empty reference in Items, so the pointer is
    // tested before its id is read. An unknown id gives null.
    MailBoxItem* Entry(std::int32_t id) const {
        for (const auto& ref : panel->Items) {
            if (ref.Get() != nullptr && ref->Id == id) return ref.Get();
        }
        return nullptr;
    }
    // A failed ASSERT leaves just this helper, and the calling test carries on. ASSERT also needs
    // a function returning void, so the entry cannot be returned from here.
    void Select(std::int32_t id) {
        MailBoxItem* entry = Entry(id);
        ASSERT_NE(entry, nullptr) << id;
        entry->ClickItem();
    }
    // Returns positions among all requests sent, oldest first, ready to pass to Answer. If a
    // delete went out first and a collect second, Sent("collect_message") gives {1}. Tests read it
    // with at(), so a request that was never sent throws instead of answering the wrong one.
    std::vector<std::size_t> Sent(const std::string& action) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/" + action) found.push_back(i);
        }
        return found;
    }
    // The record goes through the same serializer as real traffic, so the panel's decoding is
    // exercised too. The steps afterwards let the reply be handled before the test looks at the
    // result.
    template <class T>
    void Answer(std::size_t index, const T& record) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(record)));
        Step(2);
    }
    void AnswerPlain(std::size_t index) { Answer(index, POCO::Misc::ReturnPackage{}); }
    std::string Title() const { return panel->PanelTitle->Text(); }
    // Looks at the player's list, not the panel's entries: the two are updated separately and
    // tests check them side by side.
    bool HasMessage(std::int32_t id) {
        for (const auto& m : player().Messages) {
            if (m && m->Id == id) return true;
        }
        return false;
    }

    RecordingGuild guild;
    // Declared after guild, so it is destroyed before it, and the slot does not outlive the object
    // it points to.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Social::IMailGuild*>> guildSlot;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    MailBoxPanel* panel = nullptr;
};

// Two decisions are checked apart from each other. The button's text follows the gift shown, while
// the request follows whether a reward record exists, so an empty reward reads "GenericDelete" yet
// sends collect_message. Ids from 100000 up claim the hired boss's earnings instead.
TEST_F(MailBoxPanelTest, EachKindOfMessageShowsItsControlsAndSendsItsAction) {
    auto earned = std::make_shared<POCO::Player::BossForHire::BossForHireRewardModel>();
    earned->Reward = 40;
    earned->HiredCount = 3;
    struct Row {
        const char* name;
        std::shared_ptr<POCO::Message> message;
        std::string action;
        std::vector<std::uint8_t> body;
        std::string button;
        bool collectShown;
        bool goldShown;
    };
    // Id 10001 stands for the invitation at index 1, which is why the player is given two
    // invitations below.
    auto invitation = Mail(10001, nullptr, 10000);
    auto collect = [](std::int32_t id) {
        TO::Messages::CollectMessageTO to;
        to.PlayerId = "me";
        to.MessageId = id;
        return Wire::MessagePackSerializer::Serialize(to);
    };
    TO::Messages::DeleteMessageTO deletion;
    deletion.PlayerId = "me";
    deletion.MessageId = 4;
    // The claim is filled with the player's id alone, so both earnings rows expect the same bytes
    // although their message ids differ.
    TO::BossForHire::CollectBossForHireReward earnings;
    earnings.PlayerId = "me";
    const std::vector<Row> rows{
        {"a gift", Mail(3, Gold(25)), "collect_message", collect(3), "GenericCollect", true, true},
        {"no reward record", Mail(4, nullptr), "delete_message", Wire::MessagePackSerializer::Serialize(deletion), "GenericDelete",
         true, false},
        // An empty reward still collects, though it shows no gift.
        {"an empty reward", Mail(5, std::make_shared<POCO::RewardInfo>()), "collect_message", collect(5), "GenericDelete", true,
         false},
        {"the earnings", POCO::ClientMail::HiredBossEarnings(*earned), "collect_boss_for_hire_reward",
         Wire::MessagePackSerializer::Serialize(earnings), "GenericCollect", true, true},
        {"an id from 100000", Mail(100005, Gold(1)), "collect_boss_for_hire_reward", Wire::MessagePackSerializer::Serialize(earnings),
         "GenericCollect", true, true},
        {"an invitation", invitation, "", {}, "GenericDelete", false, false},
    };
    player().HiredBossReward = earned;
    auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
    invite->GuildId = "g0";
    player().GuildInvite = {invite, invite};
    for (const Row& row : rows) {
        std::vector<std::shared_ptr<POCO::Message>> messages{row.message};
        Open(messages);
        // Counted after opening, so anything the opening itself sent is not taken for the row's
        // request.
        const std::size_t before = transport->SentCount();
        Select(row.message->Id);
        EXPECT_EQ(panel->ButtonLabel->DesiredKey, row.button) << row.name;
        EXPECT_EQ(panel->WidgetCollectButton->ActiveSelf(), row.collectShown) << row.name;
        EXPECT_EQ(panel->WidgetGifts->ActiveSelf(), row.collectShown) << row.name;
        EXPECT_EQ(panel->WidgetGuildInviteButtons->ActiveSelf(), !row.collectShown) << row.name;
        EXPECT_EQ(panel->WidgetInspectButtons->ActiveSelf(), !row.collectShown) << row.name;
        EXPECT_FALSE(panel->WidgetInspectBossForHireButtons->ActiveSelf()) << row.name;
        // The icon does not exist until a gift with gold has been shown, and it stays afterwards,
        // merely hidden. Null and inactive therefore both count as not shown.
        EXPECT_EQ(panel->GoldIcon() != nullptr && panel->GoldIcon()->GetGameObject()->ActiveSelf(), row.goldShown) << row.name;
        // Invitations have no collect action; their row checks the controls alone.
        if (!row.action.empty()) {
            panel->CollectItem();
            Step();
            ASSERT_EQ(transport->SentCount(), before + 1) << row.name;
            EXPECT_EQ(transport->SentAt(before).Data().Url, "http://game.test/api/player/" + row.action) << row.name;
            EXPECT_EQ(transport->SentAt(before).Data().Body, row.body) << row.name;
        }
        panel->ClosePanel();
        Step(2);
    }
    // The earnings' view: the hired boss's texts with the player's own earnings.
    Open({POCO::ClientMail::HiredBossEarnings(*earned)});
    Select(POCO::ClientMail::HiredBossMessageId);
    EXPECT_EQ(panel->SubjectLabel->Text(), "Your boss for hire");
    // The numbers come from the model: Reward 40 and HiredCount 3.
    EXPECT_EQ(panel->ContentLabel->Text(), "40 gold in 3 hires");
    EXPECT_EQ(panel->GoldIcon()->QuantityLabel->Text(), "40");
}

TEST_F(MailBoxPanelTest, TheTitleCountsTheMessagesAsTheyLeave) {
    // The reported events are compared as a whole list at the end, so events left by earlier tests
    // must not be in it.
    Platform::AnalyticsService::Release();
    Open({});
    EXPECT_EQ(Title(), "Mailbox");
    EXPECT_TRUE(panel->Items.empty());
    EXPECT_TRUE(panel->NoMessage->ActiveSelf());
    panel->ClosePanel();
    Open({Mail(1, nullptr), Mail(2, nullptr), Mail(3, Gold(5))});
    // The number appears in brackets after the name while messages are left; with none, the title
    // is the bare "Mailbox".
    EXPECT_EQ(Title(), "Mailbox (3)");
    Select(1);
    panel->CollectItem();
    Step();
    AnswerPlain(Sent("delete_message").at(0));
    EXPECT_EQ(Title(), "Mailbox (2)");
    EXPECT_FALSE(HasMessage(1));
    EXPECT_TRUE(panel->NoMessage->ActiveSelf()) << "a delete returns to the placeholder at once";
    Select(2);
    panel->CollectItem();
    Step();
    // Position 1 is the second delete; the first stays in the list after being answered.
    AnswerPlain(Sent("delete_message").at(1));
    Select(3);
    panel->CollectItem();
    Step();
    Answer(Sent("collect_message").at(0), *Gold(5));
    // Read right after the answer, while the gift still has its play time ahead: the count does
    // not wait for the effect.
    EXPECT_EQ(Title(), "Mailbox");
    // Each delete and each collect is reported as it is answered.
    std::vector<std::string> reported;
    for (const auto& event : Platform::AnalyticsService::EngineEvents()) {
        if (event.Name != "Misc - General") continue;
        // An event that is neither kind is stored with its full parameters, so a mismatch shows in
        // the failure message what was reported.
        reported.push_back(event.Parameters.find("MailboxDeleteMessage") != std::string::npos ? "delete"
                           : event.Parameters.find("MailboxCollectGift") != std::string::npos ? "collect"
                                                                                               : event.Parameters);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"delete", "delete", "collect"}));
}

// The list is filled five times before the click: at opening, on two language changes, on an
// invitation update and on reopening. A click handler added once more by each fill would make the
// count exceed 1.
TEST_F(MailBoxPanelTest, AClickSelectsOnceHoweverOftenTheListWasFilled) {
    Open({Mail(1, Gold(1)), Mail(2, nullptr)});
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    handler->OnGuildInviteUpdated.Call();
    panel->ClosePanel();
    panel->OpenPanel();
    Step(2);
    int selected = 0;
    auto count = [&](int) { ++selected; };
    panel->OnMessageSelected.Register(&count);
    Select(2);
    EXPECT_EQ(selected, 1);
    // Registration is by address, so the same address is removed before the local lambda goes out
    // of scope.
    panel->OnMessageSelected.Unregister(&count);
    EXPECT_EQ(panel->SelectedItem(), Entry(2));
}

TEST_F(MailBoxPanelTest, AnAnswerActsOnTheMessageItWasSentForEvenAfterTheMailboxClosed) {
    Open({Mail(1, Gold(10)), Mail(2, nullptr), Mail(3, Gold(7))});
    Select(1);
    panel->CollectItem();
    Step();
    // Another message is chosen before the answer.
    Select(2);
    // The reply belongs to message 1 while message 2 is selected. Acting on the current selection
    // would remove the wrong message.
    Answer(Sent("collect_message").at(0), *Gold(10));
    Step(90);
    EXPECT_FALSE(HasMessage(1));
    EXPECT_TRUE(HasMessage(2));
    EXPECT_EQ(Entry(1), nullptr);
    ASSERT_NE(Entry(2), nullptr);
    EXPECT_EQ(panel->SelectedItem(), Entry(2));
    // 100 at the start plus the 10 of the gift.
    EXPECT_EQ(player().SoftCurrency(), 110);
    // A collect answered after the mailbox closed still reaches the player.
    Select(3);
    panel->CollectItem();
    Step();
    panel->ClosePanel();
    Step(2);
    Answer(Sent("collect_message").at(1), *Gold(7));
    EXPECT_FALSE(HasMessage(3));
    // 110 plus 7: the reward is credited although no panel was open to show it.
    EXPECT_EQ(player().SoftCurrency(), 117);
    // A lock left on by a collect that finished without a visible panel would block every later
    // change of screen.
    EXPECT_FALSE(machine->LockTransitions);
}

// Id 0 is a real message, so it cannot double as the mark for "nothing selected". The count of new
// messages falls when the request is sent, without waiting for an answer.
TEST_F(MailBoxPanelTest, TheCountFallsOncePerMessageNeverBelowZeroAndIdZeroIsCollectable) {
    player().SetNewMessages(1);
    Open({Mail(0, Gold(2)), Mail(8, nullptr)});
    Select(0);
    panel->CollectItem();
    // The second call comes before the first request has even gone out, so the message must
    // already be marked as sent by then.
    panel->CollectItem();
    Step();
    EXPECT_EQ(Sent("collect_message").size(), 1u) << "a message of id 0 is collected, once";
    EXPECT_EQ(player().NewMessages(), 0);
    // The request went unanswered; reopened, the same message can be sent again, but counts once.
    panel->ClosePanel();
    panel->OpenPanel();
    Step(2);
    // Reopening allows the unanswered request to be repeated, but the message has already been
    // counted, so the number does not move again.
    Select(0);
    panel->CollectItem();
    Step();
    EXPECT_EQ(Sent("collect_message").size(), 2u);
    EXPECT_EQ(player().NewMessages(), 0);
    player().SetNewMessages(2);
    Select(8);
    panel->CollectItem();
    Step();
    // Message 8 has not been counted yet, so it takes one off the 2.
    EXPECT_EQ(player().NewMessages(), 1);
    player().SetNewMessages(0);
    panel->ClosePanel();
    panel->OpenPanel();
    Step(2);
    Select(8);
    panel->CollectItem();
    Step();
    // Sending message 8 again with the count at 0 must leave it there.
    EXPECT_EQ(player().NewMessages(), 0);
}

TEST_F(MailBoxPanelTest, ACollectedGiftPlaysThenLeavesWhileSelectionsWait) {
    Open({Mail(1, Gold(10)), Mail(2, nullptr)});
    Select(1);
    panel->CollectItem();
    Step();
    // The counter is shared by the whole program, so the test compares with its value just before
    // the answer.
    const int flights = Corvane::Gameplay::Gfx::CurrencyGFXUtil::Flights();
    Answer(Sent("collect_message").at(0), *Gold(10));
    EXPECT_TRUE(panel->IsPlayingGfx());
    EXPECT_EQ(Corvane::Gameplay::Gfx::CurrencyGFXUtil::Flights(), flights + 1) << "the gold flies from its icon";
    // Screen changes are held while the gift plays, and the lock has to be released when it ends.
    EXPECT_TRUE(machine->LockTransitions);
    ASSERT_NE(Entry(2), nullptr);
    // Made on purpose while the effect runs: the click must be ignored, not kept for later.
    Select(2);
    EXPECT_NE(panel->SelectedItem(), Entry(2)) << "no other message is taken while the gift plays";
    Step(90);
    EXPECT_FALSE(panel->IsPlayingGfx());
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_FALSE(HasMessage(1));
    EXPECT_EQ(player().SoftCurrency(), 110);
    // After a gift the placeholder comes back once the effect has ended; after a delete it comes
    // back with the answer.
    EXPECT_TRUE(panel->NoMessage->ActiveSelf());
    Select(2);
    EXPECT_EQ(panel->SelectedItem(), Entry(2));
}

// An invitation entry finds its guild by id minus 10000. Entry 10001 means index 1, so all three
// actions must name g1 and not the first invitation's g0.
TEST_F(MailBoxPanelTest, AnInvitationActsOnItsOwnEntryOnceAndIgnoresOneThatWent) {
    auto first = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
    first->GuildId = "g0";
    auto second = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
    second->GuildId = "g1";
    second->InviterId = "p9";
    player().GuildInvite = {first, second};
    Open({POCO::ClientMail::GuildInvitation(*first, 0), POCO::ClientMail::GuildInvitation(*second, 1)});
    Select(10001);
    panel->DenyGuildInvite();
    panel->InspectGuild();
    panel->AcceptGuildInvite();
    // Repeated before any answer, this one must not reach the guild client.
    panel->AcceptGuildInvite();
    EXPECT_EQ(guild.Denied, std::vector<std::string>{"g1"});
    EXPECT_EQ(guild.Inspected, std::vector<std::string>{"g1"});
    EXPECT_EQ(guild.Accepted, std::vector<std::string>{"g1"}) << "an acceptance is sent once";
    // The server took it; the join event is followed once, whoever asked for it: one event ends it.
    guild.AcceptAnswers.at(0)();
    // The join event arrives after the panel has asked both to inspect and to accept; the handler
    // must not stay registered twice.
    guild.Joined.Call();
    panel->ClosePanel();
    panel->OpenPanel();
    Step(2);
    Select(10001);
    // After a refresh the entry's index no longer names an invitation: ignored.
    panel->OpenPanel();
    Step(2);
    Select(10001);
    // One invitation is left, so index 1 of the selected entry is past the end. Accept and deny
    // must notice that and do nothing, which keeps both counts at 1.
    player().GuildInvite = {first};
    panel->AcceptGuildInvite();
    panel->DenyGuildInvite();
    EXPECT_EQ(guild.Accepted.size(), 1u);
    EXPECT_EQ(guild.Denied.size(), 1u);
    // Followed again and then closed: a mailbox that is gone is never reached by the event.
    player().GuildInvite = {first, second};
    panel->InspectGuild();
    panel->ClosePanel();
    Platform::Object::Destroy(panel->GetGameObject());
    Step(2);
    // Nothing is compared after this call: the test passes if the event runs without touching the
    // destroyed panel.
    guild.Joined.Call();
}

// Needs a real tree of states, since joining a guild moves from one child of the lair to its
// sibling. The fixture's own panel is not part of that tree, so a second one is made inside it.
TEST_F(MailBoxPanelTest, TheNewGuildOpensTheSocialSubstate) {
    Corvane::UI::CVUIState* lair = TestSupport::UiStateTree::State(Corvane::UI::CVUIPanelType::Lair, nullptr);
    TestSupport::UiStateTree::State(Corvane::UI::CVUIPanelType::LairHub, lair);
    MailBoxPanel* mailbox = nullptr;
    TestSupport::UiStateTree::State<MailBoxPanel>(Corvane::UI::CVUIPanelType::LairMailBox, lair, &mailbox);
    TestSupport::UiStateTree::State(Corvane::UI::CVUIPanelType::LairSocial, lair);
    ASSERT_NE(mailbox, nullptr);
    auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
    invite->GuildId = "g0";
    player().GuildInvite = {invite};
    player().Messages = {POCO::ClientMail::GuildInvitation(*invite, 0)};
    lair->EnterState(nullptr);
    Step(5);
    // The mailbox must be the current state first, otherwise ending in the social state would not
    // prove that the join caused the move.
    ASSERT_TRUE(lair->OpenSubstate(Corvane::UI::CVUIPanelType::LairMailBox));
    Step(30);
    ASSERT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, Corvane::UI::CVUIPanelType::LairMailBox);
    // The template-less panel of the tree has no entries of its own: the action is driven by hand.
    mailbox->OnJoinGuild();
    Step(30);
    EXPECT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, Corvane::UI::CVUIPanelType::LairSocial);
}

// Closing and destroying differ: a closed panel still applies an answer to the player, a destroyed
// one does not. Here one request is still unanswered and another message's gift is playing when
// the panel goes.
TEST_F(MailBoxPanelTest, APanelGoneWhileItsRequestsAndGiftsAreInFlightIsNotReached) {
    Open({Mail(1, Gold(10)), Mail(2, nullptr), Mail(3, Gold(1))});
    Select(2);
    panel->CollectItem();
    Step();
    Select(3);
    panel->CollectItem();
    Step();
    // The collect for message 3 alone is answered, so the delete for message 2 stays open until
    // after the destruction.
    Answer(Sent("collect_message").at(0), *Gold(1));
    ASSERT_TRUE(panel->IsPlayingGfx());
    Platform::Object::Destroy(panel->GetGameObject());
    Step(2);
    AnswerPlain(Sent("delete_message").at(0));
    Step(90);
    // The gift had taken the lock before the panel was destroyed, so it must be given back even
    // though the effect never reached its normal end.
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_TRUE(HasMessage(2)) << "an answer for a mailbox that is gone changes nothing";
}

}  // namespace

namespace {

// The icon atlases asked for, by kind, the heirloom one included.
class AskedAtlases final : public Corvane::Players::IRewardAtlases {
public:
    std::vector<std::string> Asked;
    // The callback runs inside the call, so the icons have their atlas as soon as a message is
    // selected, with no steps between.
    void GetItemIconAtlas(Loaded loaded, Corvane::Units::Items::EquipmentTier, Corvane::Units::UnitClassNew,
                          Corvane::Units::Items::EquipmentSource, int) override {
        Asked.push_back("item");
        loaded("ItemAtlas");
    }
    void GetTrinketItemIconAtlas(Loaded loaded) override {
        Asked.push_back("trinket");
        loaded("TrinketAtlas");
    }
    void GetHeirloomItemIconAtlas(Loaded loaded) override {
        Asked.push_back("heirloom");
        loaded("HeirloomAtlas");
    }
    // Never calls back; the pieces used in these tests carry no minerals.
    void GetMineralItemIconAtlas(Loaded) override {}
    void ShopBoosterIconAtlas(Loaded) override {}
};

// Adds an item catalogue and a recording atlas source to the mailbox, so gifts made of items can
// be drawn and checked.
class MailBoxItemGiftsTest : public MailBoxPanelTest {
protected:
    void SetUp() override {
        MailBoxPanelTest::SetUp();
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        // The icon name is derived from the id: piece 1001 gets "Icon1001", which the tests expect
        // on the sprite.
        auto piece = [&](int id, Corvane::Units::Items::EquipmentSlot slot, int rank, Corvane::Units::Items::ItemRarity rarity) {
            auto& e = items->EquipmentList.emplace_back();
            e.Id = id;
            e.Slot = slot;
            e.Rank = rank;
            e.Rarity = rarity;
            e.IconSpriteName = "Icon" + std::to_string(id);
        };
        piece(1001, Corvane::Units::Items::EquipmentSlot::Head, 0, Corvane::Units::Items::ItemRarity::Rare);
        piece(1002, Corvane::Units::Items::EquipmentSlot::AnyFinger, 3, Corvane::Units::Items::ItemRarity::Epic);
        // A ring by its slot but an heirloom by its id, so it shows which of the two decides the
        // atlas.
        piece(200001, Corvane::Units::Items::EquipmentSlot::AnyFinger, 1, Corvane::Units::Items::ItemRarity::Heirloom);
        // Set after the base SetUp and emptied again in TearDown, since this alias is shared by
        // everything that runs later.
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
        atlasesSlot.emplace(Corvane::Players::IRewardAtlases::Current, &atlases);
    }
    void TearDown() override {
        atlasesSlot.reset();
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        MailBoxPanelTest::TearDown();
    }
    // The order of the ids is the order in which the icons are expected. The room flag is what
    // decides, in the reply, whether the full-inventory popup opens.
    static std::shared_ptr<POCO::RewardInfo> Pieces(bool room) {
        auto reward = std::make_shared<POCO::RewardInfo>();
        auto& items = reward->Items.emplace();
        for (int id : {1001, 1002, 200001}) {
            auto item = std::make_shared<POCO::Item>();
            item->Id = id;
            items.push_back(item);
        }
        reward->HasEnoughSpaceForItems = room;
        return reward;
    }

    AskedAtlases atlases;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IRewardAtlases*>> atlasesSlot;
    TestSupport::RecordingPlayerPopups popups;
};

TEST_F(MailBoxItemGiftsTest, PiecesShowTheirAtlasRarityAndRankAndARewardWithoutRoomAsksTheInventory) {
    Open({Mail(1, Pieces(false)), Mail(2, Pieces(true))});
    Select(1);
    ASSERT_EQ(panel->ItemIcons().size(), 3u);
    // The slot chooses between item and trinket for ids below 200000: 1001 is for the head, 1002
    // for a finger.
    EXPECT_EQ(atlases.Asked, (std::vector<std::string>{"item", "trinket", "heirloom"})) << "from 200000 the heirloom atlas, ring or not";
    const auto& icons = panel->ItemIcons();
    EXPECT_EQ(icons[0]->IconSprite->SpriteName, "Icon1001");
    EXPECT_EQ(icons[0]->IconSprite->AtlasName, "ItemAtlas");
    EXPECT_EQ(icons[0]->RaritySprite->SpriteName, "Item-Quality-Rare");
    EXPECT_EQ(icons[0]->RankIconSprite->Alpha(), 0.0f) << "rank 0 hides the rank";
    // The rank is part of the sprite's name, so rank 3 asks for "Rank-3-Icon".
    EXPECT_EQ(icons[1]->RankIconSprite->SpriteName, "Rank-3-Icon");
    EXPECT_EQ(icons[1]->RankIconSprite->Alpha(), 1.0f);
    EXPECT_EQ(icons[2]->RaritySprite->SpriteName, "Item-Quality-Heirloom");
    EXPECT_EQ(icons[2]->IconSprite->AtlasName, "HeirloomAtlas");

    panel->CollectItem();
    Step();
    Answer(Sent("collect_message").at(0), *Pieces(false));
    Step(2);
    ASSERT_EQ(popups.Popups.size(), 1u);
    EXPECT_EQ(popups.Popups[0].Kind, "inventoryFull");
    // The first gift's effects must be over, because a click during them is ignored and message 2
    // would not be selected.
    Step(120);
    Select(2);
    panel->CollectItem();
    Step();
    Answer(Sent("collect_message").at(1), *Pieces(true));
    EXPECT_EQ(popups.Popups.size(), 1u) << "with room no popup opens";
    int playing = 0;
    for (const auto& icon : panel->ItemIcons()) {
        const Platform::Transform& t = icon->GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            const Platform::GameObject* child = t.GetChild(i)->GetGameObject();
            // Matched by the start of the name, so a suffix on a copied effect does no harm.
            // Inactive children are effects that are not playing and are left out.
            if (child->Name().find("ItemGiftEffect") == 0 && child->ActiveSelf()) ++playing;
        }
    }
    EXPECT_EQ(playing, 3) << "each shown piece plays its effect";
}

TEST_F(MailBoxItemGiftsTest, ATimedEventChangeRebuildsTheSelectedGiftsIconsAndOnlyHidesThemWithoutSelection) {
    Open({Mail(1, Gold(5))});
    panel->SetRewards();
    EXPECT_EQ(panel->GoldIcon(), nullptr) << "nothing selected: nothing shown";
    Select(1);
    ASSERT_NE(panel->GoldIcon(), nullptr);
    // Hidden by hand, so that finding it active again can only come from the SetRewards call that
    // follows.
    panel->GoldIcon()->GetGameObject()->SetActive(false);
    panel->SetRewards();
    EXPECT_TRUE(panel->GoldIcon()->GetGameObject()->ActiveSelf());
    panel->Clear();
    panel->SetRewards();
    // After Clear the icon still exists but must be hidden, unlike at the start, where none had
    // been made and GoldIcon gave null.
    EXPECT_FALSE(panel->GoldIcon()->GetGameObject()->ActiveSelf());
}

}  // namespace
