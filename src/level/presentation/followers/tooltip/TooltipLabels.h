#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "level/LevelSeams.h"

namespace Corvane::Followers::Tooltip {

// How a tooltip writes to the localised labels and label groups of its template without standing on
// the localisation: through the two writers the localisation provides, which the composition root
// installs. Until then nothing is written, as before the tables are loaded.
class TooltipLabels {
public:
    // A literal value shown by a localised label with a format ("{0}", "{0}s"); an empty value leaves the
    // label's previous text.
    using ValueWriter = void (*)(Platform::Component* localizedLabel, const std::string& value, const std::string& format);
    // One text written to every label of a label group.
    using GroupWriter = void (*)(Platform::Component* labelGroup, const std::string& text);

    static void Install(ValueWriter values, GroupWriter groups) {
        _values = values;
        _groups = groups;
    }
    static void SetValue(Platform::Component* localizedLabel, const std::string& value, const std::string& format) {
        if (localizedLabel != nullptr && _values != nullptr) _values(localizedLabel, value, format);
    }
    static void SetGroupText(Platform::Component* labelGroup, const std::string& text) {
        if (labelGroup != nullptr && _groups != nullptr) _groups(labelGroup, text);
    }

private:
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::TooltipValueWriter> _values{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::TooltipGroupWriter> _groups{};
};

}  // namespace Corvane::Followers::Tooltip
