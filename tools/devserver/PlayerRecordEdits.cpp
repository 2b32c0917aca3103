#include "PlayerRecordEdits.h"

#include <algorithm>

#include "RecordRules.h"

namespace DevServer {

std::shared_ptr<POCO::BossModel> PlayerRecordEdits::BossOf(POCO::PlayerModel& player, std::int32_t bossId) {
    if (!player.Bosses) return nullptr;
    for (const auto& boss : *player.Bosses) {
        if (boss && boss->Id == bossId) return boss;
    }
    return nullptr;
}

std::shared_ptr<POCO::Item> PlayerRecordEdits::Take(ItemList& list, std::int32_t instanceId) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& i) { return i && i->InstanceId == instanceId; });
    if (it == list->end()) return nullptr;
    auto item = *it;
    list->erase(it);
    return item;
}

void PlayerRecordEdits::Put(ItemList& list, std::shared_ptr<POCO::Item> item) {
    if (!list) list.emplace();
    list->push_back(std::move(item));
}

bool PlayerRecordEdits::PayCurrencies(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward) {
    if (!RecordRules::Add(player.SoftCurrency, reward.SoftCurrency) || !RecordRules::Add(player.HardCurrency, reward.HardCurrency) ||
        !RecordRules::Add(player.Experience, reward.Experience) ||
        !RecordRules::Add(boss.Experience, std::max(0, reward.Experience))) {
        return false;
    }
    RecordRules::Count(player.SoftCurrencyLifetime, std::max(0, reward.SoftCurrency));
    RecordRules::Count(player.HardCurrencyLifetime, std::max(0, reward.HardCurrency));
    RecordRules::Count(player.LifetimeExperience, std::max(0, reward.Experience));
    if (reward.VipPoints > 0) {
        if (!player.VipData) player.VipData = std::make_shared<POCO::VIP::VipData>();
        if (!RecordRules::Add(player.VipData->VipPoints, reward.VipPoints)) return false;
    }
    return true;
}

}  // namespace DevServer
