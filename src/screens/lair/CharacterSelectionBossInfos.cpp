/*
 * Shows a boss on a card of the character selection. Both public setters turn the boss into a
 * BossInfoView and hand it to Show, which writes it to whichever widgets are linked. After a
 * rank-up the badge also springs back from an enlarged or reduced scale to its normal size. A
 * press of the button is passed on to the CharacterSelectionPanel.
 */
#include "screens/lair/CharacterSelectionBossInfos.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Lair {

namespace {

void ShowKey(Localization::LocalizeLabel* label, const std::string& key) {
    if (label != nullptr) label->SetLabelKey(key);
}

}  // namespace

void CharacterSelectionBossInfos::SetBossInformations(const Units::Items::BossInformation* boss, bool isLocked) {
    Show(BossInfoView::For(boss, isLocked), boss);
}

void CharacterSelectionBossInfos::UpdateBossInformations(const Units::Items::BossInformation* boss, bool rankUp) {
    // An update always builds the unlocked view.
    Show(BossInfoView::For(boss, false), boss);
    Platform::UI::Sprite* badge = BossDedidezuvuzFrameSprite.Get();
    if (!rankUp || badge == nullptr) return;
    Platform::Transform* shown = &badge->GetGameObject()->GetTransform();
    // The tween may outlast the badge, so its two functions hold this reference and check it at
    // each step.
    const Platform::ObjectRef<Platform::UI::Sprite> held(badge);
    // Stops a tween still running from an earlier rank-up, which would write the same scale. It is
    // found by its target, so the SetTarget call at the end of the chain must name the same
    // transform.
    Platform::Tweening::Tweens::Kill(shown);
    shown->SetLocalScale(Platform::Vector3{RankUpBadgeScale, RankUpBadgeScale, RankUpBadgeScale});
    // Only x is read and one number is animated, then written to all three axes.
    Platform::Tweening::Tweens::To(
        [held] { return held.Get() != nullptr ? held->GetGameObject()->GetTransform().LocalScale().x : 1.0f; },
        [held](const float& scale) {
            if (held.Get() != nullptr) held->GetGameObject()->GetTransform().SetLocalScale(Platform::Vector3{scale, scale, scale});
        },
        1.0f, RankUpBadgeSeconds)
        .SetEase(Platform::Tweening::Ease::OutElastic)
        .SetTarget(shown);
}

void CharacterSelectionBossInfos::Show(const BossInfoView& view, const Units::Items::BossInformation* boss) {
    if (auto* level = LevelLabel.Get()) level->SetText(view.Level);
    if (auto* name = NameLabel.Get()) {
        // A name key takes precedence; the plain name is used only when the key is empty.
        if (view.NameKey.empty()) {
            name->SetPlayerLabelValue(view.Name);
        } else {
            name->SetLabelKey(view.NameKey);
        }
    }
    ShowKey(TitleLabel.Get(), view.TitleKey);
    ShowKey(SelectButtonLabel.Get(), view.ButtonKey);
    if (auto* sprite = ClassSprite.Get()) sprite->SpriteName = view.ClassSprite;
    // The badge is hidden by its alpha, not deactivated, and its icon keeps the last sprite name
    // until it is shown again.
    const float badgeAlpha = view.BadgeShown ? 1.0f : 0.0f;
    if (auto* frame = BossDedidezuvuzFrameSprite.Get()) frame->SetAlpha(badgeAlpha);
    if (auto* icon = BossDedidezuvuzIconSprite.Get()) {
        icon->SetAlpha(badgeAlpha);
        if (view.BadgeShown) icon->SpriteName = view.BadgeSprite;
    }
    // The level inside the badge is read from the boss itself, not from the view, hence the extra
    // null check. With the badge hidden the old number stays in the label.
    if (auto* inside = BossLevelValueLabel.Get(); inside != nullptr && view.BadgeShown && boss != nullptr) {
        inside->SetText(std::to_string(boss->ClampedExperienceLevel()));
    }
    // Enabled for every view, a locked boss included.
    if (auto* button = SelectButtonBehaviour.Get()) button->SetEnabled(true);
}

void CharacterSelectionBossInfos::SelectBossButton() {
    if (auto* panel = CharacterSelectionPanel::Instance()) panel->SelectButton();
}

// Covers the references that Show uses; one left out would keep a cloned card writing to its
// source's widget.
void CharacterSelectionBossInfos::RemapReferences(const Platform::CloneMap& map) {
    LevelLabel = map.Map(LevelLabel);
    ClassSprite = map.Map(ClassSprite);
    NameLabel = map.Map(NameLabel);
    TitleLabel = map.Map(TitleLabel);
    SelectButtonLabel = map.Map(SelectButtonLabel);
    SelectButtonBehaviour = map.Map(SelectButtonBehaviour);
    BossDedidezuvuzFrameSprite = map.Map(BossDedidezuvuzFrameSprite);
    BossDedidezuvuzIconSprite = map.Map(BossDedidezuvuzIconSprite);
    BossLevelValueLabel = map.Map(BossLevelValueLabel);
}

}  // namespace Corvane::Lair
