/*
 * Writes an attribute's name and formatted value into two labels and shows or removes a tooltip
 * for it. SetValue stores the name, tint included, in _name, and OpenTooltip later uses that as
 * its title, so the value has to be set before a tooltip can carry a name. _tooltip holds the one
 * tooltip this row has open.
 */
#include "app/hud/BossStatsInfo.h"

#include "app/localization/LocalizationUtil.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/AttributeUtility.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

void BossStatsInfo::SetValue(float value, bool multiplied, const std::string& colorTint) {
    if (!NameLabel) NameLabel = GetGameObject()->GetComponent<Platform::UI::Label>();
    if (!ValueLabel) ValueLabel = GetGameObject()->GetComponentInChildren<Platform::UI::Label>();
    std::string name = Corvane::Units::Items::EquipmentUtil::GetLongAttributeName(Attribute);
    std::string text = Corvane::Units::Items::AttributeUtility::GetValueAdditive(
        Attribute, value, false, true, Corvane::Units::Items::Signal::Zero);
    // The tint is closed with "[-]" inside each string, so the colon added to the name below stays
    // untinted.
    if (multiplied) {
        name = colorTint + name + "[-]";
        text = colorTint + text + "[-]";
    }
    _name = name;
    if (Platform::UI::Label* label = NameLabel.Get()) label->SetText(_name + ":");
    if (Platform::UI::Label* label = ValueLabel.Get()) label->SetText(text);
}

void BossStatsInfo::OpenTooltip() {
    auto* handler = Corvane::Followers::Tooltip::TooltipHandler::Instance();
    if (handler == nullptr) return;
    // The handle can hold one tooltip, so the earlier one is removed before it is overwritten.
    CloseTooltip();
    _tooltip = handler->ShowTooltip(GetGameObject(), _name,
                                    "\n" + Corvane::Localization::LocalizationUtil::GetLocalizedText(Description),
                                    std::string(), Platform::Vector3(80.0f, 50.0f, 0.0f), -1, false);
}

void BossStatsInfo::CloseTooltip() {
    // The pointer is read before the reset empties the handle; a repeated close then finds nothing
    // to remove.
    auto* tooltip = _tooltip.Get();
    _tooltip.Reset();
    if (tooltip == nullptr) return;
    if (auto* handler = Corvane::Followers::Tooltip::TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, true);
}

void BossStatsInfo::RemapReferences(const Platform::CloneMap& map) {
    NameLabel = map.Map(NameLabel);
    ValueLabel = map.Map(ValueLabel);
    _tooltip = map.Map(_tooltip);
}
