// Other players' records as friends: the guild's ranking and name, and the boss list.

#include <gtest/gtest.h>

#include "player/model/FriendModelExtensionMethods.h"

using Corvane::Players::FriendModelExtensionMethods;

namespace {

// Both tests pass a record through the overloaded GetFriend and compare the friend that comes back
// field by field. The first converts one shared player record twice, before and after a guild is
// attached, so the second result shows which values the guild takes over. The other uses a plain
// friend record on which no guild data is set.
TEST(FriendModelConversionTest, APlayerRecordGivesItsFieldsAndTheGuildsRankingWhenInAGuild) {
    // The typed empty pointer selects the shared-pointer overload, and a null record gives a null
    // friend instead of one with default fields.
    EXPECT_EQ(FriendModelExtensionMethods::GetFriend(std::shared_ptr<POCO::PlayerModel>()), nullptr);
    auto record = std::make_shared<POCO::PlayerModel>();
    record->Id = "p-4";
    record->Experience = 900;
    record->FacebookId = "fb-4";
    record->AvatarId = 6;
    record->Name = "Grim";
    record->Nickname = "G";
    record->UnlockedTitles.emplace(std::vector<std::int32_t>{2, 3});
    record->LastGuildRaidRanking = 7;
    auto loner = FriendModelExtensionMethods::GetFriend(record);
    ASSERT_TRUE(loner);
    EXPECT_EQ(loner->Id, "p-4");
    EXPECT_EQ(loner->Experience(), 900);
    EXPECT_EQ(loner->FacebookId, "fb-4");
    EXPECT_EQ(loner->AvatarId, 6);
    EXPECT_EQ(loner->Name, "Grim");
    EXPECT_EQ(loner->Nickname, "G");
    EXPECT_EQ(loner->UnlockedTitles, (std::vector<int>{2, 3}));
    // Without a guild the ranking falls back to the record's own LastGuildRaidRanking.
    EXPECT_EQ(loner->GuildRanking, 7);
    EXPECT_FALSE(loner->GuildName.has_value());
    EXPECT_TRUE(loner->Bosses.empty());
    // The record is given an empty boss list.
    ASSERT_TRUE(record->Bosses.has_value());
    EXPECT_TRUE(record->Bosses->empty());

    record->Guild = std::make_shared<POCO::Guild::PlayerGuildModel>();
    // LastGuildRaidRanking is still 7 on the record, so a result of 3 shows that the guild's
    // ranking wins once there is a guild.
    record->Guild->GuildRanking = 3;
    record->Guild->GuildName = "Doom";
    auto member = FriendModelExtensionMethods::GetFriend(record);
    EXPECT_EQ(member->GuildRanking, 3);
    EXPECT_EQ(member->GuildName, "Doom");
}

TEST(FriendModelConversionTest, AFriendRecordGivesNoGuild) {
    POCO::FriendModel record;
    record.Id = "p-5";
    record.Experience = 12;
    record.Name = "Vex";
    record.UnlockedTitles.emplace(std::vector<std::int32_t>{1});
    auto result = FriendModelExtensionMethods::GetFriend(record);
    EXPECT_EQ(result->Id, "p-5");
    EXPECT_EQ(result->Experience(), 12);
    EXPECT_EQ(result->Name, "Vex");
    EXPECT_EQ(result->UnlockedTitles, std::vector<int>{1});
    EXPECT_FALSE(result->GuildName.has_value());
    EXPECT_EQ(result->GuildRanking, 0);
    // As with the player record, the boss list holds a value after the conversion although this
    // test never sets one.
    ASSERT_TRUE(record.Bosses.has_value());
}

}  // namespace
