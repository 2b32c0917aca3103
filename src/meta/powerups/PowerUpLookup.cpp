/*
 * Finds a power-up through an id index built on demand, and writes a level's prices into the
 * holder's list. The index shares its assets with the list, so a price set in the list also shows
 * in a power-up found by id.
 */
#include "meta/powerups/PowerUpLookup.h"

#include "meta/HolderAssetRows.h"

namespace Corvane::PowerUps {

std::shared_ptr<PowerUpAsset> PowerUpLookup::GetPowerUpById(Utils::ConfigAssetHolder& holder, int id) {
    auto byId = holder.Get<Slots::PowerUpsById>();
    if (!byId) {
        auto& built = holder.Edit<Slots::PowerUpsById>();
        for (const auto& powerUp : holder.Edit<Slots::PowerUps>()) {
            // Null entries are left out, and of two power-ups with one id the later wins.
            if (powerUp) built[powerUp->Id] = powerUp;
        }
        byId = holder.Get<Slots::PowerUpsById>();
    }
    if (auto it = byId->find(id); it != byId->end()) return it->second;
    return nullptr;
}

std::vector<std::shared_ptr<PowerUpAsset>>& PowerUpLookup::GetPowerUpWithPrice(Utils::ConfigAssetHolder& holder,
                                                                              const Level::Level* level) {
    auto& powerUps = holder.Edit<Slots::PowerUps>();
    // Without a level the prices stay as the last call left them.
    if (level == nullptr) return powerUps;
    for (const auto& powerUp : powerUps) {
        if (!powerUp) continue;
        switch (powerUp->Type) {
            case PowerUpType::Health: powerUp->Price = level->PowerUpHealthPrice; break;
            case PowerUpType::AttackPower: powerUp->Price = level->PowerUpAttackPrice; break;
            case PowerUpType::Loot: powerUp->Price = level->PowerUpLootPrice; break;
            case PowerUpType::Xp: powerUp->Price = level->PowerUpXpPrice; break;
        }
    }
    return powerUps;
}

}  // namespace Corvane::PowerUps
