#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/registry/ContextStates.h"
#include "platform/assets/AssetResult.h"
#include "platform/math/Vector3.h"
#include "units/UnitStateSlot.h"
#include "units/core/world/WorldCacheData.h"
#include "units/core/world/WorldNodeCalculationWrapper.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::World {

// The world grid cache format and the cell look-ups. A cache is one gzip stream of decimal integers,
// each followed by a comma: world size, cell size, node count N, then id, x, z of each node. A node
// id is 1000 x tileX + (tileZ + H) for tileX >= 0 and 1000 x tileX - (tileZ + H) below, H being half
// the world size.
class WorldUtil {
public:
    // The running fight's cell table, set up with its world grid and gone with its context.
    struct Cells final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::WorldCells;
        float CellSize = 0.0f;
        int HalfWorldSize = 0;
        Collections::CVCollection<WorldNode*>* WorldNodes = nullptr;
        // The same nodes by tile, row by row along x, each row along z (none where no node is): a
        // query's square reads a few lines of it, where the table by id is a hashed probe a cell.
        // Filled at set-up from the table by id, which does not change while the grid stands.
        std::vector<WorldNode*> ByTile;
        int TileStep = 0;
        int TilesPerSide = 0;
    };
    static Cells& S();
    static float CellSize() { return S().CellSize; }
    static int HalfWorldSize() { return S().HalfWorldSize; }

    // Inflates and parses a level's cache; a corrupt stream or malformed text is an error naming why.
    static Platform::AssetResult<WorldCacheData> LoadWorldData(std::span<const std::uint8_t> compressed);
    // Reads the text; fails when a value is not a whole number, the sizes are not positive, the node
    // count is negative or larger than the values the text holds.
    static Platform::AssetResult<WorldCacheData> DeserializeData(std::string_view text);
    static std::string SerializeWorldData(const WorldCacheData& data);

    static void Setup(Collections::CVCollection<WorldNode*>* nodes, float cellSize, int halfWorldSize);
    static void Release();

    static int GetNodeId(int tileX, int tileZ);
    static WorldNodeCalculationWrapper CalculateAreaBounds(Platform::Vector3 centre, float diameter);
    // Fills out with the nodes the square of side diameter around centre covers (column by column
    // along x, then along z) and returns their count; never writes past the end of out.
    static int GetNodeIdByPosition(std::span<WorldNode*> out, Platform::Vector3 centre, float diameter);
    // The same for the border cells of that square.
    static int GetRadialNodeIdByPosition(std::span<WorldNode*> out, Platform::Vector3 centre, float diameter);

    static void SetupComponent(Components::WorldEntityComponent& component);
    static void ReleaseComponent(Components::WorldEntityComponent& component);

private:
    // The clamped bounds and the integer cell step of a lookup; false when it can find nothing.
    static bool PrepareLookup(const Cells& cells, Platform::Vector3 centre, float diameter, WorldNodeCalculationWrapper& w, int& step);
    static int NodeId(const Cells& cells, int tileX, int tileZ);
    // The square's first tile in the table by tile, when the whole square lies in it; else null (the
    // lookup goes by id).
    static WorldNode* const* SquareInTiles(const Cells& cells, const WorldNodeCalculationWrapper& w, int step);
    // A grid wider than this many tiles a side is looked up by id alone.
    static constexpr int MaxTilesPerSide = 1024;
    static WorldNodeCalculationWrapper AreaBounds(const Cells& cells, Platform::Vector3 centre, float diameter);
};

}  // namespace Corvane::Gameplay::Unit::World
