#pragma once

#include "ui/CVUILoadingHandler.h"
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "player/model/Player.h"
#include "social/friends/FriendBonusItem.h"
#include "social/friends/FriendItem.h"
#include "ui/BasePanel.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

// The friends screen (the state LairFriends): the player's friends, received requests and pending
// sent requests in one list, the friend bonuses with their totals and a banner that grows with the
// friends, adding by name, accepting, refusing, removing several at once and inspecting. While open,
// the news poll runs on its friends period and a friends news reloads the list.
//
// Contract: one list load runs at a time; its answer replaces the player's six friend lists, and an
// answer of an earlier load or one arriving after the screen closed is dropped. Each action sends one
// request until its answer (a second press meanwhile does nothing). Closing and every rebuild leave
// the removal mode with nothing selected. Server answers and the social network's callback reach the
// screen only while it exists.
class FriendsPanel : public UI::BasePanel {
public:
    using FriendPtr = std::shared_ptr<Players::Friend>;

    Platform::ObjectRef<Platform::GameObject> FriendItemTemplate;
    Platform::ObjectRef<Platform::GameObject> FriendBonusTemplate;
    Platform::ObjectRef<Platform::UI::Panel> FriendsListPanel;
    Platform::ObjectRef<Platform::UI::Table> FriendsTable;
    Platform::ObjectRef<Platform::UI::ScrollView> FriendBonusScrollview;
    Platform::ObjectRef<Platform::UI::Grid> FriendBonusGrid;
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;
    Platform::ObjectRef<Localization::LocalizeLabel> FacebookButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> FriendXPBonusLabel;
    Platform::ObjectRef<Platform::UI::Label> FriendGoldBonusLabel;
    Platform::ObjectRef<Platform::UI::Widget> RegularButtonHolder;
    Platform::ObjectRef<Platform::UI::Widget> RemoveButtonHolder;
    Platform::ObjectRef<UI::UIButtonEnhanced> AddFriendsButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> RemoveFriendsButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> ConfirmRemoveFriendsButton;
    Platform::ObjectRef<Platform::UI::Sprite> Banner;
    int BannerMinSize = 100;

    static constexpr float FadeDuration = 0.2f;
    static constexpr float BannerDuration = 0.5f;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;

    // Button actions.
    void AddFriend();
    void FacebookIntegration() {}
    void RemoveFriends();
    void ConfirmRemoveFriends();
    void CancelRemoveFriends();

    // Entry handlers.
    void InspectFriend(const FriendPtr& friendRecord);
    void AcceptFriend(FriendItem* friendItem);
    void RefuseFriend(FriendItem* friendItem);
    void AddToRemoveList(FriendItem* friendItem);

    void OnFriendsNews();
    void FacebookLoginLogoutCallback();

    // Why a name typed into the add popup is refused before any request: the message popup's title
    // key and its message; none when the name goes to the server. Names compare exactly, case included.
    struct InviteRefusal {
        std::string TitleKey;
        std::string Message;
    };
    static std::optional<InviteRefusal> CheckInvite(const std::string& name, const Players::Player* player);

    // The banner's target height for n friends with bonus cells of height h.
    static int BannerHeight(int minSize, int n, float h);
    // "+{0}%" of a multiplier total.
    static std::string PercentText(float total);

    // What tests and the game read.
    std::vector<FriendItem*> Entries() const;
    const std::vector<Platform::ObjectRef<FriendBonusItem>>& BonusEntries() const { return _friendBonuses; }
    std::vector<FriendItem*> Selection() const;
    bool InputsLocked() const { return _lockInputs; }
    bool Loading() const { return _loading; }
    bool InRemovalMode() const { return _removalMode; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void PopulateFriendList();
    void OnFriendsAnswer(int load, const std::shared_ptr<POCO::Player::RetrieveFriendsAndRequests>& answer);
    void BuildFriendsList();
    void PopulateFriendBonusList();
    void UpdateFriendBonusList();
    void RegisterToFriendEvents();
    void UnregisterToFriendEvents();
    void ShowRegularButtons(bool instant);
    void ShowRemoveConfirmationButtons(bool instant);
    void SwitchHolders(const Platform::ObjectRef<Platform::UI::Widget>& in, Platform::Tweening::TweenHandle& inFade,
                       const Platform::ObjectRef<Platform::UI::Widget>& out, Platform::Tweening::TweenHandle& outFade, bool instant);
    void UpdateFacebookButton(bool isConnected);
    void FinishRemoveFriendsOperation(bool isConfirmed);
    void OnFriendsRemoved(std::vector<Platform::ObjectRef<FriendItem>> removed);
    void LeaveRemovalMode();
    void SetBannerSize(int totalFriends);
    void UpdateRemoveButton();
    void SendFriendRequest(const std::string& name, UI::GenericConfirmationPopup* input);
    void ShowInviteMessage(const std::string& titleKey, const std::string& message);
    void StopHolderFades();
    static bool Connected();
    static std::string PlayerId();

    Platform::Tweening::TweenHandle _regularButtonHolderTweener;
    Platform::Tweening::TweenHandle _removeButtonHolderTweener;
    Platform::Tweening::TweenHandle _bannerTweener;
    Platform::Tweening::TweenHandle _listTweener;
    bool _lockInputs = false;
    std::vector<Platform::ObjectRef<FriendItem>> _friends;
    std::vector<Platform::ObjectRef<FriendBonusItem>> _friendBonuses;
    bool _bonusesBuilt = false;
    std::vector<Platform::ObjectRef<FriendItem>> _friendsToRemove;

    bool _open = false;
    bool _loading = false;
    bool _reloadWanted = false;
    bool _removalMode = false;
    int _load = 0;  // the list load whose answer is awaited
    bool _sending = false;
    bool _removing = false;
    std::set<std::string> _answering;  // request ids with an accept or refuse in flight
};

}  // namespace Corvane::Social
