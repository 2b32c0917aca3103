#include "screens/map/rewards/PotionRewardGui.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"

namespace Corvane::GUI::Rewards {

void PotionRewardGui::ShowTooltip() {
    if (Potion == nullptr || TooltipShown()) return;
    using Localization::LocalizationUtil;
    const std::string type = Util::TextFormat::Format("[ff0000]{0}[-]", {LocalizationUtil::GetLocalizedText("GeneticPotion")});
    ShowKept(LocalizationUtil::GetLocalizedText(Potion->Infos.Name),
                              // The shop's item descriptions are not built yet: the stats line stays empty.
                              "\n", type,
                              {0.0f, 100.0f, 0.0f});
}

}  // namespace Corvane::GUI::Rewards
