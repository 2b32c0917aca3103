/*
 * Walks a server record field by field and reports the first value that breaks a range rule, as a
 * text with the field's path and value. PlayerFault and RewardFault both use the Faults collector:
 * the checks run in code order, and once one has failed the later ones change nothing. Helpers
 * cover the parts with a common shape, Stocks for item and mineral lists and ModeFaults for the
 * multiplayer record. The record is only read, so what follows a fault is up to the caller.
 */
#include "player/handler/ArrivingRecordCheck.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "net/records/pvp/MultiplayerData.h"
#include "player/model/Player.h"

namespace Corvane::Players {

namespace {

// The id of an inventory entry that holds no item.
constexpr std::int64_t ArrivingEmptyInventoryId = -1;

// Gathers the first fault met, with the path of the field that holds it.
class Faults {
public:
    // Moves the text out, so it is called once, as the last step of a check.
    std::optional<std::string> Take() { return std::move(_fault); }

    // Accepts `lowest` itself: with 0, a value of 0 passes and -5 gives "PlayerModel.Tickets =
    // -5". The parameters are 64-bit, so int32 fields widen without loss.
    void AtLeast(const std::string& field, std::int64_t value, std::int64_t lowest) {
        if (!_fault && value < lowest) _fault = field + " = " + std::to_string(value);
    }
    void Count(const std::string& field, std::int64_t value) { AtLeast(field, value, 0); }
    // Below `bound`: a count at it is one that cannot grow or an index past its list.
    void Below(const std::string& field, std::int64_t value, std::int64_t bound) {
        if (!_fault && value >= bound) _fault = field + " = " + std::to_string(value);
    }
    // A purse that already holds `held` must take `added` within the int32 range.
    void Room(const std::string& field, std::int64_t added, std::int64_t held) {
        // The sum is taken in 64 bits, as in int32 it would overflow before it could be compared.
        // With 2147483000 held, a reward of 647 lands exactly on 2147483647 and passes, while 648
        // is a fault.
        if (!_fault && held + added > std::numeric_limits<std::int32_t>::max()) {
            _fault = field + " = " + std::to_string(added) + " would carry the purse of " + std::to_string(held) +
                     " past " + std::to_string(std::numeric_limits<std::int32_t>::max());
        }
    }

    // Calls `each` with an entry's path, such as "PlayerModel.Bosses[2]", and the entry. The
    // callback adds the field name to that path and may call List again for a nested list. An
    // absent list is no fault, and the loop ends at the first fault, which spares building paths
    // for the rest.
    template <class T, class Each>
    void List(const std::string& field, const Wire::List<T>& list, Each each) {
        if (!list) return;
        for (std::size_t i = 0; i < list->size() && !_fault; ++i) each(field + "[" + std::to_string(i) + "]", (*list)[i]);
    }

private:
    std::optional<std::string> _fault;
};

// Works on a record that has these four lists; RewardFault uses it for the reward itself and for
// its booster entries. Null entries are skipped and are no fault. `record` is the path prefix, so
// a booster's fault reads like "RewardInfo.BoosterReward[1].Fragments[0].Quantity = -2".
template <class Holder>
void Stocks(Faults& faults, const std::string& record, const Holder& holder) {
    faults.List(record + ".Items", holder.Items, [&](const std::string& at, const auto& item) {
        if (!item) return;
        faults.Count(at + ".Id", item->Id);
        faults.Count(at + ".Upgrade", item->Upgrade);
    });
    faults.List(record + ".Fragments", holder.Fragments, [&](const std::string& at, const auto& fragment) {
        if (!fragment) return;
        faults.Count(at + ".Id", fragment->Id);
        faults.Count(at + ".Quantity", fragment->Quantity);
    });
    faults.List(record + ".Minerals", holder.Minerals, [&](const std::string& at, const auto& mineral) {
        if (!mineral) return;
        faults.Count(at + ".Id", mineral->Id);
        faults.Count(at + ".Quantity", mineral->Quantity);
    });
    faults.List(record + ".MineralsFragments", holder.MineralsFragments, [&](const std::string& at, const auto& fragment) {
        if (!fragment) return;
        faults.Count(at + ".Id", fragment->Id);
        faults.Count(at + ".Quantity", fragment->Quantity);
    });
}

// The mode's record: its counts are at least 0 and short of the int32 limit (a match, a chest or a
// purchase adds to each, and one held at the limit has no room left), and so are its minions'.
void ModeFaults(Faults& faults, const std::string& name, const POCO::Multiplayer::MultiplayerData& mode) {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    // Values from 0 to 2147483646 pass; 2147483647 is a fault, because adding 1 to it would
    // overflow an int32.
    const auto counter = [&](const std::string& field, std::int64_t value) {
        faults.Count(field, value);
        faults.Below(field, value, limit);
    };
    counter(name + ".Experience", mode.Experience);
    counter(name + ".League", mode.League);
    counter(name + ".Coins", mode.Coins);
    counter(name + ".WinStreak", mode.WinStreak);
    counter(name + ".WinsToChest", mode.WinsToChest);
    counter(name + ".TimedChestCount", mode.TimedChestCount);
    counter(name + ".SkipCount", mode.SkipCount);
    counter(name + ".WatchedVideoCount", mode.WatchedVideoCount);
    counter(name + ".Prestige", mode.Prestige);
    // Tested at the lower end only, unlike the counters above it.
    faults.Count(name + ".CurrentFormationSlot", mode.CurrentFormationSlot);
    faults.List(name + ".Minions", mode.Minions, [&](const std::string& at, const auto& minion) {
        if (!minion) return;
        faults.Count(at + ".Id", minion->Id);
        faults.Count(at + ".ArchetypeId", minion->ArchetypeId);
        counter(at + ".Experience", minion->Experience);
        counter(at + ".Level", minion->Level);
        counter(at + ".League", minion->League);
        counter(at + ".Crowns", minion->Crowns);
    });
}

}  // namespace

// The purses are tested for their sign alone; the test for room belongs to RewardFault, where an
// amount is to be added to them.
std::optional<std::string> ArrivingRecordCheck::PlayerFault(const POCO::PlayerModel& record) {
    Faults faults;
    const std::string name = "PlayerModel";
    faults.Count(name + ".Experience", record.Experience);
    faults.Count(name + ".LifetimeExperience", record.LifetimeExperience);
    faults.Count(name + ".SoftCurrency", record.SoftCurrency);
    faults.Count(name + ".HardCurrency", record.HardCurrency);
    faults.Count(name + ".InventoryUpgrades", record.InventoryUpgrades);
    faults.Count(name + ".ExtraBossSlots", record.ExtraBossSlots);
    faults.Count(name + ".Playthrough", record.Playthrough);
    faults.Count(name + ".DonationTicket", record.DonationTicket);
    faults.Count(name + ".Tickets", record.Tickets);
    faults.Count(name + ".Vouchers", record.Vouchers);
    // Levels start at 1, so a first entry of 0 gives "PlayerModel.Progression[0] = 0".
    faults.List(name + ".Progression", record.Progression,
                [&](const std::string& at, std::int32_t level) { faults.AtLeast(at, level, 1); });
    faults.List(name + ".Bosses", record.Bosses, [&](const std::string& at, const auto& boss) {
        if (!boss) return;
        faults.Count(at + ".Id", boss->Id);
        faults.Count(at + ".Experience", boss->Experience);
        faults.Count(at + ".CurrentEnergy", boss->CurrentEnergy);
        faults.Count(at + ".LuckyCharm", boss->LuckyCharm);
        faults.Count(at + ".Rank", boss->Rank);
        // The inner path extends the boss's, as in "PlayerModel.Bosses[0].CompletedChaptersIds[3]
        // = 0".
        faults.List(at + ".CompletedChaptersIds", boss->CompletedChaptersIds,
                    [&](const std::string& chapter, std::int32_t level) { faults.AtLeast(chapter, level, 1); });
    });
    faults.List(name + ".Inventory", record.Inventory, [&](const std::string& at, const auto& item) {
        if (!item) return;
        // -1 is an empty entry of the list, which yields no item.
        faults.AtLeast(at + ".Id", item->Id, ArrivingEmptyInventoryId);
        faults.Count(at + ".Upgrade", item->Upgrade);
    });
    faults.List(name + ".Fragments", record.Fragments, [&](const std::string& at, const auto& fragment) {
        if (!fragment) return;
        faults.Count(at + ".Id", fragment->Id);
        faults.Count(at + ".Quantity", fragment->Quantity);
    });
    faults.List(name + ".Minerals", record.Minerals, [&](const std::string& at, const auto& mineral) {
        if (!mineral) return;
        faults.Count(at + ".Id", mineral->Id);
        faults.Count(at + ".Quantity", mineral->Quantity);
    });
    faults.List(name + ".Potions", record.Potions, [&](const std::string& at, const auto& potion) {
        if (!potion) return;
        faults.Count(at + ".Id", potion->Id);
        faults.Count(at + ".Quantity", potion->Quantity);
    });
    if (record.MultiplayerData) ModeFaults(faults, name + ".MultiplayerData", *record.MultiplayerData);
    return faults.Take();
}

// Runs the sign tests on the whole reward first and the purse tests last. A negative amount has
// therefore already been recorded as a fault when Room runs, and Room only has to look at the
// upper end.
std::optional<std::string> ArrivingRecordCheck::RewardFault(const POCO::RewardInfo& record, const Player* player) {
    Faults faults;
    const std::string name = "RewardInfo";
    faults.Count(name + ".SoftCurrency", record.SoftCurrency);
    faults.Count(name + ".HardCurrency", record.HardCurrency);
    faults.Count(name + ".DonationTicket", record.DonationTicket);
    faults.Count(name + ".Experience", record.Experience);
    faults.Count(name + ".GuildRaidPoints", record.GuildRaidPoints);
    faults.Count(name + ".VipPoints", record.VipPoints);
    faults.Count(name + ".Vouchers", record.Vouchers);
    faults.Count(name + ".GuildSkillPoints", record.GuildSkillPoints);
    faults.List(name + ".BoosterReward", record.BoosterReward, [&](const std::string& at, const auto& booster) {
        if (!booster) return;
        faults.Count(at + ".BoosterId", booster->BoosterId);
        Stocks(faults, at, *booster);
    });
    Stocks(faults, name, record);
    faults.List(name + ".Potions", record.Potions, [&](const std::string& at, const auto& potion) {
        if (!potion) return;
        faults.Count(at + ".Id", potion->Id);
        faults.Count(at + ".Quantity", potion->Quantity);
    });
    // Without a player there are no held amounts to add to, so the purse tests are left out. Soft
    // currency, hard currency and vouchers are the amounts tested for room.
    if (player != nullptr) {
        faults.Room(name + ".SoftCurrency", record.SoftCurrency, player->SoftCurrency());
        faults.Room(name + ".HardCurrency", record.HardCurrency, player->HardCurrency());
        faults.Room(name + ".Vouchers", record.Vouchers, player->Vouchers());
    }
    return faults.Take();
}

}  // namespace Corvane::Players
