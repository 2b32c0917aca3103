#pragma once

#include <string>

#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::GUI::Panels {

// One skill slot of the pre-level popups' boss view: the skill's icon in the active tint, or the
// empty slot's sprite in the inactive tint. Holding the slot shows the skill's name and description.
//
// Lifetime: the slot holds at most one tooltip; showing again replaces it, and a slot destroyed
// while its tooltip shows takes the tooltip with it. The catalogue owns the skill shown.
class SkillItem : public Platform::Component {
public:
    static constexpr const char* TitleColour = "[81D5FF]";

    Platform::Color ActiveColorTint = Platform::Color::white;
    Platform::Color InactiveColorTint = Platform::Color::white;
    std::string InactiveSpriteName;
    Platform::ObjectRef<Platform::UI::Sprite> SkillSprite;
    Platform::Vector3 ToolTipOffset{0.0f, 100.0f, 0.0f};
    // The hold that shows the tooltip; optional.
    Platform::ObjectRef<UI::UIButtonEnhanced> TooltipButton;

    // A skill, or none for the empty slot.
    void Setup(const Units::ActiveSkillInfo* skill);
    void ShowTooltip();
    void HideTooltip();

    const Units::ActiveSkillInfo* Skill() const { return _skill; }
    Followers::Tooltip::TooltipFollower* Tooltip() const { return _toolTip.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;
    void OnDestroy() override;

protected:
    void Start() override;

private:
    const Units::ActiveSkillInfo* _skill = nullptr;
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _toolTip;
    bool _listening = false;
};

}  // namespace Corvane::GUI::Panels
