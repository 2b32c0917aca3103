// The player's own guild on its screen: the guild as the guild client holds it, members and join
// requests capped at the guild's room, what the player's rank allows (the edit, the answer to a
// request), the request taken in through the guild client, the news poll's period while the screen
// is shown, and a screen gone before the server answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "guild/GuildMemberRow.h"
#include "guild/GuildRequestRow.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "player/model/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "support/guild/GuildClientFixture.h"
#include "ui/UIButtonEnhanced.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using Corvane::Guild::GuildMainPanel;
using Corvane::Guild::GuildMemberRow;
using Corvane::Guild::GuildRequestRow;
using POCO::Guild::GuildMemberModel;
using POCO::Guild::GuildPrivilege;
using POCO::Guild::PlayerRequestToGuildModel;

// Fills just the fields that the rows and the rank checks read; the others keep their defaults.
std::shared_ptr<GuildMemberModel> Member(const std::string& id, const std::string& name, GuildPrivilege privilege) {
    auto member = std::make_shared<GuildMemberModel>();
    member->PlayerId = id;
    member->PlayerName = name;
    member->Privilege = privilege;
    return member;
}

std::shared_ptr<PlayerRequestToGuildModel> Asker(const std::string& id, const std::string& name) {
    auto request = std::make_shared<PlayerRequestToGuildModel>();
    request->PlayerId = id;
    request->PlayerName = name;
    return request;
}

// Hangs the new object under its parent through the transform. The parent link matters to the
// tests: hiding the lair has to hide the screen below it too.
Platform::GameObject* PanelChild(Platform::GameObject* parent, const char* name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// The guild "[i]Keep" of room 3 whose members are the player "p-1" (at the rank a test gives) and
// "Orla", with one player asking to join, and its screen, inactive until a test shows it.
class GuildMainPanelTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // The placeholders are filled by position, the shown count first and the room second, so
        // two members with room for three read "Members: 2/3".
        table->Data["InspectGuildPopupMembers"] = "Members: {0}/{1}";
        table->Data["GuildPanelJoinRequests"] = "Join requests: {0}";
        Corvane::Localization::LocalizationUtil::Main = table;
        config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildMaxMembers = 3;
        // The alias is global to the process. TearDown sets it back to null so that a room of 3
        // does not reach other tests.
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);

        guild = std::make_shared<POCO::Guild::GuildModel>();
        guild->Id = "guild-keep";
        guild->Name = "[i]Keep";
        guild->Description = "[b]We hold";
        // The player has to stay first in this list, because RankOfPlayer changes the entry at
        // index 0.
        guild->Members.emplace({Member("p-1", "Me", GuildPrivilege::Member), Member("p-2", "Orla", GuildPrivilege::Owner)});
        guild->MembersCount = 2;
        guild->PlayersRequests.emplace({Asker("p-9", "[u]Bren")});
        guild->InvitesToPlayers.emplace();
        // The test and the manager share one record, so a change made through guild is what the
        // panel reads at its next refresh.
        manager->Guild = guild;

        lair = Platform::GameObject::Create("Lair");
        root = PanelChild(lair, "LairSocialGuild");
        // The object is made inactive before the panel is added, so that all labels, templates and
        // grids are wired before the screen is first shown.
        root->SetActive(false);
        panel = root->AddComponent<GuildMainPanel>();
        panel->GuildNameLabel = PanelChild(root, "Name")->AddComponent<Platform::UI::Label>();
        panel->DescriptionLabel = PanelChild(root, "Description")->AddComponent<Platform::UI::Label>();
        panel->MembersLabel = PanelChild(root, "Members")->AddComponent<Platform::UI::Label>();
        panel->RequestsLabel = PanelChild(root, "Requests")->AddComponent<Platform::UI::Label>();
        panel->EditButtonBehavior = PanelChild(root, "Edit")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        Platform::GameObject* templates = PanelChild(root, "Templates");
        // The row templates sit under an inactive parent, so that they do not themselves appear as
        // rows on the shown screen.
        templates->SetActive(false);
        Platform::GameObject* memberRow = PanelChild(templates, "MemberRow");
        // The label is on the same object as the row, and the tests read the row's text through
        // this pointer.
        memberRow->AddComponent<GuildMemberRow>()->NameLabel = memberRow->AddComponent<Platform::UI::Label>();
        panel->MemberRowTemplate = memberRow;
        Platform::GameObject* requestRow = PanelChild(templates, "RequestRow");
        auto* request = requestRow->AddComponent<GuildRequestRow>();
        request->NameLabel = requestRow->AddComponent<Platform::UI::Label>();
        request->AcceptButtonBehavior = PanelChild(requestRow, "Accept")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        panel->RequestRowTemplate = requestRow;
        panel->MembersGrid = PanelChild(root, "MembersGrid");
        panel->RequestsGrid = PanelChild(root, "RequestsGrid");
    }
    void TearDown() override {
        // The engine goes first, while the configuration and the localization table can still be
        // read by objects that are being taken down.
        Platform::Engine::Reset();
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        // A static flag outlives the panel, so a test that leaves it set would change the starting
        // state of the next one.
        GuildMainPanel::UpdateRequest = false;
        GuildClientFixture::TearDown();
    }

    // Changes the shared record in place and raises no event; a test has to call Show or Refresh
    // afterwards for the panel to take the new rank into account.
    void RankOfPlayer(GuildPrivilege privilege) { (*guild->Members)[0]->Privilege = privilege; }
    // The object is activated before the panel is opened, and one step follows so that work put
    // off to the next frame is done before a test looks.
    void Show() {
        root->SetActive(true);
        panel->OpenPanel();
        Step();
    }
    // Keeps the order of the rows, so a comparison with a list checks the order as well as the
    // names.
    static std::vector<std::string> Names(const std::vector<GuildMemberRow*>& rows) {
        std::vector<std::string> names;
        for (const auto* row : rows) names.push_back(row->NameLabel->PlainText());
        return names;
    }

    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> config;
    std::shared_ptr<POCO::Guild::GuildModel> guild;
    Platform::GameObject* lair = nullptr;
    Platform::GameObject* root = nullptr;
    GuildMainPanel* panel = nullptr;
};

TEST_F(GuildMainPanelTest, ShowsThePlayersGuildWithItsTextsAsPlainTextAndItsMembersAsOwnGuildRows) {
    // Raised beforehand so that the check at the end proves something: SetUp does not set the
    // flag, and a false that was there from the start would say nothing about the screen.
    GuildMainPanel::UpdateRequest = true;
    Show();
    EXPECT_EQ(panel->GuildNameLabel->PlainText(), "[i]Keep");
    EXPECT_EQ(panel->DescriptionLabel->PlainText(), "[b]We hold");
    EXPECT_EQ(panel->MembersLabel->Text(), "Members: 2/3");
    EXPECT_EQ(Names(panel->MemberRows()), (std::vector<std::string>{"Me", "Orla"}));
    for (const auto* row : panel->MemberRows()) EXPECT_TRUE(row->OwnGuild()) << "a row of the player's own guild opens the member popup";
    EXPECT_EQ(panel->RequestsLabel->Text(), "Join requests: 1");
    ASSERT_EQ(panel->RequestRows().size(), 1u);
    EXPECT_EQ(panel->RequestRows()[0]->NameLabel->PlainText(), "[u]Bren");
    EXPECT_FALSE(GuildMainPanel::UpdateRequest) << "the screen read the request list as it opened";
}

TEST_F(GuildMainPanelTest, ShowsTheTrophiesStillNeededForTheWeeksNextPointOrTheTopOnceTheyAreAllEarned) {
    Corvane::Localization::LocalizationUtil::Main->Data["GenericMaxLevel"] = "Max level";
    auto skills = std::make_shared<Corvane::Units::SkillCollectionAsset>();
    // The search starts at the threshold whose index is the number of points gained this week and
    // takes the first one above the trophies given. With one point, 0 given leaves 30, and 59
    // given is past 30 and leaves 60 - 59 = 1.
    skills->GuildSkillTotalTrophiesToGainNextPoint = {10, 30, 60};
    Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(skills);
    // SetUp does not wire this label, so in the other tests the panel has to work without it.
    panel->TrophiesToNextPointLabel = PanelChild(root, "Trophies")->AddComponent<Platform::UI::Label>();
    handler->Player->GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
    handler->Player->GuildSkillData->PointsGainedThisWeek = 1;
    Show();
    struct Row {
        int Contributed;
        const char* Shown;
    };
    // Transcribed: thresholds 10, 30, 60, one point gained: 25 given leaves 5; 60 given, the top.
    for (const Row row : {Row{25, "5"}, Row{0, "30"}, Row{59, "1"}, Row{60, "Max level"}, Row{500, "Max level"}}) {
        // The record is changed in place and followed by a refresh, so one shown screen serves all
        // rows of the table.
        handler->Player->GuildSkillData->TrophiesCurrentContribuition = row.Contributed;
        panel->Refresh();
        EXPECT_EQ(panel->TrophiesToNextPointLabel->Text(), row.Shown) << row.Contributed;
    }
    // With no record the points gained and the trophies given both count as 0, so the first
    // threshold, 10, is shown whole.
    handler->Player->GuildSkillData.reset();
    panel->Refresh();
    EXPECT_EQ(panel->TrophiesToNextPointLabel->Text(), "10") << "without a guild skill record nothing was given yet";
    // The checks above do not end the test when they fail, so this clearing of the global alias is
    // reached in either case.
    Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(nullptr);
}

TEST_F(GuildMainPanelTest, ListsNoMoreMembersOrAskersThanTheGuildHasRoomForWhateverTheRecordSays) {
    // This makes seven members and six askers in a guild with room for three, so both lists go
    // past the cap.
    for (int i = 0; i < 5; ++i) {
        guild->Members->push_back(Member("m-" + std::to_string(i), "Extra", GuildPrivilege::Member));
        guild->PlayersRequests->push_back(Asker("a-" + std::to_string(i), "Asker"));
    }
    // A list from a record may hold a null entry. It must neither stop the screen nor be counted;
    // here it comes after seven real members.
    guild->Members->push_back(nullptr);
    Show();
    EXPECT_EQ(panel->MemberRows().size(), 3u);
    // The record's own MembersCount still says 2, so the 3 has to come from the members listed and
    // not from that field.
    EXPECT_EQ(panel->MembersLabel->Text(), "Members: 3/3");
    EXPECT_EQ(panel->RequestRows().size(), 3u);
    EXPECT_EQ(panel->RequestsLabel->Text(), "Join requests: 3");
}

TEST_F(GuildMainPanelTest, OnlyTheOwnerAndAdministratorsEditTheGuildAndAnswerItsRequests) {
    const struct {
        const char* name;
        GuildPrivilege rank;
        bool leads;
    } rows[] = {
        {"the owner", GuildPrivilege::Owner, true},
        {"an administrator", GuildPrivilege::Administrator, true},
        {"a plain member", GuildPrivilege::Member, false},
    };
    for (const auto& row : rows) {
        RankOfPlayer(row.rank);
        // The screen is not shown in this test: Refresh alone has to rebuild the rows and buttons.
        // IsActive therefore has to tell the button's own state, as its parent is inactive
        // throughout.
        panel->Refresh();
        EXPECT_EQ(panel->CanEdit(), row.leads) << row.name;
        EXPECT_EQ(panel->EditButtonBehavior->IsActive(), row.leads) << row.name;
        ASSERT_EQ(panel->RequestRows().size(), 1u) << row.name;
        EXPECT_EQ(panel->RequestRows()[0]->CanAccept(), row.leads) << row.name;
        EXPECT_EQ(panel->RequestRows()[0]->AcceptButtonBehavior->IsActive(), row.leads) << row.name;
    }
}

TEST_F(GuildMainPanelTest, AFullGuildTakesNoAskerIn) {
    RankOfPlayer(GuildPrivilege::Owner);
    // The third member fills the room of 3. The player is the owner, so rank cannot be the reason
    // for the refusal that follows.
    guild->Members->push_back(Member("p-3", "Third", GuildPrivilege::Member));
    Show();
    ASSERT_EQ(panel->RequestRows().size(), 1u);
    EXPECT_FALSE(panel->RequestRows()[0]->CanAccept());
    const std::size_t before = transport->SentCount();
    // The method is called directly, past any hidden button, so the check for room has to be made
    // in the method itself.
    panel->RequestRows()[0]->AcceptButton();
    EXPECT_EQ(transport->SentCount(), before);
}

TEST_F(GuildMainPanelTest, AnAcceptedAskerIsSentOnceAndBecomesAMemberRowOnceTheServerTookIt) {
    RankOfPlayer(GuildPrivilege::Administrator);
    Show();
    const std::size_t before = transport->SentCount();
    GuildRequestRow* row = panel->RequestRows()[0];
    row->AcceptButton();
    // The second press comes while the first is unanswered. Nothing on the screen has changed yet,
    // so the row or the guild client has to remember that an answer is on its way.
    row->AcceptButton();
    ASSERT_EQ(transport->SentCount(), before + 1) << "one answer to a request";
    EXPECT_EQ(PathAt(before), "http://game.test/api/guild/accept_player_request");
    const auto sent = BodyAt<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>(before);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Id, std::optional<std::string>("guild-keep"));
    EXPECT_EQ(sent->AdmId, std::optional<std::string>("p-1"));
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-9"));
    EXPECT_EQ(panel->MemberRows().size(), 2u) << "nothing changes before the server took it";
    // A package without an error is the server's consent; the refusal test below sends the same
    // type with Error set.
    AnswerWith(before, POCO::Misc::ReturnPackage{});
    // The new member goes to the end of the list, and the name keeps its brackets as plain text in
    // the member row too.
    EXPECT_EQ(Names(panel->MemberRows()), (std::vector<std::string>{"Me", "Orla", "[u]Bren"}));
    EXPECT_TRUE(panel->RequestRows().empty());
    EXPECT_EQ(panel->RequestsLabel->Text(), "Join requests: 0");
}

TEST_F(GuildMainPanelTest, ARefusedAcceptLeavesTheAskerWaitingAndMayBeSentAgain) {
    RankOfPlayer(GuildPrivilege::Owner);
    Show();
    const std::size_t before = transport->SentCount();
    panel->RequestRows()[0]->AcceptButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    POCO::Misc::ReturnPackage refused;
    refused.Error = "5";
    AnswerWith(before, refused);
    EXPECT_EQ(guild->Members->size(), 2u);
    ASSERT_EQ(panel->RequestRows().size(), 1u);
    // The row is fetched from the panel again instead of being kept from before the answer,
    // because a refresh may have replaced the row objects.
    panel->RequestRows()[0]->AcceptButton();
    EXPECT_EQ(transport->SentCount(), before + 2) << "the refused asker may be taken in again";
}

TEST_F(GuildMainPanelTest, AScreenGoneBeforeTheAnswerIsNotCalledAndTheGuildStillTakesTheAskerIn) {
    RankOfPlayer(GuildPrivilege::Owner);
    Show();
    const std::size_t before = transport->SentCount();
    panel->RequestRows()[0]->AcceptButton();
    ASSERT_EQ(transport->SentCount(), before + 1);
    // The request is still unanswered at this point. The step after it completes the destruction,
    // so the answer finds no panel.
    Platform::Object::Destroy(root);
    Step();
    AnswerWith(before, POCO::Misc::ReturnPackage{});
    ASSERT_EQ(guild->Members->size(), 3u);
    // The accepted asker is appended behind the two members of SetUp, hence index 2. The manager
    // does this on its own, without the screen.
    EXPECT_EQ((*guild->Members)[2]->PlayerId, std::optional<std::string>("p-9"));
    EXPECT_TRUE(guild->PlayersRequests->empty());
}

TEST_F(GuildMainPanelTest, ThePollRunsAtTheGuildsPeriodWhileTheScreenIsShownAndTheScreenFollowsAJoin) {
    Show();
    EXPECT_EQ(news.ScreenShown, (std::vector<bool>{true}));
    // A new object under the manager's pointer, not a change to the old one: a panel that kept the
    // guild it first read would go on showing "[i]Keep".
    auto other = std::make_shared<POCO::Guild::GuildModel>(*guild);
    other->Name = "Hall";
    manager->Guild = other;
    manager->OnJoinGuild.Call();
    EXPECT_EQ(panel->GuildNameLabel->PlainText(), "Hall");
    root->SetActive(false);
    EXPECT_EQ(news.ScreenShown, (std::vector<bool>{true, false}));
    // The name changes in the very record the panel last showed, so the old text "Hall" proves
    // that the event caused no refresh.
    other->Name = "Gone";
    manager->OnJoinGuild.Call();
    EXPECT_EQ(panel->GuildNameLabel->PlainText(), "Hall") << "a hidden screen follows nothing";
}

TEST_F(GuildMainPanelTest, AScreenDestroyedWhileShownIsNotReachedByTheGuildClientsEvents) {
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    // The membership gives the player a guild to lose, so that setting it to null further down is
    // a real change.
    membership->GuildId = "guild-keep";
    handler->Player->SetGuild(membership);
    Show();
    Platform::Object::Destroy(root);
    Step();
    handler->Player->SetGuild(nullptr);
    // These calls have no result to compare. A listener left registered would be called on a
    // destroyed panel, so the panel has to have removed its listeners from the player and from
    // each of these events.
    manager->OnJoinGuild.Call();
    manager->OnPlayerAdd.Call(Member("p-5", "Late", GuildPrivilege::Member));
    manager->OnPlayerRequestAdd.Call(Asker("p-6", "Later"));
    manager->OnPlayerRequestRemoved.Call(Asker("p-6", "Later"));
    EXPECT_EQ(news.ScreenShown, (std::vector<bool>{true, false})) << "the poll goes back to idle with the screen";
}

TEST_F(GuildMainPanelTest, TheLairGoingWithTheScreenShownLeavesThePollToTheLair) {
    Show();
    // Hides the screen through its parent, while the screen's own active flag stays set. The panel
    // has to tell this from being closed itself, which does add a false to the list.
    lair->SetActive(false);
    EXPECT_EQ(news.ScreenShown, (std::vector<bool>{true})) << "no idle poll restarted outside the lair";
}

TEST_F(GuildMainPanelTest, APlayerWhoLosesTheGuildWhileTheScreenIsShownSeesItNoMore) {
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    membership->GuildId = "guild-keep";
    handler->Player->SetGuild(membership);
    Show();
    ASSERT_EQ(panel->MemberRows().size(), 2u);
    // The test calls no Refresh after this; the panel has to follow the loss through the events it
    // listens to.
    manager->PlayerKicked();
    EXPECT_TRUE(panel->MemberRows().empty());
    EXPECT_TRUE(panel->RequestRows().empty());
    EXPECT_EQ(panel->GuildNameLabel->PlainText(), "");
}

TEST_F(GuildMainPanelTest, WithoutAGuildTheScreenListsNothing) {
    // The fixture's own pointer still holds the record, so an empty screen shows that the panel
    // asks the manager for the guild.
    manager->Guild.reset();
    Show();
    EXPECT_TRUE(panel->MemberRows().empty());
    EXPECT_TRUE(panel->RequestRows().empty());
    EXPECT_FALSE(panel->CanEdit());
    EXPECT_EQ(panel->GuildNameLabel->PlainText(), "");
}

}  // namespace
