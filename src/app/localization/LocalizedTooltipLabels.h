#pragma once

#include <string>

namespace Platform {
class Component;
}

namespace Corvane::Localization {

// The writers the tooltips of the level presentation use for their localised labels and label groups.
class LocalizedTooltipLabels {
public:
    // A LocalizeLabel shows the value with the format; any other component is left alone.
    static void SetValue(Platform::Component* label, const std::string& value, const std::string& format);
    // A LabelGroup shows the text on all its labels; any other component is left alone.
    static void SetGroupText(Platform::Component* group, const std::string& text);
};

}  // namespace Corvane::Localization
