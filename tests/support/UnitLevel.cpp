/*
 * Brings the static unit systems up in a fixed order and takes them down in reverse. The world
 * grid comes from generated cache text, which is compressed and passed through the regular world
 * loader.
 */
#include "support/UnitLevel.h"

#include <stdexcept>

#include "core/loop/GameLoopManager.h"
#include "platform/gzip/Gzip.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay;

std::string UnitLevel::WorldCacheText(int worldSize, int cellSize) {
    // Halving whole cells keeps the grid centred on zero. Size 40 with cell 2 gives half 20, so x
    // and z run from -20 to 18: 20 by 20, or 400 cells. An odd cell count loses one: size 10 with
    // cell 2 gives half 4 and 16 cells.
    const int half = cellSize * ((worldSize / cellSize) / 2);
    std::string cells;
    int count = 0;
    for (int x = -half; x < half; x += cellSize) {
        for (int z = -half; z < half; z += cellSize) {
            // Subtracting for negative x moves ids away from zero: x -20 with z 18 gives -20038.
            const int id = x >= 0 ? 1000 * x + (z + half) : 1000 * x - (z + half);
            cells += std::to_string(id) + "," + std::to_string(x) + "," + std::to_string(z) + ",";
            ++count;
        }
    }
    return std::to_string(worldSize) + "," + std::to_string(cellSize) + "," + std::to_string(count) + "," + cells;
}

UnitLevel::UnitLevel(int worldSize, int cellSize) {
    GameLoop::GameLoopManager::Setup();
    loop_ = Platform::GameObject::Create("GameLoop");
    loop_->AddComponent<GameLoop::GameLoopManager>();
    Unit::UnitRegister::Setup();
    Unit::CombatUtil::Setup();
    Unit::AliveUtil::Setup();
    Unit::Skills::SkillAnimationManager::Setup();
    const std::string compressed = Platform::Gzip::Deflate(WorldCacheText(worldSize, cellSize));
    auto data = Unit::World::WorldUtil::LoadWorldData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()));
    if (!data) throw std::runtime_error(data.Error);
    Unit::World::WorldManager::SetupWithWorldCacheData(std::move(*data.Asset));
}

// Runs the constructor's setups backwards, the world first and the frame loop last.
UnitLevel::~UnitLevel() {
    Unit::World::WorldManager::Release();
    Unit::Skills::SkillAnimationManager::Release();
    Unit::AliveUtil::Release();
    Unit::CombatUtil::Release();
    Unit::UnitRegister::Release();
    GameLoop::GameLoopManager::Release();
}

}  // namespace TestSupport
