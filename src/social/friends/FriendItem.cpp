/*
 * Draws one friend list entry in the look of its status and turns button taps into the entry's
 * events. SetFriend stores the record and status and picks one of three update methods, which show
 * or hide the same set of controls. The removal look is laid over that: ShowRemoveButton and
 * HideRemoveButton read Status to decide which normal controls to take away and give back, so
 * SetFriend has to come first. Each remove widget has one tween handle, shared by its colour and
 * alpha tweens.
 */
#include "social/friends/FriendItem.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/WidgetTweens.h"
#include "player/model/Player.h"
#include "social/friends/FriendTexts.h"

namespace Corvane::Social {

namespace {
const Platform::Color FriendGrey{0.5f, 0.5f, 0.5f, 1.0f};
const Platform::Color FriendWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}
template <class C>
void ShowComponent(const Platform::ObjectRef<C>& component, bool shown) {
    if (auto* c = component.Get()) c->GetGameObject()->SetActive(shown);
}
}  // namespace

void FriendItem::RemapReferences(const Platform::CloneMap& map) {
    NameLabel = map.Map(NameLabel);
    InfoLabel = map.Map(InfoLabel);
    RequestHolder = map.Map(RequestHolder);
    InspectSprite = map.Map(InspectSprite);
    AcceptFriendButton = map.Map(AcceptFriendButton);
    RefuseFriendButton = map.Map(RefuseFriendButton);
    AvatarComponent = map.Map(AvatarComponent);
    RemoveHolder = map.Map(RemoveHolder);
    for (auto& widget : RemoveWidgets) widget = map.Map(widget);
    NotificationIcon = map.Map(NotificationIcon);
    // The copy starts without a registration or running tweens of its own; a flag copied as true
    // would keep UpdateValuesNormal from registering it.
    _listening = false;
    _inspectTweener = {};
    _removeTweeners.clear();
}

void FriendItem::Awake() {
    // The button callbacks hold a reference that is looked up at each tap, not a raw pointer, so a
    // tap after the entry is gone does nothing.
    Platform::ObjectRef<FriendItem> self(this);
    const auto bind = [&self](UI::UIButtonEnhanced* button, void (FriendItem::*action)()) {
        if (button == nullptr) return;
        button->onClick.Subscribe([self, action] {
            if (FriendItem* item = self.Get()) (item->*action)();
        });
    };
    bind(GetGameObject()->GetComponent<UI::UIButtonEnhanced>(), &FriendItem::Inspect);
    bind(AcceptFriendButton.Get(), &FriendItem::AcceptFriend);
    bind(RefuseFriendButton.Get(), &FriendItem::RefuseFriend);
    if (auto* holder = RemoveHolder.Get()) bind(holder->GetComponent<UI::UIButtonEnhanced>(), &FriendItem::RemoveFriend);
}

// May be called again on a live entry, for example when an accepted request turns into a friend. A
// null record is stored too, but the widgets then stay as they were, and the tap handlers ignore
// the entry.
void FriendItem::SetFriend(FriendPtr friendRecord, int guildRanking, FriendStatus status) {
    Friend = std::move(friendRecord);
    Status = status;
    if (Friend == nullptr) return;
    if (auto* label = NameLabel.Get()) label->SetText(Friend->Name);
    if (auto* avatar = AvatarComponent.Get()) avatar->Setup(Friend->AvatarId, guildRanking);
    Show(RemoveHolder, false);
    switch (status) {
        case FriendStatus::Request: UpdateValuesRequest(); break;
        case FriendStatus::Normal: UpdateValuesNormal(); break;
        default: UpdateValuesPending(); break;
    }
}

std::string FriendItem::NormalInfo(const Players::Friend& f) {
    const std::string guild = f.GuildName.has_value() && !f.GuildName->empty() ? FriendTexts::Of("FriendsGuild") + *f.GuildName
                                                                              : FriendTexts::Of("FriendsNoGuild");
    // The level text becomes part of the pattern, while level and guild go in as values. If the
    // texts were "Lvl " and "Guild: ", level 12 in the guild Owls would give "Lvl 12 - Guild:
    // Owls".
    const std::string pattern = FriendTexts::Of("GenericLvl") + "{0} - {1}";
    return FriendTexts::Compose(pattern, {std::to_string(Players::Player::CalculateExperiencelevel(f.Experience())), guild});
}

void FriendItem::NameObject(char status) {
    // The object name starts with the letter of the look: a for a friend, b for a received
    // request, c for a pending one. A friend called Rook at level 12 becomes "a12-Rook".
    GetGameObject()->SetName(std::string(1, status) + std::to_string(Friend->ExperienceLevel()) + "-" + Friend->Name);
}

void FriendItem::UpdateValuesNormal() {
    Show(RequestHolder, false);
    ShowComponent(InfoLabel, true);
    UpdateLabelNormalOnLanguageChange();
    ShowComponent(InspectSprite, true);
    NameObject('a');
    if (auto* icon = NotificationIcon.Get()) icon->Set(std::nullopt);
    // Once, however often the entry is set up again (an accepted request becomes a friend in place).
    if (!_listening) {
        Localization::LocalizationUtil::OnLanguageChanged.Register({this, &FriendItem::UpdateLabelNormalOnLanguageChange});
        _listening = true;
    }
}

void FriendItem::UpdateValuesRequest() {
    Show(RequestHolder, true);
    ShowComponent(InfoLabel, false);
    ShowComponent(InspectSprite, true);
    NameObject('b');
    if (auto* icon = NotificationIcon.Get()) icon->Set(Friend->Id);
    // The info label is hidden in this look, so a registration left from a friend look has no text
    // to refresh.
    StopListening();
}

void FriendItem::UpdateValuesPending() {
    Show(RequestHolder, false);
    ShowComponent(InfoLabel, true);
    // This text holds nothing about the friend, so it is set by key instead of being composed like
    // the friend line.
    if (auto* label = InfoLabel.Get()) label->SetLabelKey("FriendInvitePendingRequest", "{0}");
    ShowComponent(InspectSprite, true);
    NameObject('c');
    if (auto* icon = NotificationIcon.Get()) icon->Set(std::nullopt);
}

void FriendItem::UpdateLabelNormalOnLanguageChange() {
    if (Friend == nullptr) return;
    if (auto* label = InfoLabel.Get()) label->SetLabelValue(NormalInfo(*Friend), "{0}");
}

void FriendItem::StopListening() {
    if (!_listening) return;
    Localization::LocalizationUtil::OnLanguageChanged.Unregister({this, &FriendItem::UpdateLabelNormalOnLanguageChange});
    _listening = false;
}

Platform::Tweening::TweenHandle& FriendItem::Slot(std::size_t index) {
    // Sized on first use to match RemoveWidgets, whose size index must stay below. The returned
    // reference holds until the next resize.
    if (_removeTweeners.size() < RemoveWidgets.size()) _removeTweeners.resize(RemoveWidgets.size());
    return _removeTweeners[index];
}

void FriendItem::TweenWidgetColor(std::size_t slot, const Platform::Color& target) {
    auto& tween = Slot(slot);
    // Ending the previous tween matters beyond the colour: a fade-out still running from
    // HideRemoveButton would hide the whole holder when it completes, just after ShowRemoveButton
    // had shown it.
    if (tween.IsActive()) tween.Kill(false);
    tween = Platform::UI::WidgetTweens::Colour(RemoveWidgets[slot].Get(), target, TweenDuration);
}

void FriendItem::TweenWidgetAlpha(std::size_t slot, float target) {
    auto& tween = Slot(slot);
    if (tween.IsActive()) tween.Kill(false);
    tween = Platform::UI::WidgetTweens::Alpha(RemoveWidgets[slot].Get(), target, TweenDuration);
    // The holder can be switched off only once the fade has ended, or the widgets would vanish at
    // once. The callback holds the holder's reference, not the entry.
    if (target == 0.0f) {
        Platform::ObjectRef<Platform::GameObject> holder = RemoveHolder;
        tween.OnComplete([holder] { Show(holder, false); });
    }
}

void FriendItem::ShowRemoveButton() {
    Show(RemoveHolder, true);
    for (std::size_t i = 0; i < RemoveWidgets.size(); ++i) {
        // Starting from alpha 0, the tween to grey, whose alpha is 1, brings the widget in and
        // colours it in one step.
        if (auto* widget = RemoveWidgets[i].Get()) widget->SetAlpha(0.0f);
        TweenWidgetColor(i, FriendGrey);
    }
    // The normal controls make way for the remove button: a friend loses the inspect sprite, a
    // request has both answer buttons disabled. A pending entry has neither, so nothing changes
    // for it.
    if (Status == FriendStatus::Normal) {
        if (_inspectTweener.IsActive()) _inspectTweener.Kill(false);
        if (auto* sprite = InspectSprite.Get()) {
            Platform::ObjectRef<Platform::UI::Sprite> weak = InspectSprite;
            _inspectTweener = Platform::UI::WidgetTweens::Alpha(sprite, 0.0f, TweenDuration).OnComplete([weak] { ShowComponent(weak, false); });
        }
    } else if (Status == FriendStatus::Request) {
        if (auto* accept = AcceptFriendButton.Get()) accept->DisableBehaviour(false, {});
        if (auto* refuse = RefuseFriendButton.Get()) refuse->DisableBehaviour(false, {});
    }
}

void FriendItem::HideRemoveButton() {
    for (std::size_t i = 0; i < RemoveWidgets.size(); ++i) TweenWidgetAlpha(i, 0.0f);
    if (Status == FriendStatus::Normal) {
        if (auto* sprite = InspectSprite.Get()) {
            sprite->SetAlpha(0.0f);
            ShowComponent(InspectSprite, true);
            // A fade-out still running would deactivate the sprite at its end, so it is ended
            // before the fade-in takes over the handle.
            if (_inspectTweener.IsActive()) _inspectTweener.Kill(false);
            _inspectTweener = Platform::UI::WidgetTweens::Alpha(sprite, 1.0f, TweenDuration);
        }
    } else if (Status == FriendStatus::Request) {
        if (auto* accept = AcceptFriendButton.Get()) accept->ActivateBehaviour(false);
        if (auto* refuse = RefuseFriendButton.Get()) refuse->ActivateBehaviour(false);
    }
}

void FriendItem::SetAsFriendToRemove() {
    // White marks an entry as selected for removal; grey is the unselected state that
    // ShowRemoveButton starts with.
    for (std::size_t i = 0; i < RemoveWidgets.size(); ++i) TweenWidgetColor(i, FriendWhite);
}

void FriendItem::UnsetAsFriendToRemove() {
    for (std::size_t i = 0; i < RemoveWidgets.size(); ++i) TweenWidgetColor(i, FriendGrey);
}

void FriendItem::Inspect() {
    if (Friend != nullptr) OnFriendInspect.Call(Friend);
}

void FriendItem::AcceptFriend() {
    // The buttons are bound once in Awake, whatever the status, so the status is checked at the
    // tap; after acceptance the same entry is a friend and no longer reports.
    if (Friend != nullptr && Status == FriendStatus::Request) OnFriendAccepted.Call(this);
}

void FriendItem::RefuseFriend() {
    if (Friend != nullptr && Status == FriendStatus::Request) OnFriendRefused.Call(this);
}

void FriendItem::RemoveFriend() {
    if (Friend != nullptr) OnFriendRemove.Call(this);
}

}  // namespace Corvane::Social
