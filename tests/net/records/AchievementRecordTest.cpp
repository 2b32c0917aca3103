// The server record of an achievement definition: its fixed layout of 905 elements with nil lists and
// texts when absent, a short array read with a zero envelope, and a type past the table kept as sent.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "net/records/quests_stats/Achievement.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;

TEST(AchievementRecord, AnEmptyDefinitionWritesNilListsAndTextsIn905Elements) {
    const POCO::Achievement none;
    const Bytes bytes = Write(none);
    // Keys 0 to 17: the previous list, id, type, level, three texts, the required list, class, race,
    // tier, unique flag, the rewards, booster, quantity and title.
    EXPECT_EQ(bytes, Answer(FromHex("c0 00 00 00 c0 c0 c0 c0 00 00 00 c2 00 00 00 00 00 00"), 18, EmptyEnvelope()));
    const auto back = Read<POCO::Achievement>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->PreviousAchievements.has_value());
    EXPECT_FALSE(back->Title.has_value());
    EXPECT_FALSE(back->Description.has_value());
    EXPECT_FALSE(back->SpritePath.has_value());
    EXPECT_FALSE(back->ValueRequired.has_value());
}

TEST(AchievementRecord, EighteenElementsReadWithAZeroEnvelopeAndAnUnknownTypeIsKept) {
    const Bytes own = FromHex("91 03  07  10  02  a1 54  c0  c0  92 0a 14  02 03 04  c3  64 05 00 00 00 01");
    const auto record = Read<POCO::Achievement>(Concat({FromHex("dc 00 12"), own}));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record->PreviousAchievements, std::vector<std::int32_t>{3});
    EXPECT_EQ(record->Id, 7);
    EXPECT_EQ(static_cast<int>(record->Type), 16);
    EXPECT_EQ(record->Level, 2);
    EXPECT_EQ(record->Title, "T");
    EXPECT_EQ(*record->ValueRequired, (std::vector<std::int32_t>{10, 20}));
    EXPECT_TRUE(record->UniqueBoss);
    EXPECT_EQ(record->SoftCurrencyReward, 100);
    EXPECT_EQ(record->HardCurrencyReward, 5);
    EXPECT_EQ(record->VipPointsReward, 1);
    EXPECT_FALSE(record->Error.has_value());
    EXPECT_EQ(record->ServerTime, 0);
    EXPECT_FALSE(record->MaintenanceHappened);
    EXPECT_EQ(Write(*record), Answer(own, 18, EmptyEnvelope())) << "type 16 is written back as 16";
}
