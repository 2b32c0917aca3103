#include "QuestPayments.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "ContentConfiguration.h"
#include "RecordRules.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/events/EventCollectionAsset.h"
#include "net/records/config/TimedEventUtil.h"
#include "meta/quests/DailyQuestAsset.h"
#include "player/model/FriendBonuses.h"
#include "player/model/Player.h"

namespace DevServer {

namespace {

using Corvane::Players::Player;
using Corvane::Units::Items::ValuesUtil;

// The friends' bonus share of gold or of experience, as the friends screen's tiers add up.
float FriendBonus(const std::string& contentDir, int friends, bool experience) {
    if (friends < 1) return 0.0f;
    const auto tiers = ContentConfiguration::Read<Corvane::Players::FriendBonuses>(contentDir, std::filesystem::path("holder") / "FriendBonuses.json");
    if (!tiers) return 0.0f;
    float bonus = 0.0f;
    for (const auto& tier : tiers->Bonuses) {
        if (tier.FriendsRequired <= friends) bonus += experience ? tier.ExperienceMultiplier : tier.SoftCurrencyMultiplier;
    }
    return bonus;
}

// The multiplier of the day's timed event when it is of `type`, as the client's rotation finds it;
// 0 without a rotation, on a day of another kind or of none.
float EventBonus(const std::string& contentDir, Platform::DateTime now, POCO::Misc::TimedEventType type) {
    using Rows = POCO::Misc::TimedEventUtil;
    const auto rotation = ContentConfiguration::Read<Corvane::Events::EventCollectionAsset>(contentDir, std::filesystem::path("holder") / "EventCollection.json");
    if (!rotation) return 0.0f;
    const std::optional<Platform::DateTime> reference = rotation->ReferenceDate.TryToDateTime();
    if (!reference) return 0.0f;
    const Rows::DayTable table = Rows::BuildDayTable(rotation->Sequence);
    const POCO::Misc::TimedEventTableItem* row = Rows::RowOfDay(table, Rows::DayNumber(*reference, now));
    if (row == nullptr || row->Index < 0 || static_cast<std::size_t>(row->Index) >= rotation->Sequence.size()) return 0.0f;
    const POCO::Misc::TimedEventType today = rotation->Sequence[static_cast<std::size_t>(row->Index)].EventType;
    if (today != type) return 0.0f;
    for (const auto& event : rotation->List) {
        if (event.EventType == today) return event.Multiplier;
    }
    return 0.0f;
}

}  // namespace

int QuestPayments::PlayerLevel(std::int32_t experience) {
    int level = 1;
    int need = Player::CalculateNeededExperience(level);
    while (experience >= need) {
        experience -= need;
        ++level;
        const int next = Player::CalculateNeededExperience(level);
        if (next <= 0 && need <= 0) break;
        need = next;
    }
    return level;
}

std::optional<QuestPayments::Amounts> QuestPayments::Of(const std::string& contentDir, std::int32_t questId,
                                                        const POCO::PlayerModel& player, int friends, Platform::DateTime now) {
    const auto catalogue = ContentConfiguration::Read<std::vector<Corvane::DailyQuests::DailyQuestAsset>>(
        contentDir, std::filesystem::path("holder") / "DailyQuests.json");
    if (!catalogue) return std::nullopt;
    const auto quest = std::find_if(catalogue->begin(), catalogue->end(), [questId](const auto& q) { return q.Id == questId; });
    if (quest == catalogue->end()) return std::nullopt;
    const int level = PlayerLevel(player.Experience);
    const auto levelShown = static_cast<float>(level);
    const auto needed = static_cast<float>(Player::CalculateNeededExperience(level));
    Amounts amounts;
    amounts.HardCurrency = quest->HardCurrencyReward;
    amounts.VipPoints = quest->VipPointsReward;
    amounts.Tickets = quest->TicketReward;
    amounts.SoftCurrency = ValuesUtil::ApplyBonus(Amounts::BaseSoftCurrency(levelShown, quest->SoftCurrencyMultiplier),
                                                  FriendBonus(contentDir, friends, false) +
                                                      EventBonus(contentDir, now, POCO::Misc::TimedEventType::SoftCurrency));
    amounts.Experience = ValuesUtil::ApplyBonus(Amounts::BaseExperience(levelShown, needed, quest->XpMultiplier),
                                                FriendBonus(contentDir, friends, true) +
                                                    EventBonus(contentDir, now, POCO::Misc::TimedEventType::Xp));
    return amounts;
}

bool QuestPayments::Pay(POCO::PlayerModel& player, const Amounts& amounts) {
    if (!RecordRules::Add(player.SoftCurrency, amounts.SoftCurrency) || !RecordRules::Add(player.HardCurrency, amounts.HardCurrency) ||
        !RecordRules::Add(player.Experience, amounts.Experience) || !RecordRules::Add(player.Tickets, amounts.Tickets)) {
        return false;
    }
    if (amounts.VipPoints > 0) {
        if (!player.VipData) player.VipData = std::make_shared<POCO::VIP::VipData>();
        if (!RecordRules::Add(player.VipData->VipPoints, amounts.VipPoints)) return false;
    }
    RecordRules::Count(player.SoftCurrencyLifetime, std::max(0, amounts.SoftCurrency));
    RecordRules::Count(player.HardCurrencyLifetime, std::max(0, amounts.HardCurrency));
    RecordRules::Count(player.LifetimeExperience, std::max(0, amounts.Experience));
    return true;
}

}  // namespace DevServer
