#pragma once

namespace Corvane::Localization {

// The template types of the localised labels ("LocalizeLabel", "LabelGroup", "LocalizeFont",
// "LocalizeInput", "TextMeshFontSetter" and the older "UILocalizedLabel"), for every list of
// template types whose layouts use them; registered once, by whichever list comes first.
class LocalizationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Localization
