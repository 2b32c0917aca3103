#pragma once

namespace Corvane::Gameplay::Unit::World {

// The edges of a square area and its tile coordinates, clamped to the world.
struct WorldNodeCalculationWrapper {
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float MinZ = 0.0f;
    float MaxZ = 0.0f;
    int MinTileX = 0;
    int MaxTileX = 0;
    int MinTileZ = 0;
    int MaxTileZ = 0;
    int DeltaX = 0;
    int DeltaY = 0;
};

}  // namespace Corvane::Gameplay::Unit::World
