// The development server's guild routes against repeats and strangers, over loopback: a member is
// listed once, a player joins one guild, requests and invitations go only to players that exist,
// a player's invitations are bounded, a donation goes only between members to an open request and
// within its bounds, and a raid's finish pays each objective once, once per started
// raid level of the guild; a guild handed over by its owner on the developer route moves the rights with the rank.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/records/config/AddBossTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitType.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DemoteFromAdmTO.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"
#include "support/TempContent.h"

namespace {

using TestSupport::DevServerClient;

// Each test runs against its own server process, started without a seeded player. The helpers
// below wrap one route each and give back the HTTP status, or what the answer decodes to, so that
// a test reads as a sequence of moves between named players and guilds.
class DevServerGuildRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Problem(); }

    // Creates a player on the device "device-" plus its name, which is how tests load the stored
    // record later, as with "device-Owner". Names must differ within a test, or two players would
    // share a device. The check is an EXPECT because an ASSERT can't be used in a function that
    // returns a value.
    std::string Player(const std::string& name) {
        const std::string id = client.Create("device-" + name, name);
        EXPECT_FALSE(id.empty()) << name;
        return id;
    }
    // A guild founded by its owner; its id.
    std::string Found(const std::string& owner, const std::string& name) {
        // IsOpen is left at its default, which makes a guild that can't be joined through Join;
        // FoundOpen sets it.
        TO::CreateGuild::CreateGuildTO create;
        create.PlayerId = owner;
        create.Name = name;
        const auto guild = DevServerClient::Decode<POCO::Guild::GuildModel>(client.Post("api/guild/create_guild", create));
        // A refused founding gives an empty string, so a test can expect "" as the refusal.
        return guild && guild->Id ? *guild->Id : std::string();
    }
    // The admin is the member who acts and the invitee the player invited; the invitation is
    // pending until AcceptInvite.
    int Invite(const std::string& guild, const std::string& admin, const std::string& invitee) {
        TO::Guild::InviteAndRequest::CreateGuildInviteTO invite;
        invite.Id = guild;
        invite.PlayerId = admin;
        invite.InviteeId = invitee;
        return client.Post("api/guild/create_guild_invite", invite).Status;
    }
    int AcceptInvite(const std::string& guild, const std::string& player) {
        TO::Guild::InviteAndRequest::AcceptGuildInviteTO accept;
        accept.Id = guild;
        accept.PlayerId = player;
        return client.Post("api/guild/accept_guild_invite", accept).Status;
    }
    int Ask(const std::string& guild, const std::string& player) {
        TO::Guild::InviteAndRequest::CreatePlayerRequestTO ask;
        ask.Id = guild;
        ask.PlayerId = player;
        return client.Post("api/guild/create_player_request", ask).Status;
    }
    // The acting member goes into AdmId and the player who asked into PlayerId, unlike Invite,
    // where PlayerId is the acting member.
    int Take(const std::string& guild, const std::string& admin, const std::string& player) {
        TO::Guild::InviteAndRequest::AcceptPlayerRequestTO take;
        take.Id = guild;
        take.AdmId = admin;
        take.PlayerId = player;
        return client.Post("api/guild/accept_player_request", take).Status;
    }
    // The player is who sends the request and joining is who would enter the guild. The server
    // wants them equal, and they are separate here so that a test can send them different.
    int Join(const std::string& guild, const std::string& player, const std::string& joining) {
        TO::Guild::Player::AddGuildPlayerTO join;
        join.Id = guild;
        join.PlayerId = player;
        join.NewPlayerId = joining;
        return client.Post("api/guild/add_guild_player", join).Status;
    }
    // As Found, but the guild is open, so players enter it through Join without an invitation or a
    // request.
    std::string FoundOpen(const std::string& owner, const std::string& name) {
        TO::CreateGuild::CreateGuildTO create;
        create.PlayerId = owner;
        create.Name = name;
        create.IsOpen = true;
        const auto guild = DevServerClient::Decode<POCO::Guild::GuildModel>(client.Post("api/guild/create_guild", create));
        return guild && guild->Id ? *guild->Id : std::string();
    }
    int StartRaid(const std::string& guild, const std::string& player, std::int32_t level) {
        TO::Guild::Raid::StartPlayGuildRaidTO start;
        start.GuildId = guild;
        start.PlayerId = player;
        start.LevelId = level;
        return client.Post("api/guild/start_play_guild_raid", start).Status;
    }
    // Asks the server anew at each call, so a guild kept in a variable does not show later
    // changes. The result is null when the answer holds no guild.
    std::shared_ptr<POCO::Guild::GuildModel> Guild(const std::string& id) {
        TO::Guild::Retrieve::RetrieveGuildByIdTO retrieve;
        retrieve.GuildId = id;
        return DevServerClient::Decode<POCO::Guild::GuildModel>(client.Post("api/guild/retrieve_by_id", retrieve));
    }
    // Counts every entry instead of stopping at the first, so that a member listed twice shows as
    // 2.
    std::size_t Listed(const std::string& guild, const std::string& player) {
        const auto g = Guild(guild);
        std::size_t count = 0;
        // Both arms of the conditional give one temporary vector, which the range-for keeps alive
        // for the whole loop. A missing guild or member list therefore counts as an empty list.
        for (const auto& m : g && g->Members ? *g->Members : std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{}) {
            if (m && m->PlayerId == player) ++count;
        }
        return count;
    }
    // Reads the membership from the player's side, whereas Listed reads the guild's member list.
    // Checking both catches a change that reached only one of them. The result is empty when the
    // player is in no guild.
    std::string MembershipOf(const std::string& player) {
        const auto m = DevServerClient::Decode<POCO::Guild::PlayerGuildModel>(
            client.Post("api/player/retrieve_player_guild_by_id", DevServerClient::Text(player)));
        return m && m->GuildId ? *m->GuildId : std::string();
    }
    enum class Rank { Promote, Demote, Kick };
    // Sends one of three rank changes through a common signature, so that a table of rows can mix
    // them. Each route has its own record, and each record its own name for the target.
    int Change(Rank change, const std::string& guild, const std::string& actor, const std::string& target) {
        switch (change) {
            case Rank::Promote: {
                TO::Guild::Player::PromoteToGuildAdmTO promote;
                promote.Id = guild;
                promote.PlayerId = actor;
                promote.AdmToBeId = target;
                return client.Post("api/guild/promote_guild_adm", promote).Status;
            }
            case Rank::Demote: {
                TO::Guild::Player::DemoteFromAdmTO demote;
                demote.Id = guild;
                demote.PlayerId = actor;
                demote.AdmToDemoteId = target;
                return client.Post("api/guild/demote_guild_adm", demote).Status;
            }
            case Rank::Kick: {
                TO::Guild::Player::RemoveGuildPlayerTO kick;
                kick.Id = guild;
                kick.PlayerId = actor;
                kick.PlayerToRemove = target;
                return client.Post("api/guild/remove_guild_player", kick).Status;
            }
        }
        // Reached only with a value outside the enum; 0 is no HTTP status, so any expected one
        // fails against it.
        return 0;
    }
    // The member's rank in the guild as the server keeps it; None when it is no member.
    POCO::Guild::GuildPrivilege RankOf(const std::string& guild, const std::string& player) {
        const auto g = Guild(guild);
        for (const auto& m : g && g->Members ? *g->Members : std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{}) {
            if (m && m->PlayerId == player) return m->Privilege;
        }
        return POCO::Guild::GuildPrivilege::None;
    }
    // The invitations as the player sees them; an answer that holds no list counts as 0.
    std::size_t Invitations(const std::string& player) {
        const auto list = DevServerClient::Decode<POCO::Guild::GuildInviteToPlayerModelList>(
            client.Post("api/player/retrieve_guild_invite", DevServerClient::Text(player)));
        return list && list->Invites ? list->Invites->size() : 0;
    }

    // Must stay above client, whose initializer takes it: members are initialized in the order
    // they are declared. The client is thus built before SetUp starts the process.
    TestSupport::DevServerProcess server;
    DevServerClient client{server};
};

TEST_F(DevServerGuildRulesTest, ARequestSentAndAcceptedTwiceListsTheMemberOnce) {
    const std::string owner = Player("Owner");
    const std::string asker = Player("Asker");
    const std::string guild = Found(owner, "Keep");
    ASSERT_FALSE(guild.empty());
    EXPECT_EQ(Ask(guild, asker), 200);
    // A repeated request is answered as a success but adds no second entry, as the size check
    // after it shows.
    EXPECT_EQ(Ask(guild, asker), 200);
    EXPECT_EQ(Guild(guild)->PlayersRequests->size(), 1u);
    EXPECT_EQ(Take(guild, owner, asker), 200);
    // The first acceptance has made the asker a member, so the same call is now refused instead of
    // listing it again.
    EXPECT_EQ(Take(guild, owner, asker), 409);
    EXPECT_EQ(Listed(guild, asker), 1u);
    EXPECT_EQ(Guild(guild)->MembersCount, 2);
}

TEST_F(DevServerGuildRulesTest, APlayerJoinsOneGuildOnly) {
    const std::string first = Player("First");
    const std::string second = Player("Second");
    const std::string joiner = Player("Joiner");
    const std::string keep = Found(first, "Keep");
    const std::string tower = Found(second, "Tower");
    ASSERT_FALSE(keep.empty() || tower.empty());
    // Both invitations and the request to Tower are made before the player joins Keep, so they are
    // still pending when the join happens. That is the case under test: old offers must not move a
    // member.
    ASSERT_EQ(Invite(keep, first, joiner), 200);
    ASSERT_EQ(Invite(tower, second, joiner), 200);
    ASSERT_EQ(Ask(tower, joiner), 200);
    ASSERT_EQ(AcceptInvite(keep, joiner), 200);
    // Neither the other guild's invitation nor its pending request moves the member.
    EXPECT_EQ(AcceptInvite(tower, joiner), 409);
    EXPECT_EQ(Take(tower, second, joiner), 409);
    EXPECT_EQ(Ask(tower, joiner), 409);
    // Founding is another way into a guild, and it is closed to a member as well; Found gives ""
    // for the refusal.
    EXPECT_EQ(Found(joiner, "Third"), "");
    EXPECT_EQ(MembershipOf(joiner), keep);
    EXPECT_EQ(Listed(keep, joiner), 1u);
    EXPECT_EQ(Listed(tower, joiner), 0u);
}

TEST_F(DevServerGuildRulesTest, RequestsAndInvitationsGoOnlyToPlayersThatExist) {
    const std::string owner = Player("Owner");
    const std::string guild = Found(owner, "Keep");
    ASSERT_FALSE(guild.empty());
    // No player was created with this id. The checks below make sure that the refused calls left
    // no entry, neither on the player's side nor in the guild's lists.
    EXPECT_EQ(Invite(guild, owner, "nobody"), 404);
    EXPECT_EQ(Ask(guild, "nobody"), 404);
    EXPECT_EQ(Invitations("nobody"), 0u);
    const auto g = Guild(guild);
    EXPECT_TRUE(g->PlayersRequests->empty());
    EXPECT_TRUE(g->InvitesToPlayers->empty());
    EXPECT_EQ(Found("nobody", "Ghost"), "");
}

TEST_F(DevServerGuildRulesTest, APlayersInvitationsAreBoundedAndARepeatIsTheSameOne) {
    const std::string invitee = Player("Invitee");
    std::vector<int> statuses;
    // Each invitation comes from a different guild with an owner of its own, because a repeat from
    // the same guild would be the same invitation and a player can found only one guild.
    for (int i = 0; i < 24; ++i) {
        const std::string owner = Player("Owner" + std::to_string(i));
        const std::string guild = Found(owner, "Guild" + std::to_string(i));
        ASSERT_FALSE(guild.empty());
        statuses.push_back(Invite(guild, owner, invitee));
        // The repeat's status is not added to the list. If it took a place of its own, only 19 of
        // the 24 recorded invitations would be accepted and 5 refused, and the counts below would
        // fail.
        if (i == 0) {
            EXPECT_EQ(Invite(guild, owner, invitee), 200) << "a repeat is answered as the first";
        }
    }
    // The first twenty are held; the rest are refused.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 20);
    // With the 20 accepted this accounts for all 24, so no invitation was answered with another
    // status.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), 4);
    EXPECT_EQ(Invitations(invitee), 20u);
}

TEST_F(DevServerGuildRulesTest, ARaidFinishPaysEachObjectiveOnce) {
    const std::string owner = Player("Owner");
    const std::string guild = Found(owner, "Keep");
    ASSERT_FALSE(guild.empty());
    TO::Guild::Raid::FinishPlayGuildRaidTO finish;
    finish.GuildId = guild;
    finish.PlayerId = owner;
    finish.LevelId = 10001;
    // Fifty thousand copies of one id are a single objective. Paid by entry, they would give 10 +
    // 5 * 50000 = 250010 points instead of 15.
    finish.LevelConditionsCompleted.emplace(std::vector<std::int32_t>(50000, 7));
    ASSERT_EQ(StartRaid(guild, owner, 10001), 200);
    const auto reward = DevServerClient::Decode<POCO::RewardInfo>(client.Post("api/guild/finish_play_guild_raid", finish));
    ASSERT_TRUE(reward);
    // The base 10 and 5 for the one objective listed.
    EXPECT_EQ(reward->GuildRaidPoints, 15);
    // The guild is credited with the same sum that the answer reports to the player.
    EXPECT_EQ(Guild(guild)->CurrentRaidPoints, 15);
    // Replaces the list with an empty one, which the loop then fills with 1000 different ids, so
    // that dropping duplicates alone no longer limits the payment.
    finish.LevelConditionsCompleted.emplace();
    for (std::int32_t id = 0; id < 1000; ++id) finish.LevelConditionsCompleted->push_back(id);
    // The first finish used up its start, so the second payment needs a new one.
    ASSERT_EQ(StartRaid(guild, owner, 10001), 200);
    const auto many = DevServerClient::Decode<POCO::RewardInfo>(client.Post("api/guild/finish_play_guild_raid", finish));
    ASSERT_TRUE(many);
    // 35 is the base 10 and five objectives at 5 each. Without a limit, 1000 ids would pay 10 + 5
    // * 1000 = 5010.
    EXPECT_LE(many->GuildRaidPoints, 35);
    EXPECT_GT(Guild(guild)->CurrentRaidPoints, 0);
}

TEST_F(DevServerGuildRulesTest, ARaidFinishIsPaidOnlyOnceForARaidLevelItsPlayerStartedInThatGuild) {
    const std::string owner = Player("Owner");
    const std::string stranger = Player("Stranger");
    const std::string guild = Found(owner, "Keep");
    const std::string other = Found(stranger, "Moat");
    ASSERT_FALSE(guild.empty() || other.empty());
    // The guild is fixed to Keep, even when the stranger calls, so that only the player and the
    // level vary between the attempts.
    const auto finish = [&](const std::string& player, std::int32_t level) {
        TO::Guild::Raid::FinishPlayGuildRaidTO record;
        record.GuildId = guild;
        record.PlayerId = player;
        record.LevelId = level;
        record.LevelConditionsCompleted.emplace(std::vector<std::int32_t>{1});
        return client.Post("api/guild/finish_play_guild_raid", record).Status;
    };
    // Nothing started: no payment.
    EXPECT_EQ(finish(owner, 10001), 409);
    // Starts the server refuses: a level outside the raid's ids, a guild one is not a member of.
    EXPECT_EQ(StartRaid(guild, owner, 1101), 409);
    // Together with 1101 before it, this tries an id on either side of the accepted 10001.
    EXPECT_EQ(StartRaid(guild, owner, 20000), 409);
    EXPECT_EQ(StartRaid(guild, stranger, 10001), 409);
    // The refused start above must not have left anything that a finish could be paid for.
    EXPECT_EQ(finish(stranger, 10001), 409);
    // A start in another guild pays nothing here.
    EXPECT_EQ(StartRaid(other, stranger, 10001), 200);
    // The stranger does have a started raid of this level, but in Moat; the finish names Keep and
    // is refused.
    EXPECT_EQ(finish(stranger, 10001), 409);
    // A start of one level pays for that level only, and once.
    ASSERT_EQ(StartRaid(guild, owner, 10002), 200);
    // Names the wrong level while 10002 is started. The refusal must leave that start in place, or
    // the next line could not be paid.
    EXPECT_EQ(finish(owner, 10001), 409);
    EXPECT_EQ(finish(owner, 10002), 200);
    // The paid finish has used up the start.
    EXPECT_EQ(finish(owner, 10002), 409);
    // The base 10 and 5 for the one objective, paid once.
    EXPECT_EQ(Guild(guild)->CurrentRaidPoints, 15);
}

// A paid finish is the player's guild raid, counted by the server for its achievements, with the
// heroes its boss defeated: the shipped raid level's spawner places three heroes, each by one trigger,
// and two guild bosses, so no play of it counts more than 8. A refused finish counts nothing.
TEST_F(DevServerGuildRulesTest, AGuildRaidFinishCountsTheRaidAndItsHeroesHeldAtWhatTheLevelSpawns) {
    const std::string owner = Player("Raider");
    const std::string guild = Found(owner, "Keep");
    ASSERT_FALSE(guild.empty());
    TO::Bosses::AddBossTO add;
    add.PlayerId = owner;
    add.BossName = "Vex";
    add.UnitType = std::make_shared<POCO::UnitType>();
    // The boss's race and class decide which of the player's hero counters rise: here those for
    // Squid and for Archer, and no others.
    add.UnitType->Race = POCO::UnitRace::Squid;
    add.UnitType->Class = POCO::UnitClassNew::Archer;
    const auto boss = DevServerClient::Decode<POCO::BossModel>(client.Post("api/player/add_boss", add));
    ASSERT_TRUE(boss);
    // Sends the boss along, since the heroes are counted on it as well as on the player. The count
    // is whatever the client claims, which is why the server has to limit it.
    const auto finish = [&](std::int32_t killed) {
        TO::Guild::Raid::FinishPlayGuildRaidTO record;
        record.GuildId = guild;
        record.PlayerId = owner;
        record.BossId = boss->Id;
        record.LevelId = 10001;
        record.HeroesKilled = killed;
        return client.Post("api/guild/finish_play_guild_raid", record).Status;
    };
    // Loads the record anew at each call, so every check sees what the server has stored by then.
    const auto stored = [&] { return client.Load("device-Raider"); };
    EXPECT_EQ(finish(4), 409) << "nothing started";
    EXPECT_EQ(stored()->GuildRaidLifeTime, 0);
    EXPECT_EQ(stored()->DefeatedHeroesSquidLifetime, 0);
    // Each row gives the count sent and the count expected to be added. The rows run against the
    // same player, so the totals build up: heroes 4, then 12, then still 12, and raids 1, 2, 3.
    const struct {
        const char* name;
        std::int32_t killed, counted;
    } rows[] = {{"four heroes", 4, 4}, {"2,000,000,000 named, held at the level's 8", 2000000000, 8}, {"a negative count", -9, 0}};
    int raids = 0;
    int heroes = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(StartRaid(guild, owner, 10001), 200);
        ASSERT_EQ(finish(row.killed), 200);
        heroes += row.counted;
        const auto player = stored();
        ASSERT_TRUE(player && player->Bosses && !player->Bosses->empty());
        // The raid is counted in each row, even where the negative hero count adds nothing.
        EXPECT_EQ(player->GuildRaidLifeTime, ++raids);
        EXPECT_EQ(player->DefeatedHeroesSquidLifetime, heroes);
        // One defeated hero counts once under the race and once under the class, so both counters
        // hold the same total.
        EXPECT_EQ(player->DefeatedHeroesArcherLifetime, heroes);
        EXPECT_EQ(player->Bosses->front()->DefeatedHeroesLifetime, heroes);
        // The race and class that the boss does not have must stay at 0.
        EXPECT_EQ(player->DefeatedHeroesWarriorLifetime + player->DefeatedHeroesDragonLifetime, 0);
        // The start is used up, so the repeat is refused, and the next line makes sure that it did
        // not count a raid either.
        EXPECT_EQ(finish(row.killed), 409) << "a finish sent again";
        EXPECT_EQ(stored()->GuildRaidLifeTime, raids);
    }
}

TEST_F(DevServerGuildRulesTest, AnOpenGuildIsJoinedOnlyByTheJoinerItselfOnceWhileItHasRoom) {
    const std::string owner = Player("Owner");
    const std::string joiner = Player("Joiner");
    const std::string other = Player("Other");
    const std::string open = FoundOpen(owner, "Gate");
    const std::string closed = Found(Player("Warden"), "Wall");
    ASSERT_FALSE(open.empty() || closed.empty());
    // Each row fails for one reason. In the first, the guild is open and both players exist, so
    // only the difference between sender and joiner can be what is refused.
    const struct {
        const char* name;
        std::string guild, player, joining;
        int status;
    } refused[] = {
        {"another player joined by someone else", open, other, joiner, 409},
        {"a closed guild", closed, joiner, joiner, 409},
        {"a guild that does not exist", "guild-none", joiner, joiner, 409},
        {"a player that does not exist", open, "nobody", "nobody", 404},
    };
    for (const auto& row : refused) EXPECT_EQ(Join(row.guild, row.player, row.joining), row.status) << row.name;
    // Checked after all the refused rows, so a join that was refused but still carried out would
    // show here.
    EXPECT_EQ(Listed(open, joiner), 0u);
    EXPECT_EQ(Join(open, joiner, joiner), 200);
    EXPECT_EQ(Listed(open, joiner), 1u);
    EXPECT_EQ(Guild(open)->MembersCount, 2);
    // Once in a guild, neither a second join nor another guild.
    EXPECT_EQ(Join(open, joiner, joiner), 409);
    EXPECT_EQ(Listed(open, joiner), 1u);
    // The third player founds its open guild within this call. Joiner could enter it but for its
    // membership in the first guild.
    EXPECT_EQ(Join(FoundOpen(other, "Door"), joiner, joiner), 409);
    // The guilds each has been in, counted by the server as the joins and foundings came, once each.
    EXPECT_EQ(client.Load("device-Joiner")->GuildsLifetime, 1);
    // Founding a guild counts as having been in it. For Joiner the count is 1 although it tried
    // several more times, so refused joins don't count.
    EXPECT_EQ(client.Load("device-Owner")->GuildsLifetime, 1);
    const auto membership =
        DevServerClient::Decode<POCO::Guild::PlayerGuildModel>(client.Post("api/player/retrieve_player_guild_by_id", DevServerClient::Text(joiner)));
    ASSERT_TRUE(membership);
    // Compares optional with optional, so an absent guild id fails the check instead of being
    // dereferenced.
    EXPECT_EQ(membership->GuildId, std::optional<std::string>(open));
    // The inspection of a member names its guild.
    const auto inspected = DevServerClient::Decode<POCO::PlayerModel>(client.Post("api/player/inspect", DevServerClient::Text(joiner)));
    ASSERT_TRUE(inspected && inspected->Guild);
    EXPECT_EQ(inspected->Guild->GuildId, std::optional<std::string>(open));
}

TEST_F(DevServerGuildRulesTest, AFullOpenGuildTakesNobodyMore) {
    const std::string owner = Player("Owner");
    const std::string open = FoundOpen(owner, "Hall");
    ASSERT_FALSE(open.empty());
    // The owner and 29 members fill the guild's 30 places.
    for (int i = 1; i < 30; ++i) {
        const std::string member = Player("Member" + std::to_string(i));
        ASSERT_EQ(Join(open, member, member), 200) << i;
    }
    // A fresh player in no guild, joining an open one by itself, so that only the lack of room can
    // be the reason for the refusal.
    const std::string late = Player("Late");
    EXPECT_EQ(Join(open, late, late), 409);
    // The refused join must not have raised the count past the limit.
    EXPECT_EQ(Guild(open)->MembersCount, 30);
}

// Ranks change only as the acting member's rank allows: the owner names and unnames administrators
// and removes anyone but itself; an administrator removes plain members only; a plain member does
// nothing; nobody changes its own rank or acts on a stranger. A removed member's membership goes.
TEST_F(DevServerGuildRulesTest, AMembersRankChangesOnlyAsTheActingMembersRankAllows) {
    using POCO::Guild::GuildPrivilege;
    const std::string owner = Player("Owner"), officer = Player("Officer"), first = Player("First"), second = Player("Second"),
                      stranger = Player("Stranger");
    const std::string guild = FoundOpen(owner, "Hall");
    ASSERT_FALSE(guild.empty());
    // All three enter as plain members. The stranger stays outside, to serve as a target that has
    // no rank.
    for (const auto& p : {officer, first, second}) ASSERT_EQ(Join(guild, p, p), 200);
    // One attempted change with the expected answer and the rank the target must have afterwards,
    // which for a refused row is the rank it had before.
    struct Row {
        const char* what;
        Rank change;
        std::string actor, target;
        int status;
        // The target's rank afterwards.
        GuildPrivilege after;
    };
    // The order of the rows matters, because each works on the ranks left by those before it.
    // Officer is an administrator from the third row until the owner demotes it; it removes First
    // in between, and its attempt on Second after the demotion is refused. A row inserted or moved
    // can change what later rows should expect.
    const std::vector<Row> rows{
        {"the owner promotes itself", Rank::Promote, owner, owner, 409, GuildPrivilege::Owner},
        {"a plain member promotes another", Rank::Promote, first, second, 409, GuildPrivilege::Member},
        {"the owner promotes a plain member", Rank::Promote, owner, officer, 200, GuildPrivilege::Administrator},
        {"the owner promotes an administrator again", Rank::Promote, owner, officer, 409, GuildPrivilege::Administrator},
        {"an administrator promotes a plain member", Rank::Promote, officer, first, 409, GuildPrivilege::Member},
        {"an administrator demotes the owner", Rank::Demote, officer, owner, 409, GuildPrivilege::Owner},
        {"an administrator removes the owner", Rank::Kick, officer, owner, 409, GuildPrivilege::Owner},
        {"a plain member removes an administrator", Rank::Kick, second, officer, 409, GuildPrivilege::Administrator},
        {"the owner demotes a plain member", Rank::Demote, owner, second, 409, GuildPrivilege::Member},
        {"the owner removes a stranger", Rank::Kick, owner, stranger, 409, GuildPrivilege::None},
        {"an administrator removes a plain member", Rank::Kick, officer, first, 200, GuildPrivilege::None},
        {"the owner demotes an administrator", Rank::Demote, owner, officer, 200, GuildPrivilege::Member},
        {"a demoted administrator removes a plain member", Rank::Kick, officer, second, 409, GuildPrivilege::Member},
        {"the owner promotes, then removes, an administrator", Rank::Promote, owner, second, 200, GuildPrivilege::Administrator},
        {"the owner removes an administrator", Rank::Kick, owner, second, 200, GuildPrivilege::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Change(row.change, guild, row.actor, row.target), row.status) << row.what;
        // Checked after each row, not only at the end, so that a refused change that still took
        // effect is reported with its row.
        EXPECT_EQ(RankOf(guild, row.target), row.after) << row.what;
    }
    EXPECT_EQ(MembershipOf(first), "") << "a removed member is in no guild";
    EXPECT_EQ(MembershipOf(second), "");
    EXPECT_EQ(MembershipOf(officer), guild);
    // Only the owner and Officer are left, since First and Second were removed.
    EXPECT_EQ(Guild(guild)->MembersCount, 2);
    EXPECT_EQ(Join(guild, first, first), 200) << "a removed member may join again";
}

// Only the owner or an administrator changes a guild's settings, within their bounds; the stored
// guild keeps its members and is the answer.
TEST_F(DevServerGuildRulesTest, AGuildsSettingsChangeOnlyByItsOwnerOrAnAdministratorAndWithinBounds) {
    const std::string owner = Player("Owner"), member = Player("Member");
    const std::string guild = FoundOpen(owner, "Hall");
    ASSERT_FALSE(guild.empty());
    ASSERT_EQ(Join(guild, member, member), 200);
    // Sends a full set of settings each time and varies the sender, the name and the least level.
    // The other values are acceptable, as the successful edit shows, so a refusal comes from one
    // of those three.
    const auto edit = [&](const std::string& by, std::string name, std::int32_t minLevel) {
        TO::Guild::Update::UpdateGuildBasicInfoTO update;
        update.GuildId = guild;
        update.PlayerId = by;
        update.Name = std::move(name);
        update.Description = "ours";
        update.IsOpen = false;
        update.MinLevel = minLevel;
        update.Country = 7;
        return client.Post("api/guild/update_guild_basic_info", update).Status;
    };
    // The same member is accepted at the end of the test once it is promoted, so it is the rank
    // that decides here and not the values.
    EXPECT_EQ(edit(member, "Taken", 5), 409) << "a plain member";
    EXPECT_EQ(edit(owner, "", 5), 409) << "no name";
    EXPECT_EQ(edit(owner, std::string(5000, 'x'), 5), 409) << "a name past its bound";
    EXPECT_EQ(edit(owner, "Hall", -1), 409) << "a least level below 0";
    EXPECT_EQ(edit(owner, "Hall", 101), 409) << "a least level past its bound";
    // Read after all five refusals. The first of them carried a new name, and none of the names
    // sent may have been stored.
    EXPECT_EQ(Guild(guild)->Name, std::optional<std::string>("Hall")) << "a refused change changes nothing";
    EXPECT_EQ(edit(owner, "Great Hall", 5), 200);
    const auto stored = Guild(guild);
    EXPECT_EQ(stored->Name, std::optional<std::string>("Great Hall"));
    EXPECT_EQ(stored->Description, std::optional<std::string>("ours"));
    EXPECT_FALSE(stored->IsOpen);
    EXPECT_EQ(stored->MinLevel, 5);
    EXPECT_EQ(stored->Country, 7);
    // The request carries no members, so this shows that the edit changes the stored guild and
    // does not replace it with what was sent.
    EXPECT_EQ(stored->Members->size(), 2u);
    ASSERT_EQ(Change(Rank::Promote, guild, owner, member), 200);
    // A least level of 0 is accepted, while -1 was refused above: the lower bound itself is
    // allowed.
    EXPECT_EQ(edit(member, "Hall Again", 0), 200) << "an administrator";
}

TEST_F(DevServerGuildRulesTest, ADonationGoesOnlyFromAMemberToAnotherMembersOpenRequestWithinItsBounds) {
    const std::string owner = Player("Owner"), member = Player("Member"), stranger = Player("Stranger");
    const std::string guild = FoundOpen(owner, "Hall");
    ASSERT_FALSE(guild.empty());
    ASSERT_EQ(Join(guild, member, member), 200);
    // Opens the member's request for one fragment; donations are matched against it by requester
    // and fragment id.
    const auto ask = [&](const std::string& by, std::int32_t fragment) {
        TO::Guild::AddFragmentRequestTO request;
        request.Id = guild;
        request.PlayerId = by;
        request.FragmentId = fragment;
        return client.Post("api/guild/add_fragment_request", request).Status;
    };
    // The donor is the acting player and the requester the one who receives. All four values vary,
    // so each case below can break a single rule.
    const auto give = [&](const std::string& donor, const std::string& requester, std::int32_t fragment, std::int32_t quantity) {
        TO::Guild::DonatoToFragmentRequestTO donation;
        donation.Id = guild;
        donation.PlayerId = donor;
        donation.RequesterId = requester;
        donation.FragmentId = fragment;
        donation.Quantity = quantity;
        return client.Post("api/guild/donate_to_fragment_request", donation).Status;
    };
    // The owner holds 30 fragments of piece 7 and 1 of piece 9.
    auto record = client.Load("device-Owner");
    ASSERT_TRUE(record);
    // The first of each pair is the fragment's id and the second the quantity held. Piece 7 has
    // more than one gift may carry, and piece 9 has exactly one so that it can run out.
    for (const auto& [piece, quantity] : {std::pair{7, 30}, std::pair{9, 1}}) {
        auto held = std::make_shared<POCO::Fragment>();
        held->Id = piece;
        held->Quantity = quantity;
        // The list is optional and may be absent in the loaded record; it is created once and the
        // second piece joins it.
        if (!record->Fragments) record->Fragments.emplace();
        record->Fragments->push_back(held);
    }
    // Stores the loaded record with the fragments added, so everything else the server keeps about
    // the owner is sent back as it was.
    ASSERT_EQ(server.StorePlayer(*record), 200);
    // Must come before the member's request: the owner already holds the fragments, so only the
    // missing request can be the reason for the refusal.
    EXPECT_EQ(give(owner, member, 7, 1), 409) << "the member asked for nothing yet";
    EXPECT_EQ(ask(stranger, 7), 409) << "a stranger asks no guild";
    ASSERT_EQ(ask(member, 7), 200);
    struct Case {
        const char* what;
        std::string donor, requester;
        std::int32_t fragment, quantity;
        int status;
    };
    // The refused cases come first and leave the owner's 30 fragments untouched. The last two give
    // 1 and 20, which leaves 9. Together they are 21, more than a single gift may carry, so the
    // limit of 20 applies to each gift and not to the sum.
    const std::vector<Case> cases = {
        {"a stranger gives", stranger, member, 7, 1, 409},
        {"to oneself", member, member, 7, 1, 409},
        {"to a stranger", owner, stranger, 7, 1, 409},
        {"another fragment than asked", owner, member, 8, 1, 409},
        {"nothing", owner, member, 7, 0, 409},
        {"less than nothing", owner, member, 7, -2, 409},
        {"more than the highest level allows", owner, member, 7, 21, 409},
        {"one", owner, member, 7, 1, 200},
        {"the most the highest level allows", owner, member, 7, 20, 200},
    };
    for (const auto& c : cases) EXPECT_EQ(give(c.donor, c.requester, c.fragment, c.quantity), c.status) << c.what;
    // Ten is within the limit for one gift, so what refuses it is the owner's stock of 9.
    EXPECT_EQ(give(owner, member, 7, 10), 409) << "the owner has given 21 of its 30 and holds 9";
    ASSERT_EQ(ask(member, 9), 200);
    // The owner still holds 9 of piece 7, so the refusal comes from the request, which now asks
    // for piece 9.
    EXPECT_EQ(give(owner, member, 7, 1), 409) << "a later request replaces the one before";
    EXPECT_EQ(give(owner, member, 9, 1), 200);
    EXPECT_EQ(give(owner, member, 9, 1), 409) << "the owner's only fragment of piece 9 is given";
}

// A gift moves the fragments from the giver's record to the asker's, and the guild's open requests
// show what each has received; only members read them, and only members write to the guild's chat,
// which each member reads since its last reading.
TEST_F(DevServerGuildRulesTest, AGiftMovesTheFragmentsAndTheGuildsRequestsAndChatAreItsMembersOnly) {
    const std::string owner = Player("Owner"), member = Player("Member"), stranger = Player("Stranger");
    const std::string guild = FoundOpen(owner, "Hall");
    ASSERT_FALSE(guild.empty());
    ASSERT_EQ(Join(guild, member, member), 200);
    auto record = client.Load("device-Owner");
    ASSERT_TRUE(record);
    auto held = std::make_shared<POCO::Fragment>();
    held->Id = 7;
    held->Quantity = 5;
    // emplace puts a new empty list in place of whatever was there and returns it, so the owner
    // holds this one entry only: 5 fragments of piece 7.
    record->Fragments.emplace().push_back(held);
    ASSERT_EQ(server.StorePlayer(*record), 200);

    TO::Guild::AddFragmentRequestTO ask;
    ask.Id = guild;
    ask.PlayerId = member;
    ask.FragmentId = 7;
    ASSERT_EQ(client.Post("api/guild/add_fragment_request", ask).Status, 200);
    TO::Guild::DonatoToFragmentRequestTO gift;
    gift.Id = guild;
    gift.PlayerId = owner;
    gift.RequesterId = member;
    gift.FragmentId = 7;
    gift.Quantity = 3;
    // The answer to a gift is the request itself, with the received quantity already brought up to
    // date.
    const auto after = DevServerClient::Decode<POCO::Guild::FragmentRequestModel>(client.Post("api/guild/donate_to_fragment_request", gift));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->ReceivedQuantity, 3);
    // The quantity of piece 7 in the stored record of a device's player, or 0 when it has none. It
    // reads the first entry with that id.
    const auto heldBy = [&](const std::string& device) {
        const auto player = client.Load(device);
        for (const auto& f : player && player->Fragments ? *player->Fragments : std::vector<std::shared_ptr<POCO::Fragment>>{}) {
            if (f && f->Id == 7) return f->Quantity;
        }
        return 0;
    };
    // Of the 5 fragments 3 were given, so the owner keeps 2 and the member has 3: nothing is lost
    // or made on the way.
    EXPECT_EQ(heldBy("device-Owner"), 2);
    EXPECT_EQ(heldBy("device-Member"), 3);

    // Gives back the whole response and not just the status, because the stranger's call is
    // checked by status and the owner's is decoded.
    const auto requests = [&](const std::string& reader) {
        TO::Guild::RetrieveRequestTO retrieve;
        retrieve.Id = guild;
        retrieve.PlayerId = reader;
        return client.Post("api/guild/retrieve_requests", retrieve);
    };
    EXPECT_EQ(requests(stranger).Status, 409);
    // Read by the owner, who did not make the request: any member sees the requests of the others.
    const auto list = DevServerClient::Decode<POCO::Guild::FragmentRequestModelList>(requests(owner));
    ASSERT_TRUE(list && list->FragmentRequests);
    ASSERT_EQ(list->FragmentRequests->size(), 1u);
    EXPECT_EQ((*list->FragmentRequests)[0]->PlayerName, std::optional<std::string>("Member"));
    EXPECT_EQ((*list->FragmentRequests)[0]->ReceivedQuantity, 3);

    const auto write = [&](const std::string& writer, const std::string& text) {
        TO::Guild::Message::AddGuildMessageTO message;
        message.Id = guild;
        message.PlayerId = writer;
        message.Content = text;
        return client.Post("api/guild/add_guild_message", message).Status;
    };
    // Reads the messages written after the given time; the result is null when the answer holds no
    // list, as for a stranger.
    const auto read = [&](const std::string& reader, std::int64_t since) {
        TO::Guild::Message::RetrieveGuildMessageTO retrieve;
        retrieve.Id = guild;
        retrieve.PlayerId = reader;
        retrieve.MessagesTime = since;
        return DevServerClient::Decode<POCO::Guild::ChatMessageModelList>(client.Post("api/guild/retrieve_messages", retrieve));
    };
    EXPECT_EQ(write(stranger, "hello"), 409) << "a stranger writes to no guild";
    EXPECT_EQ(write(member, ""), 409) << "an empty message";
    // One of three refused messages sent before the accepted one. The first reading below must
    // hold exactly one message, so none of them was stored.
    EXPECT_EQ(write(member, std::string(257, 'x')), 409) << "a message past its bound";
    ASSERT_EQ(write(member, "hello"), 200);
    const auto first = read(owner, 0);
    ASSERT_TRUE(first && first->Messages);
    ASSERT_EQ(first->Messages->size(), 1u);
    EXPECT_EQ((*first->Messages)[0]->PlayerName, std::optional<std::string>("Member"));
    EXPECT_EQ((*first->Messages)[0]->Content, std::optional<std::string>("hello"));
    // Passing on the ServerTime of the last answer is how a reader avoids getting the same
    // messages twice. The message it has already read must not come back.
    const auto again = read(owner, first->ServerTime);
    ASSERT_TRUE(again && again->Messages);
    EXPECT_TRUE(again->Messages->empty()) << "nothing written since the last reading";
    EXPECT_FALSE(read(stranger, 0)) << "only members read the chat";
}

// The raid ranking lists the guilds by their running raid's points, most first (equal points by id),
// each with its place, only the places asked, and refuses a span it does not serve.
// Two guilds whose ids share their first letters, "Keep" and "Keep Out": each reads only its own
// chat and fragment requests. A chat of 1,001 messages still answers the newest, up to the hundred a
// screen keeps, and a message written after them.
TEST_F(DevServerGuildRulesTest, AGuildReadsOnlyItsOwnChatAndRequestsAndItsNewestMessagesHoweverLongItsChat) {
    const std::string keeper = Player("Keeper"), outsider = Player("Outsider"), asker = Player("Asker");
    const std::string keep = FoundOpen(keeper, "Keep");
    const std::string keepOut = FoundOpen(outsider, "Keep Out");
    ASSERT_FALSE(keep.empty() || keepOut.empty());
    // The fragment request in Keep Out is made by an ordinary member, not by the owner, and must
    // not show up for Keep.
    ASSERT_EQ(Join(keepOut, asker, asker), 200);
    TO::Guild::AddFragmentRequestTO ask;
    ask.Id = keepOut;
    ask.PlayerId = asker;
    ask.FragmentId = 7;
    ASSERT_EQ(client.Post("api/guild/add_fragment_request", ask).Status, 200);
    const auto write = [&](const std::string& guild, const std::string& writer, const std::string& text) {
        TO::Guild::Message::AddGuildMessageTO message;
        message.Id = guild;
        message.PlayerId = writer;
        message.Content = text;
        return client.Post("api/guild/add_guild_message", message).Status;
    };
    // Always reads from time 0, so nothing is left out because of an earlier reading. It returns
    // the texts alone, in the order of the answer, with an empty text standing for an entry that
    // has none.
    const auto read = [&](const std::string& guild, const std::string& reader) {
        TO::Guild::Message::RetrieveGuildMessageTO retrieve;
        retrieve.Id = guild;
        retrieve.PlayerId = reader;
        retrieve.MessagesTime = 0;
        std::vector<std::string> texts;
        const auto list = DevServerClient::Decode<POCO::Guild::ChatMessageModelList>(client.Post("api/guild/retrieve_messages", retrieve));
        for (const auto& m : list && list->Messages ? *list->Messages : std::vector<std::shared_ptr<POCO::Guild::ChatMessageModel>>{}) {
            texts.push_back(m && m->Content ? *m->Content : std::string());
        }
        return texts;
    };
    ASSERT_EQ(write(keepOut, outsider, "behind the wall"), 200);
    EXPECT_EQ(read(keep, keeper), std::vector<std::string>{}) << "Keep reads nothing of Keep Out's chat";
    TO::Guild::RetrieveRequestTO requests;
    requests.Id = keep;
    requests.PlayerId = keeper;
    const auto keepsRequests = DevServerClient::Decode<POCO::Guild::FragmentRequestModelList>(client.Post("api/guild/retrieve_requests", requests));
    // The reading itself must be answered, since a refusal would also show no requests.
    ASSERT_TRUE(keepsRequests);
    // An absent list and an empty one both mean that there are no requests.
    EXPECT_TRUE(!keepsRequests->FragmentRequests || keepsRequests->FragmentRequests->empty()) << "nor its requests";

    // The messages carry their number, so that the window returned can be told from its first and
    // last text.
    for (int i = 1; i <= 1001; ++i) ASSERT_EQ(write(keep, keeper, "message " + std::to_string(i)), 200) << i;
    std::vector<std::string> newest = read(keep, keeper);
    ASSERT_EQ(newest.size(), 100u);
    // The newest 100 of 1001 begin at 1001 - 100 + 1 = 902. They come oldest first, so the newest
    // stands at the back.
    EXPECT_EQ(newest.front(), "message 902");
    EXPECT_EQ(newest.back(), "message 1001");
    // Written when the chat is already longer than one answer holds, to show that new messages
    // still reach the reader.
    ASSERT_EQ(write(keep, keeper, "the last word"), 200);
    newest = read(keep, keeper);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back(), "the last word");
    // The long chat in Keep has neither pushed out Keep Out's only message nor leaked into it.
    EXPECT_EQ(read(keepOut, outsider), std::vector<std::string>{"behind the wall"});
}

TEST_F(DevServerGuildRulesTest, TheRaidRankingListsTheGuildsByTheirPointsWithTheirPlacesWithinTheSpanAsked) {
    const std::string a = Player("Ann"), b = Player("Ben"), c = Player("Cat");
    // Low is founded before High, so a list in order of founding would not pass for one in order
    // of points.
    const std::string low = FoundOpen(a, "Low"), high = FoundOpen(b, "High"), none = FoundOpen(c, "None");
    ASSERT_FALSE(low.empty() || high.empty() || none.empty());
    ASSERT_EQ(StartRaid(high, b, 10001), 200);
    TO::Guild::Raid::FinishPlayGuildRaidTO finish;
    finish.GuildId = high;
    finish.PlayerId = b;
    finish.LevelId = 10001;
    // Two different objectives pay 10 + 2 * 5 = 20 points to High.
    finish.LevelConditionsCompleted = std::vector<std::int32_t>{1, 2};
    ASSERT_EQ(client.Post("api/guild/finish_play_guild_raid", finish).Status, 200);
    ASSERT_EQ(StartRaid(low, a, 10001), 200);
    // The same record is sent again for Low, so guild, player and objectives are all replaced.
    // With an empty objective list it pays only the base 10.
    finish.GuildId = low;
    finish.PlayerId = a;
    finish.LevelConditionsCompleted = std::vector<std::int32_t>{};
    ASSERT_EQ(client.Post("api/guild/finish_play_guild_raid", finish).Status, 200);

    // Both ends of the span are places counted from 1 and both are included, so 2 to 2 asks for
    // one guild. The response is returned whole, as the refused spans are checked by status.
    const auto ranking = [&](std::int32_t from, std::int32_t to) {
        TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO ask;
        ask.From = from;
        ask.To = to;
        ask.Current = true;
        return client.Post("api/guild/retrieve_guild_global_ranking", ask);
    };
    const auto page = DevServerClient::Decode<POCO::Guild::GuildModelList>(ranking(1, 10));
    ASSERT_TRUE(page && page->Guilds);
    std::vector<std::string> order;
    // Joins name, place and points into one text, so a single comparison checks the order and all
    // three values, for example "High 1 20".
    for (const auto& g : *page->Guilds) order.push_back(*g->Name + " " + std::to_string(g->CurrentRankingPosition) + " " + std::to_string(g->CurrentRaidPoints));
    // A guild that has played no raid is listed too, with 0 points. The span asked for ten places,
    // and the three that exist are returned.
    EXPECT_EQ(order, (std::vector<std::string>{"High 1 20", "Low 2 10", "None 3 0"}));
    const auto second = DevServerClient::Decode<POCO::Guild::GuildModelList>(ranking(2, 2));
    ASSERT_TRUE(second && second->Guilds);
    ASSERT_EQ(second->Guilds->size(), 1u);
    EXPECT_EQ((*second->Guilds)[0]->Name, std::optional<std::string>("Low"));
    // A span that starts before the first place, one whose end lies before its start, and one of
    // 101 places.
    for (const auto& [from, to] : {std::pair{0, 5}, std::pair{3, 2}, std::pair{1, 101}}) {
        EXPECT_EQ(ranking(from, to).Status, 409) << from << " to " << to;
    }
}

}  // namespace

namespace {

// The developer route that stands in for a seeded owner handing its guild on: the member named owns
// the guild and the owner before is its administrator, so that the rights go with the rank; a player
// in no guild, or a body that names nobody, changes nothing.
TEST_F(DevServerGuildRulesTest, AGuildHandedOverIsOwnedByTheMemberNamedAndItsOwnerBeforeIsAnAdministrator) {
    using POCO::Guild::GuildPrivilege;
    const std::string owner = Player("Owner"), heir = Player("Heir"), other = Player("Other"), stranger = Player("Stranger");
    const std::string guild = FoundOpen(owner, "Hall");
    ASSERT_FALSE(guild.empty());
    for (const auto& p : {heir, other}) ASSERT_EQ(Join(guild, p, p), 200);

    // The body is only a player id. The route finds the guild through that player's membership, so
    // a player without one gives it nothing to hand over.
    EXPECT_EQ(client.Post("api/dev/hand_guild_over", DevServerClient::Text(stranger)).Status, 409) << "a player in no guild";
    EXPECT_EQ(client.Post("api/dev/hand_guild_over", std::vector<std::uint8_t>{0xc1}).Status, 400) << "a body that is no id";
    // Neither refused post may have taken the guild from its owner.
    EXPECT_EQ(RankOf(guild, owner), GuildPrivilege::Owner);

    ASSERT_EQ(client.Post("api/dev/hand_guild_over", DevServerClient::Text(heir)).Status, 200);
    EXPECT_EQ(RankOf(guild, heir), GuildPrivilege::Owner);
    EXPECT_EQ(RankOf(guild, owner), GuildPrivilege::Administrator);
    // The handover touches two ranks only, and the other member keeps its own.
    EXPECT_EQ(RankOf(guild, other), GuildPrivilege::Member);
    // The stored ranks could be right while the permission checks still follow the former owner,
    // so both sides are tried in practice: the former owner is refused and the new one is obeyed.
    EXPECT_EQ(Change(Rank::Promote, guild, owner, other), 409) << "the owner before promotes no more";
    EXPECT_EQ(Change(Rank::Demote, guild, heir, owner), 200) << "the new owner demotes the owner before";
    EXPECT_EQ(RankOf(guild, owner), GuildPrivilege::Member);
}

// A guild raid level of a content of its own, with an obligatory condition and an optional one.
class OwnGuildRaidLevelTest : public DevServerGuildRulesTest {
protected:
    // Replaces the base SetUp without calling it, because the server has to be started once, with
    // the content folder. The file is written before the start so that it is in place when the
    // process comes up.
    void SetUp() override {
        // Each condition is itself JSON kept as text inside the JSON, hence the escaped quotes.
        // Only the second one carries IsOptional; the first has no such mark and is obligatory.
        content.Write("holder/GuildRaidLevels.json", R"json([{"Id": 91, "Name": "Guild Raid", "SceneName": "Game", "Levels": [
          {"Id": 10001, "Name": "Guild Raid 1", "IsActive": true, "LevelConditionsSerialized": [
            "{\"$type\":\"KillAllHeroesAllSpawnPointsCondition\",\"Id\":1000101}",
            "{\"$type\":\"SurviveTimeCondition\",\"Id\":1000104,\"IsOptional\":true,\"TimeToSurvive\":60}"
          ]}]}])json");
        ASSERT_TRUE(server.Start({"--content", content.Root().string()})) << server.Problem();
    }
    TestSupport::TempContent content;
};

// The client counts a won guild raid level's optional objectives with the campaign's: the finish books
// the level's own optional conditions it names on the stored player, and nothing else it names.
TEST_F(OwnGuildRaidLevelTest, ARaidFinishBooksOnlyItsLevelsOptionalConditionsOnThePlayer) {
    const std::string owner = Player("Ann");
    const std::string guild = FoundOpen(owner, "Keep");
    ASSERT_FALSE(guild.empty());
    TO::Guild::Raid::FinishPlayGuildRaidTO finish;
    finish.GuildId = guild;
    finish.PlayerId = owner;
    finish.LevelId = 10001;
    // Four entries of which one may be booked: 1000101 is the level's obligatory condition, 110103
    // does not belong to the level, and 1000104 is its optional one, named twice to show that it
    // is booked once.
    finish.LevelConditionsCompleted = std::vector<std::int32_t>{1000101, 110103, 1000104, 1000104};
    ASSERT_EQ(StartRaid(guild, owner, 10001), 200);
    ASSERT_EQ(client.Post("api/guild/finish_play_guild_raid", finish).Status, 200);
    // The conditions stored on the player, loaded anew at each call. A missing player or list
    // reads as empty, which fails the comparisons below.
    const auto booked = [&] {
        const auto player = client.Load("device-Ann");
        return player && player->LevelConditionsCompleted ? *player->LevelConditionsCompleted : std::vector<std::int32_t>{};
    };
    EXPECT_EQ(booked(), std::vector<std::int32_t>{1000104});
    // A finish of no start books nothing more; a second paid one keeps the one entry.
    EXPECT_EQ(client.Post("api/guild/finish_play_guild_raid", finish).Status, 409);
    // The new start makes the next finish a paid one, so this time the condition goes through the
    // booking again and must be recognised as already held.
    ASSERT_EQ(StartRaid(guild, owner, 10001), 200);
    ASSERT_EQ(client.Post("api/guild/finish_play_guild_raid", finish).Status, 200);
    EXPECT_EQ(booked(), std::vector<std::int32_t>{1000104});
}

}  // namespace
