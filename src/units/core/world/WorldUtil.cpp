/*
 * Turns a level's compressed cell list into grid data and back, and answers which cells a square
 * on the ground touches. Loading inflates the text and parses it in one forward pass that stops at
 * the first bad value. Look-ups share one per-fight state that Setup fills: they snap the square
 * to tiles, then read nodes from a dense table, or by computed id when the table cannot serve the
 * square. Setup has to run before look-ups find anything and before units are prepared, since
 * their cell list is sized from the cell size. Release cuts the state off from the nodes again.
 */
#include "units/core/world/WorldUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/collections/IdGenerator.h"
#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/gzip/Gzip.h"
#include "units/UnitContext.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "platform/math/Mathf.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Gameplay::Unit::World {

namespace {

using Result = Platform::AssetResult<WorldCacheData>;

Result Fail(const std::string& reason) { return Result::Fail("world cache: " + reason); }

// Reads the next comma-terminated whole number of text from pos.
bool NextValue(std::string_view text, std::size_t& pos, long long& value) {
    const std::size_t comma = text.find(',', pos);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    if (end == pos) return false;
    const char* first = text.data() + pos;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return false;
    pos = comma == std::string_view::npos ? text.size() : comma + 1;
    return true;
}

}  // namespace

Result WorldUtil::LoadWorldData(std::span<const std::uint8_t> compressed) {
    auto text = Platform::Gzip::Inflate(compressed);
    // Only inflate errors get the prefix here; DeserializeData adds it to its own.
    if (!text) return Fail(text.Error);
    return DeserializeData(text.Data);
}

Result WorldUtil::DeserializeData(std::string_view text) {
    std::size_t pos = 0;
    long long header[3] = {};
    const char* names[3] = {"world size", "cell size", "node count"};
    for (int i = 0; i < 3; ++i) {
        if (!NextValue(text, pos, header[i])) return Fail(std::string("the ") + names[i] + " is missing or not a whole number");
    }
    if (header[0] <= 0 || header[0] > std::numeric_limits<int>::max()) return Fail("the world size must be above 0");
    // The world size was just checked to fit an int, so a cell size no larger than it fits as
    // well.
    if (header[1] <= 0 || header[1] > header[0]) return Fail("the cell size must be above 0 and at most the world size");
    if (header[2] < 0) return Fail("the node count must not be negative");
    // Every node takes at least six characters ("0,0,0,"), so a count the text cannot hold is refused
    // before anything is allocated for it.
    const std::size_t remaining = text.size() - pos;
    // Dividing the remaining length instead of multiplying the count keeps a huge count from
    // overflowing the comparison.
    if (static_cast<unsigned long long>(header[2]) > remaining / 6) {
        return Fail("the node count " + std::to_string(header[2]) + " is more than the file holds");
    }
    auto data = std::make_shared<WorldCacheData>();
    data->WorldSize = static_cast<int>(header[0]);
    data->CellSize = static_cast<int>(header[1]);
    data->Nodes.resize(static_cast<std::size_t>(header[2]));
    const float cell = static_cast<float>(data->CellSize);
    for (std::size_t i = 0; i < data->Nodes.size(); ++i) {
        long long v[3] = {};
        for (int k = 0; k < 3; ++k) {
            // The range is checked on the long long, before the casts below could change the
            // value.
            if (!NextValue(text, pos, v[k]) || v[k] < std::numeric_limits<int>::min() || v[k] > std::numeric_limits<int>::max()) {
                return Fail("node " + std::to_string(i) + " of " + std::to_string(data->Nodes.size()) + " is missing or malformed");
            }
        }
        WorldNode& node = data->Nodes[i];
        node.Id = static_cast<int>(v[0]);
        node.Position = Platform::Vector3(static_cast<float>(v[1]), 0.0f, static_cast<float>(v[2]));
        node.Size = Platform::Vector2(cell, cell);
        node.Bounds = Platform::Bounds(node.Position, Platform::Vector3(cell, 0.0f, cell));
    }
    return Result::Ok(std::move(data));
}

// Writes the fields in the order DeserializeData reads them. World size 4, cell size 2 and one
// node with id 2 at the origin give "4,2,1,2,0,0,". Positions are written as whole numbers and y
// is left out; reading sets it to 0.
std::string WorldUtil::SerializeWorldData(const WorldCacheData& data) {
    std::string text;
    const auto put = [&text](long long v) {
        text += std::to_string(v);
        text += ',';
    };
    put(data.WorldSize);
    put(data.CellSize);
    put(static_cast<long long>(data.Nodes.size()));
    for (const auto& node : data.Nodes) {
        put(node.Id);
        put(Platform::Mathf::FloatToInt(node.Position.x));
        put(Platform::Mathf::FloatToInt(node.Position.z));
    }
    return text;
}

WorldUtil::Cells& WorldUtil::S() { return UnitContext::StateOf<Cells>(); }

// The nodes are borrowed, not copied, so the collection must outlive the look-ups or be dropped
// through Release.
void WorldUtil::Setup(Collections::CVCollection<WorldNode*>* nodes, float cellSize, int halfWorldSize) {
    Cells& cells = S();
    cells.WorldNodes = nodes;
    cells.CellSize = cellSize;
    // Needed before the loop below, because NodeId reads it.
    cells.HalfWorldSize = halfWorldSize;
    // The table is emptied first, so each early return below leaves TilesPerSide at 0 and look-ups
    // go by id.
    cells.ByTile.clear();
    cells.TileStep = 0;
    cells.TilesPerSide = 0;
    const int step = Platform::Mathf::FloatToInt(cellSize);
    if (nodes == nullptr || step <= 0 || halfWorldSize < 0 || halfWorldSize % step != 0) return;
    // Tiles run from -half to +half with both ends included, hence the + 1. Half 10 and step 5
    // give 5 tiles a side: -10, -5, 0, 5, 10.
    const int side = 2 * (halfWorldSize / step) + 1;
    if (side > MaxTilesPerSide) return;
    cells.ByTile.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), nullptr);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            WorldNode* node = nullptr;
            nodes->TryGetValue(NodeId(cells, row * step - halfWorldSize, column * step - halfWorldSize), node);
            cells.ByTile[static_cast<std::size_t>(row * side + column)] = node;
        }
    }
    cells.TileStep = step;
    cells.TilesPerSide = side;
}

// With WorldNodes null, PrepareLookup refuses, so look-ups return 0 nodes instead of pointers into
// a grid that has gone. The cell size and half world size keep their values.
void WorldUtil::Release() {
    Cells& cells = S();
    cells.WorldNodes = nullptr;
    cells.ByTile = {};
    cells.TileStep = 0;
    cells.TilesPerSide = 0;
}

WorldNode* const* WorldUtil::SquareInTiles(const Cells& cells, const WorldNodeCalculationWrapper& w, int step) {
    const int side = cells.TilesPerSide;
    // A square with no extent along z is left to the lookup by id, which a ring's cells at its far
    // side (behind its near side) then reach exactly as before.
    if (side == 0 || step != cells.TileStep || w.DeltaX < 0 || w.DeltaY < 0) return nullptr;
    // Shifts tiles from -half..half to 0..2 x half, so they divide into table indexes. With half
    // 10 and step 5, tile (-5, 0) becomes row 1, column 2, which is entry 7 of a table 5 wide.
    const int x = w.MinTileX + cells.HalfWorldSize;
    const int z = w.MinTileZ + cells.HalfWorldSize;
    if (x < 0 || z < 0 || x % step != 0 || z % step != 0) return nullptr;
    const int row = x / step;
    const int column = z / step;
    // The far corner must lie in the table too, because callers walk from the returned pointer
    // without further bounds checks.
    if (row + w.DeltaX / step >= side || column + w.DeltaY / step >= side) return nullptr;
    return cells.ByTile.data() + static_cast<std::ptrdiff_t>(row) * side + column;
}

int WorldUtil::GetNodeId(int tileX, int tileZ) { return NodeId(S(), tileX, tileZ); }

int WorldUtil::NodeId(const Cells& cells, int tileX, int tileZ) {
    const int half = cells.HalfWorldSize;
    // With half 20, tile (5, -10) gives 5010 and (-5, -10) gives -5010. Ids stay distinct as long
    // as tileZ + half lies in 0..999. The formula must match the ids stored in the cache, or
    // look-ups miss their nodes.
    return tileX >= 0 ? 1000 * tileX + (tileZ + half) : 1000 * tileX - (tileZ + half);
}

WorldNodeCalculationWrapper WorldUtil::CalculateAreaBounds(Platform::Vector3 centre, float diameter) { return AreaBounds(S(), centre, diameter); }

WorldNodeCalculationWrapper WorldUtil::AreaBounds(const Cells& cells, Platform::Vector3 centre, float diameter) {
    const int half = cells.HalfWorldSize;
    WorldNodeCalculationWrapper w;
    const float r = diameter * 0.5f;
    w.MinX = centre.x - r;
    w.MaxX = centre.x + r;
    w.MinZ = centre.z - r;
    w.MaxZ = centre.z + r;
    const double cell = cells.CellSize;
    const auto tile = [cell](float edge) {
        // Floor, not truncation, so negative edges snap to the cell below them. With cell 5, half
        // 10, centre x 3 and diameter 10, the edges -2 and 8 become tiles -5 and 5, so DeltaX is
        // 10 and three columns are visited.
        return cell > 0.0 ? Platform::Mathf::FloatToInt(cell * std::floor(static_cast<double>(edge) / cell)) : 0;
    };
    w.MinTileX = std::max(tile(w.MinX), -half);
    w.MaxTileX = std::min(tile(w.MaxX), half);
    w.MinTileZ = std::max(tile(w.MinZ), -half);
    w.MaxTileZ = std::min(tile(w.MaxZ), half);
    // The deltas are distances between the first and last tile, not cell counts: 0 means one cell.
    // A square wholly outside the world gets a negative delta from the clamping. DeltaY is the
    // extent along z.
    w.DeltaX = w.MaxTileX - w.MinTileX;
    w.DeltaY = w.MaxTileZ - w.MinTileZ;
    return w;
}

bool WorldUtil::PrepareLookup(const Cells& cells, Platform::Vector3 centre, float diameter, WorldNodeCalculationWrapper& w, int& step) {
    if (cells.WorldNodes == nullptr) return false;
    w = AreaBounds(cells, centre, diameter);
    step = Platform::Mathf::FloatToInt(cells.CellSize);
    // A step of 0 would keep the callers' loops from ever advancing. Only DeltaX is tested here;
    // SquareInTiles turns down a negative DeltaY.
    return w.DeltaX >= 0 && step > 0;
}

int WorldUtil::GetNodeIdByPosition(std::span<WorldNode*> out, Platform::Vector3 centre, float diameter) {
    const Cells& cells = S();
    WorldNodeCalculationWrapper w;
    int step = 0;
    if (!PrepareLookup(cells, centre, diameter, w, step)) return 0;
    int count = 0;
    // Both routes visit tiles in the same order, x outside and z inside, so the result order does
    // not depend on which one runs.
    if (WorldNode* const* first = SquareInTiles(cells, w, step)) {
        const std::ptrdiff_t side = cells.TilesPerSide;
        WorldNode* const* row = first;
        for (int dx = 0; dx <= w.DeltaX; dx += step, row += side) {
            WorldNode* const* at = row;
            for (int dz = 0; dz <= w.DeltaY; dz += step, ++at) {
                // A tile without a node is skipped, but the loop header still advances the
                // pointer, keeping it in step with dz.
                if (*at == nullptr) continue;
                if (static_cast<std::size_t>(count) >= out.size()) return count;
                out[static_cast<std::size_t>(count++)] = *at;
            }
        }
        return count;
    }
    for (int dx = 0; dx <= w.DeltaX; dx += step) {
        for (int dz = 0; dz <= w.DeltaY; dz += step) {
            WorldNode* node = nullptr;
            if (cells.WorldNodes->TryGetValue(NodeId(cells, w.MinTileX + dx, w.MinTileZ + dz), node)) {
                if (static_cast<std::size_t>(count) >= out.size()) return count;
                out[static_cast<std::size_t>(count++)] = node;
            }
        }
    }
    return count;
}

int WorldUtil::GetRadialNodeIdByPosition(std::span<WorldNode*> out, Platform::Vector3 centre, float diameter) {
    const Cells& cells = S();
    WorldNodeCalculationWrapper w;
    int step = 0;
    if (!PrepareLookup(cells, centre, diameter, w, step)) return 0;
    int count = 0;
    WorldNode* const* first = SquareInTiles(cells, w, step);
    // Returns false only when out is full, which ends the walk. A tile without a node returns
    // true, so gaps in the grid do not cut a ring short.
    const auto add = [&](int tileX, int tileZ) {
        WorldNode* node = nullptr;
        if (first != nullptr) {
            node = first[static_cast<std::ptrdiff_t>((tileX - w.MinTileX) / step) * cells.TilesPerSide + (tileZ - w.MinTileZ) / step];
            if (node == nullptr) return true;
        } else if (!cells.WorldNodes->TryGetValue(NodeId(cells, tileX, tileZ), node)) {
            return true;
        }
        if (static_cast<std::size_t>(count) >= out.size()) return false;
        out[static_cast<std::size_t>(count++)] = node;
        return true;
    };
    for (int dx = 0; dx <= w.DeltaX; dx += step) {
        const int tileX = w.MinTileX + dx;
        // The first and last columns are taken whole, those between only at their two ends. With
        // both deltas 10 and step 5 that is 3 + 2 + 3 = 8 cells, leaving out the middle one.
        if (dx == 0 || dx == w.DeltaX) {
            for (int dz = 0; dz <= w.DeltaY; dz += step) {
                if (!add(tileX, w.MinTileZ + dz)) return count;
            }
        } else {
            if (!add(tileX, w.MinTileZ) || !add(tileX, w.MaxTileZ)) return count;
        }
    }
    return count;
}

void WorldUtil::SetupComponent(Components::WorldEntityComponent& component) {
    component.Id = Utils::IdGenerator::GetNewId();
    const float cellSize = CellSize();
    const double perSide = cellSize > 0.0f ? static_cast<double>(component.Diameter) / cellSize : 0.0;
    // Room for the cells the diameter covers by area: diameter 10 over cells of 5 gives 4. A unit
    // much smaller than a cell, or a cell size of 0, gives no room up front.
    component.CurrentNodes = Collections::CVList<WorldNode*>(std::max(0, Platform::Mathf::FloatToInt(perSide * perSide)));
    // The random offset spreads units that are set up in the same frame over different re-bin
    // frames.
    component.UpdateInfoTargetFrame = GameLoop::GameLoopManager::FrameCount() +
                                      static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
}

void WorldUtil::ReleaseComponent(Components::WorldEntityComponent& component) {
    // A unit released while still binned would leave the grid pointing at it.
    WorldManager::RemoveEntity(component);
    // Replacing the list drops the unit's own pointers to grid cells, which may not outlive the
    // grid.
    component.CurrentNodes = Collections::CVList<WorldNode*>();
}

}  // namespace Corvane::Gameplay::Unit::World
