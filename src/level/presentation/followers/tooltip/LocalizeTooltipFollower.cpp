/*
 * Fills a tooltip with its texts, switches its layout between active skills and everything else,
 * and then shows it. The label and container references are optional in most places: one that is
 * not set is passed over and the rest still appears.
 */
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"

#include "level/presentation/followers/tooltip/TooltipLabels.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Followers::Tooltip {

void LocalizeTooltipFollower::ShowTooltip(const std::string& title, const std::string& description,
                                          TooltipShowRequest::Type type, const std::string& baseCooldown,
                                          const std::string& initialCooldown) {
    // The shadow repeats the title and is written only when the title label itself exists.
    if (Platform::Component* label = TitleLabel.Get()) {
        TooltipLabels::SetValue(label, title, "{0}");
        TooltipLabels::SetValue(TitleShadowLabel.Get(), title, "{0}");
    }
    TooltipLabels::SetValue(DescriptionLabel.Get(), description, "{0}");
    if (type == TooltipShowRequest::Type::ACTIVE_SKILL) {
        // The caller passes the bare number as text and the unit is added here: "12" is shown as
        // "12s". For other types both cooldown labels keep their earlier text.
        if (Platform::UI::Label* label = BaseCooldownLabel.Get()) label->SetText(baseCooldown + "s");
        if (Platform::UI::Label* label = InitialCooldownLabel.Get()) label->SetText(initialCooldown + "s");
        ToogleSkillContainers(true);
    } else {
        ToogleSkillContainers(false);
    }
    ShowFollower();
}

// The passive background takes the opposite state, so the two backgrounds are not on together.
void LocalizeTooltipFollower::ToogleSkillContainers(bool toogle) {
    if (Platform::GameObject* go = ActiveSkillBackground.Get()) go->SetActive(toogle);
    if (Platform::GameObject* go = InnerContainerCooldown.Get()) go->SetActive(toogle);
    if (Platform::GameObject* go = PassiveSkillBackground.Get()) go->SetActive(!toogle);
}

// A reference field added to this class needs a line here too, or a copied tooltip would go on
// using the original's object.
void LocalizeTooltipFollower::RemapReferences(const Platform::CloneMap& map) {
    UIFollowTargetEnhanced::RemapReferences(map);
    TitleLabel = map.Map(TitleLabel);
    TitleShadowLabel = map.Map(TitleShadowLabel);
    DescriptionLabel = map.Map(DescriptionLabel);
    InnerContainerCooldown = map.Map(InnerContainerCooldown);
    ActiveSkillBackground = map.Map(ActiveSkillBackground);
    PassiveSkillBackground = map.Map(PassiveSkillBackground);
    BaseCooldownLabel = map.Map(BaseCooldownLabel);
    InitialCooldownLabel = map.Map(InitialCooldownLabel);
}

}  // namespace Corvane::Followers::Tooltip
