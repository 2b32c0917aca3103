#pragma once

#include <string>

#include "units/core/attributes/AttributeIndex.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

// One row of a boss's attribute list: the attribute's long name and value, both tinted when a multiplier
// raised it, and a tooltip explaining the attribute while the row is pressed.
class BossStatsInfo : public Platform::Component {
public:
    Corvane::Units::Attributes::AttributeIndex Attribute = Corvane::Units::Attributes::AttributeIndex::None;
    std::string _name;
    // The localisation key of the explanation.
    std::string Description;
    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Platform::UI::Label> ValueLabel;
    Platform::ObjectRef<Corvane::Followers::Tooltip::TooltipFollower> _tooltip;

    void SetValue(float value, bool multiplied, const std::string& colorTint);
    // A key the table lacks explains with the default text.
    void OpenTooltip();
    void CloseTooltip();

    void RemapReferences(const Platform::CloneMap& map) override;
};
