/*
 * Checks the JSON text in which the badge list is kept, in both directions: Write is compared with
 * an exact expected text, and Read is given texts that Write made and texts put together by hand.
 * The helpers Head, Stored and Tag build the frame of a list and the type tags around the part a
 * test cares about. A text that cannot be read must come back as no list at all, and the broken
 * samples must also leave a warning in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/LogSink.h"
#include "social/notifications/NotificationStore.h"
#include "support/social/BadgeFixture.h"

namespace {

using namespace Corvane::Notifications;
using SocialTests::BadgeFixture;

// The list itself is object "1", so the badges inside it are numbered from "2" on.
const std::string Head =
    R"({"$id":"1","$type":"System.Collections.Generic.List`1[[Corvane.Notifications.Notification, Corvane.Social]], System.Private.CoreLib","$values":[)";
std::string Stored(const std::string& values) { return Head + values + "]}"; }
// Class name and module together form the tag, and both have to match for a badge to be read.
std::string Tag(const char* cls) { return std::string("Corvane.Notifications.") + cls + ", Corvane.Social"; }

TEST(NotificationStore, WritesTheGuildBadgeWithItsTextAndTheAchievementWithoutOne) {
    NotificationStore::List list{std::make_shared<GuildNotification>("RequestFragment", "Your guild asks for recipes"),
                                 std::make_shared<AchievementNotification>(12, "ignored")};
    // The same pointer goes in twice: its second place must be written as a reference to object
    // "2", not as a copy.
    list.push_back(list[0]);
    // 67584 is 0x10800 and 32784 is 0x8010. The text given to the achievement's constructor is
    // dropped, hence the null.
    EXPECT_EQ(NotificationStore::Write(list),
              Stored(R"({"$id":"2","$type":")" + Tag("GuildNotification") +
                     R"(","RelatedMenu":67584,"Text":"Your guild asks for recipes","Id":"RequestFragment"},)"
                     R"({"$id":"3","$type":")" + Tag("AchievementNotification") + R"(","RelatedMenu":32784,"Text":null,"Id":12},)"
                     R"({"$ref":"2"})"));
    const auto read = NotificationStore::Read(NotificationStore::Write(list));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0], (*read)[2]);  // one object, twice in the list
    auto guild = std::dynamic_pointer_cast<GuildNotification>((*read)[0]);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->Id, "RequestFragment");
    EXPECT_EQ(guild->Text, "Your guild asks for recipes");
    EXPECT_FALSE((*read)[1]->Text.has_value());
}

TEST(NotificationStore, KindsKeepTheirBitsAndKeysAndTheStoredBitsWin) {
    NotificationStore::List list{
        std::make_shared<DailyLoginRewardNotification>(3),
        std::make_shared<DailyQuestNotification>(8),
        std::make_shared<FragmentsCollectedNotification>(41),
        std::make_shared<FriendRequestNotification>("p-2"),
        std::make_shared<InventoryNotification>(6),
        std::make_shared<MultiplayerItemCollectedNotification>(5, POCO::Multiplayer::ClassType::UPGRADE),
        std::make_shared<SkillPointNotification>(),
        std::make_shared<VideoRewardNotification>(),
    };
    // Video reward and daily quest share 0x4010, so the flags cannot tell the class; that is left
    // to the type tag, compared further down.
    const struct {
        Menu bits;
    } expected[] = {{static_cast<Menu>(0x410)},  {static_cast<Menu>(0x4010)}, {static_cast<Menu>(0x240)},
                    {static_cast<Menu>(0x1000)}, {static_cast<Menu>(0x22)},   {static_cast<Menu>(0x100000)},
                    {static_cast<Menu>(0x82)},   {static_cast<Menu>(0x4010)}};
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(Bits(list[i]->RelatedMenu), Bits(expected[i].bits)) << i;

    const auto read = NotificationStore::Read(NotificationStore::Write(list));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(NotificationStore::TypeTag(*(*read)[i]), NotificationStore::TypeTag(*list[i])) << i;
    }
    EXPECT_EQ(std::dynamic_pointer_cast<FriendRequestNotification>((*read)[3])->FriendId, "p-2");
    auto item = std::dynamic_pointer_cast<MultiplayerItemCollectedNotification>((*read)[5]);
    EXPECT_EQ(item->Id, 5);
    EXPECT_EQ(item->ItemType, POCO::Multiplayer::ClassType::UPGRADE);

    // The handmade badge stores flags 1 where the class itself would set 0x22; the stored value
    // has to replace the one from the constructor.
    const auto changed = NotificationStore::Read(Stored(R"({"$id":"2","$type":")" + Tag("InventoryNotification") +
                                                        R"(","RelatedMenu":1,"Text":null,"SlotPosition":2})"));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(Bits((*changed)[0]->RelatedMenu), 1);
}

// What cannot be read gives an empty start rather than a crash or a half list.
TEST(NotificationStore, AnUnreadableTextIsNoListAndIsLogged) {
    // Each row breaks one thing, so a failure points at one check. 99999999999 is above
    // 2147483647, the largest signed 32-bit value.
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"malformed JSON", R"({"$id":"1","$type":)"},
        {"a tag that names no badge class", Stored(R"({"$id":"2","$type":"Corvane.Notifications.Player, Corvane.Social","RelatedMenu":1})")},
        {"a tag of another module", Stored(R"({"$id":"2","$type":"Corvane.Notifications.GuildNotification, Other","RelatedMenu":1})")},
        {"a dangling ref", Stored(R"({"$ref":"9"})")},
        {"a number beyond 32 bits", Stored(R"({"$id":"2","$type":")" + Tag("InventoryNotification") + R"(","SlotPosition":99999999999})")},
        {"a text where a number stands", Stored(R"({"$id":"2","$type":")" + Tag("AchievementNotification") + R"(","Id":"x"})")},
        {"another list type", R"({"$id":"1","$type":"System.String","$values":[]})"},
    };
    for (const auto& row : rows) {
        // Cleared for each row, or the warning of an earlier row would satisfy the check below.
        Platform::LogSink::Clear();
        EXPECT_FALSE(NotificationStore::Read(row.text).has_value()) << row.name;
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "cannot be read")) << row.name;
    }
    EXPECT_FALSE(NotificationStore::Read("").has_value());
}

}  // namespace
