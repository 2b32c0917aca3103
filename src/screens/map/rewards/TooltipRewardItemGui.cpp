#include "screens/map/rewards/TooltipRewardItemGui.h"

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/CVColorUtil.h"
#include "core/util/TextFormat.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::GUI::Rewards {

using Followers::Tooltip::TooltipHandler;

std::string TooltipRewardItemGui::RecipeProgressText(int owned, int needed) {
    const int count = owned < 0 ? 0 : owned;
    const auto colours = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    const Platform::Color success = colours ? colours->QuestSuccessColor : Configuration::MiscColorsConfigurationAsset{}.QuestSuccessColor;
    return Util::CVColorUtil::ColorString(Util::TextFormat::FormatValues("{0}/{1}", count, needed),
                                          count < needed ? Platform::Color::white : success);
}

std::string TooltipRewardItemGui::RecipeTooltipType(int equipmentId) {
    return equipmentId >= 100000 && equipmentId <= 199999 ? "Equipment" : "Recipe";
}

void TooltipRewardItemGui::ShowTooltip() {
    if (Equipment == nullptr) return;
    const Players::PlayerHandler* players = Players::PlayerHandler::Instance();
    const int owned = players != nullptr && players->Player ? players->Player->FragmentQuantityById(Equipment->Id) : -1;
    const std::string progress = RecipeProgressText(owned, Equipment->FragmendsNeeded);
    const std::string label = Localization::LocalizationUtil::GetLocalizedText("RaidRewardPopupRecipeProgression");
    const bool skin = Equipment->Id > 299999;
    const std::string stats = Util::TextFormat::Format(skin ? "[727272]{0}[-]: {1}" : "\n[727272]{0}[-]: {1}", {label, progress});
    ShowKept(Localization::LocalizationUtil::GetLocalizedText(Equipment->ItemNameKey), stats,
             skin ? "Recipe" : RecipeTooltipType(Equipment->Id), PositionToShowTooltip);
}

Followers::Tooltip::TooltipFollower* TooltipRewardItemGui::ShowKept(const std::string& title, const std::string& stats,
                                                                    const std::string& type, const Platform::Vector3& offset) {
    TooltipHandler* handler = TooltipHandler::Instance();
    if (handler == nullptr) return nullptr;
    HideTooltip();
    _tooltip = handler->ShowTooltip(GetGameObject(), title, stats, type, offset, -1, false);
    _tooltipType = _tooltip.Get() != nullptr ? type : std::string();
    return _tooltip.Get();
}

void TooltipRewardItemGui::HideTooltip() {
    Followers::Tooltip::TooltipFollower* tooltip = _tooltip.Get();
    _tooltip.Reset();
    _tooltipType.clear();
    if (tooltip == nullptr) return;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
}

void TooltipRewardItemGui::OnDestroy() {
    HideTooltip();
    Players::RewardItemGui::OnDestroy();
}

}  // namespace Corvane::GUI::Rewards
