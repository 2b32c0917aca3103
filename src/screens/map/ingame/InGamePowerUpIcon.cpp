/*
 * Shows a power-up's sprite and, on request, a tooltip with its localized description. Setup
 * stores the asset that ShowTooltip later reads for the type and multiplier, so a tooltip needs
 * Setup first. The tooltip itself is made and removed by TooltipHandler; the icon keeps just a
 * reference to it, which HideTooltip gives up before a new one is shown and when the icon is
 * destroyed.
 */
#include "screens/map/ingame/InGamePowerUpIcon.h"

#include "platform/engine/CloneMap.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"

#include <stdexcept>

namespace Corvane::GUI::Panels::In_Game {

using Followers::Tooltip::TooltipHandler;
using PowerUps::PowerUpType;

std::string InGamePowerUpIcon::DescriptionKey(PowerUpType type) {
    switch (type) {
        case PowerUpType::Health: return "PowerUpLifeDescription";
        case PowerUpType::AttackPower: return "PowerUpPowerDescription";
        case PowerUpType::Loot: return "PowerUpLootDescription";
        case PowerUpType::Xp: return "PowerUpXPDescription";
    }
    // Reached for a value outside the listed types, such as a bad number cast to the enum;
    // ShowTooltip takes the empty key as unknown.
    return {};
}

// A null asset leaves the sprite as it was and makes ShowTooltip do nothing.
void InGamePowerUpIcon::Setup(std::shared_ptr<const PowerUps::PowerUpAsset> powerUp) {
    _powerUp = std::move(powerUp);
    if (Platform::UI::Sprite* sprite = PowerUpIcon.Get(); sprite != nullptr && _powerUp) {
        sprite->SpriteName = _powerUp->InGameSpriteName;
    }
}

void InGamePowerUpIcon::ShowTooltip() {
    if (!_powerUp) return;
    const std::string key = DescriptionKey(_powerUp->Type);
    if (key.empty()) {
        Platform::Debug::LogError("InGamePowerUpIcon: power-up " + std::to_string(_powerUp->Id) +
                                  " has an unknown type " + std::to_string(static_cast<int>(_powerUp->Type)));
        return;
    }
    HideTooltip();
    TooltipHandler* handler = TooltipHandler::Instance();
    if (handler == nullptr) return;
    const std::string title = "[81D5FF]" + Localization::LocalizationUtil::GetLocalizedText("PowerUpTitle") + "[-]";
    // The multiplier is a fraction: 0.15 becomes "15", and any percent sign has to come from the
    // localized text.
    const std::string percent = Platform::Format::Fixed(_powerUp->Multiplier * 100.0f, 0);
    const std::string description = Localization::LocalizationUtil::GetLocalizedText(key);
    // Set before formatting, so a text with a bad placeholder still shows, unformatted, instead of
    // leaving the tooltip empty.
    std::string stats = "\n" + description;
    try {
        stats = "\n" + Util::TextFormat::Format(description, {percent});
    } catch (const std::invalid_argument&) {
        Platform::Debug::LogError("InGamePowerUpIcon: the text of " + key + " does not take the percentage");
    }
    _toolTip = Platform::ObjectRef<Followers::Tooltip::TooltipFollower>(
        handler->ShowTooltip(GetGameObject(), title, stats, std::string(), TooltipOffset, -1, false));
}

void InGamePowerUpIcon::HideTooltip() {
    Followers::Tooltip::TooltipFollower* tooltip = _toolTip.Get();
    // Cleared before the checks, so a second hide, or one without a handler, finds no stale
    // tooltip.
    _toolTip.Reset();
    if (tooltip == nullptr) return;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
}

void InGamePowerUpIcon::OnDestroy() { HideTooltip(); }

void InGamePowerUpIcon::RemapReferences(const Platform::CloneMap& map) {
    PowerUpIcon = map.Map(PowerUpIcon);
    _toolTip = map.Map(_toolTip);
}

}  // namespace Corvane::GUI::Panels::In_Game
