/*
 * Fills the popup from a reward and plays its entrance. Setup sets the texts, rebuilds the icons
 * through IconCreator, picks one widget as _reward and ends by calling ShowRewardItem, which
 * animates whatever _reward then holds. RemapReferences moves the labels, the holder and the icon
 * templates over to a cloned popup.
 */
#include "screens/map/rewards/SingleRewardPopup.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTweens.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::GUI::Panels {

namespace {

// Gives null both for a missing LocalizeLabel and for one that has no Label.
Platform::UI::Label* LabelOf(const Platform::ObjectRef<Localization::LocalizeLabel>& localized) {
    Localization::LocalizeLabel* label = localized.Get();
    return label != nullptr ? label->Label.Get() : nullptr;
}

}  // namespace

void SingleRewardPopup::Setup(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey,
                              const std::string& subtitleKey, const std::string& buttonLabelKey,
                              Rewards::IconsToCreate iconsToCreate) {
    _rewardInfo = rewards;
    for (auto [label, key] : {std::pair{&TitleLocalizeLabel, &titleKey}, std::pair{&SubtitleLocalizeLabel, &subtitleKey},
                              std::pair{&CollectButtonLocalizeLabel, &buttonLabelKey}}) {
        if (Localization::LocalizeLabel* localized = label->Get()) localized->SetLabelKey(*key, "{0}");
    }
    // CreateIcons accumulates between clears, so without this a second Setup would merge the old
    // reward into the new one.
    IconCreator.ClearAllIcons();
    _reward.Reset();
    if (rewards) IconCreator.CreateIcons(*rewards, iconsToCreate);
    // CreateIcons leaves the list in name order, so this picks the first live widget by name. With
    // null rewards the list is empty and _reward stays unset.
    for (const auto& object : IconCreator.RewardObjects) {
        if (object.Get() == nullptr) continue;
        _reward = object;
        break;
    }
    if (Platform::GameObject* reward = _reward.Get()) {
        if (auto* widget = reward->GetComponent<Players::RewardItemGui>()) widget->HideQuantityLabels(false);
    }
    ShowRewardItem();
}

void SingleRewardPopup::ShowRewardItem() {
    Platform::UI::WidgetTweens::Alpha(LabelOf(TitleLocalizeLabel), 1.0f, 0.4f);
    // The entrance is staggered: the title fades from 0 to 0.4 s, the subtitle from 0.2 to 0.6 s,
    // and the widget grows from 0.5 to 0.7 s.
    Platform::UI::WidgetTweens::Alpha(LabelOf(SubtitleLocalizeLabel), 1.0f, 0.4f).SetDelay(0.2f);
    if (Platform::UI::Panel* holder = RewardHolder.Get()) holder->Alpha = 1.0f;
    Platform::GameObject* reward = _reward.Get();
    if (reward == nullptr) return;
    // Zeroed at once, so the widget stays unseen during the delay before it grows to scale 2.
    reward->GetTransform().SetLocalScale(Platform::Vector3::zero);
    Platform::Tweening::TransformTweens::Scale(&reward->GetTransform(), 2.0f, 0.2f).SetDelay(0.5f);
}

void SingleRewardPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    TitleLocalizeLabel = map.Map(TitleLocalizeLabel);
    SubtitleLocalizeLabel = map.Map(SubtitleLocalizeLabel);
    RewardHolder = map.Map(RewardHolder);
    CollectButtonLocalizeLabel = map.Map(CollectButtonLocalizeLabel);
    IconCreator.RemapReferences(map);
}

}  // namespace Corvane::GUI::Panels
