#include "PlayerRecordEdits.h"

#include <algorithm>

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

void PlayerRecordEdits::PayCurrencies(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward) {
    player.SoftCurrency += reward.SoftCurrency;
    player.SoftCurrencyLifetime += reward.SoftCurrency;
    player.HardCurrency += reward.HardCurrency;
    player.HardCurrencyLifetime += reward.HardCurrency;
    player.Experience += reward.Experience;
    player.LifetimeExperience += reward.Experience;
    boss.Experience += std::max(0, reward.Experience);
    if (reward.VipPoints > 0) {
        if (!player.VipData) player.VipData = std::make_shared<POCO::VIP::VipData>();
        player.VipData->VipPoints += reward.VipPoints;
    }
}

}  // namespace DevServer
