/*
 * Reads and changes a player's records: potion stock, guild skill level, played levels, tutorial
 * flags and current boss. The stock is two parallel lists, and look-ups in it go through
 * GetPotionIndexFromPlayer, so a kind and its quantity share one position. Potions drunk in a
 * level are counted on the boss first and reach the stock when AdjustLevelPotionsOfPlayer books
 * them. Offers and the level-up refill are reached through installed hooks, which are skipped
 * while unset.
 */
#include "player/helpers/PlayerUtil.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "net/records/config/GuildSkillUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughUtil.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Players {

const Potions::PotionAsset* PlayerUtil::GetPotionById(int id) {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? GetPotionByIdFromPlayer(*player, id) : nullptr;
}

const Potions::PotionAsset* PlayerUtil::GetPotionByIdFromPlayer(const Player& player, int id) {
    if (GetPotionIndexFromPlayer(player, id) < 0 || IPlayerPotionAssets::Current == nullptr) return nullptr;
    return IPlayerPotionAssets::Current->PotionById(id);
}

int PlayerUtil::GetPotionIndex(int id) {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? GetPotionIndexFromPlayer(*player, id) : -1;
}

int PlayerUtil::GetPotionIndexFromPlayer(const Player& player, int id) {
    // The shorter list bounds the search, so a returned index is valid in both lists. With 3 ids
    // and 2 quantities the third id gives -1.
    const std::size_t kinds = std::min(player.PotionsIds.size(), player.PotionsQuantities.size());
    for (std::size_t i = 0; i < kinds; ++i) {
        if (player.PotionsIds[i] == id) return static_cast<int>(i);
    }
    return -1;
}

int PlayerUtil::GetPotionQuantityById(int id) {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? GetPotionQuantityByIdFromPlayer(*player, id) : 0;
}

int PlayerUtil::GetPotionQuantityByIdFromPlayer(const Player& player, int id) {
    const int index = GetPotionIndexFromPlayer(player, id);
    return index >= 0 ? player.PotionsQuantities[static_cast<std::size_t>(index)] : 0;
}

void PlayerUtil::IncrementPotionQuantity(int id, int quantityToIncrement) {
    if (Player* player = PlayerHandler::CurrentPlayer()) IncrementPotionQuantityOnPlayer(*player, id, quantityToIncrement);
}

void PlayerUtil::IncrementPotionQuantityOnPlayer(Player& player, int id, int quantityToIncrement) {
    const int index = GetPotionIndexFromPlayer(player, id);
    // A kind whose quantity falls to 0 keeps its place in both lists, so GetPotionByIdFromPlayer
    // still finds its asset.
    if (index >= 0) player.PotionsQuantities[static_cast<std::size_t>(index)] += quantityToIncrement;
}

void PlayerUtil::AddPotion(int potionId, int quantity) {
    if (Player* player = PlayerHandler::CurrentPlayer()) AddPotionToPlayer(*player, potionId, quantity);
}

void PlayerUtil::AddPotionToPlayer(Player& player, int potionId, int quantity) {
    // Appending is left to kinds not yet listed, because the search stops at the first match and a
    // second entry of the same id would go unseen. Adding 3 to a stock of 2 makes one entry of 5.
    if (GetPotionIndexFromPlayer(player, potionId) >= 0) {
        IncrementPotionQuantityOnPlayer(player, potionId, quantity);
        return;
    }
    player.PotionsIds.push_back(potionId);
    player.PotionsQuantities.push_back(quantity);
}

void PlayerUtil::CreatePotionListAndAddPotion(int potionId, int potionQuantity) {
    if (Player* player = PlayerHandler::CurrentPlayer()) CreatePotionListAndAddPotionOnPlayer(*player, potionId, potionQuantity);
}

void PlayerUtil::CreatePotionListAndAddPotionOnPlayer(Player& player, int potionId, int potionQuantity) {
    CreatePotionListOnPlayer(player);
    AddPotionToPlayer(player, potionId, potionQuantity);
}

void PlayerUtil::CreatePotionListOnPlayer(Player& player) {
    // Both lists are emptied together, since the position alone ties an id to its quantity.
    player.PotionsIds.clear();
    player.PotionsQuantities.clear();
}

void PlayerUtil::AdjustLevelPotions() {
    if (Player* player = PlayerHandler::CurrentPlayer()) AdjustLevelPotionsOfPlayer(*player);
}

void PlayerUtil::AdjustLevelPotionsOfPlayer(Player& player) {
    Player::Boss* boss = player.CurrentBoss();
    if (boss == nullptr) return;
    // The count is read before it is set back to 0 below; that reset makes a second call book
    // nothing.
    const int used = boss->UsedPotions;
    // The lifetime count the potion achievements read.
    player.UsedPotionsLifetime += used;
    // The stock and the boss's equipped stack are separate counts, so both are lowered: with 2
    // used, a stock of 9 becomes 7 and a stack of 5 becomes 3. With nothing equipped only the
    // lifetime count rises.
    if (boss->EquipedPotion) {
        IncrementPotionQuantityOnPlayer(player, boss->EquipedPotion->Id, -used);
        boss->EquipedPotion->Quantity -= used;
    }
    boss->UsedPotions = 0;
}

int PlayerUtil::GetPlayerGuildSkillLevel(const Player& player, const std::vector<int>& thresholds) {
    if (!player.Guild() || !player.GuildSkillData) return 0;
    // A catalogue with no levels gives the player none, not the first one.
    if (thresholds.empty()) return -1;
    const int contribution = player.GuildSkillData->TrophiesLifeTimeContribuition;
    // The thresholds must be in rising order, as the first one above the contribution decides.
    // With 10, 50 and 100, a contribution of 9 gives 0, 10 gives 1, 60 gives 2, and 100 leaves the
    // loop and also gives 2.
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (contribution < thresholds[i]) return static_cast<int>(i);
    }
    // Past every threshold the level stays at the last position: the last threshold marks where the
    // top level's range ends, not a level of its own.
    return static_cast<int>(thresholds.size()) - 1;
}

int PlayerUtil::GetPlayerGuildSkillLevel(const Player& player) {
    const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
    // Without the skill asset an empty list goes in, so a player with a guild and skill data gets
    // -1 rather than 0.
    return GetPlayerGuildSkillLevel(player, skills ? skills->GuildSkillTotalContribuitionPerLevel : std::vector<int>{});
}

// Despite its name this returns no answer; it hands the player's skill data to ApplyGuildChange,
// which works on it in place.
void PlayerUtil::ShouldResetPlayerGuildskillProgress(Player& player, const std::string& newGuildId) {
    if (!player.Guild() || !player.GuildSkillData) return;
    POCO::Player::GuildSkillUtil::ApplyGuildChange(*player.GuildSkillData, newGuildId);
}

const POCO::Player::PlayedLevel* PlayerUtil::GetPlaythroughSave(int levelId) {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? PlaythroughUtil::GetPlayedLevel(levelId, player->PlayedLevels) : nullptr;
}

Platform::DateTime PlayerUtil::GetLastTimePlayedPlaythroughLevel(int levelId) {
    return PlaythroughUtil::GetLastTimePlayedPlaythroughLevel(GetPlaythroughSave(levelId));
}

void PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(Player& player, int levelId, Platform::DateTime when) {
    // The entries are shared pointers, so writing through the const reference still changes the
    // player's own record. The search ends at the first match, the same entry GetPlaythroughSave
    // reads.
    for (const auto& played : player.PlayedLevels) {
        if (played && played->LevelId == levelId) {
            played->LastTimePlayed = when;
            return;
        }
    }
    auto played = std::make_shared<POCO::Player::PlayedLevel>();
    played->LevelId = levelId;
    played->LastTimePlayed = when;
    player.PlayedLevels.push_back(std::move(played));
}

namespace {

// Without a server clock this gives a default date, so the offer triggers are still called.
Platform::DateTime ServerTime() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    return clock != nullptr ? clock->ServerDateSkewed() : Platform::DateTime();
}

}  // namespace

// The flag is set before the trigger runs, so code started by it already sees the tutorial as
// finished. The trigger is called even when no player is loaded.
void PlayerUtil::FinishedShopTutorial() {
    if (Player* player = PlayerHandler::CurrentPlayer()) player->FinishedShopTutorial = true;
    if (EnableFinishShopTutorialOfferTrigger) EnableFinishShopTutorialOfferTrigger(ServerTime());
}

void PlayerUtil::FinishedItemSkinsTutorial() {
    if (Player* player = PlayerHandler::CurrentPlayer()) player->FinishedItemSkinsTutorial = true;
    if (EnableFinishItemSkinsTutorialOfferTrigger) EnableFinishItemSkinsTutorialOfferTrigger(ServerTime());
}

void PlayerUtil::SelectBoss(Player& player, int bossIndex) {
    if (bossIndex < 0 || static_cast<std::size_t>(bossIndex) >= player.Bosses.size()) return;
    // Neither hook is told which boss is meant, so the order decides: the refill comes off while
    // the previous boss is still current and goes on once the new one is.
    if (UnregisterBossLevelUp) UnregisterBossLevelUp();
    player.SetCurrentBoss(player.Bosses[static_cast<std::size_t>(bossIndex)]);
    if (RegisterBossLevelUp) RegisterBossLevelUp();
}

}  // namespace Corvane::Players
