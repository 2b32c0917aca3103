/*
 * Books the current boss's used potions into the lifetime count, then takes them off the stock and
 * the equipped stack.
 */
#include "screens/map/ingame/LevelPotions.h"

#include "player/handler/PlayerHandler.h"

namespace Corvane::GUI {

void LevelPotions::AdjustLevelPotions() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return;
    const int used = boss->UsedPotions;
    boss->UsedPotions = 0;
    // The lifetime count the potion achievements read.
    player->UsedPotionsLifetime += used;
    // Without an equipped potion the count above is still reset and added to the lifetime total.
    if (used <= 0 || !boss->EquipedPotion) return;
    player->AddPotion(boss->EquipedPotion->Id, -used);
    boss->EquipedPotion->Quantity -= used;
}

}  // namespace Corvane::GUI
