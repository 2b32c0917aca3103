#pragma once

namespace Corvane::Localization {

// The template types of the localised labels ("LocalizeLabel", "LabelGroup"), for every list of
// template types whose layouts use them; registered once, by whichever list comes first.
class LocalizationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Localization
