/*
 * Works out what a daily quest pays and credits it, in two steps. Of looks the quest up in the
 * content catalogue and computes the amounts without touching the player; Pay then adds them to
 * the record. The amounts depend on the level the player holds when Of runs, so experience
 * credited earlier can change them.
 */
#include "QuestPayments.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "ContentConfiguration.h"
#include "GainBonuses.h"
#include "RecordRules.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/quests/DailyQuestAsset.h"
#include "player/model/Player.h"

namespace DevServer {

using Corvane::Players::Player;
using Corvane::Units::Items::ValuesUtil;

// Spends the experience level by level: if levels 1 and 2 needed 100 and 150, 260 would leave 160,
// then 10, and give level 3.
int QuestPayments::PlayerLevel(std::int32_t experience) {
    int level = 1;
    int need = Player::CalculateNeededExperience(level);
    while (experience >= need) {
        experience -= need;
        ++level;
        const int next = Player::CalculateNeededExperience(level);
        // Two non-positive needs in a row end the climb; without this, a need stuck at zero would
        // never use up the experience and the loop would not finish.
        if (next <= 0 && need <= 0) break;
        need = next;
    }
    return level;
}

std::optional<QuestPayments::Amounts> QuestPayments::Of(const std::string& contentDir, std::int32_t questId,
                                                        const POCO::PlayerModel& player, int friends, Platform::DateTime now) {
    const auto catalogue = ContentConfiguration::Read<std::vector<Corvane::DailyQuests::DailyQuestAsset>>(
        contentDir, std::filesystem::path("holder") / "DailyQuests.json");
    // An unreadable catalogue and an unknown quest id both give nullopt, so the caller cannot tell
    // them apart.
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
                                                  GainBonuses::Gold(contentDir, friends, now));
    // The friends and event bonuses are summed and applied in one call, not one on top of the
    // other.
    amounts.Experience = ValuesUtil::ApplyBonus(Amounts::BaseExperience(levelShown, needed, quest->XpMultiplier),
                                                GainBonuses::Friends(contentDir, friends, true) +
                                                    GainBonuses::Event(contentDir, now, POCO::Misc::TimedEventType::Xp));
    return amounts;
}

bool QuestPayments::Pay(POCO::PlayerModel& player, const Amounts& amounts) {
    if (!RecordRules::Add(player.SoftCurrency, amounts.SoftCurrency) || !RecordRules::Add(player.HardCurrency, amounts.HardCurrency) ||
        !RecordRules::Add(player.Experience, amounts.Experience) || !RecordRules::Add(player.Tickets, amounts.Tickets)) {
        return false;
    }
    // VipData is created only when there are points to add.
    if (amounts.VipPoints > 0) {
        if (!player.VipData) player.VipData = std::make_shared<POCO::VIP::VipData>();
        if (!RecordRules::Add(player.VipData->VipPoints, amounts.VipPoints)) return false;
    }
    // Lifetime totals move only after every addition above has succeeded, and a negative amount
    // counts as 0, so they are not lowered by it.
    RecordRules::Count(player.SoftCurrencyLifetime, std::max(0, amounts.SoftCurrency));
    RecordRules::Count(player.HardCurrencyLifetime, std::max(0, amounts.HardCurrency));
    RecordRules::Count(player.LifetimeExperience, std::max(0, amounts.Experience));
    return true;
}

}  // namespace DevServer
