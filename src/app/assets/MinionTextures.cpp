/*
 * Builds the picture's name from the current boss's race and leaves the loading and the callback
 * to BundleTextures.
 */
#include "app/assets/MinionTextures.h"

#include "app/assets/BundleTextures.h"
#include "core/collections/EnumCache.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Assets {

std::string MinionTextures::CurrentBossRace() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || handler->Player == nullptr) return {};
    const auto* boss = handler->Player->CurrentBoss();
    if (boss == nullptr) return {};
    return Utils::EnumCache<Units::UnitRace>::String(boss->UnitType.Race);
}

void MinionTextures::Load(const std::string& pose, std::function<void(const std::string& texture)> loaded) {
    // The race is read at the call, so a change of boss while the bundle loads does not alter the
    // requested name.
    BundleTextures::Load(Bundle, CurrentBossRace() + "-" + pose, std::move(loaded));
}

}  // namespace Corvane::Assets
