/*
 * Holds a player's balances, experience, bosses, fragments and minerals, and raises change events
 * so that listeners can follow them. Rewards and costs meet in GiveCurrencies, which updates the
 * balances, runs the level-up loop, feeds the lifetime counters behind the achievements and
 * reports to analytics. Buying inventory space is spread over time: ExpandInventory asks,
 * ExpandInventoryAnswered checks the funds and calls the service, and InventoryExpanded pays.
 * Those later steps run from callbacks, so each first checks through `_alive` that the player
 * still exists.
 */
#include "player/model/Player.h"

#include <numeric>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "platform/log/LogSink.h"
#include "items/formulas/ItemRounding.h"
#include "items/formulas/ValuesUtil.h"
#include "net/service/PlayerService.h"
#include "platform/audio/AudioManager.h"
#include "player/IPlayerPopups.h"
#include "player/PlayerTexts.h"
#include "net/records/vip_offers/VipTiers.h"
#include "platform/math/Mathf.h"
#include "player/model/IItemBadges.h"
#include "player/model/IPlayerAchievements.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/DDNAHelper.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "player/helpers/ItemUtil.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"

namespace Corvane::Players {
namespace {

using Analytics::CVAnalytics;
using Network::Service::CVAnalyticsEventType;
using Units::Items::ValuesUtil;

// These go to the installed achievement manager as plain numbers, so they have to stay equal to
// the ones listed in IPlayerAchievements.
constexpr int SoftCurrencyAchievements = 0;
constexpr int HardCurrencyAchievements = 1;
constexpr int JoinGuildAchievements = 14;
constexpr int SetCollectionAchievements = 9;
constexpr int ExpandInventoryAchievements = 12;
// Item ids above this one are skins.

void CurrencyEvent(const std::string& name, const std::string& key, int amount, CVAnalyticsEventType type,
                   CurrencyType currency) {
    // Takes the size of the change without its sign: a cost of -50 is sent as 50 here, while the
    // calls below receive the signed amount.
    CVAnalytics::CustomEvent(name, key, static_cast<float>(std::abs(amount)), type, true);
    if (type == CVAnalyticsEventType::ResourceSource) {
        Analytics::DDNAHelper::CurrencySource(currency, amount);
    } else {
        Analytics::DDNAHelper::CurrencySink(currency, amount);
    }
}

}  // namespace

void Player::SetAvatarId(int value) {
    _avatarId = value;
    // Raised whether or not a guild is loaded: the guild client mirrors the id into the player's
    // member entry from this event, and every other screen showing the avatar needs it too.
    OnAvatarIdChange.Call();
}

// Raises the event even when the value is unchanged. The lifetime counter is left alone;
// GiveCurrencies raises that one for gains.
void Player::SetSoftCurrency(int value) {
    _softCurrency = value;
    SoftCurrencyChange.Call(value);
}

void Player::SetHardCurrency(int value) {
    _hardCurrency = value;
    HardCurrencyChange.Call(value);
}

void Player::SetTickets(int value) {
    _tickets = value;
    TicketAmmountChange.Call(value);
}

void Player::SetVouchers(int value) {
    _vouchers = value;
    VoucherAmmountChange.Call(value);
}

// Soul stones have no field of their own: they are the coins of the multiplayer record, and read
// as 0 while there is none.
int Player::SoulStones() const { return MultiplayerData ? MultiplayerData->Coins : 0; }

void Player::SetSoulStones(int value) {
    // Setting any amount, even 0, leaves the player with a multiplayer record.
    if (!MultiplayerData) MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    MultiplayerData->Coins = value;
    SoulStoneAmmountChange.Call(value);
}

void Player::SetDonationTicket(int value) {
    _donationTicket = value;
    OnDonationTicketChanged.Call();
}

void Player::SetNewMessages(int value) {
    // A count below zero is stored as 0, so decrementing too often cannot make it negative.
    _newMessages = std::max(value, 0);
    onNewMessagesChange.Call();
}

void Player::SetGuild(std::shared_ptr<POCO::Guild::PlayerGuildModel> value) {
    _guild = std::move(value);
    // Listeners get the stored guild, which is null when the guild was cleared.
    OnGuildChange.Call(_guild);
}

void Player::SetSoftCurrencyLifetime(int value) {
    // Stored before the check, so that an achievement reading the counter back sees the new total.
    _softCurrencyLifetime = value;
    CheckAchievements(SoftCurrencyAchievements);
}

void Player::SetHardCurrencyLifetime(int value) {
    _hardCurrencyLifetime = value;
    CheckAchievements(HardCurrencyAchievements);
}

void Player::SetGuildsLifeTime(int value) {
    _guildsLifeTime = value;
    CheckAchievements(JoinGuildAchievements);
}

void Player::CheckAchievements(int achievementType) {
    if (IPlayerAchievements::Current != nullptr) IPlayerAchievements::Current->CheckAchievementsOfType(achievementType);
}

// Experience needed to pass the given level: twice the base multiplier plus a curve that steepens
// every ten levels. The division is an integer one, so x is 0 up to level 9 and 0.1 from level 10.
// With a multiplier of 100, level 9 needs 388 and level 10 needs 578.
int Player::CalculateNeededExperience(int level) {
    const float x = static_cast<float>(level / 10) * 0.1f;
    const float p = std::pow(static_cast<float>(level), 2.7f + x) * (0.5f + x);
    const float m = static_cast<float>(BaseExperienceNeededMultiplier);
    return Platform::Mathf::FloatToInt<int>(std::floor(m + (m + p)));
}

// The level that a total, counted from level 1, amounts to. With a multiplier of 100 and 500
// experience, level 1 takes 200 and level 2 takes 203; the remaining 97 do not cover the 209 of
// level 3, so the result is 3. A level needing 0 or less ends the count.
int Player::CalculateExperiencelevel(int experience) {
    int level = 1;
    for (int need = CalculateNeededExperience(level); experience >= need && need > 0;
         need = CalculateNeededExperience(level)) {
        experience -= need;
        ++level;
    }
    return level;
}

// `value` is the experience within the current level, not a total, so the level has to be right
// before this is called. With a multiplier of 100, setting 500 at level 1 ends at level 3 with 97
// left. The level event is raised for 2 and for 3, and the experience event once at the end. A
// smaller value never lowers the level.
void Player::SetExperience(int value) {
    _experience = value;
    int need = CalculateNeededExperience(_experienceLevel);
    // A need of 0 (level 1 without a multiplier) is passed once; a level that needs nothing more
    // than the last would otherwise never end the loop.
    while (value >= need) {
        _experience -= need;
        ++_experienceLevel;
        ExperienceLevelChange.Call(_experienceLevel);
        value = _experience;
        const int next = CalculateNeededExperience(_experienceLevel);
        if (next <= 0 && need <= 0) break;
        need = next;
    }
    ExperienceChange.Call(_experience);
}

void Player::SetExperienceLevel(int value) {
    // Leaves the experience within the level as it is and runs no level-up check.
    _experienceLevel = value;
    ExperienceLevelChange.Call(value);
}

// Adds to the present experience, so a second call with the same amount counts it twice.
void Player::InitializeExperiences(int xp) { SetExperience(_experience + xp); }

// Reverses the level-up loop by adding back what each passed level took: with a multiplier of 100,
// level 3 with 97 gives 200 + 203 + 97 = 500.
int Player::TotalExperience() const {
    int total = _experience;
    for (int level = 1; level < _experienceLevel; ++level) total += CalculateNeededExperience(level);
    return total;
}

Player::Boss* Player::CurrentBoss() {
    if (Bosses.empty()) return nullptr;
    // The first boss is picked on first use and then kept, even if the order of Bosses changes.
    // The result can still be null when that first entry is null, so callers test it.
    if (!_currentBoss) _currentBoss = Bosses.front();
    return _currentBoss.get();
}

int Player::VipLevelOf(int vipPoints) {
    if (!VipProgramme) return 0;
    // The tier lookup takes a VIP record, so a temporary one carrying nothing but the points
    // stands in for the player's.
    POCO::VIP::VipData state;
    state.VipPoints = vipPoints;
    return POCO::VIP::VipTiers::Level(*VipProgramme, &state);
}

// Adds each amount to its balance; costs are passed as negative amounts. No balance is checked
// here, so the caller must make sure that a cost is covered, as ExpandInventoryAnswered does.
void Player::GiveCurrencies(int soft, int hard, int donationTickets, int playerExperience, int bossExperience,
                            const std::string& analitycsKey, bool giveBonus, bool usePowerUp, int vipPoints,
                            int tickets, int vouchers, int soulStones) {
    const int points = VipData ? VipData->VipPoints : 0;
    // Read before the points are added, since it is the baseline for spotting a tier change
    // further down.
    const int tierBefore = VipLevelOf(points);
    // Bonuses apply to gains only, so a cost is never multiplied. Donation tickets, tickets,
    // vouchers and soul stones get none. The raised amounts replace the parameters, so the
    // lifetime counters and analytics below see them too.
    if (giveBonus) {
        if (soft > 0) soft = ValuesUtil::GetSoftCurrencyWithBonus(soft, true);
        if (hard > 0) hard = ValuesUtil::GetHardCurrencyWithBonus(hard);
        if (playerExperience > 0) playerExperience = ValuesUtil::GetExperienceWithBonus(playerExperience, usePowerUp);
        if (bossExperience > 0) bossExperience = ValuesUtil::GetExperienceWithBonus(bossExperience, usePowerUp);
        if (vipPoints > 0) vipPoints = ValuesUtil::GetVipPointsWithBonus(vipPoints);
    }
    _softCurrency += soft;
    // The balance events are raised on every call, even for an amount of 0.
    SoftCurrencyChange.Call(_softCurrency);
    _hardCurrency += hard;
    HardCurrencyChange.Call(_hardCurrency);
    if (!VipData) VipData = std::make_shared<POCO::VIP::VipData>();
    VipData->VipPoints += vipPoints;
    _donationTicket += donationTickets;
    OnDonationTicketChanged.Call();
    // Goes through the setter so that a large reward can pass several levels at once.
    SetExperience(_experience + playerExperience);
    _tickets += tickets;
    TicketAmmountChange.Call(_tickets);
    _vouchers += vouchers;
    VoucherAmmountChange.Call(_vouchers);
    SetSoulStones(SoulStones() + soulStones);
    if (Boss* boss = CurrentBoss()) boss->SetExperience(boss->Experience() + bossExperience);

    // An empty key silences the analytics events, but the lifetime counters still grow.
    const bool withKey = !analitycsKey.empty();
    // Only gains count towards the lifetime total: from a balance of 100, a cost of 30 leaves 70
    // and the total unchanged.
    if (soft > 0) {
        SetSoftCurrencyLifetime(_softCurrencyLifetime + soft);
        if (withKey) CurrencyEvent("SoftCurrency - Source", analitycsKey, soft, CVAnalyticsEventType::ResourceSource, CurrencyType::Soft);
    } else if (soft < 0 && withKey) {
        CurrencyEvent("SoftCurrency - Sink", analitycsKey, soft, CVAnalyticsEventType::ResourceSink, CurrencyType::Soft);
    }
    if (hard > 0) {
        SetHardCurrencyLifetime(_hardCurrencyLifetime + hard);
        if (withKey) CurrencyEvent("HardCurrency - Source", analitycsKey, hard, CVAnalyticsEventType::ResourceSource, CurrencyType::Hard);
    } else if (hard < 0 && withKey) {
        CurrencyEvent("HardCurrency - Sink", analitycsKey, hard, CVAnalyticsEventType::ResourceSink, CurrencyType::Hard);
    }
    if (vipPoints > 0 && withKey) {
        CurrencyEvent("VipPoints - Source", analitycsKey, vipPoints, CVAnalyticsEventType::ResourceSource,
                      CurrencyType::VipPoints);
        // Without a key the points are added and the tier is not compared.
        const int tierAfter = VipLevelOf(VipData->VipPoints);
        // Only a rise is announced, and once per call: going from tier 1 to tier 3 raises the
        // event a single time, with 3.
        if (tierAfter > tierBefore) {
            VipTierChange.Call(tierAfter);
            CVAnalytics::CustomEvent("VipPoints - Source", "VipTier", std::to_string(tierAfter), CVAnalyticsEventType::Design,
                                     true);
        }
    } else if (vipPoints < 0 && withKey) {
        CurrencyEvent("VipPoints - Sink", analitycsKey, vipPoints, CVAnalyticsEventType::ResourceSink, CurrencyType::VipPoints);
    }
    if (donationTickets > 0) {
        // Unlike the soft and hard currency totals, this counter triggers no achievement check.
        DonationTicketLifeTime += donationTickets;
        if (withKey) {
            CurrencyEvent("DonationTicket - Source", analitycsKey, donationTickets, CVAnalyticsEventType::ResourceSource,
                          CurrencyType::DonationTicket);
        }
    } else if (donationTickets < 0 && withKey) {
        CurrencyEvent("DonationTicket - Sink", analitycsKey, donationTickets, CVAnalyticsEventType::ResourceSink,
                      CurrencyType::DonationTicket);
    }
}

void Player::SetCurrencies(int softCurrency, int softCurrencyLifetime, int hardCurrency, int hardCurrencyLifetime,
                           int donationTicket, int donationTicketLifeTime, int tickets, int vouchers) {
    // Both balances are in place before the lifetime setters run their achievement checks. They
    // are written without raising their own change events, unlike the donation tickets, tickets
    // and vouchers below.
    _softCurrency = softCurrency;
    _hardCurrency = hardCurrency;
    SetSoftCurrencyLifetime(softCurrencyLifetime);
    SetHardCurrencyLifetime(hardCurrencyLifetime);
    _donationTicket = donationTicket;
    DonationTicketLifeTime = donationTicketLifeTime;
    OnDonationTicketChanged.Call();
    SetTickets(tickets);
    SetVouchers(vouchers);
}

// Clears the soft and hard currency events and those of each boss. The ticket, voucher, guild and
// experience events keep their listeners.
void Player::ResetBarEventRegistrations() {
    SoftCurrencyChange.Clear();
    HardCurrencyChange.Clear();
    for (const auto& boss : Bosses) {
        if (boss) boss->ResetBarEventRegistrations();
    }
}

// Adds fragments of one equipment and returns true only if this very call completes its recipe.
// The id and quantity lists are read as pairs by index.
bool Player::AddFragment(const Units::Items::EquipmentConfig& equipment, int quantity) {
    bool completed = false;
    bool found = false;
    // Shared by the two ways a recipe can complete: a listed count reaching the need, and a first
    // reward that covers it alone.
    const auto complete = [&] {
        CompleteRecipes.push_back(equipment.Id);
        if (IItemBadges::Current != nullptr) IItemBadges::Current->AddFragmentBadge(equipment.Id);
        if (ItemUtil::IsItemSkin(equipment.Id)) {
            CVAnalytics::CustomEvent("Recipe - Completed", "Skin", static_cast<float>(equipment.Id),
                                     CVAnalyticsEventType::Design, true);
        }
        completed = true;
    };
    for (std::size_t i = 0; i < FragmentsEquipmentIds.size() && i < FragmentsQuantity.size(); ++i) {
        if (FragmentsEquipmentIds[i] != equipment.Id) continue;
        found = true;
        const int before = FragmentsQuantity[i];
        FragmentsQuantity[i] += quantity;
        // Tests the crossing rather than the total, so a recipe completes once. With 20 needed,
        // going from 18 to 23 completes it, and going from 23 to 25 does nothing more.
        if (before < equipment.FragmendsNeeded && FragmentsQuantity[i] >= equipment.FragmendsNeeded) complete();
    }
    if (!found) {
        // Both lists grow together; pushing to just one would break the pairing by index.
        FragmentsEquipmentIds.push_back(equipment.Id);
        FragmentsQuantity.push_back(quantity);
        // A reward that brings every fragment at once completes the recipe as well.
        if (quantity >= equipment.FragmendsNeeded) complete();
    }
    // Runs on each call once any recipe is complete, not just on the call that completes one.
    if (!CompleteRecipes.empty()) CheckAchievements(SetCollectionAchievements);
    return completed;
}

int Player::FragmentQuantityById(int id) const {
    for (std::size_t i = 0; i < FragmentsEquipmentIds.size() && i < FragmentsQuantity.size(); ++i) {
        if (FragmentsEquipmentIds[i] == id) return FragmentsQuantity[i];
    }
    // Keeps an equipment that was never listed apart from one listed with 0 fragments.
    return -1;
}

void Player::AddMineral(const Minerals::MineralAsset* mineral, int quantity) {
    if (mineral == nullptr) return;
    for (auto& entry : Minerals) {
        // Minerals are matched by id, so two asset objects with the same id share one entry.
        if (entry.MineralReference != nullptr && entry.MineralReference->Id == mineral->Id) {
            entry.MineralQuantity += quantity;
            return;
        }
    }
    Minerals.push_back({mineral, quantity});
}

int Player::MineralQuantity(int mineralId) const {
    for (const auto& entry : Minerals) {
        if (entry.MineralReference != nullptr && entry.MineralReference->Id == mineralId) return entry.MineralQuantity;
    }
    // An unlisted mineral counts as 0, unlike an unlisted equipment fragment, which gives -1.
    return 0;
}

void Player::SetMineralFragment(const Minerals::MineralFragmentAsset* fragment, int quantity) {
    if (fragment == nullptr) return;
    for (auto& entry : MineralFragments) {
        if (entry.MineralFragmentReference != nullptr && entry.MineralFragmentReference->Id == fragment->Id) {
            // Replaces the count, where AddMineral adds to it.
            entry.Quantity = quantity;
            return;
        }
    }
    MineralFragments.push_back({fragment, quantity});
}

std::optional<int> Player::MineralFragmentQuantity(int fragmentId) const {
    for (const auto& entry : MineralFragments) {
        if (entry.MineralFragmentReference != nullptr && entry.MineralFragmentReference->Id == fragmentId) {
            return entry.Quantity;
        }
    }
    // The optional is never empty: an unlisted fragment gives 0.
    return 0;
}

void Player::AddPotion(int potionId, int quantity) {
    PlayerUtil::AddPotionToPlayer(*this, potionId, quantity);
}

int Player::PotionQuantity() const {
    // One total over all potion kinds.
    return std::accumulate(PotionsQuantities.begin(), PotionsQuantities.end(), 0);
}

std::string Player::ToString() const {
    return "Name: " + Name + ", SoftCurrency: " + std::to_string(_softCurrency) +
           ", HardCurrency: " + std::to_string(_hardCurrency) +
           ", CurrentBoss: " + (_currentBoss ? _currentBoss->ToString() : std::string());
}

// Changes only the count. Unlike AddFragment it completes no recipe, raises no badge and checks no
// achievement.
void Player::IncrementFragmentQuantityById(int id, int increment) {
    // With different lengths the ids and quantities can no longer be paired reliably, so both
    // lists start over.
    if (FragmentsEquipmentIds.size() != FragmentsQuantity.size()) {
        FragmentsEquipmentIds.clear();
        FragmentsQuantity.clear();
    }
    for (std::size_t i = 0; i < FragmentsEquipmentIds.size(); ++i) {
        if (FragmentsEquipmentIds[i] == id) {
            FragmentsQuantity[i] += increment;
            return;
        }
    }
    FragmentsEquipmentIds.push_back(id);
    FragmentsQuantity.push_back(increment);
}

// Counts the sets whose eight pieces all have a completed recipe, among the equipment that passes
// the filters. The "any" value of tier, class or race switches that filter off, and a `max` of -1
// means no limit.
int Player::GetCompletedSetQuantity(Units::Items::EquipmentTier tier, Units::UnitClassNew bossClass, Units::UnitRace race,
                                    int max) const {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    if (!catalogue || CompleteRecipes.empty()) return 0;
    std::map<std::tuple<int, int, int>, int> counts;
    int sets = 0;
    for (const auto& equipment : catalogue->EquipmentList) {
        if (tier != Units::Items::EquipmentTier::AnyTier && equipment.Tier != tier) continue;
        if (race != Units::UnitRace::AnyPlayableRace && equipment.Type.Race != race) continue;
        if (bossClass != Units::UnitClassNew::AnyClass && equipment.Type.Class != bossClass) continue;
        // The loop walks the catalogue and only looks ids up in the recipes, so an id listed twice
        // in CompleteRecipes is not counted twice.
        if (std::find(CompleteRecipes.begin(), CompleteRecipes.end(), equipment.Id) == CompleteRecipes.end()) continue;
        // Race is not part of a set.
        const auto key = std::make_tuple(static_cast<int>(equipment.Type.Class), static_cast<int>(equipment.Tier),
                                         equipment.SetIndex);
        // Compared with == so that a set counts exactly when its eighth piece is found: seven
        // pieces give 0, and a ninth under the same key adds nothing.
        if (++counts[key] == 8) ++sets;
        // Stops early once enough sets are found, which spares the rest of the catalogue.
        if (max != -1 && sets == max) return max;
    }
    return sets;
}

void Player::ConsumeMineral(const Minerals::MineralAsset* mineral) {
    // A null mineral is mapped to the end iterator, so it takes the same logged exit as one the
    // player does not hold.
    const auto it = mineral == nullptr ? Minerals.end()
                                       : std::find_if(Minerals.begin(), Minerals.end(), [&](const RuntimeMineral& m) {
                                             return m.MineralReference != nullptr && m.MineralReference->Id == mineral->Id;
                                         });
    if (it == Minerals.end()) {
        Platform::Debug::LogError("CONSUMING A MINERAL THAT IS NOT ON PLAYER'S MINERAL LIST");
        return;
    }
    // Using up the last one removes the entry, which also invalidates the iterator, so nothing may
    // use it afterwards.
    if (--it->MineralQuantity <= 0) Minerals.erase(it);
}

void Player::ConsumeMineralFragment(const Minerals::MineralFragmentAsset* fragment) {
    if (fragment == nullptr) return;
    const auto it = std::find_if(MineralFragments.begin(), MineralFragments.end(), [&](const RuntimeMineralFragment& f) {
        return f.MineralFragmentReference != nullptr && f.MineralFragmentReference->Id == fragment->Id;
    });
    // Unlike a missing mineral, a missing fragment is passed over without a log entry.
    if (it == MineralFragments.end()) return;
    if (--it->Quantity <= 0) MineralFragments.erase(it);
}

// Null bosses are skipped, and a player without bosses has rank 0.
int Player::GetMaxBossRank() const {
    int rank = 0;
    for (const auto& boss : Bosses) {
        if (boss) rank = std::max(rank, boss->Rank);
    }
    return rank;
}

// The index refers to Friends as it is now and must be looked up again after the list changes; -1
// means not found.
int Player::GetFriendIndexByPlayerId(const std::string& playerId) const {
    for (std::size_t i = 0; i < Friends.size(); ++i) {
        if (Friends[i] && Friends[i]->Id == playerId) return static_cast<int>(i);
    }
    return -1;
}

int Player::InventorySize() const {
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    if (!config) return 0;
    // With 40 base slots and 5 per upgrade, 3 upgrades give 55, or 50 if the maximum is 50.
    // Without a configuration the size is 0, so the inventory counts as full.
    return std::min(config->InventoryMaxSlots,
                    config->InventoryBaseSlots + DatabaseInventoryUpgrades * config->InventorySlotsPerUpgrade);
}

int Player::FindAvailableInventorySlot(bool isItemSwitch) {
    // A switch needs no free slot and skips the size check; -2 keeps this apart from the -1 of a
    // full inventory.
    if (isItemSwitch) return -2;
    if (Inventory.Count() >= InventorySize()) {
        if (IPlayerPopups::Current != nullptr) {
            IPlayerPopups::Current->Warning(PlayerTexts::Main("WarningInventoryCantUnnequip"), 3.0f, false);
        }
        // Must be handled by the caller and not passed on as a position, because CreateItem takes
        // -1 as a request to choose a slot itself.
        return -1;
    }
    return Inventory.GetNextItemPosition();
}

// Starts the purchase of more slots. The callback hears false when it is declined, cannot be
// afforded or the limit is reached, and true from InventoryExpanded.
void Player::ExpandInventory(std::function<void(bool)> callback) {
    IPlayerPopups* popups = IPlayerPopups::Current;
    // The popup can be answered after this player is gone. The callbacks hold only this weak token
    // and touch the player once locking it succeeds.
    const std::weak_ptr<char> alive = _alive;
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    const int maximum = config ? config->InventoryMaxSlots : 0;
    // Also true without a configuration, when both the size and the maximum are 0.
    if (InventorySize() >= maximum) {
        int opened = 0;
        if (popups != nullptr) {
            opened = popups->OpenSimplePopup(
                [this, alive, callback](bool, int popupId) {
                    // The popup layer is looked up again because it may have changed since the
                    // popup opened. Closing does not need the player, so it comes before the
                    // `alive` test.
                    if (IPlayerPopups::Current != nullptr) IPlayerPopups::Current->ClosePopup(popupId);
                    if (alive.lock()) CancelExpandInventory(callback);
                },
                PlayerTexts::Main("InventoryLimitPopupTitle"), PlayerTexts::Main("InventoryLimitPopupDescription"),
                PlayerTexts::Main("GenericOk"));
        }
        // An id of 0 means no popup is open, so no answer will arrive and the caller has to be
        // told here.
        if (opened == 0) CancelExpandInventory(callback);
        return;
    }
    // Raised only once the limit check has passed.
    onTryExpandInventory.Call();
    int price = ValuesUtil::GetInvetoryUnlockPrice(DatabaseInventoryUpgrades);
    // The VIP points follow the price before the VIP discount.
    const float rate = VipProgramme ? VipProgramme->HardCurrencyToVipPointsRate : 0.0f;
    const int vipPoints = Units::Items::ItemRounding::Ceil(static_cast<float>(price) * rate);
    // The callback below captures this price, so the player pays exactly what the popup showed,
    // even if the VIP state changes meanwhile.
    price = ValuesUtil::GetInvetoryUnlockPriceWithVipBonus(price);
    int opened = 0;
    if (popups != nullptr) {
        const Platform::FormatArgument arguments[] = {Platform::FormatArgument::Of(price)};
        opened = popups->OpenConfirmPricePopup(
            [this, alive, price, vipPoints, callback](bool confirmed, int popupId) {
                if (IPlayerPopups::Current != nullptr) IPlayerPopups::Current->ClosePopup(popupId);
                if (alive.lock()) ExpandInventoryAnswered(confirmed, price, vipPoints, callback);
            },
            PlayerTexts::Main("ConfirmBuyInventorySlotPopupTitle"),
            PlayerTexts::Format("ConfirmBuyInventorySlotPopupDescription", arguments), "GenericConfirm",
            "GenericCancel", std::to_string(price), std::to_string(vipPoints));
    }
    // A confirmation that could not open counts as declined, so the expansion ends.
    if (opened == 0) CancelExpandInventory(callback);
}

void Player::ExpandInventoryAnswered(bool confirmed, int price, int vipPoints, std::function<void(bool)> callback) {
    if (!confirmed) {
        CancelExpandInventory(callback);
        return;
    }
    const std::weak_ptr<char> alive = _alive;
    // Compared when the player answers, not when the popup opened, since the balance may have
    // changed in between. A balance equal to the price is enough.
    if (HardCurrency() < price) {
        // The player is sent to the shop; the expansion itself ends here, and its caller hears so.
        int opened = 0;
        if (IPlayerPopups* popups = IPlayerPopups::Current) {
            opened = popups->OpenRubiesPopup(
                [this, alive, callback](bool, int popupId) {
                    if (IPlayerPopups::Current != nullptr) IPlayerPopups::Current->ClosePopup(popupId);
                    if (alive.lock()) CancelExpandInventory(callback);
                },
                PlayerTexts::Main("InventoryLimitNotEnoughRuby"));
        }
        if (opened == 0) CancelExpandInventory(callback);
        return;
    }
    // Nothing is charged or counted locally yet; that waits until the service calls back.
    Assets::Scripts::Service::PlayerService::Instance()->UpgradeInventory(
        Id, [this, alive, price, vipPoints, callback] {
            if (alive.lock()) InventoryExpanded(price, vipPoints, callback);
        });
}

void Player::CancelExpandInventory(const std::function<void(bool)>& callback) {
    // Listeners are told before the caller, and an empty callback is allowed.
    onCancelExpandInventory.Call();
    if (callback) callback(false);
}

void Player::InventoryExpanded(int price, int vipPoints, const std::function<void(bool)>& callback) {
    CVAnalytics::CustomEvent("HardCurrency - Sink", "Misc - ExpandInventory", static_cast<float>(price),
                             CVAnalyticsEventType::ResourceSink, true);
    // The empty key keeps GiveCurrencies from sending a second custom event for the cost reported
    // just above. No bonus is asked for, so the VIP points are added as calculated.
    GiveCurrencies(0, -price, 0, 0, 0, "", false, false, vipPoints);
    // Raised before the achievement check and the event, so that anything reading InventorySize()
    // from there gets the new size.
    DatabaseInventoryUpgrades += 1;
    CVAnalytics::CustomEvent("BossSlot - General", "ExpandInventory",
                             "Upgrades - " + std::to_string(DatabaseInventoryUpgrades), CVAnalyticsEventType::Design,
                             true);
    Analytics::DDNAHelper::BossExpandInventory(DatabaseInventoryUpgrades, CurrencyType::Hard, price);
    CheckAchievements(ExpandInventoryAchievements);
    onExpandInventory.Call();
    Platform::Audio::AudioManager::PlaySound("ExpandInventory", 1.0f);
    // Comes last, when the price, the new size and the notifications are all done.
    if (callback) callback(true);
}

// Moves a worn item into the inventory. Room is not checked here; FindAvailableInventorySlot does
// that for the caller. An `itemPos` of -1 leaves the slot to the inventory.
void Player::StoreEquippedItem(const Units::Items::InventoryItem& item, int itemPos) {
    Inventory.CreateItem(item.Equipment, item.InstanceId, item.Alloy, item.UpgradeLevel, itemPos, true);
    // Removed from the boss only after the copy is stored, because `item` may refer to an element
    // of the very set being changed.
    if (Boss* boss = CurrentBoss()) boss->Equipments.RemoveItem(item);
}

// The same move for a skin, which is worn in a separate equipment set.
void Player::StoreEquippedItemSkin(const Units::Items::InventoryItem& item, int itemPos) {
    Inventory.CreateItem(item.Equipment, item.InstanceId, item.Alloy, item.UpgradeLevel, itemPos, true);
    if (Boss* boss = CurrentBoss()) boss->SkinEquipments.RemoveItem(item);
}

// Unlocks finished kill achievements that name a race, a class or neither, but not those that fix
// both. An "any" argument accepts every value, while a specific one must equal the achievement's.
// So a given race with AnyClass reaches just that race's any-class achievements, and two "any"
// arguments reach each achievement with at least one wildcard.
void Player::ValidateAchievementsKills(Units::UnitRace race, Units::UnitClassNew unitClass) {
    IPlayerAchievements* achievements = IPlayerAchievements::Current;
    if (achievements == nullptr) return;
    using Units::UnitClassNew;
    using Units::UnitRace;
    for (const auto& achievement : achievements->KillHeroesAchievements()) {
        const bool raceFits = race == UnitRace::AnyPlayableRace || race == achievement.BossRace;
        const bool classFits = unitClass == UnitClassNew::AnyClass || unitClass == achievement.BossClass;
        const bool namesAWildcard =
            achievement.BossClass == UnitClassNew::AnyClass || achievement.BossRace == UnitRace::AnyPlayableRace;
        if (raceFits && classFits && namesAWildcard && achievements->Progression(achievement.Id) >= 1.0f) {
            achievements->Unlock(achievement.Id);
        }
    }
}

// A level opens when all its dependencies are in the progression of the handler's player. Without
// dependencies it is open even when no player is loaded; with some, a missing player closes it.
bool Player::CanGoToLevel(const std::vector<int>& dependencies) {
    if (dependencies.empty()) return true;
    const PlayerHandler* handler = PlayerHandler::Instance();
    if (handler == nullptr || handler->Player == nullptr) return false;
    const std::vector<int>& progression = handler->Player->Progression;
    return std::all_of(dependencies.begin(), dependencies.end(), [&progression](int id) {
        return std::find(progression.begin(), progression.end(), id) != progression.end();
    });
}

int Player::NextSlotPrice() const {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    // The price rises by a fixed step per unlocked slot: a base of 100 and a step of 50 give 200
    // after two unlocks. Without a configuration it is 0.
    return config ? config->UnlockBossSlotBasePrice + UnlockedBossSlots * config->UnlockBossSlotPriceIncrementPerSlot : 0;
}

// A quest is active until its level is in the progression. Optional quests stay active even after
// that, and without a loaded player each quest counts as active.
bool Player::IsCurrentlyActiveQuest(bool isOptional, int levelId) {
    if (isOptional) return true;
    const Player* player = PlayerHandler::CurrentPlayer();
    return player == nullptr ||
           std::find(player->Progression.begin(), player->Progression.end(), levelId) == player->Progression.end();
}

// The first record of that quest, or null. The player's list keeps ownership, so the pointer
// should not be held after the records are replaced.
POCO::CollectedDailyQuest* Player::CollectedDailyQuestById(int id) const {
    for (const auto& record : DailyQuests) {
        if (record && record->QuestId == id) return record.get();
    }
    return nullptr;
}

}  // namespace Corvane::Players
