/*
 * Points the static `LevelManager::CurrentLevel` at levels of the shipped swamp and checks that
 * the power-up and experience checks answer for that level. The fixture loads the swamp and
 * installs the player's items context before each test. Each test then sets the current level
 * itself before asking, since the checks take no level as an argument.
 */
#include <gtest/gtest.h>

#include "items/IItemsPlayerContext.h"
#include "items/formulas/ValuesUtil.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetLoader.h"
#include "player/handler/PlayerItemsContext.h"
#include "support/GameFixture.h"

namespace {

using namespace Corvane;
using Units::Items::LevelPowerUpKind;
using Units::Items::ValuesUtil;

// The power-up popup's checks of the level being entered, on what the game installs and the swamp it
// ships: the level the world map made current is what they read.
class LevelPowerUpChecksTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        auto location = Platform::AssetLoader::Load<Level::LocationAsset>("levels/swamp", "Location");
        // A failed load ends SetUp here, before the context is installed; the test body is then
        // skipped, but TearDown still runs.
        ASSERT_TRUE(location) << location.Error;
        // Kept in a member because `LevelOf` hands out addresses inside it, and `location` ends
        // with SetUp.
        swamp = *location.Asset;
        Players::PlayerItemsContext::Install();
    }
    void TearDown() override {
        // The static pointer may aim into `swamp`, which dies with the fixture, so it is cleared
        // first.
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerItemsContext::Release();
        GameFixture::TearDown();
    }
    Level::Level* LevelOf(int id) {
        for (Level::Level& level : swamp.Levels) {
            if (level.Id == id) return &level;
        }
        return nullptr;
    }
    // Both flags start false, so an output the check leaves untouched reads as not offered; `xp`
    // is ignored.
    static bool LootOffered() {
        bool xp = false;
        bool loot = false;
        ValuesUtil::ValidateIfLevelHasPowerUp(LevelPowerUpKind::Loot, xp, loot);
        return loot;
    }

    Level::LocationAsset swamp;
};

TEST_F(LevelPowerUpChecksTest, TheLootPowerUpIsOfferedWhereTheCurrentLevelDropsBoostersAndNowhereElse) {
    struct Case {
        int LevelId;  // 0: no level current
        bool Offered;
    };
    // The throne lists a booster drop chance; the first level lists no loot at all.
    for (const Case c : {Case{1105, true}, Case{1101, false}, Case{0, false}}) {
        SCOPED_TRACE(c.LevelId);
        Level::LevelManager::CurrentLevel = c.LevelId != 0 ? LevelOf(c.LevelId) : nullptr;
        // Without this guard a failed lookup of 1101 would leave null and still meet its expected
        // false, just as case 0 does.
        if (c.LevelId != 0) {
            ASSERT_NE(Level::LevelManager::CurrentLevel, nullptr);
        }
        EXPECT_EQ(LootOffered(), c.Offered);
    }
}

TEST_F(LevelPowerUpChecksTest, TheChecksReadTheExperienceOfTheCurrentLevelsConditions) {
    Level::LevelManager::CurrentLevel = LevelOf(1101);
    ASSERT_NE(Level::LevelManager::CurrentLevel, nullptr);
    auto* context = Units::Items::IItemsPlayerContext::Current;
    ASSERT_NE(context, nullptr);
    const Units::Items::PowerUpLevel* read = context->CurrentLevel();
    ASSERT_NE(read, nullptr) << "the game installs the level the checks read";
    // Fatal, because the lines below index the first two conditions.
    ASSERT_EQ(read->LevelConditions.size(), 3u) << "kill all, stay alive, survive";
    EXPECT_EQ(read->LevelConditions[0].Xp, 120);
    EXPECT_TRUE(ValuesUtil::ValidateIfLevelConditionHasXP(read->LevelConditions[0]));
    EXPECT_FALSE(ValuesUtil::ValidateIfLevelConditionHasXP(read->LevelConditions[1]));
    // The same context object is asked again, so its answer must follow the change rather than
    // repeat the earlier level.
    Level::LevelManager::CurrentLevel = nullptr;
    EXPECT_EQ(context->CurrentLevel(), nullptr);
}

}  // namespace
