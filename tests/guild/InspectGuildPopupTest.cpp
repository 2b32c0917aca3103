// The guild popup on the guild client: the guild asked for and shown, the join offered only to a
// player in no guild for an open guild with room, the join's request and what it sets up, and a
// popup gone before either answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "guild/GuildManager.h"
#include "guild/GuildMemberRow.h"
#include "guild/IGuildNews.h"
#include "guild/InspectGuildPopup.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "support/guild/GuildClientFixture.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Guild::GuildManager;
using Corvane::Guild::InspectGuildPopup;
using POCO::Guild::GuildModel;
using Serializer = Wire::MessagePackSerializer;

// With its defaults this guild can be joined: it is open and has one member against the 30 the
// config allows. The name carries markup, so the test can see whether the label shows it as text.
GuildModel Keep(bool open = true, int members = 1) {
    GuildModel guild;
    guild.Id = "guild-keep";
    guild.Name = "[b]Keep";
    guild.IsOpen = open;
    guild.MembersCount = members;
    return guild;
}

// The popup gets just the widgets named here. The member grid and its row template are left unset,
// and the test for the rows adds them itself.
class InspectGuildPopupTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        GuildClientFixture::SetUp();
        config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildMaxMembers = 30;
        // The config is registered by pointer and kept in a member too, so a test can still lower
        // the limit after SetUp.
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        Platform::GameObject* object = Platform::GameObject::Create("InspectGuildPopup");
        popup = object->AddComponent<InspectGuildPopup>();
        popup->GuildNameLabel = Platform::GameObject::Create("Name")->AddComponent<Platform::UI::Label>();
        popup->MembersLabel = Platform::GameObject::Create("Members")->AddComponent<Platform::UI::Label>();
        Platform::GameObject* join = Platform::GameObject::Create("JoinButton");
        popup->JoinButtonBehavior = join->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->JoinButtonLabel = join->AddComponent<Platform::UI::Label>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        GuildClientFixture::TearDown();
    }

    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> config;
    InspectGuildPopup* popup = nullptr;
};

// CanJoin is given the guild, the player's own guild and the room a guild has, and each refused
// row fails on one condition alone. The limit is exclusive: 29 members of 30 leave a place, 30 of
// 30 do not.
TEST(InspectGuildPopupJoin, OnlyAPlayerInNoGuildJoinsAnOpenGuildWithRoom) {
    const struct {
        const char* name;
        bool open;
        int members;
        const char* localGuild;
        bool joins;
    } rows[] = {
        {"open with room", true, 29, "", true},
        {"open and full", true, 30, "", false},
        {"closed", false, 1, "", false},
        {"already in a guild", true, 1, "guild-other", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(InspectGuildPopup::CanJoin(Keep(row.open, row.members), row.localGuild, 30), row.joins) << row.name;
    }
    GuildModel unknown;
    EXPECT_FALSE(InspectGuildPopup::CanJoin(unknown, "", 30)) << "a guild the server did not know";
}

TEST_F(InspectGuildPopupTest, TheAskedGuildIsShownEscapedAndAJoinSetsItUpAsThePlayersOwn) {
    // The indexes below run from zero, as nothing has been sent before this call: the player is in
    // no guild, so the manager has asked for none.
    popup->Setup("guild-keep", 0);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/retrieve_by_id");
    EXPECT_EQ(BodyAt<TO::Guild::Retrieve::RetrieveGuildByIdTO>(0)->GuildId, std::optional<std::string>("guild-keep"));
    EXPECT_FALSE(popup->JoinButtonBehavior->IsActive()) << "nothing to join before the guild came";
    AnswerWith(0, Keep());
    ASSERT_NE(popup->ShownGuild(), nullptr);
    EXPECT_EQ(popup->GuildNameLabel->PlainText(), "[b]Keep");
    EXPECT_TRUE(popup->JoinButtonBehavior->IsActive());

    popup->JoinButton();
    popup->JoinButton();
    ASSERT_EQ(transport->SentCount(), 2u) << "one join at a time";
    EXPECT_EQ(PathAt(1), "http://game.test/api/guild/add_guild_player");
    const auto join = BodyAt<TO::Guild::Player::AddGuildPlayerTO>(1);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->Id, std::optional<std::string>("guild-keep"));
    // The player adds itself, so the one who asks and the one who is added are the same.
    EXPECT_EQ(join->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(join->NewPlayerId, std::optional<std::string>("p-1"));
    // A join takes two answers. This one confirms it, after which the news is forced and the guild
    // is asked for again; the manager's guild and the player's membership are checked once that
    // second answer is in.
    AnswerWith(1, POCO::Misc::ReturnPackage{});
    EXPECT_EQ(news.Forced, 1);
    ASSERT_EQ(transport->SentCount(), 3u);
    EXPECT_EQ(PathAt(2), "http://game.test/api/guild/retrieve_by_id");
    GuildModel mine = Keep(true, 2);
    AnswerWith(2, mine);
    ASSERT_NE(manager->Guild, nullptr);
    EXPECT_EQ(manager->Guild->Id, std::optional<std::string>("guild-keep"));
    ASSERT_NE(handler->Player->Guild(), nullptr);
    EXPECT_EQ(handler->Player->Guild()->GuildId, std::optional<std::string>("guild-keep"));
}

TEST_F(InspectGuildPopupTest, AMemberOfAGuildIsOfferedNoJoin) {
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    membership->GuildId = "guild-other";
    handler->Player->SetGuild(membership);
    popup->Setup("guild-keep", 0);
    // The manager asks for its own guild when the membership is set; the inspected guild is the last asked.
    const std::size_t asked = transport->SentCount() - 1;
    // This guild is open and has room, so the player's membership elsewhere is the one reason left
    // for withholding the join.
    AnswerWith(asked, Keep());
    ASSERT_NE(popup->ShownGuild(), nullptr);
    EXPECT_FALSE(popup->JoinButtonBehavior->IsActive());
    const std::size_t before = transport->SentCount();
    // The handler is called though the button is off, and must refuse by itself.
    popup->JoinButton();
    EXPECT_EQ(transport->SentCount(), before);
}

std::shared_ptr<POCO::Guild::GuildMemberModel> ListedMember(const std::string& id, const std::string& name) {
    auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
    member->PlayerId = id;
    member->PlayerName = name;
    return member;
}

// The member list is the other guild's: each member gets a row under the grid with its name escaped,
// no more rows than a guild holds, and a second answer replaces the rows instead of adding to them.
TEST_F(InspectGuildPopupTest, EachMemberGetsARowBoundedByTheGuildsRoom) {
    // Lowered from 30 so that the three usable members below already exceed the room.
    config->GuildMaxMembers = 2;
    Platform::GameObject* rowTemplate = Platform::GameObject::Create("MemberRow");
    auto* templateRow = rowTemplate->AddComponent<Corvane::Guild::GuildMemberRow>();
    templateRow->NameLabel = rowTemplate->AddComponent<Platform::UI::Label>();
    // The template is off, while the loop below expects its copies to be on, so the popup has to
    // activate each row it makes.
    rowTemplate->SetActive(false);
    Platform::GameObject* grid = Platform::GameObject::Create("MembersGrid");
    popup->MemberRowTemplate = rowTemplate;
    popup->MembersGrid = grid;

    GuildModel guild = Keep(true, 3);
    // Members is optional and has to be engaged before anything can be pushed into it.
    guild.Members.emplace();
    guild.Members->push_back(ListedMember("p-orla", "[color=red]Orla"));
    // The null entry takes no place: Orla fills the first row, Bren the second, and Cael is cut by
    // the limit of 2. Had it counted, only Orla would be listed.
    guild.Members->push_back(nullptr);
    guild.Members->push_back(ListedMember("p-bren", "Bren"));
    guild.Members->push_back(ListedMember("p-cael", "Cael"));
    popup->Setup("guild-keep", 0);
    AnswerWith(0, guild);
    auto rows = popup->MemberRows();
    ASSERT_EQ(rows.size(), 2u) << "a missing member is skipped and the rows stop at the guild's room";
    EXPECT_EQ(rows[0]->PlayerId(), "p-orla");
    EXPECT_EQ(rows[0]->NameLabel->PlainText(), "[color=red]Orla");
    // Equal plain text and a different raw text together show that the name was escaped, not
    // dropped or altered.
    EXPECT_NE(rows[0]->NameLabel->Text(), "[color=red]Orla") << "the member's name is shown as text, not as markup";
    EXPECT_EQ(rows[1]->PlayerId(), "p-bren");
    for (auto* row : rows) {
        EXPECT_EQ(row->GetGameObject()->GetTransform().Parent(), &grid->GetTransform());
        EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    }

    popup->Setup("guild-keep", 0);
    GuildModel fewer = Keep(true, 1);
    fewer.Members.emplace();
    fewer.Members->push_back(ListedMember("p-cael", "Cael"));
    AnswerWith(1, fewer);
    // The rows are fetched again because the pointers taken before belonged to the first answer's
    // rows, which have been replaced.
    rows = popup->MemberRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->PlayerId(), "p-cael");
}

// Lifetime: a popup gone before the guild or the join is answered is reached by neither.
TEST_F(InspectGuildPopupTest, APopupGoneBeforeItsAnswersIsNotReached) {
    popup->Setup("guild-keep", 0);
    Platform::Object::Destroy(popup->GetGameObject());
    // The step completes the destruction, so the answer to request 0 finds no popup.
    Step();
    AnswerWith(0, Keep());

    Platform::GameObject* object = Platform::GameObject::Create("InspectGuildPopup");
    // This popup has no labels or buttons set at all. It must still take the guild and send the
    // join with those widgets missing.
    auto* again = object->AddComponent<InspectGuildPopup>();
    again->Setup("guild-keep", 0);
    AnswerWith(1, Keep());
    again->JoinButton();
    ASSERT_EQ(transport->SentCount(), 3u);
    Platform::Object::Destroy(object);
    Step();
    // Request 2 is the join. Its popup is gone, yet the answer is still acted on; the count of 1
    // also shows that the two guild answers before it forced no news.
    AnswerWith(2, POCO::Misc::ReturnPackage{});
    EXPECT_EQ(news.Forced, 1) << "the join itself is the guild client's and still lands";
}

}  // namespace
