/*
 * Shows one friend bonus and keeps its locked or unlocked look in step with the player's friend
 * count. Set stores the bonus, writes texts and icon, and lets UpdateItem compare the friend count
 * with the requirement and start the colour tweens of the matching look. Unlocked is the result of
 * that comparison, so it is current only after UpdateItem has run. Listening for language changes
 * is tied to the component being active, through Listen and OnDisable.
 */
#include "social/friends/FriendBonusItem.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Social {

namespace {
const Platform::Color BonusGrey{0.5f, 0.5f, 0.5f, 1.0f};
const Platform::Color BonusWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void FriendBonusItem::RemapReferences(const Platform::CloneMap& map) {
    TitleLabel = map.Map(TitleLabel);
    TitleLocalizeLabel = map.Map(TitleLocalizeLabel);
    DescriptionLocalizeLabel = map.Map(DescriptionLocalizeLabel);
    IconSprite = map.Map(IconSprite);
    for (auto& widget : WidgetsToDarken) widget = map.Map(widget);
    // A copied entry must not keep the source's flag or tween handles: with _listening still set,
    // Listen would return before registering the copy.
    _listening = false;
    _titleTweener = {};
    _widgetTweeners.clear();
}

void FriendBonusItem::Set(const std::optional<Players::FriendBonus>& bonus) {
    if (!bonus) return;
    Bonus = bonus;
    UpdateLabelOnLanguageChange();
    // A bonus with both multipliers gets the experience icon, since experience is tested first.
    if (auto* icon = IconSprite.Get()) icon->SpriteName = Bonus->ExperienceMultiplier > 0.0f ? "Experience-Sprite" : "Gold-Sprite";
    UpdateItem();
    Listen();
}

void FriendBonusItem::OnEnable() {
    if (Bonus) {
        UpdateLabelOnLanguageChange();
        Listen();
    }
}

void FriendBonusItem::OnDisable() {
    if (!_listening) return;
    Localization::LocalizationUtil::OnLanguageChanged.Unregister({this, &FriendBonusItem::UpdateLabelOnLanguageChange});
    _listening = false;
}

void FriendBonusItem::Listen() {
    // Set may run on an inactive entry; the registration is then left to OnEnable.
    if (_listening || !IsActiveAndEnabled()) return;
    Localization::LocalizationUtil::OnLanguageChanged.Register({this, &FriendBonusItem::UpdateLabelOnLanguageChange});
    _listening = true;
}

void FriendBonusItem::UpdateLabelOnLanguageChange() {
    if (!Bonus) return;
    if (auto* title = TitleLocalizeLabel.Get()) title->SetLabelValue(Bonus->Name(), "{0}");
    if (auto* description = DescriptionLocalizeLabel.Get()) description->SetLabelValue(Bonus->Description(), "{0}");
}

void FriendBonusItem::UpdateItem() {
    if (!Bonus) return;
    auto* handler = Players::PlayerHandler::Instance();
    const int friends = handler != nullptr && handler->Player != nullptr ? static_cast<int>(handler->Player->Friends.size()) : 0;
    // Reaching the requirement exactly unlocks: with 5 required, 4 friends lock and 5 unlock. A
    // missing handler or player counts as 0 friends.
    if (friends < Bonus->FriendsRequired) {
        SetLocked();
    } else {
        SetUnlocked();
    }
}

void FriendBonusItem::TweenTo(std::size_t slot, const Platform::Color& color) {
    // Handles are matched to widgets by index and sized on first use; slot must be below
    // WidgetsToDarken.size().
    if (_widgetTweeners.size() < WidgetsToDarken.size()) _widgetTweeners.resize(WidgetsToDarken.size());
    auto& tween = _widgetTweeners[slot];
    if (tween.IsActive()) tween.Kill(false);
    tween = Platform::UI::WidgetTweens::Colour(WidgetsToDarken[slot].Get(), color, TweenDuration);
}

void FriendBonusItem::SetUnlocked() {
    if (_titleTweener.IsActive()) _titleTweener.Kill(false);
    _titleTweener = Platform::UI::WidgetTweens::Colour(TitleLabel.Get(), UnlockedTitleColor, TweenDuration);
    Unlocked = true;
    for (std::size_t i = 0; i < WidgetsToDarken.size(); ++i) TweenTo(i, BonusWhite);
}

void FriendBonusItem::SetLocked() {
    if (_titleTweener.IsActive()) _titleTweener.Kill(false);
    _titleTweener = Platform::UI::WidgetTweens::Colour(TitleLabel.Get(), BonusWhite, TweenDuration);
    Unlocked = false;
    for (std::size_t i = 0; i < WidgetsToDarken.size(); ++i) TweenTo(i, BonusGrey);
}

}  // namespace Corvane::Social
