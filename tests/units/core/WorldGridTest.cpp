/*
 * Checks the world grid from its text cache up to the combat queries that run on it. A cache text
 * is parsed into cells, handed to the static WorldManager, filled with units, and then searched by
 * area or by rings through a query, an aggregator and a result list. Because that grid is shared
 * state, a test that needs its own world installs it before adding units, and loops take their
 * units out again so one round can't leak into the next. Expected values are worked out by hand
 * from cell borders, so a change to the default cell size or to the walking order shifts many of
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/gzip/Gzip.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/queries/CrowdNodeQuery.h"
#include "units/core/queries/FirstResultAggregator.h"
#include "units/core/queries/MinScoreQueryAggregator.h"
#include "units/core/queries/NearstTargetQuery.h"
#include "units/core/queries/TappedEntityQuery.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::World;
using TestSupport::MakeMeleeUnit;

// Takes the path a shipped cache takes, gzip first and parsing after. The span only borrows the
// bytes, so the compressed string has to stay a named local until the load returns.
Platform::AssetResult<WorldCacheData> LoadText(const std::string& text) {
    const std::string gz = Platform::Gzip::Deflate(text);
    return WorldUtil::LoadWorldData(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(gz.data()), gz.size()));
}

TEST(WorldCacheTest, ParsesTheCacheFormat) {
    // After world size, cell size and node count comes one id, x, z triple per node. Id 10040 is
    // the cell whose corner is (10, -10), and its triple holds the centre, 10 + 5 = 15 and -10 + 5
    // = -5.
    auto two = LoadText("100,10,2,10040,15,-5,50,5,5,");
    ASSERT_TRUE(two) << two.Error;
    EXPECT_EQ(two.Asset->WorldSize, 100);
    EXPECT_EQ(two.Asset->CellSize, 10);
    ASSERT_EQ(two.Asset->Nodes.size(), 2u);
    EXPECT_EQ(two.Asset->Nodes[0].Id, 10040);
    EXPECT_FLOAT_EQ(two.Asset->Nodes[0].Position.x, 15.0f);
    EXPECT_FLOAT_EQ(two.Asset->Nodes[0].Position.z, -5.0f);
    EXPECT_EQ(two.Asset->Nodes[1].Id, 50);
    // The triples carry no extents, so size and bounds have to come from the cell size of 10 in
    // the header.
    EXPECT_FLOAT_EQ(two.Asset->Nodes[1].Size.x, 10.0f);
    EXPECT_FLOAT_EQ(two.Asset->Nodes[1].Bounds.size().z, 10.0f);
    // Writing the parsed data back must give the same text, down to the trailing comma.
    EXPECT_EQ(WorldUtil::SerializeWorldData(*two.Asset), "100,10,2,10040,15,-5,50,5,5,");

    auto empty = WorldUtil::DeserializeData("0,10,0,");
    EXPECT_FALSE(empty) << "a world of size 0 is not a world";
    // Zero nodes is a valid world, unlike a world of size zero.
    auto none = WorldUtil::DeserializeData("100,10,0,");
    ASSERT_TRUE(none) << none.Error;
    EXPECT_TRUE(none.Asset->Nodes.empty());
    auto extra = WorldUtil::DeserializeData("100,10,1,50,5,5,999,trailing");
    ASSERT_TRUE(extra) << "what follows the last triple is ignored";
}

// Each row breaks one field and names a piece of the message expected for it, so a cache rejected
// for the wrong reason fails too. The count is checked against the text's length: 1000000 nodes
// can't fit in a single triple, and 999999999999, too large for 32 bits, must end in the same
// message. Nodes are numbered from 0 there, so in the row with a short second triple the culprit
// is "node 1 of 2".
TEST(WorldCacheTest, MalformedCachesFailWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"node count beyond the file", "100,10,1000000,50,5,5,", "more than the file holds"},
        {"huge node count", "100,10,999999999999,", "more than the file holds"},
        {"negative node count", "100,10,-1,", "must not be negative"},
        {"missing triple values", "100,10,2,50,5,5,60,5,", "node 1 of 2"},
        {"not a number", "100,ten,0,", "cell size"},
        {"zero cell", "100,0,0,", "cell size"},
        {"empty", "", "world size"},
    };
    for (const auto& c : cases) {
        auto result = WorldUtil::DeserializeData(c.text);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.Error.find(c.expected), std::string::npos) << c.name << ": " << result.Error;
    }
    const std::string gz = Platform::Gzip::Deflate("100,10,0,");
    // A gzip stream ends with a four-byte length field. Cutting just that leaves the compressed
    // data whole, so the loader has to notice the incomplete trailer itself.
    auto truncated = WorldUtil::LoadWorldData(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(gz.data()), gz.size() - 4));
    EXPECT_FALSE(truncated);
    EXPECT_NE(truncated.Error.find("gzip"), std::string::npos) << truncated.Error;
}

class WorldGridTest : public TestSupport::UnitLevelFixture {
protected:
    // Installs a world given as plain text, without the gzip step. ASSERT_TRUE returns from this
    // helper alone, before the empty asset would be dereferenced; the calling test carries on.
    void UseWorld(const std::string& text) {
        auto data = WorldUtil::DeserializeData(text);
        ASSERT_TRUE(data) << data.Error;
        WorldManager::SetupWithWorldCacheData(std::move(*data.Asset));
    }
    // Each lookup overwrites it from the front and returns how many slots it filled; what lies
    // beyond that count is left over from earlier lookups.
    std::array<WorldNode*, 64> buffer{};
};

TEST_F(WorldGridTest, NodeIdsAndLookups) {
    UseWorld("100,10,0,");
    EXPECT_EQ(WorldUtil::HalfWorldSize(), 50);
    // With x at or above 0 the id is 1000 x + (z + half size), below 0 it is 1000 x - (z + half
    // size). Here that is -10000 - (-10 + 50) = -10040, then 10000 + 40 = 10040, and 0 + 50 = 50.
    EXPECT_EQ(WorldUtil::GetNodeId(-10, -10), -10040);
    EXPECT_EQ(WorldUtil::GetNodeId(10, -10), 10040);
    EXPECT_EQ(WorldUtil::GetNodeId(0, 0), 50);

    UseWorld(TestSupport::UnitLevel::WorldCacheText(20, 2));  // cells -10 .. 8
    // Area counts the cells the square touches, radial just those on its rim. Centre 1 with
    // diameter 4 spans -1 to 3 and touches the cells at -2, 0 and 2, so 9 in all and 8 without the
    // middle one. In the one-row case x runs from -10 to a right edge past the last cell: the
    // first column gives 1, the nine from -8 to 8 give their cell as both bottom and top, and 1 +
    // 2 x 9 = 19.
    struct Case {
        const char* name;
        Platform::Vector3 centre;
        float diameter;
        int area;
        int radial;
    } cases[] = {
        {"inside one cell", {1, 0, 1}, 0.5f, 1, 1},
        {"a footprint across four cells", {2, 0, 2}, 1.0f, 4, 4},
        {"a 3 x 3 square", {1, 0, 1}, 4.0f, 9, 8},
        {"a wider square", {1, 0, 1.5f}, 4.5f, 9, 8},
        {"clamped to one row: each middle column's cell comes twice", {1, 0, -20}, 22.0f, 10, 19},
        {"clamped at the world's edge", {9.5f, 0, 9.5f}, 2.0f, 1, 1},
        {"wholly outside", {500, 0, 500}, 2.0f, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorldUtil::GetNodeIdByPosition(buffer, c.centre, c.diameter), c.area) << c.name;
        EXPECT_EQ(WorldUtil::GetRadialNodeIdByPosition(buffer, c.centre, c.diameter), c.radial) << c.name;
    }
    std::array<WorldNode*, 2> small{};
    // Nine cells match but the span has two slots, so the lookup stops there and reports what it
    // wrote.
    EXPECT_EQ(WorldUtil::GetNodeIdByPosition(small, {1, 0, 1}, 4.0f), 2) << "a short buffer is never overrun";
}

// Which cells a square finds, and in what order (column by column along x, each along z), in a
// world with holes: an 8-wide world of 2-wide cells (tiles -4 .. 2) without the cells at (-2, 0) and
// (2, -4); a node's id is 1000 x + (z + 4) for x >= 0 and 1000 x - (z + 4) below.
TEST_F(WorldGridTest, LookupsFindTheSquaresCellsInOrderAroundHoles) {
    std::string cells;
    int count = 0;
    for (int x = -4; x < 4; x += 2) {
        for (int z = -4; z < 4; z += 2) {
            if ((x == -2 && z == 0) || (x == 2 && z == -4)) continue;
            // The half size is 4 here: (-2, 2) becomes -2000 - 6 = -2006 and (2, 0) becomes 2000 +
            // 4 = 2004.
            const int id = x >= 0 ? 1000 * x + (z + 4) : 1000 * x - (z + 4);
            cells += std::to_string(id) + "," + std::to_string(x) + "," + std::to_string(z) + ",";
            ++count;
        }
    }
    // The count has to match the triples written, 16 - 2 = 14, which is why it is put in front
    // only after the loop.
    UseWorld("8,2," + std::to_string(count) + "," + cells);
    // Holes are skipped without leaving a gap in the result. The first square spans x -2 to 0 and
    // z 0 to 2, and loses (-2, 0). For the whole world the rim walk gives the full first column,
    // then bottom and top of the columns between. The top edge is clamped to z = 4, where no cell
    // lies, so -2000 and 0 remain; (2, -4) is a hole and the last column, x = 4, is empty.
    struct Case {
        const char* name;
        Platform::Vector3 centre;
        float diameter;
        std::vector<int> area;
        std::vector<int> radial;
    } cases[] = {
        {"a 2 x 2 square over a hole", {-1, 0, 1}, 2.0f, {-2006, 4, 6}, {-2006, 4, 6}},
        {"at the world's corner, a hole and cells past the last", {3, 0, -3}, 2.0f, {2002}, {2002}},
        {"the whole world", {0, 0, 0}, 100.0f,
         {-4000, -4002, -4004, -4006, -2000, -2002, -2006, 0, 2, 4, 6, 2002, 2004, 2006},
         {-4000, -4002, -4004, -4006, -2000, 0}},
    };
    // Reads the shared buffer, so it must run before the next lookup refills it. Passing the
    // lookup's return value straight in guarantees that order.
    const auto ids = [this](int found) {
        std::vector<int> result;
        for (int i = 0; i < found; ++i) result.push_back(buffer[static_cast<std::size_t>(i)]->Id);
        return result;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(WorldUtil::GetNodeIdByPosition(buffer, c.centre, c.diameter)), c.area) << c.name;
        EXPECT_EQ(ids(WorldUtil::GetRadialNodeIdByPosition(buffer, c.centre, c.diameter)), c.radial) << c.name;
    }
}

TEST_F(WorldGridTest, UnitsAreBinnedReBinnedAndFoundOnce) {
    // A spans 1.5 to 2.5 on both axes and crosses the border at 2 twice, which gives four cells. B
    // spans 2.75 to 3.25 and stays in one of those four.
    auto* a = MakeMeleeUnit({.Name = "A", .Team = Teams::HeroesTeam, .Position = {2, 0, 2}, .Diameter = 1.0f});
    auto* b = MakeMeleeUnit({.Name = "B", .Team = Teams::PlayerTeam, .Position = {3, 0, 3}, .Diameter = 0.5f});
    EXPECT_EQ(b->Components.World.CurrentNodes.Capacity(), 0) << "a footprint below a cell starts with no room";
    WorldManager::AddEntity(a->Components.World);
    WorldManager::AddEntity(b->Components.World);
    EXPECT_EQ(a->Components.World.CurrentNodes.Count, 4);

    Queries::QueryResult<IEntity*> found(4);
    CombatUtil::GetEntitiesInArea(*a, {2, 0, 2}, 3.0f, found, static_cast<Teams>(255), true);
    // The two are A, who is also the caster, and B. An entity met again in a further cell must not
    // be counted again.
    EXPECT_EQ(found.Data.Count, 2) << "each unit once although A covers four cells";
    found.Data.Clear();
    CombatUtil::GetEnemiesInArea(*a, {2, 0, 2}, 3.0f, found);
    ASSERT_EQ(found.Data.Count, 1);
    EXPECT_EQ(found.Data[0], b);
    found.Data.Clear();
    CombatUtil::GetEnemiesInArea(*b, {2, 0, 2}, 3.0f, found);
    EXPECT_EQ(found.Data.Count, 1) << "the caster is never its own enemy here";
    found.Data.Clear();
    // B's centre is about 1.41 from (2, 2), beyond the radius of 1, while A stands on the centre
    // itself and is left out.
    CombatUtil::GetEntitiesOutsideArea(*a, {2, 0, 2}, 1.0f, found);
    ASSERT_EQ(found.Data.Count, 1);
    EXPECT_EQ(found.Data[0], b);
    found.Data.Clear();

    // Moved units stay where they were until their re-binning frame.
    b->GetTransform()->SetPosition({-8, 0, -8});
    // A unit's first re-bin falls within ten frames, so one step more gets past the latest
    // possible frame.
    Step(11);
    CombatUtil::GetEnemiesInArea(*a, {-8, 0, -8}, 2.0f, found);
    EXPECT_EQ(found.Data.Count, 1) << "re-binned within ten frames";
    found.Data.Clear();
    // Removal takes effect at once, with no frame stepped, so the same search that has just found
    // B comes back empty.
    WorldManager::RemoveEntity(b->Components.World);
    CombatUtil::GetEnemiesInArea(*a, {-8, 0, -8}, 2.0f, found);
    EXPECT_EQ(found.Data.Count, 0);
}

// A unit woken mid-fight is binned in that frame: when its set-up gave it less room than the cells it
// covers, it takes one of the grid's kept lists instead of growing its own; a unit covering more cells
// than a kept list holds grows its own, and a unit binned again has its room already.
TEST_F(WorldGridTest, ShortCellListsTakeTheGridsKeptRoomWhenFirstBinned) {
    // A unit of diameter 2 at (1, 1) spans exactly 0 to 2. The upper edge counts as being in the
    // cell that starts at 2, hence four cells and not one. Diameter 4 spans -1 to 3 and takes
    // nine, too many for a kept list.
    struct Case {
        const char* name;
        Platform::Vector3 position;
        float diameter;
        int cells;
        bool takesKept;
    } cases[] = {
        {"below a cell, inside one", {1, 0, 1}, 0.5f, 1, true},
        {"below a cell, across four", {2, 0, 2}, 1.0f, 4, true},
        {"a cell wide, across four", {1, 0, 1}, 2.0f, 4, true},
        {"more cells than a kept list holds", {1, 0, 1}, 4.0f, 9, false},
    };
    for (const auto& c : cases) {
        auto* unit = MakeMeleeUnit({.Name = c.name, .Team = Teams::HeroesTeam, .Position = c.position, .Diameter = c.diameter});
        auto& nodes = unit->Components.World.CurrentNodes;
        // Both figures have to be read before the unit is added, since adding it may swap its list
        // for a kept one.
        const int roomBefore = nodes.Capacity();
        const std::size_t keptBefore = WorldManager::State().SpareNodes.size();
        WorldManager::AddEntity(unit->Components.World);
        EXPECT_EQ(nodes.Count, c.cells) << c.name;
        EXPECT_EQ(WorldManager::State().SpareNodes.size(), keptBefore - (c.takesKept ? 1u : 0u)) << c.name;
        if (c.takesKept) {
            EXPECT_GT(nodes.Capacity(), roomBefore) << c.name;
        }
        WorldManager::RemoveEntity(unit->Components.World);
        EXPECT_EQ(nodes.Count, 0) << c.name;
        // Read afresh after the removal, so the check below holds whether or not removing a unit
        // changes the number of kept lists.
        const std::size_t keptAfter = WorldManager::State().SpareNodes.size();
        WorldManager::AddEntity(unit->Components.World);
        EXPECT_EQ(nodes.Count, c.cells) << c.name;
        EXPECT_EQ(WorldManager::State().SpareNodes.size(), keptAfter) << c.name << ": binned again, it has its room";
        WorldManager::RemoveEntity(unit->Components.World);
    }
}

// The late pass holds its due units in a short queue before it re-bins them: however many fall due
// in one frame (fewer than the queue holds, as many, one more, several times as many), each is
// re-binned once, in the grid's order, and is next due ten frames on.
TEST_F(WorldGridTest, EveryDueUnitIsReBinnedOnceInTheGridsOrder) {
    // These sizes fit a queue of eight: below it, exactly full, one over, and two full rounds with
    // a rest of four. If the queue's length changes, they have to change with it.
    for (int crowd : {3, 8, 9, 20}) {
        std::vector<TestSupport::TestMeleeUnit*> units;
        for (int i = 0; i < crowd; ++i) {
            units.push_back(MakeMeleeUnit({.Name = "U" + std::to_string(i), .Position = {1.2f, 0, 1.2f}, .Diameter = 0.5f}));
            // Set up, a unit's first re-bin is drawn among the next ten frames; here all share one.
            units.back()->Components.World.UpdateInfoTargetFrame = Corvane::Gameplay::GameLoop::GameLoopManager::FrameCount();
            WorldManager::AddEntity(units.back()->Components.World);
        }
        // All units are due now, so this frame re-bins them together and gives them the same next
        // due frame.
        Step(1);
        WorldNode* from = units[0]->Components.World.CurrentNodes[0];
        ASSERT_EQ(from->Entities.Count, crowd) << crowd;
        std::vector<Components::WorldEntityComponent*> gridOrder;
        // The expected order is taken from the grid's own list and not from the order of creation,
        // because the grid's list is what the pass walks.
        WorldManager::AllEntities()->ExecuteOnAll([&](const WorldManager::BinnedUnit& entry) { gridOrder.push_back(entry.Unit); });
        ASSERT_EQ(gridOrder.size(), static_cast<std::size_t>(crowd));
        const std::uint32_t firstDue = units[0]->Components.World.UpdateInfoTargetFrame;
        for (auto* u : units) ASSERT_EQ(u->Components.World.UpdateInfoTargetFrame, firstDue) << crowd << ": all fall due together";

        // Moving a transform doesn't touch the grid; the units stay listed in the old cell until
        // their due frame comes.
        for (auto* u : units) u->GetTransform()->SetPosition({-3.0f, 0, -3.0f});
        // Exactly one interval, so the last of these steps is the frame on which they fall due.
        Step(WorldManager::UpdateInfoFrameInterval);
        EXPECT_EQ(from->Entities.Count, 0) << crowd << ": every unit left its old cell";
        ASSERT_EQ(units[0]->Components.World.CurrentNodes.Count, 1) << crowd;
        WorldNode* to = units[0]->Components.World.CurrentNodes[0];
        // A unit re-binned twice could show up as a second entry, a unit lost from the queue as a
        // missing one. Either makes this differ from the crowd's size.
        ASSERT_EQ(to->Entities.Count, crowd) << crowd << ": and entered the new one once";
        for (int i = 0; i < crowd; ++i) {
            EXPECT_EQ(to->Entities[i], gridOrder[static_cast<std::size_t>(i)]) << crowd << ": entry " << i;
        }
        // One interval past the first due frame means a single re-bin; a second one would have
        // pushed it further.
        for (auto* u : units) EXPECT_EQ(u->Components.World.UpdateInfoTargetFrame, firstDue + WorldManager::UpdateInfoFrameInterval) << crowd;
        // The next crowd size expects a grid that holds its own units and no others.
        for (auto* u : units) WorldManager::RemoveEntity(u->Components.World);
    }
}

TEST_F(WorldGridTest, ReBinningMovesOnlyUnitsThatChangedCells) {
    auto* a = MakeMeleeUnit({.Name = "A", .Position = {1.2f, 0, 1.2f}, .Diameter = 0.5f});
    auto* b = MakeMeleeUnit({.Name = "B", .Position = {1.4f, 0, 1.4f}, .Diameter = 0.5f});
    auto* c = MakeMeleeUnit({.Name = "C", .Position = {1.6f, 0, 1.6f}, .Diameter = 0.5f});
    for (auto* u : {a, b, c}) WorldManager::AddEntity(u->Components.World);
    ASSERT_EQ(a->Components.World.CurrentNodes.Count, 1);
    WorldNode* cell = a->Components.World.CurrentNodes[0];
    ASSERT_EQ(cell->Entities.Count, 3);

    // A step inside the cell keeps A where it was in the cell's list, once.
    a->GetTransform()->SetPosition({1.3f, 0, 1.1f});
    // Called directly, so no frame has to pass and the due frame plays no part.
    WorldManager::UpdateEntityInformation(a->Components.World);
    ASSERT_EQ(cell->Entities.Count, 3);
    // Taking A out and putting it back would give B, C, A. Finding A still first shows that the
    // list was left alone.
    EXPECT_EQ(cell->Entities[0], &a->Components.World);
    EXPECT_EQ(cell->Entities[1], &b->Components.World);
    EXPECT_EQ(a->Components.World.CurrentNodes.Count, 1);
    EXPECT_EQ(a->Components.World.CurrentNodes[0], cell);

    // Across the border it leaves the old cell and enters the new one.
    a->GetTransform()->SetPosition({-3.0f, 0, -3.0f});
    WorldManager::UpdateEntityInformation(a->Components.World);
    ASSERT_EQ(cell->Entities.Count, 2);
    // Removal closes the gap and keeps the others in order, B before C.
    EXPECT_EQ(cell->Entities[0], &b->Components.World);
    EXPECT_EQ(cell->Entities[1], &c->Components.World);
    ASSERT_EQ(a->Components.World.CurrentNodes.Count, 1);
    WorldNode* other = a->Components.World.CurrentNodes[0];
    EXPECT_NE(other, cell);
    ASSERT_EQ(other->Entities.Count, 1);
    EXPECT_EQ(other->Entities[0], &a->Components.World);

    // Growing over a border adds the cells it now covers and keeps the one it was in.
    b->Components.World.Diameter = 1.0f;
    b->GetTransform()->SetPosition({2.0f, 0, 2.0f});
    WorldManager::UpdateEntityInformation(b->Components.World);
    EXPECT_EQ(b->Components.World.CurrentNodes.Count, 4);
    EXPECT_EQ(cell->Entities.Count, 2);
}

TEST_F(WorldGridTest, NearestTargetScoresDistanceAndAttackersAndStopsAtTheFirstRing) {
    auto* caster = MakeMeleeUnit({.Name = "Caster", .Team = Teams::HeroesTeam, .Position = {1, 0, 1}});
    auto* near = MakeMeleeUnit({.Name = "Near", .Team = Teams::PlayerTeam, .Position = {5, 0, 1}});
    auto* alsoNear = MakeMeleeUnit({.Name = "AlsoNear", .Team = Teams::PlayerTeam, .Position = {5, 0, 1.5f}});
    auto* far = MakeMeleeUnit({.Name = "Far", .Team = Teams::PlayerTeam, .Position = {-7, 0, -7}});
    for (auto* u : {caster, near, alsoNear, far}) WorldManager::AddEntity(u->Components.World);
    near->Components.Combatant.CurrentAttackers = 2;

    Queries::NearstTargetQuery query;
    Queries::MinScoreQueryAggregator<IEntity*> aggregator;
    Queries::QueryResult<Queries::QueryScoredData<IEntity*>> result(10);
    Corvane::Gameplay::Collections::CVHash visited(10);
    // The size in the options is a diameter, so this search reaches 20 units out. Far stands about
    // 11.3 away and is well within it; it is missing from the result because the search ended at
    // an earlier ring.
    const auto best = WorldManager::ExecuteRadialQuery<Queries::QueryScoredData<IEntity*>, Corvane::Gameplay::Collections::CVHash>(
        caster, query, &aggregator, result, visited, Queries::QueryOptions{{1, 0, 1}, 40.0f});
    ASSERT_EQ(result.Data.Count, 2) << "the ring with the nearest enemies ends the search";
    EXPECT_TRUE(result.StopQuery);
    // The difference also shows the order: Near was scored first and carries the penalty. The half
    // unit that separates the two in z must not show in their scores, so the attackers alone
    // decide.
    EXPECT_FLOAT_EQ(result.Data[0].Score - result.Data[1].Score, 400.0f) << "two attackers cost 100 x 2^2";
    EXPECT_EQ(best.Data, alsoNear);

    Skills::TargetPriority target;
    EXPECT_TRUE(CombatUtil::GetNearstTarget(*caster, {1, 0, 1}, 20.0f, target));
    EXPECT_EQ(target.Target, alsoNear);
    EXPECT_FALSE(CombatUtil::GetNearestAlly(*caster, {1, 0, 1}, 20.0f, target)) << "no allies at all";
    // The target still held AlsoNear from the call before, so a null here proves that a failed
    // search overwrites it.
    EXPECT_EQ(target.Target, nullptr);
}

TEST_F(WorldGridTest, TheRadialSearchVisitsEveryRingOfCellsLargerThanOne) {
    // Cells of 4: a lone enemy is found at every distance within the search, ring after ring.
    UseWorld(TestSupport::UnitLevel::WorldCacheText(64, 4));
    auto* caster = MakeMeleeUnit({.Name = "Caster", .Team = Teams::HeroesTeam, .Position = {1, 0, 1}});
    WorldManager::AddEntity(caster->Components.World);
    struct Row {
        float dx;
        bool found;
    };
    // The enemy's x runs from 3 to 16.5, which puts its centre in the cells at 0, 4, 4, 8, 8, 12,
    // 12 and 16, so no ring is passed over. In the last row it stands at 25, still inside the
    // world's half size of 32, so the search radius of 16 is what excludes it.
    const Row rows[] = {{2, true}, {4, true}, {6, true}, {8, true}, {10, true}, {12, true}, {14, true}, {15.5f, true}, {24, false}};
    for (const Row& row : rows) {
        const float dx = row.dx;
        auto* enemy = MakeMeleeUnit({.Name = "Enemy", .Team = Teams::PlayerTeam, .Position = {1 + dx, 0, 1}});
        WorldManager::AddEntity(enemy->Components.World);
        Queries::NearstTargetQuery query;
        Queries::MinScoreQueryAggregator<IEntity*> aggregator;
        Queries::QueryResult<Queries::QueryScoredData<IEntity*>> result(10);
        Corvane::Gameplay::Collections::CVHash visited(10);
        const auto best = WorldManager::ExecuteRadialQuery<Queries::QueryScoredData<IEntity*>, Corvane::Gameplay::Collections::CVHash>(
            caster, query, &aggregator, result, visited, Queries::QueryOptions{{1, 0, 1}, 32.0f});
        EXPECT_EQ(best.Data, row.found ? enemy : nullptr) << "at " << dx << " of a search of radius 16";
        // Left in the grid, this enemy would be the nearest one for the later, more distant rows.
        WorldManager::RemoveEntity(enemy->Components.World);
    }
}

TEST_F(WorldGridTest, TapPicksTheLastOfEqualDistancesAndAreaOutsideTheWorldRunsNothing) {
    // Both stand exactly 1 away from the tap at (1, 0, 1). Cells are walked with x rising, so
    // Right is examined later and has to replace Left on a tie.
    auto* left = MakeMeleeUnit({.Name = "Left", .Position = {0, 0, 1}});
    auto* right = MakeMeleeUnit({.Name = "Right", .Position = {2, 0, 1}});
    for (auto* u : {left, right}) {
        u->AddFlag(EntityContraint::CanBeTargetedByPlayerInput);
        WorldManager::AddEntity(u->Components.World);
    }
    Queries::TappedEntityQuery tap;
    Queries::FirstResultAggregator first;
    Queries::QueryResult<Components::WorldEntityComponent*> result(2);
    float maxSqr = 4.0f;
    auto* picked = WorldManager::ExecuteAreaQuery<Components::WorldEntityComponent*, float>(nullptr, tap, &first, result, maxSqr,
                                                                                           Queries::QueryOptions{{1, 0, 1}, 4.0f});
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Entity(), right) << "examined last";
    result.Data.Clear();
    // Starts with a pick left from the first query, so the null has to come from this call, which
    // finds no cells at 900.
    picked = WorldManager::ExecuteAreaQuery<Components::WorldEntityComponent*, float>(nullptr, tap, &first, result, maxSqr,
                                                                                     Queries::QueryOptions{{900, 0, 900}, 4.0f});
    EXPECT_EQ(picked, nullptr);
}

TEST_F(WorldGridTest, PositionQueriesScoreCellsAndFallBackToTheFirstCell) {
    auto* caster = MakeMeleeUnit({.Name = "Caster", .Position = {0, 0, 0}});
    WorldManager::AddEntity(caster->Components.World);
    // Around (5, 0, 5) with radius 3: cell centres at distance 1 .. 3 qualify.
    const auto farthest = CombatUtil::GetFarthestPositionToStand(*caster, {5, 0, 5}, 3.0f, 1.0f);
    EXPECT_GT(farthest.Score, -999.0f);
    const auto closest = CombatUtil::GetPositionInsideRangeClosestToCaster(*caster, {5, 0, 5}, 3.0f, 1.0f);
    EXPECT_LE((closest.Data - Platform::Vector3(5, 0, 5)).sqrMagnitude(), 9.0f);
    // The caster stands at the origin and the target's coordinates add up to 10, so a smaller sum
    // means nearer to the caster along the diagonal.
    EXPECT_LT(closest.Data.x + closest.Data.z, 10.0f) << "on the caster's side of the target";

    // A minimum range beyond the radius: nothing qualifies, the first cell comes back with the fallback.
    struct Case {
        int which;
        float score;
    } cases[] = {{0, -999.0f}, {1, -200.0f}, {2, -999.0f}};
    for (const auto& c : cases) {
        const auto r = c.which == 0   ? CombatUtil::GetFarthestPositionToStand(*caster, {5, 0, 5}, 2.0f, 10.0f)
                       : c.which == 1 ? CombatUtil::GetFarthestPositionClosestToCaster(*caster, {5, 0, 5}, 2.0f, 10.0f)
                                      : CombatUtil::GetPositionInsideRangeClosestToCaster(*caster, {5, 0, 5}, 2.0f, 10.0f);
        EXPECT_FLOAT_EQ(r.Score, c.score) << c.which;
        // The square reaches down to 5 - 2 = 3, which lies in the cell that starts at 2.
        EXPECT_FLOAT_EQ(r.NodePosition.x, 2.0f) << "the first cell of the square";
    }
}

// The crowd query over the 3 x 3 cells of 2 around (1, 0, 1): corners -2, 0 and 2 on both axes.
class CrowdNodeTest : public WorldGridTest {
protected:
    using Scored = Queries::QueryScoredData<Platform::Vector3>;
    void SetUp() override {
        WorldGridTest::SetUp();
        UseWorld(TestSupport::UnitLevel::WorldCacheText(20, 2));
    }
    // units units standing in the cell of that corner.
    void Crowd(float cornerX, float cornerZ, int units) {
        // One unit in from the corner is the middle of a cell 2 wide, and a diameter of 0.5 keeps
        // each unit in that cell alone.
        for (int i = 0; i < units; ++i) {
            auto* u = MakeMeleeUnit({.Name = "Crowd", .Position = {cornerX + 1.0f, 0, cornerZ + 1.0f}, .Diameter = 0.5f});
            WorldManager::AddEntity(u->Components.World);
        }
    }
    // The list and the stop flag outlive a call and are reset here. The claimed set is left alone
    // on purpose: that is how a second call sees what the first one took.
    Scored Run(IEntity* executer) {
        result.Data.Clear();
        result.StopQuery = false;
        return WorldManager::ExecuteAreaQuery<Scored, Corvane::Gameplay::Collections::CVHash>(
            executer, Queries::CrowdNodeQuery::Instance(), &aggregator, result, claimed, Queries::QueryOptions{{1, 0, 1}, 4.0f});
    }
    // Comparing floats exactly works because the corners are small whole numbers. The pointer goes
    // into the result list and is good only until the next run.
    const Scored* At(float x, float z) const {
        for (int i = 0; i < result.Data.Count; ++i) {
            if (result.Data[i].NodePosition.x == x && result.Data[i].NodePosition.z == z) return &result.Data[i];
        }
        return nullptr;
    }
    Queries::MinScoreQueryAggregator<Platform::Vector3> aggregator;
    Queries::QueryResult<Scored> result{9};
    Corvane::Gameplay::Collections::CVHash claimed{10};
};

TEST_F(CrowdNodeTest, TheFirstFreeCellIsClaimedAndLaterCallsSkipIt) {
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    // Every cell holds units except (2, 2), where only the asking unit stands.
    auto* caster = MakeMeleeUnit({.Name = "Caster", .Position = {3, 0, 3}, .Diameter = 0.5f});
    WorldManager::AddEntity(caster->Components.World);
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        for (float z : {-2.0f, 0.0f, 2.0f}) {
            if (x == 2.0f && z == 2.0f) continue;
            // The cell at (0, -2) gets a single unit and the others three, so there is a clear
            // second choice once the free cell is gone.
            Crowd(x, z, x == 0.0f && z == -2.0f ? 1 : 3);
        }
    }
    const Scored first = Run(caster);
    ASSERT_EQ(result.Data.Count, 9) << "every cell is appended";
    EXPECT_TRUE(result.StopQuery);
    EXPECT_EQ(first.Data, Platform::Vector3(2, 0, 2)) << "the cell holding only the asking unit is free";
    EXPECT_EQ(first.NodePosition, first.Data);
    // This is -2^31, far below what a crowded cell can score, so the minimum picks the free cell.
    EXPECT_FLOAT_EQ(first.Score, -2147483648.0f);
    EXPECT_EQ(claimed.Count(), 1);

    // Claimed now: it scores 2^31 and the least crowded cell (one unit) wins over those of three.
    const Scored second = Run(caster);
    ASSERT_NE(At(2, 2), nullptr);
    EXPECT_FLOAT_EQ(At(2, 2)->Score, 2147483648.0f);
    EXPECT_FALSE(result.StopQuery);
    // The random spread can't change this: one unit scores about 2 to 4, three units score at
    // least 6.
    EXPECT_EQ(second.Data, Platform::Vector3(0, 0, -2));
    for (int i = 0; i < result.Data.Count; ++i) {
        const Scored& e = result.Data[i];
        if (e.Data == Platform::Vector3(2, 0, 2)) continue;
        const int units = e.Data == Platform::Vector3(0, 0, -2) ? 1 : 3;
        const float d = (Platform::Vector3(1, 0, 1) - e.NodePosition).sqrMagnitude();
        const float base = d / 1000.0f * 0.1f + 2.0f * static_cast<float>(units);
        EXPECT_GE(e.Score, base) << "a spread of 1 + [0, 1)";
        EXPECT_LT(e.Score, 2.0f * base);
    }
}

TEST_F(CrowdNodeTest, ScoresFollowTheSharedGeneratorAndStopAtTheFreeCell) {
    // Units in every cell but (0, 0), which lies in the middle of the walk.
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        for (float z : {-2.0f, 0.0f, 2.0f}) {
            if (!(x == 0.0f && z == 0.0f)) Crowd(x, z, 2);
        }
    }
    // Seeded right before the run, so no draw in between can put the shared generator out of step
    // with the copy.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(11);
    Corvane::Gameplay::Wrappers::CVRandom copy(11);
    // With no asking unit nobody is discounted, and both units in each crowded cell count.
    const Scored best = Run(nullptr);
    EXPECT_EQ(best.Data, Platform::Vector3(0, 0, 0));
    bool afterFree = false;
    for (int i = 0; i < result.Data.Count; ++i) {
        const Scored& e = result.Data[i];
        if (e.Data == Platform::Vector3(0, 0, 0)) {
            EXPECT_FLOAT_EQ(e.Score, -2147483648.0f);
            afterFree = true;
            continue;
        }
        if (afterFree) {
            // The walk has four cells left after (0, 0), which is fifth of nine. They are appended
            // with a score of 0, and the free cell's -2^31 still wins.
            EXPECT_EQ(e.Score, 0.0f) << "no more scoring once a free cell is claimed";
            continue;
        }
        const float d = (Platform::Vector3(1, 0, 1) - e.NodePosition).sqrMagnitude();
        // One draw per scored cell, in the order of the results. The free cell and those after it
        // skip this line because they take no draw; drawing for them would shift the sequence.
        const float spread = 1.0f + static_cast<float>(copy.NextDouble());
        // For the corner (-2, -2), d is 9 + 9 = 18, so the base is 0.0018 + 2 x 2 = 4.0018 before
        // the spread.
        EXPECT_FLOAT_EQ(e.Score, (std::min(1000.0f, d) / 1000.0f * 0.1f + 4.0f) * spread);
    }
    // Makes sure the loop did meet the free cell, without which the checks on the cells after it
    // would never have run.
    EXPECT_TRUE(afterFree);
}

TEST_F(CrowdNodeTest, AnAreaOutsideTheWorldGivesAZeroedAnswer) {
    // Calls the query itself because Run is tied to the area around (1, 0, 1).
    result.Data.Clear();
    const Scored none = WorldManager::ExecuteAreaQuery<Scored, Corvane::Gameplay::Collections::CVHash>(
        nullptr, Queries::CrowdNodeQuery::Instance(), &aggregator, result, claimed, Queries::QueryOptions{{900, 0, 900}, 4.0f});
    EXPECT_EQ(result.Data.Count, 0);
    EXPECT_EQ(none.Score, 0.0f);
    EXPECT_EQ(claimed.Count(), 0);
}

}  // namespace
