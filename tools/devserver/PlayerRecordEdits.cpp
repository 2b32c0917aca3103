/*
 * Changes a loaded player record in memory only: storing it is left to the caller. Balances go
 * through `RecordRules::Add`, whose false stops a payment, while lifetime counters go through
 * `RecordRules::Count`, whose outcome is not looked at here.
 */
#include "PlayerRecordEdits.h"

#include <algorithm>
#include <exception>

#include "RecordRules.h"
#include "net/records/config/UnitTypeText.h"

namespace DevServer {

std::shared_ptr<POCO::BossModel> PlayerRecordEdits::BossOf(POCO::PlayerModel& player, std::int32_t bossId) {
    if (!player.Bosses) return nullptr;
    for (const auto& boss : *player.Bosses) {
        if (boss && boss->Id == bossId) return boss;
    }
    return nullptr;
}

// Takes the first match and passes over null entries.
std::shared_ptr<POCO::Item> PlayerRecordEdits::Take(ItemList& list, std::int32_t instanceId) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& i) { return i && i->InstanceId == instanceId; });
    if (it == list->end()) return nullptr;
    // The pointer is copied before the erase, which invalidates `it` and drops the list's own hold
    // on the piece.
    auto item = *it;
    list->erase(it);
    return item;
}

void PlayerRecordEdits::CountDefeatedHeroes(POCO::PlayerModel& player, POCO::BossModel& boss, std::int32_t killed, std::int32_t most) {
    // The inner `max` keeps the upper bound from falling below 0, which `clamp` does not allow.
    // With `most` 8, 12 killed count as 8 and -3 as 0.
    const std::int32_t counted = std::clamp(killed, 0, std::max(most, 0));
    if (counted == 0) return;
    RecordRules::Count(boss.DefeatedHeroesLifetime, counted);
    // The boss's own counter is already raised by now; a missing or unreadable type costs only the
    // player's race and class counters.
    if (!boss.UnitType) return;
    POCO::UnitType type;
    try {
        type = POCO::UnitTypeText::Parse(boss.UnitType);
    } catch (const std::exception&) {
        return;
    }
    // Race and class are looked up apart, so a type with a counter for just one of them still
    // raises that one.
    std::int32_t* race = type.Race == POCO::UnitRace::Dragon     ? &player.DefeatedHeroesDragonLifetime
                         : type.Race == POCO::UnitRace::Skeleton ? &player.DefeatedHeroesSkeletonLifetime
                         : type.Race == POCO::UnitRace::Squid    ? &player.DefeatedHeroesSquidLifetime
                                                                 : nullptr;
    std::int32_t* unitClass = type.Class == POCO::UnitClassNew::Warrior  ? &player.DefeatedHeroesWarriorLifetime
                              : type.Class == POCO::UnitClassNew::Mage   ? &player.DefeatedHeroesMageLifetime
                              : type.Class == POCO::UnitClassNew::Archer ? &player.DefeatedHeroesArcherLifetime
                                                                         : nullptr;
    if (race != nullptr) RecordRules::Count(*race, counted);
    if (unitClass != nullptr) RecordRules::Count(*unitClass, counted);
}

void PlayerRecordEdits::Put(ItemList& list, std::shared_ptr<POCO::Item> item) {
    if (!list) list.emplace();
    list->push_back(std::move(item));
}

// The adds run in turn and are not undone: when the rubies are refused, the gold is already in
// `player`. After false the caller must drop the record, not save it.
bool PlayerRecordEdits::PayCurrencies(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward) {
    if (!RecordRules::Add(player.SoftCurrency, reward.SoftCurrency) || !RecordRules::Add(player.HardCurrency, reward.HardCurrency) ||
        !RecordRules::Add(player.Experience, reward.Experience) ||
        !RecordRules::Add(boss.Experience, std::max(0, reward.Experience))) {
        // A negative experience reward lowers the player's experience but leaves the boss's as it
        // was.
        return false;
    }
    // Lifetime totals count what was earned, so a negative amount adds 0.
    RecordRules::Count(player.SoftCurrencyLifetime, std::max(0, reward.SoftCurrency));
    RecordRules::Count(player.HardCurrencyLifetime, std::max(0, reward.HardCurrency));
    RecordRules::Count(player.LifetimeExperience, std::max(0, reward.Experience));
    if (reward.VipPoints > 0) {
        // A record without VIP data gets it only once there are points to book.
        if (!player.VipData) player.VipData = std::make_shared<POCO::VIP::VipData>();
        if (!RecordRules::Add(player.VipData->VipPoints, reward.VipPoints)) return false;
    }
    return true;
}

}  // namespace DevServer
