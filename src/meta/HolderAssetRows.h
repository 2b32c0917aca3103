#pragma once

// The holder slots of this folder and the files of the authored content that fill them; the
// composition root (src/game/) registers them with the holder.

#include "core/registry/ConfigAssetHolder.h"
#include "meta/achievements/AchievementByTypeAsset.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/hints/HintCollectionAsset.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/powerups/PowerUpAsset.h"
#include "meta/quests/DailyQuestAsset.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/BoostAsset.h"
#include "meta/shop/ConsumablesByIdDictionary.h"
#include "meta/shop/PotionAsset.h"
#include "meta/shop/ShopGoldPackAsset.h"
#include "meta/shop/ShopGoldPackByIdDictionary.h"
#include "meta/shop/ShopRubyPackAsset.h"
#include "meta/shop/ShopSoulStonePackAsset.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane {

namespace Potions::Slots {
struct Potions {
    using Slot = std::vector<PotionAsset>;
};
// Held for readers that look a consumable up by id; the list above stays the catalogue's order.
struct ConsumablesDictionary {
    using Slot = ConsumablesByIdDictionary;
};
}  // namespace Potions::Slots
namespace Shop::Slots {
struct Boosts {
    using Slot = std::vector<BoostAsset>;
};
// The currency packs; the shop sorts each list in place into shop order.
struct ShopGoldPack {
    using Slot = std::vector<ShopGoldPackAsset>;
};
// Authored, not built from the list: the list is sorted in place, the dictionary keeps its own order.
struct ShopGoldPackById {
    using Slot = ShopGoldPackByIdDictionary;
};
struct ShopRubyPacks {
    using Slot = std::vector<ShopRubyPackAsset>;
};
struct ShopSoulStonePack {
    using Slot = std::vector<ShopSoulStonePackAsset>;
};
}  // namespace Shop::Slots
namespace DailyQuests::Slots {
struct DailyQuests {
    using Slot = std::vector<DailyQuestAsset>;
};
}  // namespace DailyQuests::Slots
namespace PowerUps::Slots {
// Shared, because the prices set for a level are written into them.
struct PowerUps {
    using Slot = std::vector<std::shared_ptr<PowerUpAsset>>;
};
// The power-ups by id, built on first use.
struct PowerUpsById {
    using Slot = std::unordered_map<int, std::shared_ptr<PowerUpAsset>>;
};
}  // namespace PowerUps::Slots

template <>
struct Utils::HolderAssetRow<Events::EventCollectionAsset> {
    static constexpr std::string_view Name = "EventCollection";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Achievements::AchievementCollectionAsset> {
    static constexpr std::string_view Name = "AchievementCollection";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Achievements::AchievementByTypeAsset> {
    static constexpr std::string_view Name = "AchievementsByType";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Hints::HintCollectionAsset> {
    static constexpr std::string_view Name = "HintCollection";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Potions::Slots::Potions> {
    static constexpr std::string_view Name = "Potions";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Potions::Slots::ConsumablesDictionary> {
    static constexpr std::string_view Name = "ConsumablesDictionary";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Booster::BoosterCollectionAsset> {
    static constexpr std::string_view Name = "BoosterCollection";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Shop::Slots::Boosts> {
    static constexpr std::string_view Name = "Boosts";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Shop::Slots::ShopGoldPack> {
    static constexpr std::string_view Name = "ShopGoldPacks";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Shop::Slots::ShopGoldPackById> {
    static constexpr std::string_view Name = "ShopGoldPackById";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Shop::Slots::ShopRubyPacks> {
    static constexpr std::string_view Name = "ShopRubyPacks";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Shop::Slots::ShopSoulStonePack> {
    static constexpr std::string_view Name = "ShopSoulStonePacks";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<DailyQuests::Slots::DailyQuests> {
    static constexpr std::string_view Name = "DailyQuests";
    static constexpr bool Required = false;
};
// Authored as plain power-ups; each is held shared.
template <>
struct Utils::HolderAssetRow<PowerUps::Slots::PowerUps> {
    static constexpr std::string_view Name = "PowerUps";
    static constexpr bool Required = false;
    static bool Load(ConfigAssetHolder& holder, std::string_view folder) {
        auto result = Platform::AssetLoader::Load<std::vector<PowerUps::PowerUpAsset>>(folder, Name);
        if (!result) {
            Platform::Debug::LogError(result.Error);
            return false;
        }
        auto& powerUps = holder.Edit<PowerUps::Slots::PowerUps>();
        powerUps.clear();
        for (auto& powerUp : *result.Asset) powerUps.push_back(std::make_shared<PowerUps::PowerUpAsset>(powerUp));
        return true;
    }
};

}  // namespace Corvane
