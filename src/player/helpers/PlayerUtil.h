#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/helpers/IPlayerPotionAssets.h"
#include "player/model/Player.h"

namespace Corvane::Players {

// Player helpers. The potion operations come in pairs: the form without a player works on the loaded
// player (none loaded: nothing, or the absent answer), the ...FromPlayer / ...OnPlayer form on the
// player given. A potion kind is its id in PotionsIds, the same position in PotionsQuantities.
class PlayerUtil {
public:
    // The asset of a kind the player holds: the installed catalogue's potion of that id; null for a
    // kind not held (a quantity of 0 still holds it), or one the catalogue lacks.
    static const Potions::PotionAsset* GetPotionById(int id);
    static const Potions::PotionAsset* GetPotionByIdFromPlayer(const Player& player, int id);
    // The kind's position in the stock; -1 when the player holds none of it.
    static int GetPotionIndex(int id);
    static int GetPotionIndexFromPlayer(const Player& player, int id);
    // The kind's quantity; 0 when the player holds none of it.
    static int GetPotionQuantityById(int id);
    static int GetPotionQuantityByIdFromPlayer(const Player& player, int id);
    // Adds to the kind's quantity (a negative amount subtracts); nothing for a kind not held.
    static void IncrementPotionQuantity(int id, int quantityToIncrement);
    static void IncrementPotionQuantityOnPlayer(Player& player, int id, int quantityToIncrement);
    // Adds to the kind's quantity, appending the kind when the player holds none of it.
    static void AddPotion(int potionId, int quantity);
    static void AddPotionToPlayer(Player& player, int potionId, int quantity);
    // A new, empty stock, then the potion.
    static void CreatePotionListAndAddPotion(int potionId, int potionQuantity);
    static void CreatePotionListAndAddPotionOnPlayer(Player& player, int potionId, int potionQuantity);
    static void CreatePotionListOnPlayer(Player& player);
    // Books the potions the current boss drank in the level: the lifetime count rises by them, the
    // stock of the equipped kind and the equipped stack lose them, and the count starts again at 0.
    static void AdjustLevelPotions();
    static void AdjustLevelPotionsOfPlayer(Player& player);

    // The guild skill level of the lifetime contribution: the first level whose threshold the
    // contribution has not reached; past the last threshold the last position (the count less one),
    // -1 for an empty list. 0 outside a guild or without guild skill data.
    static int GetPlayerGuildSkillLevel(const Player& player, const std::vector<int>& thresholds);
    static int GetPlayerGuildSkillLevel(const Player& player);
    // Moving to another guild than the one the trophies went to starts both trophy contributions
    // again (the guild client calls it on a change of guild); nothing outside a guild.
    static void ShouldResetPlayerGuildskillProgress(Player& player, const std::string& newGuildId);
    // The loaded player's first entry of the level in PlayedLevels; null without one (or without a player).
    static const POCO::Player::PlayedLevel* GetPlaythroughSave(int levelId);
    // When the loaded player last played the level; the date of 2,000 ticks when it never did.
    static Platform::DateTime GetLastTimePlayedPlaythroughLevel(int levelId);
    // Remembers that the level was played at `when`: its entry of PlayedLevels, made when missing.
    static void SetLastTimePlayedOfPlaythroughLevel(Player& player, int levelId, Platform::DateTime when);
    // The boss of that slot becomes the player's current boss; the level-up refill of the VIP
    // programme leaves the previous boss for the new one. A slot outside the list changes nothing.
    static void SelectBoss(Player& player, int bossIndex);
    // The tutorial is marked finished on the loaded player and the offers that wait for it start at
    // the server time; nothing goes to the server (the tutorial has sent its own record).
    static void FinishedShopTutorial();
    static void FinishedItemSkinsTutorial();
    // The offer triggers those completions start (installed by the game; the offers sit above the player).
    static inline std::function<void(Platform::DateTime)> EnableFinishShopTutorialOfferTrigger;
    static inline std::function<void(Platform::DateTime)> EnableFinishItemSkinsTutorialOfferTrigger;
    // The VIP programme's level-up refill, taken off and put on the current boss (installed by the game).
    static inline std::function<void()> UnregisterBossLevelUp;
    static inline std::function<void()> RegisterBossLevelUp;
};

}  // namespace Corvane::Players
