// What the player handler keeps up to date after a load: the daily login reward timer, the video
// reward countdown, the guild invitation and hired-boss mails, the badges and the invitation news.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/DailyLoginRewardCollection.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "support/RecordingPlayerPopups.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Platform::DateTime;

namespace {

// Answers the handler's questions with set values and writes down what it is told. Daily reward
// and quest badges share one list, so their order can be checked too; video badges and
// achievements have lists of their own.
class UpkeepRecorder final : public Corvane::Players::IPlayerUpkeep {
public:
    bool DailyRewardsUnlocked() override { return Unlocked; }
    int VideoRewardCooldownInMinutes() override { return Cooldown; }
    void RemoveDailyRewardNotifications() override { Badges.push_back("remove daily"); }
    void AddDailyLoginRewardNotification(int day) override { Badges.push_back("day " + std::to_string(day)); }
    void SetVideoRewardNotification(bool available) override { Video.push_back(available); }
    void SetDailyQuestNotification(int id, bool collectable) override {
        Badges.push_back("quest " + std::to_string(id) + (collectable ? " on" : " off"));
    }
    // Out of order on purpose: a handler that sorted the ids would be noticed.
    std::vector<int> AchievementIds() override { return {4, 2, 9}; }
    void UnlockAchievement(int id) override { Unlocks.push_back(id); }
    std::vector<int> DailyQuestIds() override { return {31, 32}; }
    // One quest of each kind, so both states of the badge are covered.
    bool IsDailyQuestCollectable(int id) override { return id == 32; }

    bool Unlocked = true;
    // In minutes; the video reward test places its collection times around this value.
    int Cooldown = 30;
    std::vector<std::string> Badges;
    std::vector<bool> Video;
    std::vector<int> Unlocks;
};

// The server clock's month of December 2026: (2026 - 2019) x 12 + 12 - 9 + 39.
constexpr int DecemberBundle = 126;

// Sets up a loaded player on a fixed server clock, with the recorder taking the badge calls and
// the fixture itself listening to three of the handler's events. The clock stands at 10:00 on 24
// December 2026, which is why the wait until the next midnight is 14 hours. Step moves the waiting
// tasks on, while the dates are reckoned from this clock.
class PlayerUpkeepTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        auto collection = std::make_shared<Corvane::LoginRewards::DailyLoginRewardCollection>();
        // A month of three days, so a stored index of 3 means that the whole month has been
        // collected.
        collection->Rewards.LoginRewards->resize(3);
        Corvane::Util::Alias::Set<Corvane::LoginRewards::DailyLoginRewardCollection>(collection);
        upkeepSlot.emplace(Corvane::Players::IPlayerUpkeep::Current, &upkeep);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "p-1";
        handler->OnStartUnlockingDailyReward.Register({this, &PlayerUpkeepTest::Started});
        handler->OnNewDailyRewardUnlocked.Register({this, &PlayerUpkeepTest::Unlocked});
        handler->OnGuildInviteUpdated.Register({this, &PlayerUpkeepTest::InvitesUpdated});
    }
    void TearDown() override {
        // The slot points at the recorder, so it is emptied before anything else is taken down.
        upkeepSlot.reset();
        Corvane::Util::Alias::Release();
        PlayerHandler::SetUniqueDeviceId("");
        ServicePipelineFixture::TearDown();
    }

    // The three listeners write to one list, so a test sees the order between different events.
    void Started() { events.push_back("start"); }
    void Unlocked() { events.push_back("unlocked"); }
    void InvitesUpdated() { events.push_back("invites"); }

    static std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel> Invite(const char* guildId, const char* name) {
        auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
        invite->GuildId = guildId;
        invite->GuildName = name;
        invite->InviterName = "Morg";
        return invite;
    }
    // Answers the request sent at that index, counted from 0, with a list of invitations, then
    // steps once so that the handler takes the answer in.
    void AnswerInvites(std::size_t request, std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>> invites) {
        POCO::Guild::GuildInviteToPlayerModelList list;
        list.Invites.emplace(std::move(invites));
        transport->Answer(request, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
        Step();
    }

    TestSupport::RecordingPlayerPopups popups;
    UpkeepRecorder upkeep;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerUpkeep*>> upkeepSlot;
    TestSupport::FixedServerClock* clock = nullptr;
    PlayerHandler* handler = nullptr;
    std::vector<std::string> events;
};

// The stored bundle and index say what was collected last. An older bundle starts again at index 0
// and unlocks at once. In the same month a collection from an earlier day unlocks at once, one
// from today waits until midnight, and a finished month waits for the first of the next.
TEST_F(PlayerUpkeepTest, TheDailyRewardUnlocksAtOnceOrAtTheServersNextMidnightOrMonth) {
    struct Row {
        const char* Name;
        int BundleId, Index;
        DateTime Collected;
        bool UnlockedAtOnce;
        DateTime Next;
        // The last two are the stored index afterwards and the day on the badge, which is one
        // more: index 1 means day 2 comes next. The longest wait is 14 hours to midnight plus the
        // seven days from 25 December to 1 January.
        int WaitHours, IndexAfter, Day;
    } rows[] = {
        {"collected yesterday", DecemberBundle, 1, DateTime(2026, 12, 23, 22, 0, 0), true, {}, 0, 1, 2},
        {"collected today", DecemberBundle, 1, DateTime(2026, 12, 24, 8, 0, 0), false, DateTime(2026, 12, 25), 14, 1, 2},
        {"a new month", DecemberBundle - 1, 3, DateTime(2026, 11, 30, 8, 0, 0), true, {}, 0, 0, 1},
        {"every day of the month collected", DecemberBundle, 3, DateTime(2026, 12, 24, 8, 0, 0), false,
         DateTime(2027, 1, 1), 7 * 24 + 14, 0, 1},
    };
    for (const Row& row : rows) {
        events.clear();
        upkeep.Badges.clear();
        auto& player = *handler->Player;
        player.LastCollectedLoginRewardBundleId = row.BundleId;
        player.LastCollectedLoginRewardIndex = row.Index;
        player.LastCollectedLoginRewardTime = row.Collected;
        // Set beforehand, so a row that has to wait proves that the call takes it back.
        player.CanCollectNewDailyReward = true;
        handler->UnlockNextDailyReward();
        // The task's first step has run before the start is announced.
        const std::vector<std::string> atOnce = row.UnlockedAtOnce ? std::vector<std::string>{"unlocked", "start"}
                                                                   : std::vector<std::string>{"start"};
        EXPECT_EQ(events, atOnce) << row.Name;
        EXPECT_EQ(player.CanCollectNewDailyReward, row.UnlockedAtOnce) << row.Name;
        if (!row.UnlockedAtOnce) {
            EXPECT_EQ(player.NextLoginRewardTime, row.Next) << row.Name;
            // Stops one minute short of the unlock; the 120 s that follow end one minute past it.
            // For 14 hours that is 50340 s and then 50460 s.
            Step(1, static_cast<float>(row.WaitHours * 3600 - 60));
            EXPECT_FALSE(player.CanCollectNewDailyReward) << row.Name;
            Step(1, 120.0f);
            EXPECT_TRUE(player.CanCollectNewDailyReward) << row.Name;
        }
        // Read after the wait, when the finished month has gone back to 0.
        EXPECT_EQ(player.LastCollectedLoginRewardIndex, row.IndexAfter) << row.Name;
        // The old badges are removed once before the new day is added, so no second badge appears.
        EXPECT_EQ(upkeep.Badges, (std::vector<std::string>{"remove daily", "day " + std::to_string(row.Day)}))
            << row.Name;
    }
}

TEST_F(PlayerUpkeepTest, NothingUnlocksForALaterStoredMonthALockedFeatureOrAResumeBeforeALoad) {
    auto& player = *handler->Player;
    // A stored month after the clock's own, 127 against 126: the start is announced, but the index
    // is kept and no unlock follows.
    player.LastCollectedLoginRewardBundleId = DecemberBundle + 1;
    player.LastCollectedLoginRewardIndex = 2;
    handler->UnlockNextDailyReward();
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(player.LastCollectedLoginRewardIndex, 2);
    // Forty days, longer than any month, so a wait for the next month would have ended.
    Step(1, 40.0f * 24 * 3600);
    EXPECT_FALSE(player.CanCollectNewDailyReward);

    events.clear();
    // An older month would unlock at once, so the silence that follows comes from the locked
    // feature.
    player.LastCollectedLoginRewardBundleId = DecemberBundle - 1;
    upkeep.Unlocked = false;
    handler->UnlockNextDailyReward();
    upkeep.Unlocked = true;
    // The feature is open again and the game resumes, but no load has finished, so the resume must
    // not start the timer.
    handler->OnApplicationPause(false);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(upkeep.Badges.empty());
}

// The second start drops the first task. Were both left waiting, the step of 15 hours would pass
// midnight for each and "unlocked" would be there twice.
TEST_F(PlayerUpkeepTest, ARestartReplacesTheWaitingTaskAndAGoneHandlerIsNeverReached) {
    auto& player = *handler->Player;
    player.LastCollectedLoginRewardBundleId = DecemberBundle;
    player.LastCollectedLoginRewardTime = DateTime(2026, 12, 24, 8, 0, 0);
    handler->UnlockNextDailyReward();
    handler->UnlockNextDailyReward();
    Step(1, 15.0f * 3600);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "unlocked"}));

    events.clear();
    // Collected just now, so the new task has to wait and is still pending when the handler is
    // destroyed.
    player.LastCollectedLoginRewardTime = clock->Now;
    handler->UnlockNextDailyReward();
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    // Past the time of the unlock: the task must have ended with its handler.
    Step(1, 15.0f * 3600);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
}

TEST_F(PlayerUpkeepTest, TheVideoRewardIsAvailableOnlyAfterMoreThanItsCooldown) {
    auto& player = *handler->Player;
    // 31 minutes is more than the cooldown of 30, so the badge is set inside the call and no
    // countdown starts.
    player.LastTimeCollectVideoReward = clock->Now.AddMinutes(-31);
    handler->VideoRewardCountdown();
    EXPECT_EQ(upkeep.Video, std::vector<bool>{true});
    EXPECT_FALSE(handler->VideoRewardCountingDown());

    // Exactly the cooldown ago is not yet more than it: the badge waits for a wait of 0 seconds.
    player.LastTimeCollectVideoReward = clock->Now.AddMinutes(-30);
    handler->VideoRewardCountdown();
    EXPECT_EQ(upkeep.Video, (std::vector<bool>{true, false}));
    EXPECT_TRUE(handler->VideoRewardCountingDown());
    Step();
    EXPECT_EQ(upkeep.Video, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(handler->VideoRewardCountingDown());

    // Twenty of the thirty minutes are left: after 19 the badge is still off, and after 21 it is
    // on.
    player.LastTimeCollectVideoReward = clock->Now.AddMinutes(-10);
    handler->VideoRewardCountdown();
    Step(1, 19.0f * 60);
    EXPECT_EQ(upkeep.Video.back(), false);
    Step(1, 2.0f * 60);
    EXPECT_EQ(upkeep.Video.back(), true);
}

// Invitation mails are made on the device beside those from the server, so a rebuild has to take
// out its own earlier ones first and correct the unread count with them.
TEST_F(PlayerUpkeepTest, InvitationMailsAreRebuiltWithoutDoublingAndTheHiredBossMailIsAdded) {
    auto& player = *handler->Player;
    auto server = std::make_shared<POCO::Message>();
    server->Id = 7;
    player.Messages = {server};
    player.SetNewMessages(1);
    player.GuildInvite = {Invite("g1", "Doom"), Invite("g2", "Gloom")};
    handler->CreateMailIfGuildRequest();
    // The second call must leave one server mail and two invitations, not five mails, and three
    // unread instead of five.
    handler->CreateMailIfGuildRequest();
    ASSERT_EQ(player.Messages.size(), 3u);
    EXPECT_EQ(player.NewMessages(), 3);
    // Ids count up from 10000 with each invitation, while the precompiled id is 10000 for both: it
    // names the kind of mail, not the single one.
    EXPECT_EQ(player.Messages[1]->Id, 10000);
    EXPECT_EQ(player.Messages[2]->Id, 10001);
    EXPECT_EQ(player.Messages[2]->PrecompiledMessageId, 10000);
    EXPECT_EQ(player.Messages[2]->Subject, "MailGuildInviteSubject");
    EXPECT_EQ(player.Messages[2]->SenderName, "Gloom");

    player.HiredBossReward = std::make_shared<POCO::Player::BossForHire::BossForHireRewardModel>();
    player.HiredBossReward->Reward = 250;
    handler->CreateMailIfBossForHire();
    ASSERT_EQ(player.Messages.size(), 4u);
    EXPECT_EQ(player.NewMessages(), 4);
    // Here the mail's id and its precompiled id differ by one, and both lie far above the
    // invitations made here.
    EXPECT_EQ(player.Messages[3]->Id, 100001);
    EXPECT_EQ(player.Messages[3]->PrecompiledMessageId, 100000);
    ASSERT_TRUE(player.Messages[3]->Rewards);
    // The reward of 250 is carried as soft currency.
    EXPECT_EQ(player.Messages[3]->Rewards->SoftCurrency, 250);

    // Takes away the two invitations only: four mails and four unread become two and two, leaving
    // the server's mail and the hired boss's.
    handler->ClearGuildInvite();
    EXPECT_EQ(player.Messages.size(), 2u);
    EXPECT_EQ(player.NewMessages(), 2);
    // Building the mails raised no event; only the clearing did.
    EXPECT_EQ(events, std::vector<std::string>{"invites"});
}

// The first answer is the starting point: its invitations get mails but no warning, so a player is
// not flooded after loading. Later answers are compared with what is already known.
TEST_F(PlayerUpkeepTest, OnlyInvitationsNewSinceTheFirstAnswerAreAnnounced) {
    // The placeholder takes the name of the guild, not of the inviter.
    env.Services.Texts = {{"WarningGuildInviteReceived", "{0} wants you"}};
    handler->GuildInviteUpdated();
    AnswerInvites(0, {Invite("g1", "Doom")});
    EXPECT_TRUE(popups.Warnings.empty());
    EXPECT_EQ(handler->Player->NewMessages(), 1);

    handler->GuildInviteUpdated();
    AnswerInvites(1, {Invite("g1", "Doom"), Invite("g2", "Gloom"), Invite("g3", "Bloom")});
    // g1 is known from the first answer, so two of the three are announced, in the order of the
    // list.
    ASSERT_EQ(popups.Warnings.size(), 2u);
    EXPECT_EQ(popups.Warnings[0].Text, "Gloom wants you");
    EXPECT_EQ(popups.Warnings[1].Text, "Bloom wants you");
    EXPECT_EQ(popups.Warnings[0].Duration, 3.0f);
    EXPECT_FALSE(popups.Warnings[0].SkipAnimation);
    // Warnings and mails are counted apart: all three invitations have a mail.
    EXPECT_EQ(handler->Player->NewMessages(), 3);
    // Once per answer, however many invitations it brings.
    EXPECT_EQ(events, (std::vector<std::string>{"invites", "invites"}));
}

// The handler passes the ids on in the order it receives them. A quest that cannot be collected is
// reported too, as off, so that a badge set earlier goes out.
TEST_F(PlayerUpkeepTest, BadgesFollowTheAchievementAndDailyQuestManagers) {
    handler->HandleAchievements();
    handler->HandleDailyQuests();
    EXPECT_EQ(upkeep.Unlocks, (std::vector<int>{4, 2, 9}));
    EXPECT_EQ(upkeep.Badges, (std::vector<std::string>{"quest 31 off", "quest 32 on"}));
    EXPECT_FALSE(handler->IsItemSkinsActive());
    // The campaign's ninth level, 1109, opens the skins; the bare place 9 is no level of the game's.
    handler->Player->Progression = {3, 9};
    EXPECT_FALSE(handler->IsItemSkinsActive());
    handler->Player->Progression = {1103, 1109};
    EXPECT_TRUE(handler->IsItemSkinsActive());
}

}  // namespace
