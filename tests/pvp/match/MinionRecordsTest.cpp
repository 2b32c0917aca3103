// The minion records the mode builds: copies for the merge preview, the level cap and progress, a
// minion's model by its archetype, and the archetype collection's test match.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/UpgradeBox.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "pvp/match/SZMathUtil.h"

namespace {

using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Corvane::Gameplay::Unit::Teams;
using Corvane::Util::Alias;

// Every test starts from the same three registry entries, made new in SetUp, so a test may replace
// one without affecting the next. The registry is process-wide, which is why TearDown releases it.
class MinionRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_shared<MultiplayerConfiguration>();
        // The level cap test depends on this 5: a league's cap grows by five levels for each step
        // within its rank.
        config->MaxSkullsPerLeague = 5;
        Alias::Set<MultiplayerConfiguration>(config);
        auto collection = std::make_shared<ArchetypeCollectionAsset>();
        // The order fixes the positions as well as the ids: index 0 is archetype 1, index 1 is
        // archetype 2, and the dummy with id 9 comes last at index 3.
        for (int id : {1, 2, 3}) {
            ArchetypeInfo info;
            info.Id = id;
            info.ActiveSkillAssets = {"Skill" + std::to_string(id)};
            collection->Archetypes.push_back(info);
        }
        ArchetypeInfo dummy;
        dummy.Id = 9;
        dummy.NameKey = "ArchetypeDummyKey";
        collection->Archetypes.push_back(dummy);
        collection->League = 4;
        // An entry 0 stands for any archetype. The list stops at three, so asking for a fourth
        // ally gives null.
        collection->AllyTeam = {1, 0, 3};
        collection->OpponentTeam = {2, 2, 2, 2};
        // The cells pair with the team list by position, so the ally of archetype 3 stands on cell
        // 5.
        collection->AllyFormation = {1, 4, 5};
        collection->OpponentFormation = {2, 4, 6, 8};
        Alias::Set<ArchetypeCollectionAsset>(collection);
        auto minions = std::make_shared<Slots::Minions::Slot>();
        // Archetype 1 has two models and archetype 2 has none, which covers both the choice of the
        // first model and the case without one. 101 precedes 102 by id and by insertion.
        for (auto [id, archetype] : {std::pair{301, 3}, std::pair{101, 1}, std::pair{102, 1}}) {
            MinionGameData data;
            data.Id = id;
            data.ArchetypeId = archetype;
            (*minions)[id] = data;
        }
        Alias::Set<Slots::Minions>(minions);
    }
    void TearDown() override { Alias::Release(); }
};

// The source gets values that differ from an empty record, so a 0 or an empty list in the clone
// proves that the field was left behind.
TEST_F(MinionRecordsTest, ACloneCopiesStatisticsAndSkillsButNotBuffsIdModelOrDate) {
    Records::Minion source;
    source.Id = 7;
    source.ModelId = 101;
    source.ArchetypeId = 1;
    source.League = 3;
    source.Level = 4;
    source.AttackDV = 50;
    source.Rarity = Records::Rarity::Rare;
    source.Buffs = {std::make_shared<Records::Buff>()};
    source.ActiveSkillAssets = {"Fireball"};
    source.UpgradesActive = std::vector{std::make_shared<Records::UpgradeBox>()};
    const auto clone = MinionUtils::CloneMinion(source);
    EXPECT_EQ(clone->Id, 0);
    EXPECT_EQ(clone->ModelId, 0);
    EXPECT_EQ(clone->League, 3);
    EXPECT_EQ(clone->Level, 4);
    EXPECT_EQ(clone->AttackDV, 50);
    EXPECT_EQ(clone->Rarity, Records::Rarity::Rare);
    EXPECT_TRUE(clone->Buffs.empty());
    EXPECT_EQ(clone->ActiveSkillAssets, source.ActiveSkillAssets);
    ASSERT_TRUE(clone->UpgradesActive.has_value());
    // This compares pointers. The list is copied but its boxes are shared, so a change to a box
    // through the clone also shows in the source.
    EXPECT_EQ((*clone->UpgradesActive)[0], (*source.UpgradesActive)[0]) << "the same box records";
}

TEST_F(MinionRecordsTest, TheLevelCapFollowsTheLeagueWithinItsRank) {
    struct Case {
        int league, level;
        bool max;
    };
    // With five levels per league, league 2 reaches its cap at 2 x 5 + 1 = 11 and league 5 at 26.
    // League 6 starts the next rank, so its cap is 6 again and not 31.
    const Case cases[] = {{1, 5, false}, {1, 6, true}, {2, 11, true}, {5, 25, false}, {5, 26, true}, {6, 6, true}};
    for (const Case& c : cases) EXPECT_EQ(MinionUtils::IsLevelMax(c.league, c.level), c.max) << "league " << c.league << " level " << c.level;
}

TEST_F(MinionRecordsTest, AMinionTakesTheFirstModelOfItsArchetypeAndTheRandomArchetypeIsNeverTheFirstNorTheDummy) {
    Records::Minion archer;
    archer.ArchetypeId = 1;
    MinionUtils::SetModel(&archer);
    EXPECT_EQ(archer.ModelId, 101);
    Records::Minion unknown;
    unknown.ArchetypeId = 2;
    // The 5 is no model of the slot; it is there so that an overwrite with 0 would be noticed.
    unknown.ModelId = 5;
    MinionUtils::SetModel(&unknown);
    EXPECT_EQ(unknown.ModelId, 5) << "unchanged without a model of its archetype";
    // There is nothing to compare here: the call passes by returning without touching the null
    // record.
    MinionUtils::SetModel(nullptr);
    // The generator is global, so seeding it makes the fifty draws repeatable.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    for (int i = 0; i < 50; ++i) {
        // A last argument of -1 asks for a random archetype. Of the ids 1, 2, 3 and 9, the first
        // entry and the dummy are excluded, which leaves 2 and 3.
        const auto drawn = MinionUtils::CreateModel(1, 0, 0, 0, 0, 0, 0, -1);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn->ArchetypeId == 2 || drawn->ArchetypeId == 3) << drawn->ArchetypeId;
    }
    // Another negative number is not a request for a random draw, and as no archetype has that id
    // the result is null.
    EXPECT_EQ(MinionUtils::CreateModel(1, 0, 0, 0, 0, 0, 0, -2), nullptr);
    // The first argument becomes the league and the last picks the archetype, whose skills are
    // taken over: 3 gives Skill3. The 10 does not become the level.
    const auto made = MinionUtils::CreateModel(2, 10, 1, 2, 3, 4, 5, 3);
    EXPECT_EQ(made->Level, 1);
    EXPECT_EQ(made->League, 2);
    EXPECT_EQ(made->HealthDV, 3);
    EXPECT_EQ(made->ActiveSkillAssets, (std::vector<std::string>{"Skill3"}));
}

TEST_F(MinionRecordsTest, TheCollectionsTestMatchPlacesEachSideOnItsListedCells) {
    const auto formation = MultiplayerSceneConfig::CreateArchetypeCollectionFormation(Teams::PlayerTeam);
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(formation->League, 4);
    ASSERT_EQ(formation->Cells->size(), 3u);
    EXPECT_EQ((*formation->Cells)[2]->Cell, 5);
    // The third ally is of archetype 3, yet its cell is ANY: the formation restricts no cell, and
    // the archetypes come from the team list alone.
    EXPECT_EQ((*formation->Cells)[2]->Archetype, Records::MinionArchetype::ANY);
    // HeroesTeam takes the opponent lists, hence four cells where the allies have three.
    EXPECT_EQ(MultiplayerSceneConfig::CreateArchetypeCollectionMinionAtCell(Teams::HeroesTeam).size(), 4u);
    const auto allies = MultiplayerSceneConfig::CreateArchetypeCollectionMinions(Teams::PlayerTeam);
    ASSERT_NE(allies[0], nullptr);
    EXPECT_EQ(allies[0]->ArchetypeId, 1);
    EXPECT_EQ(allies[0]->ModelId, 101);
    ASSERT_NE(allies[1], nullptr) << "an entry 0 is any archetype";
    EXPECT_EQ(allies[1]->Id, 1);
    EXPECT_EQ(allies[2]->ArchetypeId, 3);
    EXPECT_EQ(allies[3], nullptr) << "the list ends after three";
    // A null first argument gives 0 and not a negative number, so the caller cannot read the
    // result as a sign that nothing was found.
    EXPECT_EQ(MultiplayerSceneConfig::GetCellIndexByMinionId(nullptr, 1), 0);
}

TEST(SZMathUtilTest, RangesConvertAndIntersectAndARangeOfNoWidthMapsToItsEnd) {
    EXPECT_FLOAT_EQ(SZMathUtil::ConvertRange(0.0f, 10.0f, 0.0f, 100.0f, 2.5f), 25.0f);
    // The source range 3 to 3 would mean a division by zero. The upper end of the target range is
    // returned instead, whatever the value is.
    EXPECT_FLOAT_EQ(SZMathUtil::ConvertRange(3.0f, 3.0f, 0.0f, 100.0f, 7.0f), 100.0f);
    EXPECT_FLOAT_EQ(SZMathUtil::ConvertRange01(3.0f, 3.0f, 8.0f), 1.0f);
    EXPECT_FLOAT_EQ(SZMathUtil::ConvertRange01(2.0f, 4.0f, 3.0f), 0.5f);
    // The first range is given from high to low. Read as 1 to 5 it shares 4 to 5 with the second.
    EXPECT_TRUE(SZMathUtil::RangeIntersect(5.0f, 1.0f, 4.0f, 9.0f)) << "either bound order";
    EXPECT_FALSE(SZMathUtil::RangeIntersect(1.0f, 2.0f, 3.0f, 4.0f));
}

TEST_F(MinionRecordsTest, AMinionsArchetypeKindAndModelTemplateAreLookedUpByItsIds) {
    // The test edits a copy and registers it in place of the fixture's asset; the lookups below
    // read the registry and so see the copy.
    auto collection = std::make_shared<ArchetypeCollectionAsset>(*Alias::Get<ArchetypeCollectionAsset>());
    collection->Archetypes[1].MinionArchetype = Records::MinionArchetype::HEALER;
    Alias::Set<ArchetypeCollectionAsset>(collection);
    auto minions = std::make_shared<Slots::Minions::Slot>(*Alias::Get<Slots::Minions>());
    (*minions)[102].ModelTemplate = "Minion-Healer-2";
    Alias::Set<Slots::Minions>(minions);
    EXPECT_EQ(MinionUtils::GetMinionArchetypeByArchetypeId(2), Records::MinionArchetype::HEALER);
    EXPECT_EQ(MinionUtils::GetMinionArchetypeByArchetypeId(77), Records::MinionArchetype::ANY) << "an archetype the collection lacks";
    Records::Minion minion;
    // The template is found through the model id alone; this minion has no archetype set.
    minion.ModelId = 102;
    EXPECT_EQ(MinionUtils::GetTemplatePathOfMinion(minion), "Minion-Healer-2");
    // An id missing from the slot gives an empty path and no failure.
    minion.ModelId = 555;
    EXPECT_EQ(MinionUtils::GetTemplatePathOfMinion(minion), "");
}

}  // namespace
