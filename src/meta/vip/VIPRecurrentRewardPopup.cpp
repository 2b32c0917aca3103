/*
 * Fills the daily-reward popup from one VIP tier: the two currencies appear as numbers, the lucky
 * charm as a localized text, and the tier's name goes to its name labels. The references that
 * Setup writes through are the ones RemapReferences passes through the clone map.
 */
#include "meta/vip/VIPRecurrentRewardPopup.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/Label.h"

namespace Corvane::VIP {

namespace {

// A missing reward widget or quantity label is skipped, so the other rewards still get their text.
void SetQuantity(const Platform::ObjectRef<Players::RewardItemGui>& reward, const std::string& text) {
    Players::RewardItemGui* gui = reward.Get();
    if (gui == nullptr) return;
    if (Platform::UI::Label* label = gui->QuantityLabel.Get()) label->SetText(text);
}

}  // namespace

void VIPRecurrentRewardPopup::Setup(const POCO::VIP::VipTierConfig& tier) {
    // A tier without a daily bundle shows 0 for both currencies.
    const auto* recurrent = tier.RecurrentRewards.get();
    SetQuantity(HardCurrencyReward, std::to_string(recurrent != nullptr ? recurrent->HardCurrency : 0));
    SetQuantity(SoftCurrencyReward, std::to_string(recurrent != nullptr ? recurrent->SoftCurrency : 0));
    SetQuantity(LuckCharmReward, Localization::LocalizationUtil::GetLocalizedText("VIPFullRefill"));
    const std::string name = tier.VipName.value_or("");
    for (const auto& ref : TierLocalizeName) {
        if (Localization::LocalizeLabel* label = ref.Get()) label->SetLabelKey(name, "{0}");
    }
}

void VIPRecurrentRewardPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    // A reference field added to this class needs its own line here, or it keeps its old target
    // after the remap.
    for (auto& label : TierLocalizeName) label = map.Map(label);
    HardCurrencyReward = map.Map(HardCurrencyReward);
    SoftCurrencyReward = map.Map(SoftCurrencyReward);
    LuckCharmReward = map.Map(LuckCharmReward);
}

}  // namespace Corvane::VIP
