/*
 * Works out achievement progress from the current player's counters and lists, and turns full
 * progress into unlocks and badges. Every progress query narrows down to Progress, which picks a
 * count and a target and divides them; an id that is already collected skips that step. Unlocking
 * uses the same queries as its gate, then writes the player's unlocked list, the badge and the
 * callback, in that order. Entries travel as raw pointers into the catalogue asset, so whoever
 * looks one up by id has to keep the catalogue alive meanwhile.
 */
#include "meta/achievements/AchievementManager.h"

#include <algorithm>
#include <cmath>

#include "items/ItemsConfig.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementByTypeAsset.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/IAchievementBadges.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Achievements {

namespace {

using POCO::Misc::AchievementType;
using Units::UnitClassNew;
using Units::UnitRace;

// A missing handler and a handler without a player both come out as null, so callers need a single
// test.
const Players::Player* CurrentPlayer() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Every equal pair of one element of each list counts, so an id twice in either counts twice.
int Matches(const std::vector<int>& playerList, const std::vector<int>& required) {
    int matches = 0;
    for (int value : playerList) matches += static_cast<int>(std::count(required.begin(), required.end(), value));
    return matches;
}

// The highest experience level of the bosses that pass the filter. Every present boss counts for the
// double wildcard; the per-class and per-race maxima skip bosses without an id.
int BossLevel(const Players::Player& player, UnitClassNew bossClass, UnitRace bossRace) {
    // Three maxima are gathered in one pass and the filter picks one at the end. With a level 12
    // Dragon Mage and a level 9 Squid Mage, any class with Squid gives 9, Mage with any race gives
    // 12, and both wildcards together give 12.
    int best = 0;
    int byClass = 0;
    int byRace = 0;
    for (const auto& boss : player.Bosses) {
        if (!boss) continue;
        const int level = boss->ExperienceLevel();
        best = std::max(best, level);
        if (boss->Id < 1) continue;
        if (bossRace == UnitRace::AnyPlayableRace && boss->UnitType.Class == bossClass) byClass = std::max(byClass, level);
        if (bossClass == UnitClassNew::AnyClass && boss->UnitType.Race == bossRace) byRace = std::max(byRace, level);
    }
    const bool anyClass = bossClass == UnitClassNew::AnyClass;
    const bool anyRace = bossRace == UnitRace::AnyPlayableRace;
    const bool namedClass = bossClass == UnitClassNew::Warrior || bossClass == UnitClassNew::Archer || bossClass == UnitClassNew::Mage;
    const bool namedRace = bossRace == UnitRace::Dragon || bossRace == UnitRace::Skeleton || bossRace == UnitRace::Squid;
    if (anyClass && anyRace) return best;
    if (anyClass && namedRace) return byRace;
    if (anyRace && namedClass) return byClass;
    // A filter that names both a class and a race, such as Mage with Dragon, ends here and counts
    // 0.
    return 0;
}

// At least one side of the filter has to be a wildcard, because the counters read here are split
// by race or by class. With both wildcards the race counters are added up: 3 dragons, 4 skeletons
// and 2 squids give 9. A named class with a named race gives 0.
int HeroesDefeated(const Players::Player& player, UnitClassNew bossClass, UnitRace bossRace) {
    if (bossClass == UnitClassNew::AnyClass) {
        switch (bossRace) {
            case UnitRace::AnyPlayableRace:
                return player.DefeatedHeroesDragon + player.DefeatedHeroesSkeleton + player.DefeatedHeroesSquid;
            case UnitRace::Squid: return player.DefeatedHeroesSquid;
            case UnitRace::Skeleton: return player.DefeatedHeroesSkeleton;
            case UnitRace::Dragon: return player.DefeatedHeroesDragon;
            default: return 0;
        }
    }
    if (bossRace == UnitRace::AnyPlayableRace) {
        switch (bossClass) {
            case UnitClassNew::Mage: return player.DefeatedHeroesMage;
            case UnitClassNew::Archer: return player.DefeatedHeroesRanged;
            case UnitClassNew::Warrior: return player.DefeatedHeroesWarrior;
            default: return 0;
        }
    }
    return 0;
}

// The value a one-target entry counts; the match types count nothing with one value.
int Counted(const AchievementInfo& achievement, const Players::Player& player, int target) {
    switch (achievement.Type) {
        case AchievementType::SoftCurrency: return player.SoftCurrencyLifetime();
        case AchievementType::HardCurrency: return player.HardCurrencyLifetime();
        case AchievementType::BossLevel: return BossLevel(player, achievement.BossClass, achievement.BossRace);
        case AchievementType::KillHeroes: return HeroesDefeated(player, achievement.BossClass, achievement.BossRace);
        // Only the number of completed objectives matters here; Progress compares the ids
        // themselves for SpecificOptionalObjectives.
        case AchievementType::OptionalObjectives: return static_cast<int>(player.OptionalConditionsCompleted.size());
        case AchievementType::SellItems: return player.SoldItemsLifetime;
        case AchievementType::CraftItems: return player.CraftedItemsLifetime;
        case AchievementType::SetCollection:
            // The one type whose count depends on the target, which is handed on to the player's
            // set query; the other cases ignore it.
            return player.GetCompletedSetQuantity(Units::Items::EquipmentTier::AnyTier, achievement.BossClass, achievement.BossRace, target);
        case AchievementType::BossSlots: return player.UnlockedBossSlots;
        case AchievementType::ConsumePotions: return player.UsedPotionsLifetime;
        case AchievementType::ExpandInventory: return player.DatabaseInventoryUpgrades;
        case AchievementType::RaidLevel: return player.TimesRaidedLifetime;
        case AchievementType::JoinGuild: return player.GuildsLifeTime();
        case AchievementType::GuildRaid: return player.GuildRaidLifeTime;
        default: return 0;
    }
}

}  // namespace

// The cast gives null both when nothing is installed and when the installed object is of another
// type, so callers must test the result.
AchievementManager* AchievementManager::Instance() { return dynamic_cast<AchievementManager*>(Players::IPlayerAchievements::Current); }

std::shared_ptr<const AchievementCollectionAsset> AchievementManager::Catalogue() {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    return holder != nullptr ? holder->Get<AchievementCollectionAsset>() : nullptr;
}

std::shared_ptr<const AchievementByTypeAsset> AchievementManager::ByType() {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    return holder != nullptr ? holder->Get<AchievementByTypeAsset>() : nullptr;
}

// The result points into the catalogue asset, and the shared pointer taken here is released on
// return. A caller that goes on using the entry holds its own Catalogue() pointer for that time.
const AchievementInfo* AchievementManager::AchievementById(int achievementId) {
    const auto catalogue = Catalogue();
    if (!catalogue) return nullptr;
    for (const auto& achievement : catalogue->Achievements) {
        if (achievement.Id == achievementId) return &achievement;
    }
    return nullptr;
}

float AchievementManager::GetAchievementProgression(const AchievementInfo& achievement) const {
    // A collected entry is settled before any counting, so it reads 1 even if its counter stands
    // below the target.
    if (IsAchievementCollected(achievement.Id)) return 1.0f;
    return Progress(achievement, CurrentPlayer());
}

float AchievementManager::GetAchievementProgression(const AchievementInfo& achievement, std::vector<int>& bossIds,
                                                     std::vector<float>& bossProgression) const {
    bossIds = {};
    bossProgression = {};
    return GetAchievementProgression(achievement);
}

float AchievementManager::Progress(const AchievementInfo& achievement, const Players::Player* player) const {
    // No player to count from, or no target to count to: nothing is done, rather than a fraction that
    // is not a number and would show as such on the bar.
    const std::size_t required = achievement.ValueRequired.size();
    if (player == nullptr || required == 0) return 0.0f;
    int counted = 0;
    int target = 0;
    // ValueRequired is read in two ways. A single value is the amount to reach: {50} with 20 items
    // sold gives 20 / 50 = 0.4. Several values are ids to find, and their number is the target:
    // {4, 7, 9} with 7 and 9 in the player's list gives 2 / 3, about 0.67.
    if (required == 1) {
        target = achievement.ValueRequired.front();
        counted = Counted(achievement, *player, target);
    } else {
        target = static_cast<int>(required);
        if (achievement.Type == AchievementType::SpecificOptionalObjectives) {
            counted = Matches(player->OptionalConditionsCompleted, achievement.ValueRequired);
        } else if (achievement.Type == AchievementType::CompleteKillAchievements) {
            counted = Matches(player->CollectedAchievements, achievement.ValueRequired);
        }
    }
    // Both sides become float first, since an integer division would drop the fraction. A target
    // of 0 with a positive count gives infinity, which is not NaN and is cut to 1 by the final
    // min.
    const float progress = static_cast<float>(counted) / static_cast<float>(target);
    // A target of 0 with nothing counted is as far from done as an empty one.
    if (std::isnan(progress)) return 0.0f;
    return std::min(progress, 1.0f);
}

bool AchievementManager::IsAchievementCollected(int achievementId) const {
    const Players::Player* player = CurrentPlayer();
    return player != nullptr && Holds(player->CollectedAchievements, achievementId);
}

bool AchievementManager::IsPreviousAchievementsCollected(const AchievementInfo& achievement) const {
    const Players::Player* player = CurrentPlayer();
    // Every listed id must be collected. An entry with an empty list passes even without a player,
    // as the loop body never runs.
    for (int id : achievement.PreviousAchievements) {
        if (player == nullptr || !Holds(player->CollectedAchievements, id)) return false;
    }
    return true;
}

bool AchievementManager::IsAchievementCollectable(const AchievementInfo& achievement) const {
    // The last test is needed because a collected entry also reads 1 and would otherwise stay
    // collectable for good.
    return GetAchievementProgression(achievement) >= 1.0f && IsPreviousAchievementsCollected(achievement) &&
           !IsAchievementCollected(achievement.Id);
}

bool AchievementManager::IsAchievementCollectable(int achievementId) const {
    // Not read again, yet it has to stay: it keeps the asset alive while the raw pointer from
    // AchievementById is in use. The same local serves the same purpose in the methods below.
    const auto catalogue = Catalogue();
    const AchievementInfo* achievement = AchievementById(achievementId);
    return achievement != nullptr && IsAchievementCollectable(*achievement);
}

void AchievementManager::UnlockAchievement(int achievementId) {
    // The catalogue and the type lists stay alive for the chain, whatever the listeners do.
    const auto catalogue = Catalogue();
    const auto byType = ByType();
    int id = achievementId;
    // Each turn unlocks one id, and the unlocked list is what ends the chain. If 12 unlocks and
    // the kill-achievements list starts with a completed 40, the second turn unlocks 40; its
    // follower is 40 again, and the third turn stops at the Holds test.
    for (;;) {
        const AchievementInfo* achievement = AchievementById(id);
        if (achievement == nullptr || !IsAchievementCollectable(*achievement)) return;
        Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        if (player == nullptr || Holds(player->UnlockedAchievements, id)) return;
        // The id is recorded before the badge and the listeners run, so a listener that asks for
        // the same unlock finds it held and the callback is not raised twice.
        player->UnlockedAchievements.push_back(id);
        if (IAchievementBadges* badges = IAchievementBadges::Current) badges->AddAchievementBadge(id);
        OnAchievementUnlocked.Call(*achievement);
        // Only the first entry of the kill-achievements list follows an unlock.
        if (!byType || !byType->ContainsKey(AchievementType::CompleteKillAchievements)) return;
        const std::vector<int>& kills = byType->ListOf(AchievementType::CompleteKillAchievements);
        if (kills.empty()) return;
        const AchievementInfo* next = AchievementById(kills.front());
        if (next == nullptr || GetAchievementProgression(*next) < 1.0f || IsAchievementCollected(next->Id) ||
            !IsPreviousAchievementsCollected(*next)) {
            return;
        }
        id = next->Id;
    }
}

void AchievementManager::UnlockAchievement(AchievementType type, int quantity) {
    (void)quantity;
    const auto byType = ByType();
    const auto catalogue = Catalogue();
    if (!byType || !byType->ContainsKey(type)) return;
    for (int id : byType->ListOf(type)) {
        const AchievementInfo* achievement = AchievementById(id);
        // Progress is only a first filter. The call applies the remaining gates, so a full entry
        // whose previous achievements are not collected stays locked.
        if (achievement != nullptr && GetAchievementProgression(*achievement) >= 1.0f) UnlockAchievement(id);
    }
}

void AchievementManager::UnlockAchievements(const std::vector<int>& achievements) {
    // The copy guards the loop: a caller may pass the player's own UnlockedAchievements, and the
    // push_back during an unlock would invalidate iterators into it.
    const std::vector<int> ids = achievements;
    for (int id : ids) UnlockAchievement(id);
}

void AchievementManager::Initialize() {
    IAchievementBadges* badges = IAchievementBadges::Current;
    const auto catalogue = Catalogue();
    // With no badge service or no catalogue the badges are left as they are.
    if (badges == nullptr || !catalogue) return;
    for (const auto& achievement : catalogue->Achievements) {
        // Both branches are needed, since a badge may still stand from an earlier state of the
        // player. Only badges change here: nothing enters the unlocked list and no listener is
        // called.
        if (IsAchievementCollectable(achievement)) {
            badges->AddAchievementBadge(achievement.Id);
        } else {
            badges->RemoveAchievementBadge(achievement.Id);
        }
    }
}

void AchievementManager::CheckAchievementsOfType(int achievementType) {
    // A number without a list in the type asset ends at the ContainsKey test and unlocks nothing.
    UnlockAchievement(static_cast<AchievementType>(achievementType), 1);
}

std::vector<Players::IPlayerAchievements::KillAchievement> AchievementManager::KillHeroesAchievements() {
    std::vector<KillAchievement> kills;
    const auto byType = ByType();
    const auto catalogue = Catalogue();
    if (!byType || !byType->ContainsKey(AchievementType::KillHeroes)) return kills;
    for (int id : byType->ListOf(AchievementType::KillHeroes)) {
        // Ids that the type list names but the catalogue does not hold are left out, so the result
        // can be shorter than the list.
        if (const AchievementInfo* achievement = AchievementById(id)) {
            kills.push_back(KillAchievement{achievement->Id, achievement->BossRace, achievement->BossClass});
        }
    }
    return kills;
}

float AchievementManager::Progression(int achievementId) {
    const auto catalogue = Catalogue();
    const AchievementInfo* achievement = AchievementById(achievementId);
    // An unknown id reads 0, the same as an entry not yet begun.
    return achievement != nullptr ? GetAchievementProgression(*achievement) : 0.0f;
}

}  // namespace Corvane::Achievements
