// The development server killed with SIGKILL while level results, purchases and guild acceptances are
// in flight, twenty times over one database: after each restart no acknowledged change is lost,
// nothing is paid twice, no membership is half-written, and SQLite's integrity check passes. Then
// twelve kills under foundings, donations, purchases and the mode's inventory batches at once,
// twelve under parallel friend acceptances, and twelve under friend acceptances, removals and
// requests amid purchases and batches, and twelve under parallel level openings, replays, retries and
// raids: none is torn.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "net/records/config/AddBossTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitType.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/social/AcceptFriendRequestTO.h"
#include "net/records/social/RemoveFriendTO.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "net/records/social/SendFriendRequestTO.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using TestSupport::DevServerClient;

// The number of kills, which also spreads them in time: at 4 frames a round the kill comes after 0
// frames in the first round and after 76 in the last.
constexpr int Rounds = 20;
constexpr int LevelPlayers = 4;
constexpr int Buyers = 4;
// Each joiner is used in one round only, so 20 rounds need 40 players, all created before the
// first kill.
constexpr int JoinersPerRound = 2;
constexpr std::int32_t Level = 1101;
// The shipped lucky-charm rate of that level.
constexpr std::int32_t LevelRate = 2;
// The smallest gold pack: 1000 gold for 10 rubies.
constexpr int PackGold = 1000;
constexpr int PackRubies = 10;

// Device is the key for loading the record and Id names the player in requests. A Boss of 0 means
// that no boss could be added, which the tests check before their first round.
struct Fighter {
    std::string Device;
    std::string Id;
    std::int32_t Boss = 0;
};

// The tests here follow one pattern. Requests are sent without waiting, KillAmid ends the server
// among them and restarts it on the same database, and the records are then read back through the
// routes. A request answered with 200 must be stored. One without that answer may be stored or
// not, since the answer can be lost after the write, but it must be so as a whole: both sides of a
// friendship, price and goods, membership and guild.
class DevServerCrashTest : public ::testing::Test {
protected:
    // A server that does not start fails here fatally, and the test's body is skipped.
    // On a day without a gold event, so that a pack pays its plain gold.
    const std::vector<std::string> clock = TestSupport::DevServerProcess::ClockOnRotationDay(5, 12);
    // KillAmid passes the same clock arguments at each restart, so every run of the server begins
    // on the chosen day.
    void SetUp() override { ASSERT_TRUE(server.Start(clock)) << server.Problem(); }

    // A player with one boss, whose lucky charms pay every opening of the rounds.
    Fighter NewFighter(const std::string& name) {
        // The boss is added first and the record loaded after it, because the store below writes
        // the whole record and has to contain that boss.
        Fighter f{"device-" + name, client.Create("device-" + name, name), 0};
        TO::Bosses::AddBossTO add;
        add.PlayerId = f.Id;
        add.BossName = "Vex";
        add.UnitType = std::make_shared<POCO::UnitType>();
        add.UnitType->Class = POCO::UnitClassNew::Warrior;
        const auto boss = DevServerClient::Decode<POCO::BossModel>(client.Post("api/player/add_boss", add));
        f.Boss = boss ? boss->Id : 0;
        auto record = client.Load(f.Device);
        if (record && record->Bosses && !record->Bosses->empty()) {
            // 1000 charms outlast the tests: at 2 for each opening, the 21 openings of the busiest
            // fighter spend 42.
            record->Bosses->front()->LuckyCharm = 1000;
            EXPECT_EQ(server.StorePlayer(*record), 200);
        }
        return f;
    }
    // The same fighter always gives the same result, so posting it a second time repeats the first
    // one exactly.
    TO::Level::LevelCompleteTO Won(const Fighter& f) {
        TO::Level::LevelCompleteTO won;
        won.PlayerId = f.Id;
        won.BossId = f.Boss;
        won.LevelId = Level;
        return won;
    }
    // A result is taken only for a level that stands open, so each level_complete needs an opening
    // before it.
    int Open(const Fighter& f) {
        TO::Level::OpenLevelTO open;
        open.PlayerId = f.Id;
        open.BossId = f.Boss;
        open.LevelId = Level;
        open.LuckyCharmSpent = LevelRate;
        return client.Post("api/player/open_level", open).Status;
    }
    // A server that answers nothing (one that did not come back) gives no record: a failure, not a crash.
    int Gold(const std::string& device) {
        const auto record = client.Load(device);
        if (record == nullptr) {
            ADD_FAILURE() << "the development server gave no record of " << device;
            return -1;
        }
        return record->SoftCurrency;
    }
    // The player's side of a membership; an empty text means no guild. Listed gives the guild's
    // side, and the tests compare the two.
    std::string MembershipOf(const std::string& player) {
        const auto m = DevServerClient::Decode<POCO::Guild::PlayerGuildModel>(
            client.Post("api/player/retrieve_player_guild_by_id", DevServerClient::Text(player)));
        return m && m->GuildId ? *m->GuildId : std::string();
    }
    // Counts the entries instead of stopping at the first, so that a player listed twice shows as
    // 2. A guild that cannot be read counts as 0.
    int Listed(const std::string& guild, const std::string& player) {
        TO::Guild::Retrieve::RetrieveGuildByIdTO retrieve;
        retrieve.GuildId = guild;
        const auto g = DevServerClient::Decode<POCO::Guild::GuildModel>(client.Post("api/guild/retrieve_by_id", retrieve));
        int count = 0;
        if (g && g->Members) {
            for (const auto& m : *g->Members) count += m && m->PlayerId == player ? 1 : 0;
        }
        return count;
    }
    // Reads the database file directly and read-only, beside the server that has just restarted on
    // it. SQLite answers with a first row of "ok" when it finds nothing wrong and with a problem
    // otherwise. If the open or the query fails, "cannot open" remains, which fails the comparison
    // too.
    std::string IntegrityCheck() {
        sqlite3* db = nullptr;
        std::string result = "cannot open";
        if (sqlite3_open_v2(server.DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                // The text belongs to the statement and is gone once that is finalized, so it is
                // copied into the result first.
                result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        // Outside the check above because SQLite usually hands out a connection even when opening
        // fails, and that one has to be closed as well. Closing a null handle does nothing.
        sqlite3_close(db);
        return result;
    }

    // A player of the mode's inventory batches: rubies to spend and boxes 0 to `boxes`, one to sell a round.
    struct Batcher {
        std::string Device, Id;
        // The balance before the first batch. Later checks subtract the current rubies from it to
        // get the total spent.
        std::int32_t Rubies = 0;
    };
    // Makes boxes + 1 boxes with the ids 0 to boxes. For 12 rounds that is 13: box 0 for the batch
    // measured without a kill, and box n + 1 for round n.
    Batcher NewBatcher(const std::string& name, int boxes) {
        namespace Mode = POCO::Multiplayer;
        Batcher b{"device-" + name, client.Create("device-" + name, name)};
        auto record = client.Load(b.Device);
        EXPECT_TRUE(record);
        if (!record) return b;
        record->HardCurrency = 1000;
        // Fresh mode data replaces what the player had, so all batchers begin with the same
        // league, boxes and soul stones.
        auto mode = std::make_shared<Mode::MultiplayerData>();
        mode->League = 1;
        mode->UpgradeBoxes.emplace();
        for (int box = 0; box <= boxes; ++box) {
            auto upgrade = std::make_shared<Mode::UpgradeBox>();
            upgrade->Id = box;
            upgrade->League = 1;
            mode->UpgradeBoxes->push_back(upgrade);
        }
        record->MultiplayerData = mode;
        EXPECT_EQ(server.StorePlayer(*record), 200);
        b.Rubies = record->HardCurrency;
        return b;
    }
    // One batch: soul stones bought for rubies (the league's skip price bounds what one may lack) and a box sold.
    static constexpr std::int32_t BatchCoins = 10;
    // Builds the request without sending it. The box is what tells batches apart: each box is sold
    // by one batch only, so its absence later shows that this very batch was stored.
    static TO::Multiplayer::CachedActionsTO Batch(const Batcher& b, int box) {
        namespace Mode = POCO::Multiplayer;
        TO::Multiplayer::CachedActionsTO edits;
        edits.PlayerId = b.Id;
        // Each row is one action: its type, the argument it takes and that argument's value. Both
        // travel in one request, which the server has to store as a whole.
        for (auto [type, arg, value] : {std::tuple{Mode::CachedAction::Type::BUY_MULTIPLAYER_COINS, Mode::CachedAction::Arg::COINS, BatchCoins},
                                        std::tuple{Mode::CachedAction::Type::SELL_UPGRADEBOX, Mode::CachedAction::Arg::UPGRADEBOX_ID, box}}) {
            auto action = std::make_shared<Mode::CachedAction>();
            action->ActionType = type;
            action->Args.emplace();
            (*action->Args)[arg] = value;
            if (!edits.Actions) edits.Actions.emplace();
            edits.Actions->push_back(action);
        }
        return edits;
    }
    struct Holding {
        // The value -1 cannot come from a real balance here, so a record that could not be loaded
        // fails the comparisons and does not pass for an empty one.
        std::int32_t Rubies = -1, Coins = -1;
        std::vector<int> Boxes;
    };
    Holding HeldBy(const Batcher& b) {
        Holding held;
        const auto record = client.Load(b.Device);
        if (!record) {
            ADD_FAILURE() << "the development server gave no record of " << b.Device;
            return held;
        }
        held.Rubies = record->HardCurrency;
        held.Coins = record->MultiplayerData ? record->MultiplayerData->Coins : -1;
        if (record->MultiplayerData && record->MultiplayerData->UpgradeBoxes) {
            // A null entry is recorded as -1, so it still counts in the number of boxes but never
            // matches a box that was sold.
            for (const auto& box : *record->MultiplayerData->UpgradeBoxes) held.Boxes.push_back(box ? box->Id : -1);
        }
        return held;
    }
    // What one batch moves (rubies spent, soul stones held after it), from a batch the server is not killed in.
    std::pair<int, int> OneBatch(const Batcher& b) {
        // Sells box 0, which no round uses. A batcher measured this way has one batch behind it,
        // so its count of stored batches has to start at 1.
        EXPECT_EQ(client.Post("api/multiplayer/process_cached_actions", Batch(b, 0)).Status, 200);
        const Holding once = HeldBy(b);
        // The soul stones are those held after the batch, the bought ones and the box's price
        // together. The later products with the batch count rest on a batcher starting with none.
        return {b.Rubies - once.Rubies, once.Coins};
    }
    // A stored batcher after a round: every batch stored moved its rubies, soul stones and box
    // together, and an acknowledged one is stored. `batched` counts the batches stored so far.
    void ExpectBatchesWhole(const Batcher& b, int round, int rounds, bool acknowledged, std::pair<int, int> perBatch, int& batched) {
        const Holding held = HeldBy(b);
        // Round n sells box n + 1, so the missing box is the sign that this round's batch was
        // stored, whether or not its answer arrived.
        const bool sold = std::find(held.Boxes.begin(), held.Boxes.end(), round + 1) == held.Boxes.end();
        if (acknowledged) {
            EXPECT_TRUE(sold) << b.Device << ": an acknowledged batch is kept";
        }
        // The count is raised before the three comparisons, which cover all batches so far.
        // Batcher 0 enters the first round with 1; if that round's batch is stored it has 2, and
        // of 13 boxes 11 must remain, with twice the rubies spent and twice the soul stones held.
        batched += sold ? 1 : 0;
        EXPECT_EQ(static_cast<int>(held.Boxes.size()), rounds + 1 - batched) << b.Device << ": boxes";
        EXPECT_EQ(b.Rubies - held.Rubies, batched * perBatch.first) << b.Device << ": rubies";
        EXPECT_EQ(held.Coins, batched * perBatch.second) << b.Device << ": soul stones";
    }

    using InFlight = std::vector<std::shared_ptr<Platform::HttpRequest>>;
    // Kills the server after `frames` frames of the requests in flight, waits for each to end
    // (answered or cut), and starts it again on the same database, which must be whole.
    void KillAmid(int frames, std::initializer_list<const InFlight*> lists) {
        // Each step lets the requests in flight advance by one frame. With 0 frames the kill
        // follows directly on the sending.
        for (int frame = 0; frame < frames; ++frame) client.Step();
        server.Kill();
        // True once every request of every list has ended; a single open one makes it false.
        const auto all = [&] {
            for (const auto* list : lists) {
                for (const auto& r : *list) {
                    if (!r->IsDone()) return false;
                }
            }
            return true;
        };
        // The requests cut off by the kill must end before the restart. One still open could
        // otherwise reach the new process and change the records while they are being checked.
        client.Settle();
        ASSERT_TRUE(all());
        ASSERT_TRUE(server.Restart(clock)) << server.Problem();
        // Checked after the restart, when the server has already opened the database left by the
        // kill.
        EXPECT_EQ(IntegrityCheck(), "ok");
    }

    // One player's view of the friendships and requests. A change touches two players, so the
    // tests read both views and compare them.
    struct Ties {
        std::vector<std::string> Friends, Sent, Received;
    };
    // An answer that cannot be decoded is recorded as a failure and gives empty lists, so the
    // caller can go on to its other checks.
    Ties TiesOf(const std::string& id) {
        Ties ties;
        const auto answer = DevServerClient::Decode<POCO::Player::RetrieveFriendsAndRequests>(
            client.Post("api/player/retrieve_friend_and_requests", DevServerClient::Text(id)));
        EXPECT_TRUE(answer) << id;
        if (!answer) return ties;
        // A missing list is treated as an empty one, and entries that are null or have no id are
        // left out.
        const auto ids = [](const auto& list, std::vector<std::string>& into) {
            for (const auto& p : list.value_or(std::vector<std::shared_ptr<POCO::PlayerModel>>{})) {
                if (p && p->Id) into.push_back(*p->Id);
            }
        };
        ids(answer->Friends, ties.Friends);
        ids(answer->FriendRequestsSent, ties.Sent);
        ids(answer->FriendRequestsReceived, ties.Received);
        return ties;
    }
    // Gives the number of entries and not just whether there is one. The callers compare it with
    // 1, so a friend or request stored twice fails as well.
    static long Holds(const std::vector<std::string>& list, const std::string& id) { return std::count(list.begin(), list.end(), id); }

    // The client is built from the server, so the server has to stay declared before it.
    TestSupport::DevServerProcess server;
    DevServerClient client{server};
};

TEST_F(DevServerCrashTest, AKilledServerLosesNoAcknowledgedChangeAndPaysNothingTwice) {
    std::vector<Fighter> fighters;
    for (int i = 0; i < LevelPlayers; ++i) fighters.push_back(NewFighter("Fighter" + std::to_string(i)));
    std::vector<Fighter> buyers;
    std::vector<std::pair<int, int>> purses;  // gold and rubies at the start
    for (int i = 0; i < Buyers; ++i) {
        buyers.push_back(NewFighter("Buyer" + std::to_string(i)));
        auto record = client.Load(buyers.back().Device);
        ASSERT_TRUE(record);
        record->HardCurrency = 10000;
        ASSERT_EQ(server.StorePlayer(*record), 200);
        // Taken once, before any purchase. The checks compare with this start and not with the
        // last round, so a purchase whose answer was lost stays in the sum. The 10000 rubies cover
        // far more than the 200 that 20 packs cost.
        purses.emplace_back(record->SoftCurrency, record->HardCurrency);
    }
    const std::string owner = client.Create("device-Owner", "Owner");
    TO::CreateGuild::CreateGuildTO create;
    create.PlayerId = owner;
    create.Name = "Keep";
    const auto guild = DevServerClient::Decode<POCO::Guild::GuildModel>(client.Post("api/guild/create_guild", create));
    ASSERT_TRUE(guild && guild->Id);
    std::vector<std::string> joiners;
    // Created up front so that the rounds spend no time on it; round n takes its own two from this
    // list.
    for (int i = 0; i < Rounds * JoinersPerRound; ++i) joiners.push_back(client.Create("device-Joiner" + std::to_string(i), "Joiner" + std::to_string(i)));
    // Without an id or a boss the later requests would be refused for that reason, so the test
    // stops here first.
    for (const auto& f : fighters) ASSERT_FALSE(f.Id.empty() || f.Boss == 0);

    // What one won level pays, from a round the server is not killed in.
    const int before = Gold(fighters[0].Device);
    ASSERT_EQ(Open(fighters[0]), 200);
    ASSERT_EQ(client.Post("api/player/level_complete", Won(fighters[0])).Status, 200);
    // The pay is measured and not written down as a number. Each later round must then pay exactly
    // this much or nothing.
    const int levelGold = Gold(fighters[0].Device) - before;
    ASSERT_GT(levelGold, 0);

    // These two counts bound the packs a buyer may hold. Every acknowledged purchase must be
    // there, and there can be no more than were sent; those between had their answer cut off.
    std::vector<int> boughtAcknowledged(Buyers, 0);
    std::vector<int> boughtSent(Buyers, 0);
    int answered = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<int> gold;
        for (const auto& f : fighters) {
            // The level is opened anew each round. After a result that was lost, it may still
            // stand open from the round before, and the opening has to be accepted then too.
            ASSERT_EQ(Open(f), 200);
            // Read after the opening and before the result is sent, so the difference later is the
            // result's pay alone.
            gold.push_back(Gold(f.Device));
        }
        // The round's own slice of the joiners: round 3 takes numbers 6 and 7.
        const std::vector<std::string> joining(joiners.begin() + round * JoinersPerRound, joiners.begin() + (round + 1) * JoinersPerRound);
        for (const auto& j : joining) {
            TO::Guild::InviteAndRequest::CreateGuildInviteTO invite;
            invite.Id = guild->Id;
            invite.PlayerId = owner;
            invite.InviteeId = j;
            // The invitations are answered before the kill is prepared, so only their acceptance
            // can be cut off.
            ASSERT_EQ(client.Post("api/guild/create_guild_invite", invite).Status, 200);
        }

        // Everything at once; the server dies after a few frames of it.
        InFlight results, purchases, joins;
        for (const auto& f : fighters) results.push_back(client.Send("api/player/level_complete", DevServerClient::Bytes(Won(f))));
        for (int b = 0; b < Buyers; ++b) {
            TO::Currencies::BuySoftCurrencyTO buy;
            buy.PlayerId = buyers[static_cast<std::size_t>(b)].Id;
            buy.SoftCurrencyPackId = 1;
            purchases.push_back(client.Send("api/player/buy_soft_currency", DevServerClient::Bytes(buy)));
            // Counted when sent, whatever becomes of the request, since even one without an answer
            // may have been stored.
            ++boughtSent[static_cast<std::size_t>(b)];
        }
        for (const auto& j : joining) {
            TO::Guild::InviteAndRequest::AcceptGuildInviteTO accept;
            accept.Id = guild->Id;
            accept.PlayerId = j;
            joins.push_back(client.Send("api/guild/accept_guild_invite", DevServerClient::Bytes(accept)));
        }
        // Rounds kill it later and later: at first before anything is answered, at last after most.
        KillAmid(round * 4, {&results, &purchases, &joins});
        // An assert inside KillAmid leaves only that method. Without this return the round would
        // go on with a server that did not come back.
        if (HasFatalFailure()) return;

        for (std::size_t i = 0; i < fighters.size(); ++i) {
            const int paid = Gold(fighters[i].Device) - gold[i];
            const bool acknowledged = results[i]->Status() == 200;
            answered += acknowledged ? 1 : 0;
            if (acknowledged) {
                EXPECT_EQ(paid, levelGold) << "fighter " << i;
            } else {
                // Without an answer both outcomes are allowed, since the kill may fall before the
                // write or between the write and its answer. Any part of the pay or a multiple of
                // it is not.
                EXPECT_TRUE(paid == 0 || paid == levelGold) << "fighter " << i << " paid " << paid;
            }
            // The client sends the result again after a lost answer: it is never paid twice.
            if (paid == levelGold) {
                // The repeat of a stored result must be answered with 200 and must leave the gold
                // where it was. A result that was not stored is not sent again here.
                EXPECT_EQ(client.Post("api/player/level_complete", Won(fighters[i])).Status, 200);
                EXPECT_EQ(Gold(fighters[i].Device) - gold[i], levelGold) << "fighter " << i;
            }
        }
        for (std::size_t b = 0; b < buyers.size(); ++b) {
            boughtAcknowledged[b] += purchases[b]->Status() == 200 ? 1 : 0;
            const auto record = client.Load(buyers[b].Device);
            ASSERT_TRUE(record);
            const int goldGained = record->SoftCurrency - purses[b].first;
            const int rubiesSpent = purses[b].second - record->HardCurrency;
            // Gold that is not a whole number of packs would mean a purchase written in part.
            EXPECT_EQ(goldGained % PackGold, 0) << "buyer " << b;
            // Turns the gold into packs and the packs into rubies: 3000 gold gained are 3 packs,
            // so exactly 30 rubies must be gone. One side stored without the other breaks the
            // equation.
            EXPECT_EQ(goldGained / PackGold * PackRubies, rubiesSpent) << "buyer " << b << ": paid and charged together";
            EXPECT_GE(goldGained / PackGold, boughtAcknowledged[b]) << "buyer " << b;
            EXPECT_LE(goldGained / PackGold, boughtSent[b]) << "buyer " << b;
        }
        for (std::size_t j = 0; j < joining.size(); ++j) {
            const std::string membership = MembershipOf(joining[j]);
            const int listed = Listed(*guild->Id, joining[j]);
            // Both sides must say yes or both no. A player who names the guild but is not listed
            // in it, or is listed without naming it, fails here.
            EXPECT_EQ(membership == *guild->Id, listed == 1) << joining[j] << ": membership and guild agree";
            EXPECT_LE(listed, 1);
            if (joins[j]->Status() == 200) {
                EXPECT_EQ(listed, 1) << joining[j];
            }
        }
    }
    int bought = 0;
    for (const int n : boughtAcknowledged) bought += n;
    // Shows how many requests were answered before the kills. It is printed and not checked,
    // because it depends on how fast the machine is.
    std::printf("answered before the kills: %d of %d level results, %d of %d purchases\n", answered, Rounds * LevelPlayers,
                bought, Rounds * Buyers);
}

// Killed twelve times while guilds are founded, fragments given, gold packs bought and the mode's
// inventory batches applied at once: a guild is founded with its founder's payment or not at all, a
// gift moves its fragments and is counted by the request together or not at all, a batch (soul stones
// bought for rubies, a box sold) is stored whole or not at all, and no acknowledged change is lost.
TEST_F(DevServerCrashTest, AKilledServerNeverTearsAFoundingADonationOrABatch) {
    constexpr int KillRounds = 12;
    constexpr int FoundersPerRound = 3;
    constexpr int Givers = 4;
    constexpr int Batchers = 3;
    constexpr std::int32_t Fragment = 7;
    // Each giver gives one fragment a round, so 12 rounds take at most 12 of these 100 and no gift
    // fails for want of fragments.
    constexpr int Held = 100;
    const std::string asker = client.Create("device-Asker", "Asker");
    const std::string hallOwner = client.Create("device-HallOwner", "HallOwner");
    TO::CreateGuild::CreateGuildTO hall;
    hall.PlayerId = hallOwner;
    hall.Name = "Hall";
    // The guild is open, so that players can add themselves in the join below without an
    // invitation.
    hall.IsOpen = true;
    const auto guild = DevServerClient::Decode<POCO::Guild::GuildModel>(client.Post("api/guild/create_guild", hall));
    ASSERT_TRUE(guild && guild->Id);
    // The player is both the one who asks and the one who is added.
    const auto join = [&](const std::string& player) {
        TO::Guild::Player::AddGuildPlayerTO add;
        add.Id = guild->Id;
        add.PlayerId = player;
        add.NewPlayerId = player;
        return client.Post("api/guild/add_guild_player", add).Status;
    };
    // The asker has to be in the guild before the fragment request is made in it.
    ASSERT_EQ(join(asker), 200);
    std::vector<std::string> givers;
    for (int g = 0; g < Givers; ++g) {
        const std::string device = "device-Giver" + std::to_string(g);
        givers.push_back(client.Create(device, "Giver" + std::to_string(g)));
        ASSERT_EQ(join(givers.back()), 200);
        auto record = client.Load(device);
        ASSERT_TRUE(record);
        auto held = std::make_shared<POCO::Fragment>();
        held->Id = Fragment;
        held->Quantity = Held;
        // Replaces the giver's fragment list with this one entry, so the amount held is exactly
        // 100 at the start.
        record->Fragments.emplace().push_back(held);
        ASSERT_EQ(server.StorePlayer(*record), 200);
    }
    TO::Guild::AddFragmentRequestTO ask;
    ask.Id = guild->Id;
    ask.PlayerId = asker;
    ask.FragmentId = Fragment;
    ASSERT_EQ(client.Post("api/guild/add_fragment_request", ask).Status, 200);
    std::vector<std::string> founders;
    // Each founder founds once, in one round only, so 36 of them are needed. Whoever is in a guild
    // after the kill can only have come there by that one request.
    for (int i = 0; i < KillRounds * FoundersPerRound; ++i) founders.push_back(client.Create("device-Founder" + std::to_string(i), "Founder" + std::to_string(i)));
    // Read from one founder and used for all of them, since they are all newly created in the same
    // way.
    const int startingGold = Gold("device-Founder0");
    ASSERT_GT(startingGold, 0);

    // The batchers: one box a round, box 0 for the batch no kill ends.
    std::vector<Batcher> batchers;
    for (int b = 0; b < Batchers; ++b) batchers.push_back(NewBatcher("Batcher" + std::to_string(b), KillRounds));
    const std::pair<int, int> perBatch = OneBatch(batchers[0]);
    ASSERT_GT(perBatch.first, 0);
    ASSERT_GT(perBatch.second, BatchCoins) << "the box's price joins the bought soul stones";
    std::vector<int> batched(Batchers, 0);
    // Batcher 0 has already had the batch that OneBatch sent, the others none.
    batched[0] = 1;

    const auto fragmentsOf = [&](const std::string& device) {
        const auto record = client.Load(device);
        if (!record) {
            ADD_FAILURE() << "the development server gave no record of " << device;
        }
        // The loop runs over an empty list when there is no record or no fragments, so nothing
        // null is followed.
        for (const auto& f : record && record->Fragments ? *record->Fragments : std::vector<std::shared_ptr<POCO::Fragment>>{}) {
            if (f && f->Id == Fragment) return f->Quantity;
        }
        return 0;
    };
    // Reads how much the guild has counted on the asker's request. If the request is not found the
    // result is -1, which no total of gifts can equal.
    const auto counted = [&] {
        TO::Guild::RetrieveRequestTO retrieve;
        retrieve.Id = guild->Id;
        retrieve.PlayerId = asker;
        const auto list = DevServerClient::Decode<POCO::Guild::FragmentRequestModelList>(client.Post("api/guild/retrieve_requests", retrieve));
        for (const auto& r : list && list->FragmentRequests ? *list->FragmentRequests : std::vector<std::shared_ptr<POCO::Guild::FragmentRequestModel>>{}) {
            if (r && r->PlayerId == asker) return r->ReceivedQuantity;
        }
        return -1;
    };
    // What each giver had given by the end of the last round. The next round may add one to it or
    // nothing.
    std::vector<int> given(Givers, 0);
    int answered = 0;
    for (int round = 0; round < KillRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        InFlight foundings, gifts, purchases, batches;
        for (int f = 0; f < FoundersPerRound; ++f) {
            TO::CreateGuild::CreateGuildTO create;
            create.PlayerId = founders[static_cast<std::size_t>(round * FoundersPerRound + f)];
            // The player id in the name keeps the guilds' names apart, so no founding is refused
            // for a name already taken.
            create.Name = "Guild of " + *create.PlayerId;
            foundings.push_back(client.Send("api/guild/create_guild", DevServerClient::Bytes(create)));
        }
        for (int g = 0; g < Givers; ++g) {
            TO::Guild::DonatoToFragmentRequestTO gift;
            gift.Id = guild->Id;
            gift.PlayerId = givers[static_cast<std::size_t>(g)];
            gift.RequesterId = asker;
            gift.FragmentId = Fragment;
            gift.Quantity = 1;
            gifts.push_back(client.Send("api/guild/donate_to_fragment_request", DevServerClient::Bytes(gift)));
        }
        TO::Currencies::BuySoftCurrencyTO buy;
        buy.PlayerId = hallOwner;
        buy.SoftCurrencyPackId = 1;
        purchases.push_back(client.Send("api/player/buy_soft_currency", DevServerClient::Bytes(buy)));
        for (const Batcher& b : batchers) {
            // Round n sells box n + 1, because box 0 went in the measured batch.
            batches.push_back(client.Send("api/multiplayer/process_cached_actions", DevServerClient::Bytes(Batch(b, round + 1))));
        }
        KillAmid(round * 3, {&foundings, &gifts, &purchases, &batches});
        if (HasFatalFailure()) return;

        for (std::size_t b = 0; b < batchers.size(); ++b) {
            // The count goes in by reference and is carried from round to round.
            ExpectBatchesWhole(batchers[b], round, KillRounds, batches[b]->Status() == 200, perBatch, batched[b]);
        }

        for (int f = 0; f < FoundersPerRound; ++f) {
            const std::size_t i = static_cast<std::size_t>(round * FoundersPerRound + f);
            const std::string device = "device-Founder" + std::to_string(i);
            const std::string membership = MembershipOf(founders[i]);
            const bool founded = !membership.empty();
            const int paid = startingGold - Gold(device);
            answered += foundings[static_cast<std::size_t>(f)]->Status() == 200 ? 1 : 0;
            if (foundings[static_cast<std::size_t>(f)]->Status() == 200) {
                // An unanswered founding may have succeeded as well, so only the acknowledged ones
                // are required to have a guild.
                EXPECT_TRUE(founded) << device << ": acknowledged";
            }
            // Founded and paid together: the content's 200 gold, or nothing and no guild.
            EXPECT_EQ(paid, founded ? 200 : 0) << device;
            if (founded) {
                // The founder must also stand in the guild's own list, exactly once; a membership
                // alone would be half a founding.
                EXPECT_EQ(Listed(membership, founders[i]), 1) << device;
            }
        }
        int total = 0;
        for (int g = 0; g < Givers; ++g) {
            const int left = fragmentsOf("device-Giver" + std::to_string(g));
            // What has left this giver since the start. With 97 left of 100, 3 have been given in
            // all rounds together.
            const int moved = Held - left;
            if (gifts[static_cast<std::size_t>(g)]->Status() == 200) {
                EXPECT_EQ(moved, given[static_cast<std::size_t>(g)] + 1) << "giver " << g;
            }
            // The amount may never fall below the last round's, since that was already stored when
            // the earlier kill came.
            EXPECT_GE(moved, given[static_cast<std::size_t>(g)]) << "giver " << g << ": an acknowledged gift is kept";
            EXPECT_LE(moved, given[static_cast<std::size_t>(g)] + 1) << "giver " << g;
            given[static_cast<std::size_t>(g)] = moved;
            total += moved;
        }
        // The same sum is read in three places: the givers' losses, the asker's holding and the
        // request's count. A gift stored in part makes at least two of them differ.
        EXPECT_EQ(fragmentsOf("device-Asker"), total) << "every fragment that left a giver reached the asker";
        EXPECT_EQ(counted(), total) << "and the request counts exactly those";
    }
    int stored = 0;
    // The sum contains the one batch measured before the rounds, which is why the line below
    // prints it against 1 + 12 * 3 = 37.
    for (const int n : batched) stored += n;
    std::printf("answered before the kills: %d of %d foundings; %d of %d batches stored\n", answered, KillRounds * FoundersPerRound, stored,
                1 + KillRounds * Batchers);
}

// Killed twelve times while one player accepts 25 friend requests at once: each friendship is on both
// sides or on neither, one on neither is still the request on both sides, and an acknowledged
// acceptance is a friendship.
TEST_F(DevServerCrashTest, AKilledServerNeverTearsAFriendship) {
    constexpr int KillRounds = 12;
    constexpr int Askers = 25;
    int acknowledged = 0;
    for (int round = 0; round < KillRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A new host and new askers each round, so a friendship found after the kill can only come
        // from this round's acceptances.
        const std::string host = client.Create("device-Host" + std::to_string(round), "Host" + std::to_string(round));
        ASSERT_FALSE(host.empty());
        std::vector<std::string> askers;
        for (int a = 0; a < Askers; ++a) {
            const std::string name = "Ask" + std::to_string(round) + "x" + std::to_string(a);
            askers.push_back(client.Create("device-" + name, name));
            TO::Friends::SendFriendRequestTO send;
            send.PlayerId = askers.back();
            // A request names its receiver by player name, while an acceptance names the asker by
            // id. The host's name therefore has to match the one it was created with.
            send.FriendName = "Host" + std::to_string(round);
            ASSERT_EQ(client.Post("api/player/send_friend_request", send).Status, 200);
        }
        InFlight accepts;
        for (const auto& asker : askers) {
            TO::Friends::AcceptFriendRequestTO accept;
            accept.PlayerId = host;
            accept.FriendId = asker;
            // All 25 acceptances change the same host's lists, so they meet on one player while
            // the kill falls among them.
            accepts.push_back(client.Send("api/player/accept_friend_request", DevServerClient::Bytes(accept)));
        }
        KillAmid(round * 3, {&accepts});
        if (HasFatalFailure()) return;
        // The host is read once and compared with each asker's own view.
        const Ties hosts = TiesOf(host);
        for (std::size_t a = 0; a < askers.size(); ++a) {
            const Ties theirs = TiesOf(askers[a]);
            const bool friends = Holds(hosts.Friends, askers[a]) == 1;
            EXPECT_EQ(friends, Holds(theirs.Friends, host) == 1) << "asker " << a << ": a friendship on both sides";
            // The request must be on both sides when there is no friendship, and must not be on
            // both sides when there is one. A pair with neither friendship nor request fails, as
            // does one where the request has vanished from one side only.
            EXPECT_EQ(!friends, Holds(hosts.Received, askers[a]) == 1 && Holds(theirs.Sent, host) == 1)
                << "asker " << a << ": the request stands exactly while there is no friendship";
            if (accepts[a]->Status() == 200) {
                ++acknowledged;
                EXPECT_TRUE(friends) << "asker " << a << ": an acknowledged acceptance";
            }
        }
    }
    std::printf("acknowledged before the kills: %d of %d friend acceptances\n", acknowledged, KillRounds * Askers);
}

// Killed twelve times while one player accepts requests, removes friends and is sent new requests,
// gold packs are bought and the mode's batches applied, all at once: every friend change is on both
// sides or on neither, a purchase is paid and charged together, a batch is stored whole, and no
// acknowledged change is lost.
TEST_F(DevServerCrashTest, AKilledServerNeverTearsAFriendChangeAPurchaseOrABatchAmidEachOther) {
    constexpr int KillRounds = 12;
    constexpr int PerKind = 6;
    constexpr int PackBuyers = 3;
    constexpr int Batchers = 3;
    std::vector<Batcher> batchers;
    for (int b = 0; b < Batchers; ++b) batchers.push_back(NewBatcher("Mixed" + std::to_string(b), KillRounds));
    const std::pair<int, int> perBatch = OneBatch(batchers[0]);
    ASSERT_GT(perBatch.first, 0);
    std::vector<int> batched(Batchers, 0);
    // The measured batch counts for batcher 0 here too, so its expected boxes and balances begin
    // one batch ahead.
    batched[0] = 1;
    // Gold and Rubies are the balances before the first purchase. Sent and Acknowledged are totals
    // over all rounds and give the upper and lower bound for the packs held.
    struct Buyer {
        std::string Device, Id;
        int Gold = 0, Rubies = 0, Sent = 0, Acknowledged = 0;
    };
    std::vector<Buyer> buyers;
    for (int b = 0; b < PackBuyers; ++b) {
        const std::string device = "device-Pack" + std::to_string(b);
        Buyer buyer{device, client.Create(device, "Pack" + std::to_string(b))};
        auto record = client.Load(device);
        ASSERT_TRUE(record);
        record->HardCurrency = 10000;
        ASSERT_EQ(server.StorePlayer(*record), 200);
        buyer.Gold = record->SoftCurrency;
        buyer.Rubies = record->HardCurrency;
        buyers.push_back(buyer);
    }
    // This and the next helper only build the request. The same one can then be posted and waited
    // for in the preparation, or sent without waiting before the kill.
    const auto send = [&](const std::string& from, const std::string& toName) {
        TO::Friends::SendFriendRequestTO request;
        request.PlayerId = from;
        request.FriendName = toName;
        return request;
    };
    const auto accept = [&](const std::string& host, const std::string& asker) {
        TO::Friends::AcceptFriendRequestTO request;
        request.PlayerId = host;
        request.FriendId = asker;
        return request;
    };
    int acknowledged = 0;
    for (int round = 0; round < KillRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string hostName = "Mixer" + std::to_string(round);
        const std::string host = client.Create("device-" + hostName, hostName);
        ASSERT_FALSE(host.empty());
        // Askers whose requests wait for the host, friends it will remove, and newcomers who ask now.
        std::vector<std::string> askers, friends, newcomers;
        // Everything here is answered before the kill. The askers' requests are waiting, the
        // friends are already accepted, and the newcomers exist but have asked for nothing yet.
        for (int i = 0; i < PerKind; ++i) {
            const std::string tag = std::to_string(round) + "x" + std::to_string(i);
            askers.push_back(client.Create("device-MAsk" + tag, "MAsk" + tag));
            ASSERT_EQ(client.Post("api/player/send_friend_request", send(askers.back(), hostName)).Status, 200);
            friends.push_back(client.Create("device-MFriend" + tag, "MFriend" + tag));
            ASSERT_EQ(client.Post("api/player/send_friend_request", send(friends.back(), hostName)).Status, 200);
            ASSERT_EQ(client.Post("api/player/accept_friend_request", accept(host, friends.back())).Status, 200);
            newcomers.push_back(client.Create("device-MNew" + tag, "MNew" + tag));
        }

        InFlight accepts, removals, sends, purchases, batches;
        // The three kinds are sent turn about and all touch the same host, so acceptances,
        // removals and new requests compete for one player's lists.
        for (int i = 0; i < PerKind; ++i) {
            accepts.push_back(client.Send("api/player/accept_friend_request", DevServerClient::Bytes(accept(host, askers[i]))));
            TO::Friends::RemoveFriendTO remove;
            remove.PlayerId = host;
            // The route takes a list of ids; each request here removes a single friend, so each
            // removal has its own answer to check.
            remove.FriendsIds = std::vector<Wire::Text>{friends[i]};
            removals.push_back(client.Send("api/player/remove_friend", DevServerClient::Bytes(remove)));
            sends.push_back(client.Send("api/player/send_friend_request", DevServerClient::Bytes(send(newcomers[i], hostName))));
        }
        for (auto& buyer : buyers) {
            TO::Currencies::BuySoftCurrencyTO buy;
            buy.PlayerId = buyer.Id;
            buy.SoftCurrencyPackId = 1;
            purchases.push_back(client.Send("api/player/buy_soft_currency", DevServerClient::Bytes(buy)));
            ++buyer.Sent;
        }
        for (const Batcher& b : batchers) {
            batches.push_back(client.Send("api/multiplayer/process_cached_actions", DevServerClient::Bytes(Batch(b, round + 1))));
        }
        KillAmid(round * 4, {&accepts, &removals, &sends, &purchases, &batches});
        if (HasFatalFailure()) return;

        const Ties hosts = TiesOf(host);
        for (int i = 0; i < PerKind; ++i) {
            const Ties asker = TiesOf(askers[i]);
            // One helper result serves three checks: both sides agree, the request stands while
            // there is no friendship, and an acknowledged acceptance is stored.
            const bool accepted = Holds(hosts.Friends, askers[i]) == 1;
            EXPECT_EQ(accepted, Holds(asker.Friends, host) == 1) << "asker " << i << ": a friendship on both sides";
            EXPECT_EQ(!accepted, Holds(hosts.Received, askers[i]) == 1 && Holds(asker.Sent, host) == 1) << "asker " << i;
            if (accepts[i]->Status() == 200) {
                EXPECT_TRUE(accepted) << "asker " << i << ": an acknowledged acceptance";
            }

            const Ties friendOf = TiesOf(friends[i]);
            // Here the friendship existed before the round. Without an answer it may still stand
            // or be gone, but on both sides alike.
            const bool kept = Holds(hosts.Friends, friends[i]) == 1;
            EXPECT_EQ(kept, Holds(friendOf.Friends, host) == 1) << "friend " << i << ": removed from both sides or neither";
            if (removals[i]->Status() == 200) {
                EXPECT_FALSE(kept) << "friend " << i << ": an acknowledged removal";
            }

            const Ties newcomer = TiesOf(newcomers[i]);
            // The newcomer had no request before the round, so one found on either side comes from
            // the request that was in flight.
            const bool asked = Holds(hosts.Received, newcomers[i]) == 1;
            EXPECT_EQ(asked, Holds(newcomer.Sent, host) == 1) << "newcomer " << i << ": a request on both sides or neither";
            if (sends[i]->Status() == 200) {
                EXPECT_TRUE(asked) << "newcomer " << i << ": an acknowledged request";
            }
            for (const auto* change : {&accepts, &removals, &sends}) acknowledged += (*change)[i]->Status() == 200 ? 1 : 0;
        }
        for (std::size_t b = 0; b < buyers.size(); ++b) {
            Buyer& buyer = buyers[b];
            buyer.Acknowledged += purchases[b]->Status() == 200 ? 1 : 0;
            const auto record = client.Load(buyer.Device);
            ASSERT_TRUE(record);
            // The division cuts off any remainder, and the next line multiplies back to expose it:
            // a gain of 2500 would give 2 packs and 2000 gold, which do not match.
            const int packs = (record->SoftCurrency - buyer.Gold) / PackGold;
            EXPECT_EQ(record->SoftCurrency - buyer.Gold, packs * PackGold) << "buyer " << b;
            EXPECT_EQ(buyer.Rubies - record->HardCurrency, packs * PackRubies) << "buyer " << b << ": paid and charged together";
            EXPECT_GE(packs, buyer.Acknowledged) << "buyer " << b;
            EXPECT_LE(packs, buyer.Sent) << "buyer " << b;
        }
        for (std::size_t b = 0; b < batchers.size(); ++b) {
            ExpectBatchesWhole(batchers[b], round, KillRounds, batches[b]->Status() == 200, perBatch, batched[b]);
        }
    }
    std::printf("acknowledged before the kills: %d of %d friend changes\n", acknowledged, KillRounds * PerKind * 3);
}

// Killed twelve times while players open, replay, retry and raid a level at once: each play's lucky
// charms are spent exactly when its level stands open, each raid's exactly when its rewards are paid,
// and an acknowledged play or raid is both.
TEST_F(DevServerCrashTest, AKilledServerNeverSpendsAPlaysCharmsWithoutOpeningItsLevel) {
    constexpr int KillRounds = 12;
    // With four kinds of play taken in turn, 20 players give five of each. A player's index
    // decides its kind, so it keeps the same one in all rounds.
    constexpr int Players = 20;
    constexpr int Kinds = 4;
    // What one raid of the level pays: its obligatory conditions' gold, as the shipped level gives it.
    constexpr int RaidGold = 300;
    std::vector<Fighter> players;
    for (int i = 0; i < Players; ++i) {
        players.push_back(NewFighter("Player" + std::to_string(i)));
        // The level cleared, so that it may be raided.
        auto record = client.Load(players.back().Device);
        ASSERT_TRUE(record);
        record->Progression = std::vector<std::int32_t>{Level};
        ASSERT_EQ(server.StorePlayer(*record), 200);
    }
    for (const auto& p : players) ASSERT_FALSE(p.Id.empty() || p.Boss == 0);
    // The boss's lucky charms and the player's gold.
    const auto heldBy = [&](const Fighter& p) {
        const auto record = client.Load(p.Device);
        if (!record || !record->Bosses || record->Bosses->empty() || !record->Bosses->front()) {
            ADD_FAILURE() << "the development server gave no boss of " << p.Device;
            return std::pair{-1, -1};
        }
        return std::pair{record->Bosses->front()->LuckyCharm, record->SoftCurrency};
    };
    // Each kind of play, turn about: an opening, a replay and a raid naming the rate, a retry naming nothing.
    const auto send = [&](const Fighter& p, auto request, const std::string& route) {
        request.PlayerId = p.Id;
        request.BossId = p.Boss;
        request.LevelId = Level;
        // The field is set only if the request type has it, which is decided when the template is
        // compiled. One helper can so fill all four kinds, and a type without the field still
        // builds.
        if constexpr (requires { request.LuckyCharmSpent; }) request.LuckyCharmSpent = LevelRate;
        if constexpr (requires { request.RaidQuantity; }) request.RaidQuantity = 1;
        return client.Send("api/player/" + route, DevServerClient::Bytes(request));
    };
    // The number picks the type and its route together: 0 opens, 1 replays, 3 raids and the
    // remaining 2 retries.
    const auto play = [&](const Fighter& p, int kind) {
        if (kind == 0) return send(p, TO::Level::OpenLevelTO{}, "open_level");
        if (kind == 1) return send(p, TO::Level::ReplayLevelTO{}, "replay_level");
        if (kind == 3) return send(p, TO::Raid::RaidTO{}, "raid");
        return send(p, TO::Level::RetryLevelTO{}, "retry_level");
    };
    int acknowledged = 0;
    for (int round = 0; round < KillRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Every level closed before the plays, so that an open one after the kill is this round's.
        std::vector<std::pair<int, int>> before;
        for (const auto& p : players) {
            TO::Level::QuitLevelTO quit;
            quit.PlayerId = p.Id;
            quit.BossId = p.Boss;
            quit.LevelId = Level;
            ASSERT_EQ(client.Post("api/player/quit_level", quit).Status, 200);
            // Read after the level is closed and before the play is sent, so the differences below
            // belong to this round alone.
            before.push_back(heldBy(p));
        }
        InFlight plays;
        for (std::size_t i = 0; i < players.size(); ++i) plays.push_back(play(players[i], static_cast<int>(i % Kinds)));
        KillAmid(round * 2, {&plays});
        if (HasFatalFailure()) return;
        for (std::size_t i = 0; i < players.size(); ++i) {
            // Read before the level_complete below, which pays gold of its own and would otherwise
            // blur what the play itself has changed.
            const auto [charms, gold] = heldBy(players[i]);
            const int spent = before[i].first - charms;
            // A raid stands paid; another play's level stands open, the only one that takes its result.
            const bool played = i % Kinds == 3 ? gold - before[i].second == RaidGold
                                               : client.Post("api/player/level_complete", Won(players[i])).Status == 200;
            if (i % Kinds == 3) {
                // For a raid, played means a gain of exactly 300, so this demands that any other
                // gain is 0. Part of the pay or a double pay fails.
                EXPECT_EQ(gold - before[i].second, played ? RaidGold : 0) << "player " << i << ": a raid pays once or not at all";
            }
            // Charms and play have to agree in both directions: 2 charms gone without an open
            // level or a paid raid fail, and so does a play that cost nothing. A retry names no
            // charms in its request but must cost the same 2.
            EXPECT_EQ(spent, played ? LevelRate : 0) << "player " << i << " (play kind " << i % Kinds << "): charms and the play together";
            if (plays[i]->Status() == 200) {
                ++acknowledged;
                EXPECT_TRUE(played) << "player " << i << ": an acknowledged play";
            }
        }
    }
    // The total is 12 rounds of 20 plays, 240. Like the other counts it is shown for information
    // and decides nothing.
    std::printf("acknowledged before the kills: %d of %d level plays and raids\n", acknowledged, KillRounds * Players);
}

}  // namespace
