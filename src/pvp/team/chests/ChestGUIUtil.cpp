#include "pvp/team/chests/ChestGUIUtil.h"

#include "net/records/pvp/ChestUtil.h"
#include "platform/math/Mathf.h"

namespace Corvane::Multiplayer {

int ChestGUIUtil::OpenChestCost(const MultiplayerConfiguration& config, std::int64_t secondsLeft) {
    if (secondsLeft <= 0 || config.OpenChestMinutesTimeWindow <= 0) return 0;
    const float windows = static_cast<float>(secondsLeft) / 60.0f / static_cast<float>(config.OpenChestMinutesTimeWindow);
    const int price = Platform::Mathf::CeilToInt(static_cast<float>(config.OpenChestHardCurrencyCost) * windows);
    return price < 0 ? 0 : price;
}

int ChestGUIUtil::GetOpenChestCost(const POCO::Multiplayer::TimedChest* chest, Platform::DateTime now,
                                   const MultiplayerConfiguration& config, const TimedChestConfigAsset& chests) {
    if (chest == nullptr) return 0;
    if (chest->OpeningStarted) return OpenChestCost(config, POCO::Multiplayer::ChestUtil::SecondsLeft(*chest, now));
    const TimedChestData* data = GetChestDataByRarity(chests, chest->Rarity);
    return data == nullptr ? 0 : OpenChestCost(config, data->SecondsToOpen());
}

const TimedChestData* ChestGUIUtil::GetChestDataByRarity(const TimedChestConfigAsset& chests, POCO::Multiplayer::Rarity rarity) {
    for (const TimedChestData& data : chests.TimedChests) {
        if (data.Rarity == rarity) return &data;
    }
    return nullptr;
}

}  // namespace Corvane::Multiplayer
