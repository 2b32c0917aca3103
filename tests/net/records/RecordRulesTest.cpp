/*
 * Pins down rules that sit on top of the plain records: which VIP level and tier a number of
 * points gives, how mail made by the client is told from the server's, and which time the next
 * news poll carries. The VIP tests build their configs with the Tiers helper, while the mail and
 * poll tests fill records by hand. The mail tests also send messages through Write and Read,
 * because the origin of a message must not survive that trip. Each test makes its own data, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordTestSupport.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/social/ClientMail.h"
#include "net/records/social/NewsPollTime.h"
#include "net/records/vip_offers/VipTiers.h"

using namespace RecordTests;
using POCO::VIP::VipTiers;

namespace {

// Builds a config from pairs of level and required points, kept in the order given and neither
// sorted nor checked, so a test can pass odd lists on purpose.
POCO::VIP::VipConfig Tiers(std::vector<std::pair<std::int32_t, std::int32_t>> levelsAndPoints) {
    POCO::VIP::VipConfig config;
    // The list has to be set before anything is pushed through the arrow. This also makes
    // Tiers({}) a config with an empty list, distinct from a default VipConfig, whose list is
    // null; the cases below use both.
    config.Tiers = std::vector<std::shared_ptr<POCO::VIP::VipTierConfig>>{};
    for (const auto& [level, points] : levelsAndPoints) {
        auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
        tier->VipLevel = level;
        tier->RequiredEvilPoints = points;
        config.Tiers->push_back(tier);
    }
    return config;
}

}  // namespace

// Level 0 has two meanings here, so HasTier is stated separately: it can be an authored tier 0 or
// the answer when no tier is reached.
TEST(VipTiers, LevelAndTierOfThePlayersPoints) {
    struct Case {
        const char* What;
        POCO::VIP::VipConfig Config;
        std::int32_t Points;
        std::int32_t Level;
        bool HasTier;
    };
    // With tiers at 0, 100 and 500 points, 250 passes the first two and gives level 2, 99 stays at
    // level 1, and exactly 500 already gives level 3, so a tier's requirement is inclusive. With
    // tiers at 50 and 100, 10 points reach neither and the level is 0.
    const std::vector<Case> cases = {
        {"between the second and third tier", Tiers({{1, 0}, {2, 100}, {3, 500}}), 250, 2, true},
        {"just below the second tier", Tiers({{1, 0}, {2, 100}, {3, 500}}), 99, 1, true},
        {"at the last tier", Tiers({{1, 0}, {2, 100}, {3, 500}}), 500, 3, true},
        {"below the first tier", Tiers({{1, 50}, {2, 100}}), 10, 0, false},
        // A programme that authors a tier 0 gives it to every player below the next tier.
        {"in an authored tier 0", Tiers({{0, 0}, {1, 100}}), 40, 0, true},
        {"no points in an authored tier 0", Tiers({{0, 0}, {1, 100}}), 0, 0, true},
        {"no tiers", Tiers({}), 1000, 0, false},
        {"null tiers", POCO::VIP::VipConfig{}, 1000, 0, false},
    };
    for (const Case& c : cases) {
        POCO::VIP::VipData state;
        state.VipPoints = c.Points;
        const std::int32_t level = VipTiers::Level(c.Config, &state);
        EXPECT_EQ(level, c.Level) << c.What;
        const auto* tier = VipTiers::TierOf(c.Config, level);
        if (!c.HasTier) {
            EXPECT_EQ(tier, nullptr) << c.What;
        } else {
            // The assertion ends the whole test on null, since the next line reads through the
            // pointer; the remaining cases are then not run.
            ASSERT_NE(tier, nullptr) << c.What;
            EXPECT_EQ(tier->VipLevel, c.Level) << c.What;
        }
    }
}

TEST(VipTiers, AnEmptyEntryIsPassedOverAndANegativeLevelHasItsTier) {
    auto config = Tiers({{1, 0}, {-1, 0}, {2, 100}});
    // The list becomes level 1, null, level -1, level 2. Finding level 2 for 100 points means
    // walking past the null entry, and -1 must be looked up like any other level and not taken to
    // mean that there is no tier.
    config.Tiers->insert(config.Tiers->begin() + 1, nullptr);
    EXPECT_EQ(VipTiers::LevelOfPoints(config, 100), 2);
    const auto* negative = VipTiers::TierOf(config, -1);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->VipLevel, -1);
    EXPECT_EQ(VipTiers::TierOf(config, 7), nullptr);
}

TEST(VipTiers, AMissingStateReadsAsANewOne) {
    const auto config = Tiers({{1, 0}, {2, 100}});
    // A null state counts as 0 points, which is enough for tier 1 because that tier requires 0.
    EXPECT_EQ(VipTiers::Level(config, nullptr), 1);

    // A player record with nil where its VIP state stands.
    std::shared_ptr<POCO::VIP::VipData> slot;
    // StateOf puts a new state into the empty slot and returns a reference to it, so the points
    // added below are kept in the slot. A second call must return the same object; a fresh one
    // would lose the 150 points that lead to level 2.
    POCO::VIP::VipData& state = VipTiers::StateOf(slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(state.VipPoints, 0);
    state.VipPoints += 150;
    EXPECT_EQ(&VipTiers::StateOf(slot), &state);
    EXPECT_EQ(VipTiers::Level(config, slot.get()), 2);
}

TEST(ClientMail, TheClientsOwnMessagesAreToldApartByOriginNotById) {
    // A server message may carry any id, also one in the range the client uses for its own.
    POCO::Message server;
    // These are deliberately the kind of numbers the client uses: the hire earnings message below
    // has id 100001 and the same precompiled id 100000. A test on ids alone would take this
    // message for the client's.
    server.Id = 100002;
    server.PrecompiledMessageId = 100000;
    const auto read = Read<POCO::Message>(Write(server));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(POCO::ClientMail::IsClientMade(*read));
    EXPECT_FALSE(POCO::ClientMail::IsHiredBossEarnings(*read));

    POCO::Player::BossForHire::BossForHireRewardModel reward;
    reward.Reward = 40;
    reward.HiredCount = 3;
    reward.LastTimeHired = Platform::DateTime(2024, 2, 3, 4, 5, 6, Platform::DateTimeKind::Utc);
    // The reward of 40 becomes soft currency in the message, and the time of the last hire becomes
    // its date.
    const auto earnings = POCO::ClientMail::HiredBossEarnings(reward);
    EXPECT_TRUE(POCO::ClientMail::IsClientMade(*earnings));
    EXPECT_TRUE(POCO::ClientMail::IsHiredBossEarnings(*earnings));
    EXPECT_EQ(earnings->Id, 100001);
    EXPECT_EQ(earnings->PrecompiledMessageId, 100000);
    EXPECT_EQ(earnings->Date, reward.LastTimeHired);
    ASSERT_NE(earnings->Rewards, nullptr);
    EXPECT_EQ(earnings->Rewards->SoftCurrency, 40);
    EXPECT_EQ(earnings->SenderProfilePicture, 1);
    // The origin never travels: the same message read back is the server's.
    EXPECT_FALSE(POCO::ClientMail::IsClientMade(*Read<POCO::Message>(Write(*earnings))));
}

TEST(ClientMail, ACollectedHireRewardIsGone) {
    auto slot = std::make_shared<POCO::Player::BossForHire::BossForHireRewardModel>();
    slot->Reward = 25;
    // TakeCollected hands the reward to the caller and clears the caller's own pointer, so the
    // same reward cannot be taken from this slot twice.
    const auto taken = POCO::ClientMail::TakeCollected(slot);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Reward, 25);
    EXPECT_EQ(slot, nullptr);
    // A second collection finds nothing to collect.
    EXPECT_EQ(POCO::ClientMail::TakeCollected(slot), nullptr);
}

TEST(ClientMail, GuildInvitationKeepsNamesWithFullStopsWhole) {
    POCO::Guild::GuildInviteToPlayerModel invite;
    invite.GuildId = "g";
    invite.GuildName = "St. Mary's Lair.";
    invite.GuildAvatarId = 12;
    invite.InviterId = "p9";
    invite.InviterName = "J.R.";
    invite.InviteTime = Platform::DateTime(2024, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    // The second argument shows up in the id: 10000 and 2 give 10002, while the precompiled id
    // stays 10000.
    const auto message = POCO::ClientMail::GuildInvitation(invite, 2);
    EXPECT_EQ(message->Id, 10002);
    EXPECT_EQ(message->PrecompiledMessageId, 10000);
    EXPECT_TRUE(message->PrecompiledMessageExistsLocally);
    EXPECT_EQ(message->Subject, "MailGuildInviteSubject");
    EXPECT_EQ(message->Content, "MailGuildInviteContent");
    // The names travel as separate arguments, so full stops inside them cannot be mistaken for
    // separators. The sender id is the inviter's, but the sender name and picture are the guild's.
    EXPECT_EQ(message->ContentArguments, (std::vector<std::string>{"St. Mary's Lair.", "J.R."}));
    EXPECT_EQ(message->SenderId, "p9");
    EXPECT_EQ(message->SenderName, "St. Mary's Lair.");
    EXPECT_EQ(message->SenderProfilePicture, 12);
    EXPECT_EQ(message->Date, invite.InviteTime);
    EXPECT_EQ(message->Rewards, nullptr);
    EXPECT_TRUE(POCO::ClientMail::IsClientMade(*message));
    EXPECT_FALSE(POCO::ClientMail::IsHiredBossEarnings(*message));
}

TEST(NewsPollTime, TheNextRequestCarriesTheAnswersServerTime) {
    const Platform::DateTime previous(2024, 5, 1, 10, 0, 0, Platform::DateTimeKind::Utc);
    POCO::Misc::IntReturnPackage answer;
    const Platform::DateTime server(2024, 5, 1, 10, 0, 30, Platform::DateTimeKind::Utc);
    answer.ServerTime = server.Ticks();
    // The poll takes over the server's ticks unchanged and marks them as UTC, here 30 seconds
    // after the previous time.
    const Platform::DateTime next = POCO::NewsPollTime::After(previous, answer);
    EXPECT_EQ(next.Ticks(), server.Ticks());
    EXPECT_EQ(next.Kind(), Platform::DateTimeKind::Utc);
    // An answer without a usable server time keeps the time the poll held.
    for (const std::int64_t ticks : {std::int64_t{0}, std::int64_t{-5}, Platform::DateTime::MaxTicks + 1}) {
        // Zero, a negative number and one tick past the largest valid time are all refused, and
        // the previous time is returned, so a bad answer moves the poll neither back nor forward.
        answer.ServerTime = ticks;
        EXPECT_EQ(POCO::NewsPollTime::After(previous, answer).Ticks(), previous.Ticks()) << ticks;
    }
}
