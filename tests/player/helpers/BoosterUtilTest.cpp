// The kind of a booster from its id: the borders of every range, and an id without a kind.

#include <gtest/gtest.h>

#include "platform/log/LogSink.h"
#include "player/helpers/BoosterUtil.h"

namespace {

using Corvane::Players::BoosterUtil;
using POCO::BoosterType;

TEST(BoosterUtilTest, TheIdRangesGiveTheKinds) {
    const struct {
        int id;
        BoosterType type;
        bool isStatic;
    } cases[] = {{1, BoosterType::LevelStatic, true},          {199, BoosterType::LevelStatic, true},
                 {200, BoosterType::LiveOpsStatic, true},       {999, BoosterType::LiveOpsStatic, true},
                 {1000, BoosterType::ShopDynamic, false},       {1999, BoosterType::ShopDynamic, false},
                 {2000, BoosterType::LiveOpsDynamic, false},    {9999, BoosterType::LiveOpsDynamic, false},
                 {10000, BoosterType::GuildRaidDynamic, false}, {19999, BoosterType::GuildRaidDynamic, false},
                 {20000, BoosterType::GuildRaidTreasureDynamic, false},
                 {29999, BoosterType::GuildRaidTreasureDynamic, false},
                 {30000, BoosterType::FreeChestDynamic, false}, {39999, BoosterType::FreeChestDynamic, false},
                 {40000, BoosterType::ShopStatic, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoosterUtil::GetTypeById(c.id), c.type) << c.id;
        EXPECT_EQ(BoosterUtil::IsStatic(c.id), c.isStatic) << c.id;
    }
    EXPECT_EQ(static_cast<int>(BoosterType::ShopStatic), 2);
    EXPECT_EQ(static_cast<int>(BoosterType::FreeChestDynamic), 104);
}

TEST(BoosterUtilTest, AnIdOfZeroOrBelowHasNoKind) {
    for (int id : {0, -5}) {
        Platform::LogSink::Clear();
        EXPECT_FALSE(BoosterUtil::GetTypeById(id)) << id;
        EXPECT_FALSE(BoosterUtil::IsStatic(id)) << id;
        EXPECT_TRUE(Platform::LogSink::Contains("Invalid booster type")) << id;
    }
}

}  // namespace
