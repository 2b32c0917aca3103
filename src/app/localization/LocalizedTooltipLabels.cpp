/*
 * Narrows a plain Component pointer with dynamic_cast, which also gives null for a null pointer,
 * so a caller may pass an unset component and nothing happens.
 */
#include "app/localization/LocalizedTooltipLabels.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"

namespace Corvane::Localization {

void LocalizedTooltipLabels::SetValue(Platform::Component* label, const std::string& value, const std::string& format) {
    if (auto* localized = dynamic_cast<LocalizeLabel*>(label)) localized->SetLabelValue(value, format);
}

void LocalizedTooltipLabels::SetGroupText(Platform::Component* group, const std::string& text) {
    if (auto* labels = dynamic_cast<LabelGroup*>(group)) labels->SetText(text);
}

}  // namespace Corvane::Localization
