#pragma once

#include <memory>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "player/model/AvatarComponent.h"
#include "player/model/Friend.h"
#include "social/friends/FriendStatus.h"
#include "social/notifications/NotificationIconFriendRequest.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

// One entry of the friend list: a friend, a received request or a pending sent request. It shows the
// player and the controls of its status and reports taps through its four events; the friends panel
// does the rest.
//
// Lifetime: it listens to language changes only while a friend look needs it, registering once
// however often it is set up, and stops when it becomes inactive or is destroyed. Its tweens are its
// widgets' and die with them.
class FriendItem : public Platform::Component {
public:
    using FriendPtr = std::shared_ptr<Players::Friend>;

    Callback<const FriendPtr&> OnFriendInspect{1, false};
    Callback<FriendItem*> OnFriendAccepted{1, false};
    Callback<FriendItem*> OnFriendRefused{1, false};
    Callback<FriendItem*> OnFriendRemove{1, false};

    FriendPtr Friend;
    FriendStatus Status = FriendStatus::Normal;
    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> InfoLabel;
    Platform::ObjectRef<Platform::GameObject> RequestHolder;
    Platform::ObjectRef<Platform::UI::Sprite> InspectSprite;
    Platform::ObjectRef<UI::UIButtonEnhanced> AcceptFriendButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> RefuseFriendButton;
    Platform::ObjectRef<Players::AvatarComponent> AvatarComponent;
    Platform::ObjectRef<Platform::GameObject> RemoveHolder;
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> RemoveWidgets;
    Platform::ObjectRef<Notifications::NotificationIconFriendRequest> NotificationIcon;

    static constexpr float TweenDuration = 0.2f;

    void SetFriend(FriendPtr friendRecord, int guildRanking, FriendStatus status);
    void ShowRemoveButton();
    void HideRemoveButton();
    void SetAsFriendToRemove();
    void UnsetAsFriendToRemove();

    void Inspect();
    void AcceptFriend();
    void RefuseFriend();
    void RemoveFriend();

    // The info line of a friend: "GenericLvl" + "{0} - {1}" with the level and the guild line.
    static std::string NormalInfo(const Players::Friend& friendRecord);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // Binds the entry's own buttons: the entry itself inspects, the request buttons accept and refuse,
    // the remove holder's button selects for removal.
    void Awake() override;
    void OnDisable() override { StopListening(); }
    void OnDestroy() override { StopListening(); }

private:
    void UpdateValuesNormal();
    void UpdateValuesRequest();
    void UpdateValuesPending();
    void UpdateLabelNormalOnLanguageChange();
    void StopListening();
    void NameObject(char status);
    void TweenWidgetColor(std::size_t slot, const Platform::Color& target);
    void TweenWidgetAlpha(std::size_t slot, float target);
    Platform::Tweening::TweenHandle& Slot(std::size_t index);

    bool _listening = false;
    Platform::Tweening::TweenHandle _inspectTweener;
    std::vector<Platform::Tweening::TweenHandle> _removeTweeners;
};

}  // namespace Corvane::Social
