/*
 * Turns the authored JSON into the VIP configuration record: from_json starts a fresh record,
 * reads the programme-wide rates, then has ReadTier build one tier for each entry of the array.
 * The reward bundles of a tier are optional and are created only when the JSON holds an object for
 * them.
 */
#pragma once

#include <memory>
#include <vector>

#include "net/records/vip_offers/VipConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::VIP {

// The VIP programme as authored: its tiers, rates and rewards, in the server's record.
class VipConfigSO {
public:
    // Starts as an empty record, not null, and from_json keeps it so. Each read puts a new record
    // here, so a pointer copied earlier still refers to the previous one.
    std::shared_ptr<POCO::VIP::VipConfig> Config = std::make_shared<POCO::VIP::VipConfig>();
};

namespace Detail {

// A key that is missing, null or not a string leaves the field as it was, so an absent text stays
// distinct from an empty one.
inline void ReadText(const nlohmann::json& j, const char* key, Wire::Text& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

inline std::shared_ptr<POCO::VIP::VipTierConfig> ReadTier(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "VipTierConfig");
    auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
    Platform::Json::Read(j, "VipLevel", tier->VipLevel);
    ReadText(j, "VipName", tier->VipName);
    Platform::Json::Read(j, "RequiredEvilPoints", tier->RequiredEvilPoints);
    Platform::Json::Read(j, "LuckyCharmCap", tier->LuckyCharmCap);
    ReadText(j, "TexturePath", tier->TexturePath);
    // An empty object still creates a bundle with its default amounts, while a missing or
    // non-object value creates none. Code that uses a tier therefore has to test the pointer.
    if (auto it = j.find("RecurrentRewards"); it != j.end() && it->is_object()) {
        tier->RecurrentRewards = std::make_shared<POCO::VIP::VipRecurrentRewardBundle>();
        Platform::Json::Read(*it, "HardCurrency", tier->RecurrentRewards->HardCurrency);
        Platform::Json::Read(*it, "SoftCurrency", tier->RecurrentRewards->SoftCurrency);
    }
    if (auto it = j.find("PermanentRewards"); it != j.end() && it->is_object()) {
        auto bundle = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
        // Keys are matched exactly as spelt, "Ammount" and "Invetory" included; changing one here
        // without the authored file would leave its multiplier at the default.
        Platform::Json::Read(*it, "HardCurrencyPackAmmountMultiplier", bundle->HardCurrencyPackAmmountMultiplier);
        Platform::Json::Read(*it, "SoftCurrencyPackAmmountMultiplier", bundle->SoftCurrencyPackAmmountMultiplier);
        Platform::Json::Read(*it, "BossSlotPriceMultiplier", bundle->BossSlotPriceMultiplier);
        Platform::Json::Read(*it, "InvetoryUpgradePriceMultiplier", bundle->InvetoryUpgradePriceMultiplier);
        Platform::Json::Read(*it, "RenameBossPriceMultiplier", bundle->RenameBossPriceMultiplier);
        Platform::Json::Read(*it, "SwitchSkillPriceMultiplier", bundle->SwitchSkillPriceMultiplier);
        Platform::Json::Read(*it, "ResetSkillPriceMultiplier", bundle->ResetSkillPriceMultiplier);
        Platform::Json::Read(*it, "PotionPriceMultiplier", bundle->PotionPriceMultiplier);
        Platform::Json::Read(*it, "BoostersPriceMultiplier", bundle->BoostersPriceMultiplier);
        tier->PermanentRewards = bundle;
    }
    return tier;
}

}  // namespace Detail

inline void from_json(const nlohmann::json& j, VipConfigSO& a) {
    Platform::Json::RequireObject(j, "VipConfigSO");
    // Replacing the record before the early return below means that an asset read a second time
    // keeps nothing from the first, even when the JSON has no "Config" object.
    a.Config = std::make_shared<POCO::VIP::VipConfig>();
    auto it = j.find("Config");
    if (it == j.end() || !it->is_object()) return;
    POCO::VIP::VipConfig& config = *a.Config;
    Platform::Json::Read(*it, "VipTierThatEveryPlayerHas", config.VipTierThatEveryPlayerHas);
    Platform::Json::Read(*it, "LuckyCharmRefillMultiplier", config.LuckyCharmRefillMultiplier);
    Platform::Json::Read(*it, "LuckyCharmRefillCost", config.LuckyCharmRefillCost);
    Platform::Json::Read(*it, "HardCurrencyToVipPointsRate", config.HardCurrencyToVipPointsRate);
    Platform::Json::Read(*it, "ChanceToIncreaseLuckyCharm", config.ChanceToIncreaseLuckyCharm);
    Platform::Json::Read(*it, "DonatedEquipmentToVipRatio", config.DonatedEquipmentToVipRatio);
    if (auto tiers = it->find("Tiers"); tiers != it->end() && tiers->is_array()) {
        // The list is filled aside and moved in whole, so a tier that throws while being read
        // cannot leave a partial list in the record. The authored order is kept, and it matters:
        // the level lookup in VIPUtil walks the tiers in order.
        std::vector<std::shared_ptr<POCO::VIP::VipTierConfig>> list;
        for (const auto& tier : *tiers) list.push_back(Detail::ReadTier(tier));
        config.Tiers = std::move(list);
    }
}

}  // namespace Corvane::VIP
