/*
 * Applies player actions directly to a PlayerModel in memory, changing its currencies, bosses,
 * skills, inventory and tutorial flags in place. Edits that name a boss go through FirstBoss or
 * ForEachBoss, which differ when several bosses share an id, and do nothing to the roster when
 * none matches. Arithmetic on counts goes through Plus, Minus and SpendHardCurrency, so it cannot
 * wrap. Prices, slot limits and server time come from the shared RequestServices::OfflineGame
 * pointer, which may be null, so each use has a fallback. No edit reports failure to its caller.
 */
#include "net/service/PlayerMockEdits.h"

#include <algorithm>
#include <limits>

#include "net/records/config/PassiveSkill.h"
#include "net/records/config/UnitTypeText.h"
#include "net/service/RequestServices.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::RequestServices;

namespace {

// Returns the stored shared pointer, so writes through it change the player's own record. Null
// entries are skipped, and later bosses with the same id stay untouched.
std::shared_ptr<POCO::BossModel> FirstBoss(POCO::PlayerModel& player, std::int32_t bossId) {
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (boss && boss->Id == bossId) {
                return boss;
            }
        }
    }
    return nullptr;
}

// Unlike FirstBoss, calls f for every boss with the id. f must not add or remove bosses, since
// that could invalidate the loop's iterators.
template <class F>
void ForEachBoss(POCO::PlayerModel& player, std::int32_t bossId, F f) {
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (boss && boss->Id == bossId) {
                f(*boss);
            }
        }
    }
}

// The sum or difference must arrive already computed in 64 bits; clamping after a 32-bit overflow
// would be too late.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Widening the first operand makes the whole addition 64-bit: 2147483647 plus 1 stays at
// 2147483647.
std::int32_t Plus(std::int32_t value, std::int32_t added) { return Saturated(std::int64_t{value} + added); }

std::int32_t Minus(std::int32_t value, std::int32_t taken) { return Saturated(std::int64_t{value} - taken); }

// A price at or above the balance leaves zero rather than refusing the purchase: 30 minus 50 gives
// 0, while 50 minus 30 gives 20.
std::int32_t SpendHardCurrency(std::int32_t balance, std::int32_t price) {
    return price >= balance ? 0 : Minus(balance, price);
}

// Without an offline game the rename costs nothing.
std::int32_t RenamePrice() {
    const auto* game = RequestServices::OfflineGame;
    return game != nullptr ? game->ChangeBossNamePrice() : 0;
}

std::int32_t ClassSkillSlots() {
    const auto* game = RequestServices::OfflineGame;
    return game != nullptr ? game->MaximumClassSkillSlots() : 3;
}

// The active skill every boss of a class starts with.
std::int32_t BaseActiveSkill(const POCO::BossModel& boss) {
    switch (POCO::UnitTypeText::Parse(boss.UnitType).Class) {
        case POCO::UnitClassNew::Warrior: return 100;
        case POCO::UnitClassNew::Mage: return 200;
        case POCO::UnitClassNew::Archer: return 300;
        default: return -1;
    }
}

}  // namespace

void PlayerMockEdits::BuyBossSlot(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    player.ExtraBossSlots = Plus(player.ExtraBossSlots, 1);
}

void PlayerMockEdits::RemoveBoss(POCO::PlayerModel& player, const TO::Bosses::RemoveBossTO& request) {
    if (player.Bosses) {
        // Only the first match is erased; a missing id leaves the list as it was.
        const auto first = std::find_if(player.Bosses->begin(), player.Bosses->end(),
                                        [&](const auto& boss) { return boss && boss->Id == request.BossId; });
        if (first != player.Bosses->end()) {
            player.Bosses->erase(first);
        }
    }
}

void PlayerMockEdits::RenameBoss(POCO::PlayerModel& player, const TO::Bosses::RenameBossTO& request) {
    // The charge does not depend on the lookup below, so it applies even when no boss has the id.
    player.HardCurrency = SpendHardCurrency(player.HardCurrency, RenamePrice());
    if (auto boss = FirstBoss(player, request.BossId)) {
        boss->Name = request.NewName;
    }
}

void PlayerMockEdits::UnlockPassiveSkill(POCO::PlayerModel& player, const TO::Skills::PassiveSkillTO& request) {
    // Appended without looking for an entry of the id: the client unlocks only a skill not yet held.
    ForEachBoss(player, request.BossId, [&](POCO::BossModel& boss) {
        auto& skills = boss.PassiveSkills ? *boss.PassiveSkills : boss.PassiveSkills.emplace();
        // Created inside the callback so that each matching boss owns a separate record; a shared
        // one would make a single upgrade count for all of them.
        auto skill = std::make_shared<POCO::PassiveSkill>();
        skill->Id = request.PassiveSkillId;
        skill->Level = 1;
        skills.push_back(std::move(skill));
    });
}

void PlayerMockEdits::UpgradePassiveSkill(POCO::PlayerModel& player, const TO::Skills::PassiveSkillTO& request) {
    ForEachBoss(player, request.BossId, [&](POCO::BossModel& boss) {
        if (!boss.PassiveSkills) {
            return;
        }
        for (const auto& skill : *boss.PassiveSkills) {
            if (skill && skill->Id == request.PassiveSkillId) {
                skill->Level = Plus(skill->Level, 1);
                // Leaves only this callback: the first matching skill of this boss gains a level,
                // and ForEachBoss goes on to the next boss.
                return;
            }
        }
    });
}

void PlayerMockEdits::UnlockActiveSkill(POCO::PlayerModel& player, const TO::Skills::ActiveSkillTO& request) {
    if (auto boss = FirstBoss(player, request.BossId)) {
        (boss->UnlockedActiveSkills ? *boss->UnlockedActiveSkills : boss->UnlockedActiveSkills.emplace())
            .push_back(request.ActiveSkillId);
    }
}

void PlayerMockEdits::SwitchUnlockedActiveSkill(POCO::PlayerModel& player,
                                                const TO::Skills::SwitchUnlockedActiveSkillsTO& request) {
    ForEachBoss(player, request.BossId, [&](POCO::BossModel& boss) {
        auto& skills = boss.UnlockedActiveSkills ? *boss.UnlockedActiveSkills : boss.UnlockedActiveSkills.emplace();
        // The new skill goes to the end, not into the old one's place: switching 101 to 105 in
        // [100, 101, 102] gives [100, 102, 105]. If the old id is absent, the new one is still
        // added.
        if (const auto old = std::find(skills.begin(), skills.end(), request.OldActiveSkillId); old != skills.end()) {
            skills.erase(old);
        }
        skills.push_back(request.NewActiveSkillId);
    });
}

void PlayerMockEdits::EquipRaceSkill(POCO::PlayerModel& player, const TO::Skills::EquipRaceSkillTO& request) {
    if (auto boss = FirstBoss(player, request.BossId)) {
        auto& skills = boss->EquipedRaceSkills ? *boss->EquipedRaceSkills : boss->EquipedRaceSkills.emplace();
        const std::int32_t position = request.RaceSkillPosition;
        // The position matters only once the slots are full. With 3 slots, a list of 2 grows by
        // one whatever the position; a list of 3 has position 1 replaced and ignores position 3.
        // The negative check must precede the cast to size_t, which would turn -1 into a huge
        // index.
        if (static_cast<std::int64_t>(skills.size()) < ClassSkillSlots()) {
            skills.push_back(request.RaceSkillId);
        } else if (position >= 0 && static_cast<std::size_t>(position) < skills.size()) {
            skills[static_cast<std::size_t>(position)] = request.RaceSkillId;
        }
    }
}

void PlayerMockEdits::SwitchEquipedRaceSkills(POCO::PlayerModel& player,
                                              const TO::Skills::SwitchEquipedRaceSkillsTO& request) {
    auto boss = FirstBoss(player, request.BossId);
    if (!boss || !boss->EquipedRaceSkills) {
        return;
    }
    auto& skills = *boss->EquipedRaceSkills;
    const auto first = std::find(skills.begin(), skills.end(), request.FirstSkillId);
    const auto second = std::find(skills.begin(), skills.end(), request.SecondSkillId);
    // Both skills must be equipped, otherwise the order is kept. Equal ids swap an element with
    // itself.
    if (first != skills.end() && second != skills.end()) {
        std::iter_swap(first, second);
    }
}

void PlayerMockEdits::ResetSkills(POCO::PlayerModel& player, const TO::Skills::ResetSkillsTO& request) {
    // The base skill of the class of the boss being reset.
    if (auto boss = FirstBoss(player, request.BossId)) {
        boss->PassiveSkills.emplace();
        // Builds a list of one entry, so a Mage ends with [200]. Equipped race skills are not
        // touched.
        boss->UnlockedActiveSkills.emplace(1, BaseActiveSkill(*boss));
    }
}

void PlayerMockEdits::UpgradeInventory(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    player.InventoryUpgrades = Plus(player.InventoryUpgrades, 1);
}

// This and the other tutorial edits only set a flag, so repeating them changes nothing.
void PlayerMockEdits::FinishInitialTutorial(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    player.FinishedInitialTutorial = true;
}

void PlayerMockEdits::FinishWorldMapTutorial(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    player.FinishedWorldMapTutorial = true;
}

void PlayerMockEdits::FinishOptionalObjectivesTutorial(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    player.FinishedOptionalObjectivesTutorial = true;
}

void PlayerMockEdits::FinishMailTutorial(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    player.FinishedMailTutorial = true;
}

void PlayerMockEdits::FinishRaidTutorial(POCO::PlayerModel& player,
                                         const TO::Tutorials::FinishRaidTutorialTO& /*request*/) {
    player.FinishedRaidTutorial = true;
}

void PlayerMockEdits::ClearAllBosses(POCO::PlayerModel& player, const std::string& /*playerId*/) {
    // Leaves a present but empty list, not an absent one.
    player.Bosses.emplace();
}

void PlayerMockEdits::SetBossExperience(POCO::PlayerModel& player, const TO::Hacks::SetBossExperienceTO& request) {
    if (auto boss = FirstBoss(player, request.BossId)) {
        boss->Experience = request.Experience;
    }
}

void PlayerMockEdits::PlayLevel(POCO::PlayerModel& player, std::int32_t bossId, const std::int32_t* equipedPotionId) {
    auto boss = FirstBoss(player, bossId);
    if (!boss) {
        return;
    }
    // Null means no potion was given and keeps the current one. This happens before the game
    // check, so the potion is stored even without an offline game.
    if (equipedPotionId != nullptr) {
        boss->EquipedPotion = *equipedPotionId;
    }
    const auto* game = RequestServices::OfflineGame;
    if (game == nullptr) {
        return;
    }
    // Minus stops only at the 32-bit limit, not at zero: 3 energy less a rate of 5 leaves -2.
    boss->CurrentEnergy = Minus(boss->CurrentEnergy, game->CurrentLevelLuckyCharmRate());
    // With no server time available, the energy still drops but the old timestamp stays.
    if (const auto now = game->ServerNow()) {
        boss->LastTimeEnergyChanged = *now;
    }
}

void PlayerMockEdits::FillEnergy(POCO::PlayerModel& player, std::int32_t bossId, std::int32_t hardCurrencyToDecrement,
                                 std::int32_t energyToIncrement) {
    // Charged once, however many bosses match the id and receive the energy.
    player.HardCurrency = SpendHardCurrency(player.HardCurrency, hardCurrencyToDecrement);
    ForEachBoss(player, bossId,
                [&](POCO::BossModel& boss) { boss.CurrentEnergy = Plus(boss.CurrentEnergy, energyToIncrement); });
}

void PlayerMockEdits::SellItemsFromInventory(POCO::PlayerModel& player,
                                             const std::vector<std::shared_ptr<POCO::Item>>& items,
                                             std::int32_t totalValue) {
    // The caller's total is credited as given, before any item is looked up, so it does not depend
    // on which items are found.
    player.SoftCurrency = Plus(player.SoftCurrency, totalValue);
    if (!player.Inventory) {
        return;
    }
    for (const auto& sold : items) {
        if (!sold) {
            continue;
        }
        // The search restarts for each sold item because erasing invalidates earlier iterators.
        // For the same reason, items must not be the player's own inventory vector.
        const auto match = std::find_if(player.Inventory->begin(), player.Inventory->end(), [&](const auto& item) {
            return item && item->InstanceId == sold->InstanceId;
        });
        if (match != player.Inventory->end()) {
            player.Inventory->erase(match);
        }
    }
}

// The list shares ownership of the boss with the caller, so later edits are visible through both
// pointers.
void PlayerMockEdits::AddBoss(POCO::PlayerModel& player, const std::shared_ptr<POCO::BossModel>& boss) {
    (player.Bosses ? *player.Bosses : player.Bosses.emplace()).push_back(boss);
}

void PlayerMockEdits::IncrementHardCurrency(POCO::PlayerModel& player, std::int32_t hardCurrencyToAdd) {
    player.HardCurrency = Plus(player.HardCurrency, hardCurrencyToAdd);
}

void PlayerMockEdits::DecrementHardCurrency(POCO::PlayerModel& player, std::int32_t hardCurrencyToRemove) {
    player.HardCurrency = SpendHardCurrency(player.HardCurrency, hardCurrencyToRemove);
}

void PlayerMockEdits::ClearPlayerProgression(POCO::PlayerModel& player) { player.Progression.reset(); }

}  // namespace Assets::Scripts::Service
