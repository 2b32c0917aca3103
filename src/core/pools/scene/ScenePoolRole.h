#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Pool::Scene {

// The scene pool's tables that the game's bake and remove operations name (AddEntityToBeBaked,
// AddGFXToBeBaked, ...). A pooled type says which table it fills with a
// `static constexpr ScenePoolRole PoolRole` member; registering the type as a kind binds the table to it.
enum class ScenePoolRole : std::uint8_t {
    Gfx,
    Entity,
    SeekerProjectile,
    ArcSeekerProjectile,
    LineProjectile,
    ArcExplodeOnTargetProjectile,
    Bomb,
    ExplosiveFigure,
    BaitTotem,
    OrbHolder,
    HealthBar,
    Tracker,
    Model,
    Count,
};

}  // namespace Corvane::Gameplay::Pool::Scene
