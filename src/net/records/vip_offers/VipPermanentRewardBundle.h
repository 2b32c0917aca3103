/*
 * Holds nine perks as floats, reached through VipTierConfig::PermanentRewards and keyed 0 to 8.
 * The members are named multipliers but hold a percent change, so 0 is the neutral value and a
 * bundle left at its defaults changes nothing; using one as a plain factor would turn a price into
 * 0.
 */
#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::VIP {

// A tier's permanent perks, each a change in percent.
struct VipPermanentRewardBundle : Misc::ReturnPackage {
    // This and the next change how much a pack gives; the seven after them change prices.
    float HardCurrencyPackAmmountMultiplier = 0.0f;
    float SoftCurrencyPackAmmountMultiplier = 0.0f;
    float BossSlotPriceMultiplier = 0.0f;
    float InvetoryUpgradePriceMultiplier = 0.0f;
    float RenameBossPriceMultiplier = 0.0f;
    float SwitchSkillPriceMultiplier = 0.0f;
    float ResetSkillPriceMultiplier = 0.0f;
    float PotionPriceMultiplier = 0.0f;
    float BoostersPriceMultiplier = 0.0f;

    // All nine members are floats, so pairing a key with the wrong one compiles and silently moves
    // a perk to another price.
    static constexpr auto WireKeys = Wire::Keys<VipPermanentRewardBundle>(
        Wire::Key<0>(&VipPermanentRewardBundle::HardCurrencyPackAmmountMultiplier, "HardCurrencyPackAmmountMultiplier"),
        Wire::Key<1>(&VipPermanentRewardBundle::SoftCurrencyPackAmmountMultiplier, "SoftCurrencyPackAmmountMultiplier"),
        Wire::Key<2>(&VipPermanentRewardBundle::BossSlotPriceMultiplier, "BossSlotPriceMultiplier"),
        Wire::Key<3>(&VipPermanentRewardBundle::InvetoryUpgradePriceMultiplier, "InvetoryUpgradePriceMultiplier"),
        Wire::Key<4>(&VipPermanentRewardBundle::RenameBossPriceMultiplier, "RenameBossPriceMultiplier"),
        Wire::Key<5>(&VipPermanentRewardBundle::SwitchSkillPriceMultiplier, "SwitchSkillPriceMultiplier"),
        Wire::Key<6>(&VipPermanentRewardBundle::ResetSkillPriceMultiplier, "ResetSkillPriceMultiplier"),
        Wire::Key<7>(&VipPermanentRewardBundle::PotionPriceMultiplier, "PotionPriceMultiplier"),
        Wire::Key<8>(&VipPermanentRewardBundle::BoostersPriceMultiplier, "BoostersPriceMultiplier"));
};

using VipPermanentRewardBundleFormatter = Wire::Formatter<VipPermanentRewardBundle>;

}  // namespace POCO::VIP
