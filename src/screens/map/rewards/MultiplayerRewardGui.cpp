/*
 * Tints a prize by its state and words its tooltip to match. The tooltip follows the stored flag,
 * not the tint, so a call to SetEnabled alone changes the colours and leaves the text.
 */
#include "screens/map/rewards/MultiplayerRewardGui.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"

namespace Corvane::GUI::Rewards {

void MultiplayerRewardGui::SetEnabled(bool enabled) {
    const Platform::Color colour = enabled ? Platform::Color::white : DisabledColorTint;
    if (Platform::UI::Sprite* sprite = RaritySprite.Get()) sprite->SetColor(colour);
    if (Platform::UI::Sprite* sprite = IconSprite.Get()) sprite->SetColor(colour);
}

// Replaces the enabled state's keys only; they are looked up at the next ShowTooltip.
void MultiplayerRewardGui::ChangeEnabledKeyDescription(const std::string& titleKey, const std::string& titleDesc) {
    _enabledMinionTitleKey = titleKey;
    _enableMinionDescKey = titleDesc;
}

void MultiplayerRewardGui::ShowTooltip() {
    if (TooltipShown()) return;
    if (_enabled) {
        SelectTooltipTipe(_enabledMinionTitleKey, _enableMinionDescKey);
    } else {
        SelectTooltipTipe(_disableddMinionTitleKey, _disableMinionDescKey);
    }
}

void MultiplayerRewardGui::SelectTooltipTipe(const std::string& titleKey, const std::string& textKey) {
    using Localization::LocalizationUtil;
    std::string title = LocalizationUtil::GetLocalizedText(titleKey);
    // Colour markup for the disabled state: a title "Imp" becomes "[ff0000]Imp[-]", which draws it
    // red.
    if (!_enabled) title = Util::TextFormat::Format("[ff0000]{0}[-]", {title});
    ShowKept(title, LocalizationUtil::GetLocalizedText(textKey), "", {0.0f, 100.0f, 0.0f});
}

}  // namespace Corvane::GUI::Rewards
