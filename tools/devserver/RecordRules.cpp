/*
 * Holds the amounts and sizes of player records to their bounds: Add refuses a sum outside 0 to
 * MaxAmount, Count clamps it into that range, and Index gives a position only when it lies inside
 * the list. ProblemOf passes one record through a single Problems collector, so the order of its
 * checks decides which broken bound is reported when there are several.
 */
#include "RecordRules.h"

#include <algorithm>
#include <limits>

namespace DevServer {

namespace {

// Collects the first broken bound of a record, naming it.
class Problems {
public:
    void Amount(const char* what, std::int64_t value) {
        if (value < 0 && problem_.empty()) problem_ = std::string(what) + " is below 0";
    }
    void Range(const char* what, std::int64_t value, std::int64_t low, std::int64_t high) {
        if (!RecordRules::InRange(value, low, high) && problem_.empty()) {
            problem_ = std::string(what) + " lies outside " + std::to_string(low) + " to " + std::to_string(high);
        }
    }
    void Text(const char* what, const Wire::Text& text) {
        // An absent text passes; the bound itself is still allowed, so 256 bytes pass and 257 do
        // not.
        if (text && text->size() > RecordRules::MaxTextBytes && problem_.empty()) problem_ = std::string(what) + " is too long";
    }
    template <class T>
    void List(const char* what, const Wire::List<T>& list) {
        if (list && list->size() > RecordRules::MaxListEntries && problem_.empty()) problem_ = std::string(what) + " has too many entries";
    }
    // Moves the text out of the collector, so it is called once, after the last check.
    std::string Take() { return std::move(problem_); }

private:
    std::string problem_;
};

}  // namespace

bool RecordRules::Add(std::int32_t& amount, std::int64_t delta) {
    // Summed in 64 bits so that the test sees the true result: 2147483647 plus 1 is refused, where
    // a 32-bit sum would wrap. A purse of 5 charged 5 reaches 0 and is paid; charged 6, it is
    // refused and still holds 5.
    const std::int64_t sum = static_cast<std::int64_t>(amount) + delta;
    if (sum < 0 || sum > MaxAmount) return false;
    amount = static_cast<std::int32_t>(sum);
    return true;
}

void RecordRules::Count(std::int32_t& statistic, std::int64_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(statistic) + delta;
    // Held at both ends: MaxAmount plus 10 stays MaxAmount, and 3 with a delta of -5 becomes 0.
    statistic = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, MaxAmount));
}

std::optional<std::size_t> RecordRules::Index(std::int64_t value, std::size_t count) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With 3
    // entries the values 0 to 2 pass; an empty list has no valid position.
    if (value < 0 || static_cast<std::uint64_t>(value) >= count) return std::nullopt;
    return static_cast<std::size_t>(value);
}

std::string RecordRules::ProblemOf(const POCO::PlayerModel& player) {
    Problems check;
    check.Text("Id", player.Id);
    check.Text("Name", player.Name);
    check.Text("Nickname", player.Nickname);
    check.Text("Language", player.Language);
    check.Amount("Experience", player.Experience);
    check.Amount("LifetimeExperience", player.LifetimeExperience);
    check.Amount("SoftCurrency", player.SoftCurrency);
    check.Amount("HardCurrency", player.HardCurrency);
    check.Amount("Tickets", player.Tickets);
    check.Amount("Vouchers", player.Vouchers);
    check.Amount("DonationTicket", player.DonationTicket);
    check.Amount("InventoryUpgrades", player.InventoryUpgrades);
    check.Amount("ExtraBossSlots", player.ExtraBossSlots);
    check.Amount("VideoRewardReducedCount", player.VideoRewardReducedCount);
    check.Amount("VideoRewardReducedCountToday", player.VideoRewardReducedCountToday);
    // Both ends are allowed, so 0 passes as well as day 31.
    check.Range("LastCollectedLoginRewardIndex", player.LastCollectedLoginRewardIndex, 0, MaxLoginDays);
    check.List("Bosses", player.Bosses);
    check.List("Inventory", player.Inventory);
    check.List("Potions", player.Potions);
    check.List("Minerals", player.Minerals);
    check.List("Fragments", player.Fragments);
    check.List("Messages", player.Messages);
    check.List("Friends", player.Friends);
    check.List("DailyQuests", player.DailyQuests);
    check.List("CollectedAchievements", player.CollectedAchievements);
    check.List("PlayedLevels", player.PlayedLevels);
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            // A null entry is passed over, not reported as a problem.
            if (!boss) continue;
            check.Text("a boss's Name", boss->Name);
            check.Amount("a boss's Experience", boss->Experience);
            check.Amount("a boss's LuckyCharm", boss->LuckyCharm);
            check.Amount("a boss's Rank", boss->Rank);
            check.List("a boss's EquippedItems", boss->EquippedItems);
        }
    }
    if (player.Potions) {
        for (const auto& potion : *player.Potions) {
            if (potion) check.Amount("a potion's Quantity", potion->Quantity);
        }
    }
    if (player.Minerals) {
        for (const auto& mineral : *player.Minerals) {
            if (mineral) check.Amount("a mineral's Quantity", mineral->Quantity);
        }
    }
    if (player.VipData) check.Amount("VipPoints", player.VipData->VipPoints);
    return check.Take();
}

}  // namespace DevServer
