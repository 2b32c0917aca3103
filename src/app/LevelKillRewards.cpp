/*
 * Settles one death in two independent steps: the player's kill count, then a possible booster
 * drop. The running counts are kept in the unit register and the level manager, not here.
 */
#include "app/LevelKillRewards.h"

#include "core/util/CVRandom.h"
#include "level/flow/ILevelManager.h"
#include "level/flow/ILootController.h"
#include "player/ILevelUtil.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/IUnitRegister.h"

namespace Corvane::App {

using Gameplay::Unit::Components::IUnitComponent;

void LevelKillRewards::SettleKill(IUnitComponent* deadUnit, const Platform::Transform& unitTransform) {
    auto* bossSource = Gameplay::Unit::Controllers::IPlayerControlledBossSource::Current.Get();
    const IUnitComponent* boss = bossSource != nullptr ? bossSource->PlayerControlledBossUnit() : nullptr;
    // Comes before the level checks, so the kill counts even when no drop is possible.
    if (boss != nullptr && Gameplay::Unit::TeamUtil::IsEnemy(boss->GetTeam(), deadUnit->GetTeam())) {
        if (auto* units = Gameplay::Unit::IUnitRegister::Current.Get()) units->SetEnemiesKilledByPlayer(units->EnemiesKilledByPlayer() + 1);
    }

    // Outside a level (no level manager, no level rules) nothing drops.
    auto* level = Gameplay::Level::ILevelManager::Current.Get();
    auto* rules = Players::ILevelUtil::Current;
    if (level == nullptr || rules == nullptr) return;
    const int collected = level->CollectedBoosters();
    if (collected >= rules->GetMaxBoosterDrop()) return;
    // With a maximum of 2 and the power-up on, the first death drops without a draw, later ones
    // need a draw no higher than their loot chance, and after the second drop the method returns
    // above.
    bool drops = collected == 0 && level->HasLootPowerUp();
    if (!drops) drops = Gameplay::Wrappers::CVRandom::GlobalRandom().One() <= deadUnit->GetLootChance();
    if (!drops) return;
    level->SetCollectedBoosters(collected + 1);
    if (auto* loot = Gameplay::Level::ILootController::Current.Get()) loot->SpawnLoot(unitTransform.Position(), unitTransform.Rotation());
}

}  // namespace Corvane::App
