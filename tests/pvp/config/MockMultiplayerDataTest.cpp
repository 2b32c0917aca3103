// The developers' sample mode data: the authored number of minions and formations rewritten into
// random but consistent records, ids counted from 1, each minion of one of the catalogue's archetypes
// with its first model, the formations' cells distinct grid cells in order, and one equipped formation
// per slot while formations last, whose cells hold only minions of the archetype the cell asks for.

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "core/util/CVRandom.h"
#include "platform/assets/AssetBundle.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/config/MockMultiplayerData.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace {

using namespace Corvane::Multiplayer;
using Corvane::Gameplay::Wrappers::CVRandom;
namespace Records = POCO::Multiplayer;

// Sets only the two fields that tie an archetype's id to its kind; the rest keep their defaults.
ArchetypeInfo Kind(int id, Records::MinionArchetype kind) {
    ArchetypeInfo info;
    info.Id = id;
    info.MinionArchetype = kind;
    return info;
}
// A catalogue entry reduced to its id and archetype. Its place in the catalogue matters too, since
// a minion takes the first model of its archetype.
MinionGameData Model(int id, int archetype) {
    MinionGameData model;
    model.Id = id;
    model.ArchetypeId = archetype;
    return model;
}
// The three sizes the bake is tested with. Nine grid cells at four per formation hold two
// formations (8 cells) but not three (12).
MultiplayerConfiguration Grid(int gridCells, int formationCells, int slots) {
    MultiplayerConfiguration config;
    config.GridCells = gridCells;
    config.FormationCells = formationCells;
    config.MaxFormationSlots = slots;
    return config;
}
// ANY doubles as "not found", which lets the checks below treat it as a failure. It works as long
// as no archetype in the collection is itself ANY.
Records::MinionArchetype ArchetypeOf(const ArchetypeCollectionAsset& archetypes, int id) {
    for (const auto& info : archetypes.Archetypes) {
        if (info.Id == id) return info.MinionArchetype;
    }
    return Records::MinionArchetype::ANY;
}

// What every bake holds to, whatever the draws.
void ExpectConsistent(const MockMultiplayerData& mock, const ArchetypeCollectionAsset& archetypes, const std::vector<MinionGameData>& catalogue,
                      const MultiplayerConfiguration& config) {
    // The lists are dereferenced without a check, so this is for use after a bake that returned
    // true.
    const auto& minions = *mock.DebugData.Minions;
    for (std::size_t i = 0; i < minions.size(); ++i) {
        const auto& m = *minions[i];
        SCOPED_TRACE("minion " + std::to_string(i));
        // Ids are position plus one. The lookups further down rely on it when they turn an id back
        // into an index.
        EXPECT_EQ(m.Id, static_cast<int>(i + 1));
        // Upper bounds are exclusive: levels run 1 to 3, experience 0 to 29, leagues 1 to 7, and
        // the four DV values 0 to 99.
        EXPECT_GE(m.Level, 1);
        EXPECT_LT(m.Level, 4);
        EXPECT_GE(m.Experience, 0);
        EXPECT_LT(m.Experience, 30);
        EXPECT_GE(m.League, 1);
        EXPECT_LT(m.League, 8);
        for (int dv : {m.AttackDV, m.HealthDV, m.CriticalDV, m.SpeedDV}) {
            EXPECT_GE(dv, 0);
            EXPECT_LT(dv, 100);
        }
        EXPECT_NE(ArchetypeOf(archetypes, m.ArchetypeId), Records::MinionArchetype::ANY) << "an archetype of the collection";
        // Stays 0 when the catalogue has no model of the archetype, so such a minion is expected
        // to carry model 0.
        int first = 0;
        for (const auto& model : catalogue) {
            if (model.ArchetypeId == m.ArchetypeId) {
                first = model.Id;
                break;
            }
        }
        EXPECT_EQ(m.ModelId, first) << "the catalogue's first model of its archetype";
    }
    // One set for all the formations, so a cell drawn twice is caught between two formations as
    // well as within one.
    std::set<int> taken;
    const auto& formations = *mock.DebugData.Formations;
    for (std::size_t i = 0; i < formations.size(); ++i) {
        const auto& f = *formations[i];
        EXPECT_EQ(f.Id, static_cast<int>(i + 1));
        EXPECT_GE(f.League, 1);
        EXPECT_LT(f.League, 8);
        // A failed assertion here leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_EQ(f.Cells->size(), static_cast<std::size_t>(config.FormationCells));
        for (std::size_t c = 0; c < f.Cells->size(); ++c) {
            const int cell = (*f.Cells)[c]->Cell;
            EXPECT_TRUE(taken.insert(cell).second) << "cell " << cell << " of one formation only";
            EXPECT_GE(cell, 0);
            EXPECT_LT(cell, config.GridCells);
            if (c > 0) {
                EXPECT_LT((*f.Cells)[c - 1]->Cell, cell) << "in order";
            }
        }
    }
    // Shared by all equipped formations, so a minion placed in two of them fails like one placed
    // twice in the same.
    std::set<int> placed;
    std::set<int> slots;
    for (const auto& equipped : *mock.DebugData.EquippedFormations) {
        EXPECT_TRUE(slots.insert(equipped->SlotId).second);
        // Formation 1 is at index 0. at() throws for an id of 0 or one past the end, where plain
        // indexing would read outside the list.
        const auto& formation = *formations.at(static_cast<std::size_t>(equipped->FormationId - 1));
        for (const auto& at : *equipped->MinionAtCells) {
            EXPECT_TRUE(placed.insert(at->MinionId).second) << "a minion in one place only";
            const auto& minion = *minions.at(static_cast<std::size_t>(at->MinionId - 1));
            // CellIndex is a position in the formation's own cell list, not a grid cell number:
            // index 2 means its third cell, wherever that lies on the grid.
            EXPECT_EQ(ArchetypeOf(archetypes, minion.ArchetypeId), (*formation.Cells)[static_cast<std::size_t>(at->CellIndex)]->Archetype)
                << "the archetype its cell asks for";
        }
    }
}

TEST(MockMultiplayerDataTest, ThreeMinionsAndTwoFormationsBakeIntoConsistentRecordsCountedFromOne) {
    ArchetypeCollectionAsset archetypes;
    archetypes.Archetypes = {Kind(1, Records::MinionArchetype::ARCHER), Kind(2, Records::MinionArchetype::TANK)};
    // Models 101 and 102 share archetype 1, so a minion of it must get 101; 102 is there to catch
    // a bake that takes any other match.
    const std::vector<MinionGameData> catalogue = {Model(101, 1), Model(102, 1), Model(201, 2)};
    const MultiplayerConfiguration config = Grid(9, 4, 3);
    // The draws are random, so twenty fixed seeds are tried; the trace names the one that failed,
    // and it can be run again.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The empty objects give only the number of records wanted. Their contents are written by
        // the bake.
        MockMultiplayerData mock = nlohmann::json::parse(R"({"DebugData": {"Minions": [{}, {}, {}], "Formations": [{}, {}]}})").get<MockMultiplayerData>();
        CVRandom random(seed);
        ASSERT_TRUE(mock.BakeDebugData(archetypes, catalogue, config, random));
        ASSERT_EQ(mock.DebugData.Minions->size(), 3u);
        ASSERT_EQ(mock.DebugData.Formations->size(), 2u);
        ExpectConsistent(mock, archetypes, catalogue, config);
        ASSERT_TRUE(mock.DebugData.EquippedFormations);
        // Three slots but two formations: equipping stops when the formations run out, and no
        // empty entry is added for the third slot.
        EXPECT_EQ(mock.DebugData.EquippedFormations->size(), 2u) << "the third slot has no formation left";
    }
}

TEST(MockMultiplayerDataTest, ACellWhoseArchetypeNoMinionHasStaysEmptyAndTooSmallAGridBakesNothing) {
    ArchetypeCollectionAsset archetypes;
    archetypes.Archetypes = {Kind(1, Records::MinionArchetype::ARCHER)};
    // The cells ask for archers only, and the one minion is an archer: one cell holds it, the rest stay empty.
    MockMultiplayerData mock = nlohmann::json::parse(R"({"DebugData": {"Minions": [{}], "Formations": [{}]}})").get<MockMultiplayerData>();
    CVRandom random(7);
    ASSERT_TRUE(mock.BakeDebugData(archetypes, {Model(101, 1)}, Grid(9, 4, 1), random));
    ASSERT_EQ(mock.DebugData.EquippedFormations->size(), 1u);
    EXPECT_EQ((*mock.DebugData.EquippedFormations)[0]->MinionAtCells->size(), 1u);

    // Two archetypes: a minion goes only to a cell that asks for its own, and a cell none fits stays empty.
    ArchetypeCollectionAsset two;
    two.Archetypes = {Kind(1, Records::MinionArchetype::ARCHER), Kind(2, Records::MinionArchetype::TANK)};
    MockMultiplayerData unmatched = nlohmann::json::parse(R"({"DebugData": {"Minions": [{}, {}, {}, {}, {}, {}], "Formations": [{}]}})").get<MockMultiplayerData>();
    CVRandom other(3);
    // How many of the six minions find a cell depends on the draws, so no count is expected here,
    // only the rules that hold for every bake.
    ASSERT_TRUE(unmatched.BakeDebugData(two, {Model(101, 1), Model(201, 2)}, Grid(9, 4, 1), other));
    ExpectConsistent(unmatched, two, {Model(101, 1), Model(201, 2)}, Grid(9, 4, 1));

    // Three formations of four cells on a grid of nine: the pool runs short, and nothing is baked.
    MockMultiplayerData tooMany = nlohmann::json::parse(R"({"DebugData": {"Minions": [{}], "Formations": [{}, {}, {}]}})").get<MockMultiplayerData>();
    CVRandom third(1);
    // Three formations of four need 12 cells out of 9, so the bake must return false.
    EXPECT_FALSE(tooMany.BakeDebugData(archetypes, {Model(101, 1)}, Grid(9, 4, 3), third));
    // A bake that works would have numbered this minion 1. The 0 shows that the failure left the
    // records as they were read, not half rewritten.
    EXPECT_EQ((*tooMany.DebugData.Minions)[0]->Id, 0) << "nothing changed";
    EXPECT_FALSE(tooMany.DebugData.EquippedFormations.has_value());
    EXPECT_THROW(nlohmann::json::parse(R"({"DebugData": {"Minions": 3}})").get<MockMultiplayerData>(), nlohmann::json::exception);
}

// The shipped sample with the shipped archetypes, catalogue and grid.
TEST(MockMultiplayerDataTest, TheShippedSampleBakesWithTheShippedCatalogues) {
    // Reads the real bundles, so they must be present where the test runs. The checks are the same
    // as for the small samples, because the shipped numbers may change while the rules hold.
    auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
    auto mode = Platform::AssetBundle::Open("multiplayer/scriptableobjects/misc");
    ASSERT_NE(essential, nullptr);
    ASSERT_NE(mode, nullptr);
    auto config = essential->LoadAsset<MultiplayerConfigAsset>("MultiplayerConfig");
    auto archetypes = essential->LoadAsset<ArchetypeCollectionAsset>("ArchetypeCollection");
    auto minions = mode->LoadAsset<MinionsAsset>("MinionsCollection");
    auto mock = mode->LoadAsset<MockMultiplayerData>("MockMultiplayerData");
    ASSERT_TRUE(config && archetypes && minions && mock) << mock.Error;
    // With no minions the consistency loop would have nothing to check and would pass without
    // testing anything.
    ASSERT_FALSE(mock.Asset->DebugData.Minions->empty());
    // A fixed seed gives the same draws on every run with the same assets.
    CVRandom random(1000);
    ASSERT_TRUE(mock.Asset->BakeDebugData(*archetypes.Asset, minions.Asset->Minions, config.Asset->MultiplayerConfig, random));
    ExpectConsistent(*mock.Asset, *archetypes.Asset, minions.Asset->Minions, config.Asset->MultiplayerConfig);
    // Guards the equipped part in the same way: at least one formation has to be in a slot.
    EXPECT_FALSE(mock.Asset->DebugData.EquippedFormations->empty());
}

}  // namespace
