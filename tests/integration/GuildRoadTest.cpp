// The guild road against the development server: A founds a closed guild and invites B; B's poll
// brings the invitation's mail; B accepts and the entrance sets B's guild; C asks to join, A hears
// the request and takes C in; B's guild raid level is started, then reported and its reward applied. One client
// plays each player's device in turn; the news poll's guild events are raised as the server's flags
// say.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "guild/GuildManager.h"
#include "guild/IGuildNews.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/social/ClientMail.h"
#include "net/service/GuildService.h"
#include "net/service/NewsService.h"
#include "player/handler/PlayerHandler.h"
#include "support/DevServerPipelineFixture.h"

namespace {

using Assets::Script::Service::GuildService;
using Assets::Scripts::Service::NewsService;
using Assets::Scripts::Service::PlayerService;
using Corvane::Guild::GuildManager;

constexpr int Invitation = 0x800;
constexpr int Entrance = 0x400;
constexpr int PlayerRequest = 0x4;

// The poll's guild events, raised by the test from the flags the server answers.
class News final : public Corvane::Guild::IGuildNews {
public:
    Callback<> Message, FragmentRequest, MessageOfTheDay, Kicked, GuildEntered, Requests, InviteUpdated, RaidChange;
    Callback<>& GuildMessage() override { return Message; }
    Callback<>& GuildFragmentRequest() override { return FragmentRequest; }
    Callback<>& GuildMessageOfTheDay() override { return MessageOfTheDay; }
    Callback<>& GuildKicked() override { return Kicked; }
    Callback<>& GuildEntrance() override { return GuildEntered; }
    Callback<>& GuildPlayerRequest() override { return Requests; }
    Callback<>& GuildInviteUpdatedGuild() override { return InviteUpdated; }
    Callback<>& GuildRaidChange() override { return RaidChange; }
    void ForceCall() override { ++Forced; }
    int Forced = 0;
};

class GuildRoadTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        if (HasFatalFailure()) return;
        newsSlot.emplace(Corvane::Guild::IGuildNews::Current, &news);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        client = handler->GetGameObject()->AddComponent<GuildManager>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        newsSlot.reset();
        GuildService::ResetInstance();
        NewsService::ResetInstance();
        DevServerPipelineFixture::TearDown();
    }

    std::string NewPlayer(const std::string& name) {
        bool created = false;
        PlayerService::Instance()->Create("device-" + name, name, [&] { created = true; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return created; }));
        const auto player = LoadPlayer("device-" + name);
        return player && player->Id ? *player->Id : std::string();
    }
    // The device of this player now holds the client.
    void PlayAs(const std::string& id) { handler->Player->Id = id; }
    int Poll(const std::string& id) {
        int flags = -1;
        NewsService::Instance()->RetrieveById(
            id, Platform::DateTime(),
            [&](const std::shared_ptr<POCO::Misc::IntReturnPackage>& answer) { flags = answer ? answer->Result : 0; },
            false, nullptr);
        EXPECT_TRUE(RunUntil([&] { return flags >= 0; }));
        return flags;
    }

    News news;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Guild::IGuildNews*>> newsSlot;
    Corvane::Players::PlayerHandler* handler = nullptr;
    GuildManager* client = nullptr;
};

TEST_F(GuildRoadTest, InvitationEntranceJoinRequestAndRaidFinish) {
    const std::string a = NewPlayer("Aldra"), b = NewPlayer("Brun"), c = NewPlayer("Cael");
    ASSERT_FALSE(a.empty() || b.empty() || c.empty());

    std::shared_ptr<POCO::Guild::GuildModel> founded;
    GuildService::Instance()->CreateGuild(a, "Grimhold", "closed", 1, 0, 1, false,
                                          [&](const std::shared_ptr<POCO::Guild::GuildModel>& g) { founded = g; },
                                          nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return founded != nullptr; }));
    ASSERT_TRUE(founded->Id);
    const std::string g = *founded->Id;

    // A invites B.
    PlayAs(a);
    bool invited = false;
    client->CreateGuildInvite(g, b, [&] { invited = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return invited; }));

    // B's poll tells of the invitation; the player handler reads it and makes its mail.
    PlayAs(b);
    ASSERT_EQ(Poll(b) & Invitation, Invitation);
    int invitationsRead = 0;
    auto read = [&] { ++invitationsRead; };
    handler->OnGuildInviteUpdated.Register(&read);
    handler->GuildInviteUpdated();
    ASSERT_TRUE(RunUntil([&] { return invitationsRead == 1; }));
    handler->OnGuildInviteUpdated.Unregister(&read);
    ASSERT_EQ(handler->Player->GuildInvite.size(), 1u);
    EXPECT_EQ(handler->Player->GuildInvite[0]->GuildId, std::optional<std::string>(g));
    bool mailed = false;
    for (const auto& m : handler->Player->Messages) {
        mailed |= m && m->PrecompiledMessageId == POCO::ClientMail::GuildInvitationCatalogueId;
    }
    EXPECT_TRUE(mailed);

    // B accepts; the entrance that follows sets B's guild up.
    bool accepted = false;
    client->AcceptGuildInvite(g, [&] { accepted = true; });
    ASSERT_TRUE(RunUntil([&] { return accepted; }));
    EXPECT_EQ(handler->Player->GuildsLifeTime(), 1);
    ASSERT_EQ(Poll(b) & Entrance, Entrance);
    int joined = 0;
    auto onJoin = [&] { ++joined; };
    client->OnJoinGuild.Register(&onJoin);
    news.GuildEntered.Call();
    ASSERT_TRUE(RunUntil([&] { return joined == 1; }));
    client->OnJoinGuild.Unregister(&onJoin);
    ASSERT_NE(client->Guild, nullptr);
    EXPECT_EQ(client->Guild->Id, std::optional<std::string>(g));
    EXPECT_EQ(client->Guild->Members->size(), 2u);
    ASSERT_NE(handler->Player->Guild(), nullptr);
    EXPECT_EQ(handler->Player->Guild()->GuildId, std::optional<std::string>(g));
    EXPECT_TRUE(handler->Player->GuildInvite.empty());

    // A holds the guild; C asks to join; A hears of it and takes C in.
    PlayAs(a);
    client->Guild.reset();  // the device changes hands: B's guild state goes with B
    bool retrieved = false;
    client->RetrieveGuild(g, [&](const std::shared_ptr<POCO::Guild::GuildModel>& guild) {
        retrieved = true;
        client->SetupGuild(guild);
    });
    ASSERT_TRUE(RunUntil([&] { return retrieved; }));
    ASSERT_NE(client->Guild, nullptr);
    bool asked = false;
    GuildService::Instance()->CreateGuildRequest(c, g, [&] { asked = true; }, nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return asked; }));
    ASSERT_EQ(Poll(a) & PlayerRequest, PlayerRequest);
    std::vector<std::string> badge;
    auto lit = [&](const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>& r) { badge.push_back("on " + *r->PlayerId); };
    auto gone = [&](const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>& r) { badge.push_back("off " + *r->PlayerId); };
    client->OnPlayerRequestAdd.Register(&lit);
    client->OnPlayerRequestAccepted.Register(&gone);
    news.Requests.Call();
    ASSERT_TRUE(RunUntil([&] { return badge.size() == 1; }));
    bool taken = false;
    client->AcceptPlayerRequest(c, [&] { taken = true; });
    ASSERT_TRUE(RunUntil([&] { return taken; }));
    client->OnPlayerRequestAdd.Unregister(&lit);
    client->OnPlayerRequestAccepted.Unregister(&gone);
    EXPECT_EQ(badge, (std::vector<std::string>{"on " + c, "off " + c}));
    EXPECT_EQ(client->Guild->Members->size(), 3u);
    EXPECT_EQ(Poll(c) & Entrance, Entrance);

    // B's guild raid level is started, won and reported; its reward reaches the guild and B's part.
    PlayAs(b);
    client->Guild.reset();
    news.GuildEntered.Call();
    ASSERT_TRUE(RunUntil([&] { return client->Guild != nullptr; }));
    Corvane::Level::Level raid;
    raid.Id = 10001;
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->Id = 1;
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    Corvane::Level::LevelManager::Setup(&raid);
    // The server pays a finish only for a level its player started in that guild.
    bool started = false;
    client->StartPlayGuildRaid(raid.Id, -1, {}, 0, [&] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; }));
    std::shared_ptr<POCO::RewardInfo> reward;
    client->FinishPlayGuildRaid([&](const std::shared_ptr<POCO::RewardInfo>& r) { reward = r; });
    ASSERT_TRUE(RunUntil([&] { return reward != nullptr; }));
    EXPECT_GT(reward->GuildRaidPoints, 0);
    ASSERT_NE(handler->Player->GuildSkillData, nullptr);
    EXPECT_EQ(handler->Player->GuildSkillData->TrophiesCurrentContribuition, reward->GuildRaidPoints);
    const int before = client->Guild->CurrentRaidPoints;
    bool applied = false;
    client->ProcessRewardInfo(reward, [&] { applied = true; });
    ASSERT_TRUE(RunUntil([&] { return applied; }));
    EXPECT_EQ(client->Guild->CurrentRaidPoints, before + reward->GuildRaidPoints);
    EXPECT_TRUE(env.Services.NoPopups());
}

}  // namespace
