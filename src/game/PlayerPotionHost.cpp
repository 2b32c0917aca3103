/*
 * Answers potion questions from the current player, its current boss and the configuration,
 * keeping no state of its own between calls. The two file-local helpers do the shared lookups and
 * may return null, which their callers turn into false, zero, an empty optional or a dropped
 * write. Potion counts live on the player's records, while healing goes to the boss controller in
 * the level.
 */
#include "game/PlayerPotionHost.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/shop/ShopLookup.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/entry/LevelLaunch.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::Game {

using Gameplay::Unit::Controllers::BossController;
using Gameplay::Unit::Potions::PotionNumbers;

namespace {

Players::Player::Boss* CurrentBoss() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

// The alias's holder wins; the singleton is the fallback, and HasInstance is asked first so that
// Instance is called only when there is one.
const Utils::ConfigAssetHolder* Holder() {
    if (const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get()) return holder;
    return Utils::ConfigAssetHolder::HasInstance() ? Utils::ConfigAssetHolder::Instance() : nullptr;
}

}  // namespace

bool PlayerPotionHost::HasCurrentBoss() const { return CurrentBoss() != nullptr; }

// Without a current boss the count is dropped, and UsedPotions then reads 0.
void PlayerPotionHost::SetUsedPotions(int used) {
    if (Players::Player::Boss* boss = CurrentBoss()) boss->UsedPotions = used;
}

int PlayerPotionHost::UsedPotions() const {
    const Players::Player::Boss* boss = CurrentBoss();
    return boss != nullptr ? boss->UsedPotions : 0;
}

// The equipped potion supplies only its id here; the numbers come from the shop's asset for that
// id. No boss, nothing equipped, no holder or an unknown id all give an empty optional.
std::optional<PotionNumbers> PlayerPotionHost::EquippedPotion() const {
    const Players::Player::Boss* boss = CurrentBoss();
    const Utils::ConfigAssetHolder* holder = Holder();
    if (boss == nullptr || !boss->EquipedPotion || holder == nullptr) return std::nullopt;
    const Potions::PotionAsset* potion = Shop::ShopLookup::GetPotionById(*holder, boss->EquipedPotion->Id);
    if (potion == nullptr) return std::nullopt;
    return PotionNumbers{.Cooldown = potion->Cooldown, .HealPerncentage = potion->HealPerncentage, .HealAbsolute = potion->HealAbsolute};
}

// The boss names the potion but the player owns the stock. Zero can therefore mean nothing
// equipped as well as none left.
int PlayerPotionHost::EquippedPotionStock() const {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = CurrentBoss();
    if (player == nullptr || boss == nullptr || !boss->EquipedPotion) return 0;
    return Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*player, boss->EquipedPotion->Id);
}

// A missing configuration reads as a limit of 0.
int PlayerPotionHost::MaxUsablePotionsPerLevel() const {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    return config != nullptr ? config->MaxUsablePotionsPerLevel : 0;
}

Gameplay::Unit::IEntity* PlayerPotionHost::PlayerControlledBoss() const { return BossController::PlayerControlledBoss(); }

// Writes no used count here; SetUsedPotions is the separate call for that.
void PlayerPotionHost::ConsumePotion(float health) { BossController::ConsumePotion(health, true); }

bool PlayerPotionHost::BossForHireUnlocked() const {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr && GUI::Entry::LevelLaunch::BossForHireUnlocked(*player);
}

// The name is empty while no level is current.
std::string PlayerPotionHost::CurrentLevelName() const {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    return level != nullptr ? level->Name : std::string();
}

void PlayerPotionHost::CustomEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    Analytics::CVAnalytics::CustomEvent(eventName, key, value, Analytics::CVAnalyticsEventType::Design, true);
}

}  // namespace Corvane::Game
