// The guild's fragment requests and chat on the guild screen, and the donation popup: what the
// screen reads as it opens, the rows (other players' texts kept plain, the player's own request not
// given to), the gift bounded by what the player holds and sent once, the stock and the request as
// the server took them, a refusal, and a popup gone before the answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "guild/DonationQuantityPopup.h"
#include "guild/GuildDonationItem.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "player/model/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "support/guild/GuildClientFixture.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Guild::DonationQuantityPopup;
using Corvane::Guild::GuildDonationItem;
using Corvane::Guild::GuildMainPanel;
using POCO::Guild::ChatMessageModel;
using POCO::Guild::FragmentRequestModel;

// The helpers here build requests, messages and child objects, from which the fixture assembles a
// guild screen and, where a test needs one, a donation popup. Opening the screen sends two
// readings, and a test answers them by their index in the transport; a popup sends the gift, and
// its answer updates the player's stock and the listed request. The guild manager, the player and
// the global guild configuration are the state shared between screen and popup.
Platform::GameObject* DonationChild(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// The received amount defaults to zero, and the same builder serves both for listed requests and
// for the server's answer to a gift.
std::shared_ptr<FragmentRequestModel> Request(const std::string& id, const std::string& name, int fragmentId, int received = 0) {
    auto request = std::make_shared<FragmentRequestModel>();
    request->PlayerId = id;
    request->PlayerName = name;
    request->FragmentId = fragmentId;
    request->ReceivedQuantity = received;
    return request;
}

std::shared_ptr<ChatMessageModel> Message(const std::string& name, const std::string& text) {
    auto message = std::make_shared<ChatMessageModel>();
    message->PlayerName = name;
    message->Content = text;
    return message;
}

// The player "p-1" in the guild "guild-keep" of room 2 with Orla, holding 3 fragments of piece 1001,
// and the guild's screen with its donation and chat rows, inactive until a test shows it.
class GuildDonationTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Both texts take two values, so a piece name and 4 read "name: 4 given", and a chat line
        // reads "sender: text".
        table->Data["GuildDonationReceived"] = "{0}: {1} given";
        table->Data["GuildChatMessage"] = "{0}: {1}";
        Corvane::Localization::LocalizationUtil::Main = table;
        config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        // Both limits are set to 2 so that a list of three is enough to show the cut.
        config->GuildMaxMembers = 2;
        config->GuildMaxMessageToSave = 2;
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        auto guild = std::make_shared<POCO::Guild::GuildModel>();
        guild->Id = "guild-keep";
        auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
        me->PlayerId = "p-1";
        // Only the player is listed as a member although the count says 2.
        guild->Members.emplace({me});
        guild->MembersCount = 2;
        manager->Guild = guild;
        handler->Player->IncrementFragmentQuantityById(1001, 3);

        root = Platform::GameObject::Create("LairSocialGuild");
        // The root is switched off before the panel is added, so the panel does not become active
        // until a test shows it.
        root->SetActive(false);
        panel = root->AddComponent<GuildMainPanel>();
        Platform::GameObject* templates = DonationChild(root, "Templates");
        // The templates sit under an inactive parent, so they are not shown as rows themselves.
        templates->SetActive(false);
        Platform::GameObject* donation = DonationChild(templates, "Donation");
        auto* row = donation->AddComponent<GuildDonationItem>();
        row->NameLabel = donation->AddComponent<Platform::UI::Label>();
        row->FragmentLabel = DonationChild(donation, "Piece")->AddComponent<Platform::UI::Label>();
        panel->DonationRowTemplate = donation;
        Platform::GameObject* chat = DonationChild(templates, "Chat");
        chat->AddComponent<Platform::UI::Label>();
        panel->ChatRowTemplate = chat;
        panel->DonationsGrid = DonationChild(root, "Donations");
        panel->ChatHolder = DonationChild(root, "ChatHolder");
        // The chat grid hangs under the holder, so showing or hiding the holder takes the messages
        // with it.
        panel->ChatGrid = DonationChild(panel->ChatHolder.Get(), "ChatGrid");
    }
    void TearDown() override {
        // The screen and any popup are destroyed before the configuration and texts they were set
        // up with are withdrawn.
        Platform::Engine::Reset();
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        GuildClientFixture::TearDown();
    }

    // Shows the screen and answers its two readings, the requests and the chat.
    void ShowWith(const std::vector<std::shared_ptr<FragmentRequestModel>>& requests,
                  const std::vector<std::shared_ptr<ChatMessageModel>>& messages) {
        // The two readings are found from this index on: the requests at first, the chat at first
        // + 1. The answers below rely on that order, which the path checks confirm.
        const std::size_t first = transport->SentCount();
        root->SetActive(true);
        panel->OpenPanel();
        Step();
        ASSERT_EQ(transport->SentCount(), first + 2);
        ASSERT_EQ(PathAt(first), "http://game.test/api/guild/retrieve_requests");
        ASSERT_EQ(PathAt(first + 1), "http://game.test/api/guild/retrieve_messages");
        POCO::Guild::FragmentRequestModelList requestList;
        requestList.FragmentRequests = requests;
        AnswerWith(first, requestList);
        POCO::Guild::ChatMessageModelList chat;
        chat.Messages = messages;
        AnswerWith(first + 1, chat);
    }
    // The labels and the button are wired before Setup hands over the request, so that they exist
    // when it fills the popup. The engine owns the popup; the pointer returned is good only until
    // the object is destroyed.
    DonationQuantityPopup* Popup(std::shared_ptr<FragmentRequestModel> request) {
        Platform::GameObject* go = Platform::GameObject::Create("DonationQuantityPopup");
        auto* popup = go->AddComponent<DonationQuantityPopup>();
        popup->QuantityLabel = DonationChild(go, "Quantity")->AddComponent<Platform::UI::Label>();
        popup->RequesterLabel = DonationChild(go, "Requester")->AddComponent<Platform::UI::Label>();
        popup->DonateButtonBehavior = DonationChild(go, "Give")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->Setup(std::move(request));
        return popup;
    }

    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> config;
    Platform::GameObject* root = nullptr;
    GuildMainPanel* panel = nullptr;
};

TEST_F(GuildDonationTest, TheScreenListsTheGuildsRequestsAndChatWithinTheirBoundsAsPlainText) {
    // Three entries go into each list, against a limit of 2. The requests keep the first two and
    // drop the third, while the chat drops the oldest and keeps the last two.
    ShowWith({Request("p-2", "[b]Orla", 1001, 4), Request("p-1", "Me", 1002), Request("p-3", "Bren", 1003)},
             {Message("[i]Orla", "[u]hello"), Message("Bren", "hi"), Message("Me", "there")});
    const auto rows = panel->DonationRows();
    ASSERT_EQ(rows.size(), 2u) << "no more requests than the guild has room for";
    EXPECT_EQ(rows[0]->NameLabel->PlainText(), "[b]Orla");
    // The raw text must differ from the name while the plain text equals it: the markup is
    // neutralised, not removed, so the brackets stay readable.
    EXPECT_NE(rows[0]->NameLabel->Text(), "[b]Orla") << "another player's name cannot restyle the row";
    // With an empty piece name and 4 received, "{0}: {1} given" becomes ": 4 given".
    EXPECT_EQ(rows[0]->FragmentLabel->Text(), ": 4 given") << "a piece the catalogue does not know is named by nothing";
    EXPECT_FALSE(rows[0]->Own());
    // The row's player id "p-1" matches the player's own; the name plays no part in it.
    EXPECT_TRUE(rows[1]->Own()) << "the player's own request is not given to";

    const auto chat = panel->ChatRows();
    ASSERT_EQ(chat.size(), 2u) << "only the latest messages the guild rules keep";
    EXPECT_EQ(chat[0]->PlainText(), "Bren: hi");
    EXPECT_EQ(chat[1]->PlainText(), "Me: there");
}

TEST_F(GuildDonationTest, TheChatButtonShowsTheChatAndItsMessagesCountAsSeenWhileItShows) {
    ShowWith({}, {});
    manager->SetUnseenChatQuantity(3);
    // SetUp does not switch the holder off, so finding it hidden here is the screen's own doing.
    EXPECT_FALSE(panel->ChatHolder->ActiveSelf());
    panel->ChatButton();
    EXPECT_TRUE(panel->ChatHolder->ActiveSelf());
    EXPECT_EQ(manager->UnseenChatQuantity(), 0);
    EXPECT_TRUE(manager->ChatVisible());
    // Only the root is switched off, not the chat holder, so closing the whole screen has to end
    // the chat's visibility by itself.
    root->SetActive(false);
    EXPECT_FALSE(manager->ChatVisible()) << "a closed screen shows no chat";
}

TEST_F(GuildDonationTest, AGiftIsBoundByWhatThePlayerHoldsAndSentOnce) {
    DonationQuantityPopup* popup = Popup(Request("p-2", "Orla", 1001));
    EXPECT_EQ(popup->Quantity(), 1);
    EXPECT_EQ(popup->MaxQuantity(), 3);
    // Starting from 1, five raises would give 6; the 3 fragments held stop it at 3, and one step
    // down then gives 2.
    for (int i = 0; i < 5; ++i) popup->RaiseQuantity();
    EXPECT_EQ(popup->Quantity(), 3);
    popup->LowerQuantity();
    EXPECT_EQ(popup->QuantityLabel->Text(), "2");

    const std::size_t before = transport->SentCount();
    popup->DonateButton();
    // The second press falls before the answer and must not send a second gift.
    popup->DonateButton();
    ASSERT_EQ(transport->SentCount(), before + 1) << "one gift at a time";
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/donate_to_fragment_request");
    const auto sent = BodyAt<TO::Guild::DonatoToFragmentRequestTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->RequesterId, std::optional<std::string>("p-2"));
    EXPECT_EQ(sent->FragmentId, 1001);
    EXPECT_EQ(sent->Quantity, 2);
    EXPECT_EQ(handler->Player->FragmentQuantityById(1001), 3) << "nothing leaves before the server took it";

    // The answer reports 2 received, and the 2 given leave the stock: 3 - 2 = 1.
    AnswerWith(before, *Request("p-2", "Orla", 1001, 2));
    EXPECT_EQ(handler->Player->FragmentQuantityById(1001), 1);
}

TEST_F(GuildDonationTest, ThePlayerWithNoneOfThePieceHasNothingToGive) {
    // The player holds none of piece 2002, so the quantity starts at 0 instead of 1, and neither
    // raising nor lowering moves it.
    DonationQuantityPopup* popup = Popup(Request("p-2", "Orla", 2002));
    popup->RaiseQuantity();
    popup->LowerQuantity();
    EXPECT_EQ(popup->Quantity(), 0);
    const std::size_t before = transport->SentCount();
    // A quantity of 0 sends no request at all.
    popup->DonateButton();
    EXPECT_EQ(transport->SentCount(), before);
}

TEST_F(GuildDonationTest, TheListedRequestFollowsTheGiftAsTheServerTookIt) {
    ShowWith({Request("p-2", "Orla", 1001, 4)}, {});
    // The popup is given the very request object the row shows, with the quantity left at its
    // starting 1.
    DonationQuantityPopup* popup = Popup(panel->DonationRows()[0]->Request());
    const std::size_t before = transport->SentCount();
    popup->DonateButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    AnswerWith(before, *Request("p-2", "Orla", 1001, 5));
    ASSERT_EQ(panel->DonationRows().size(), 1u);
    // The rows are fetched again after the answer rather than kept from before, so the check holds
    // even if the list was rebuilt; the received count goes from 4 to the server's 5.
    EXPECT_EQ(panel->DonationRows()[0]->FragmentLabel->Text(), ": 5 given");
}

TEST_F(GuildDonationTest, ARefusedGiftKeepsTheStockAndMayBeGivenAgain) {
    DonationQuantityPopup* popup = Popup(Request("p-2", "Orla", 1001));
    const std::size_t before = transport->SentCount();
    popup->DonateButton();
    POCO::Guild::FragmentRequestModel refused;
    // The error alone marks the refusal, so no fragment may leave the stock.
    refused.Error = "5";
    AnswerWith(before, refused);
    EXPECT_EQ(handler->Player->FragmentQuantityById(1001), 3);
    // A second request going out shows that the refusal released the one-at-a-time guard.
    popup->DonateButton();
    EXPECT_EQ(transport->SentCount(), before + 2);
}

TEST_F(GuildDonationTest, APopupGoneBeforeTheAnswerIsNotReachedAndTheGiftStillLeavesTheStock) {
    DonationQuantityPopup* popup = Popup(Request("p-2", "Orla", 1001));
    const std::size_t before = transport->SentCount();
    popup->DonateButton();
    Platform::Object::Destroy(popup->GetGameObject());
    // The popup has to be gone by the time the answer is played, hence the frame in between.
    Step();
    AnswerWith(before, *Request("p-2", "Orla", 1001, 1));
    // The starting quantity of 1 was given, so 3 - 1 = 2 remain even with no popup left to take
    // the answer.
    EXPECT_EQ(handler->Player->FragmentQuantityById(1001), 2);
}

TEST_F(GuildDonationTest, AScreenGoneBeforeItsReadingsAnswerIsNotReached) {
    const std::size_t first = transport->SentCount();
    root->SetActive(true);
    panel->OpenPanel();
    Step();
    ASSERT_EQ(transport->SentCount(), first + 2);
    // Both readings are still pending when the screen goes; only the requests are answered
    // afterwards.
    Platform::Object::Destroy(root);
    Step();
    POCO::Guild::FragmentRequestModelList requests;
    requests.FragmentRequests = std::vector<std::shared_ptr<FragmentRequestModel>>{Request("p-2", "Orla", 1001)};
    AnswerWith(first, requests);
    // The answer is stored in the guild manager, which outlives the screen, so the list is there
    // although no row can show it.
    EXPECT_EQ(manager->FragmentRequests.size(), 1u) << "the guild client keeps what it read";
}

}  // namespace
