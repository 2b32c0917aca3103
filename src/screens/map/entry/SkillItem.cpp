/*
 * Paints a slot with a skill's icon and shows that skill's text while the button is held. Setup
 * stores the skill and sets the sprite; ShowTooltip looks the texts up only when asked. Start
 * joins the button's long click to the show and hide pair, which share one tooltip reference.
 */
#include "screens/map/entry/SkillItem.h"

#include "app/localization/LocalizationUtil.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"

namespace Corvane::GUI::Panels {

using Followers::Tooltip::TooltipHandler;

void SkillItem::Start() {
    UI::UIButtonEnhanced* button = TooltipButton.Get();
    // Without a button the flag stays false, so a later Start can still subscribe; once it is set,
    // another Start adds no second pair of handlers.
    if (button == nullptr || _listening) return;
    _listening = true;
    const Platform::ObjectRef<SkillItem> self(this);
    button->onLongClickStart.Subscribe([self] {
        if (SkillItem* slot = self.Get()) slot->ShowTooltip();
    });
    button->onLongClickEnd.Subscribe([self] {
        if (SkillItem* slot = self.Get()) slot->HideTooltip();
    });
}

void SkillItem::Setup(const Units::ActiveSkillInfo* skill) {
    // Stored before the sprite check, so a slot without a sprite can still show its tooltip.
    _skill = skill;
    Platform::UI::Sprite* sprite = SkillSprite.Get();
    if (sprite == nullptr) return;
    if (skill != nullptr) {
        sprite->SpriteName = skill->SpriteName;
        sprite->SetColor(ActiveColorTint);
    } else {
        sprite->SpriteName = InactiveSpriteName;
        sprite->SetColor(InactiveColorTint);
    }
}

void SkillItem::ShowTooltip() {
    if (_skill == nullptr) return;
    TooltipHandler* handler = TooltipHandler::Instance();
    if (handler == nullptr) return;
    // The old tooltip goes first, since the assignment below overwrites the reference needed to
    // remove it.
    HideTooltip();
    const std::string title =
        std::string(TitleColour) + Localization::LocalizationUtil::GetLocalizedText(_skill->Name) + "[-]";
    // An active skill's description carries no numbers, so its level-0, rank-0 text is the text itself.
    const std::string stats = "\n" + Localization::LocalizationUtil::GetLocalizedText(_skill->Description) + "\n";
    _toolTip = handler->ShowTooltip(GetGameObject(), title, stats, "Skill", ToolTipOffset, -1, false);
}

void SkillItem::HideTooltip() {
    Followers::Tooltip::TooltipFollower* tooltip = _toolTip.Get();
    // Cleared whether or not the tooltip still exists, so a second call finds nothing to remove.
    _toolTip.Reset();
    if (tooltip == nullptr) return;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
}

void SkillItem::OnDestroy() {
    HideTooltip();
    Component::OnDestroy();
}

void SkillItem::RemapReferences(const Platform::CloneMap& map) {
    Component::RemapReferences(map);
    SkillSprite = map.Map(SkillSprite);
    TooltipButton = map.Map(TooltipButton);
}

}  // namespace Corvane::GUI::Panels
