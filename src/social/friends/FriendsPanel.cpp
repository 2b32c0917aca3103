/*
 * Runs the friends screen: it loads friends and requests from the server, builds the list entries
 * and carries out what the player does with them. Opening starts PopulateFriendList, whose answer
 * fills the player's lists in OnFriendsAnswer; BuildFriendsList then turns those lists into
 * entries and binds their events. Accepting, refusing and removing send a request first and change
 * lists, entries and bonuses in its answer. Flags such as _loading, _sending, _answering and
 * _removing hold back repeats, and _lockInputs blocks actions while the button holders fade. Weak
 * references cover entries and popups that may be gone when an answer arrives.
 */
#include "social/friends/FriendsPanel.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "net/NetworkConfiguration.h"
#include "net/records/social/NewsPollTime.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/services/SocialNetwork.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/FriendBonuses.h"
#include "player/model/FriendModelExtensionMethods.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/DDNAHelper.h"
#include "player/platform/FacebookManager.h"
#include "social/friends/FriendTexts.h"
#include "social/news/NewsHandler.h"
#include "social/notifications/NotificationManager.h"
#include "ui/InputPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social {

namespace {

using Analytics::CVAnalytics;
using Analytics::DDNAFriendAddedSource;
using Analytics::DDNAFriendRequestStatus;
using Analytics::DDNAHelper;
using Network::Service::CVAnalyticsEventType;
using Network::Service::RequestCallback;
using Service = Assets::Scripts::Service::PlayerService;

constexpr const char* FriendsEvent = "Friends - General";

// Looked up afresh at each use instead of being kept, since answers arrive later; null when there
// is no handler or no player, which callers check.
Players::Player* FriendsOwner() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

const Network::NetworkConfiguration* NetworkConfig() {
    auto* holder = Util::Alias::Holder.Get();
    return holder != nullptr ? holder->Get<Network::NetworkConfiguration>().get() : nullptr;
}
// Without a configuration both periods read as 0.
float FriendPeriod() { return NetworkConfig() != nullptr ? NetworkConfig()->NewsCoolDownFriend : 0.0f; }
float IdlePeriod() { return NetworkConfig() != nullptr ? NetworkConfig()->NewsCoolDownIdle : 0.0f; }

// Removes the first match and does nothing when the id is absent, so an answer may name an id that
// a reload has already dropped.
void EraseId(std::vector<std::string>& ids, const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}
void EraseFriend(std::vector<std::shared_ptr<Players::Friend>>& friends, const std::string& id) {
    // Null records are skipped because the request lists take the result of GetFriend unchecked.
    auto it = std::find_if(friends.begin(), friends.end(), [&id](const auto& f) { return f != nullptr && f->Id == id; });
    if (it != friends.end()) friends.erase(it);
}

// Applies alpha and visibility at once, with no tween; SwitchHolders uses it for its instant case.
void Fade(Platform::ObjectRef<Platform::UI::Widget> holder, bool shown, float alpha) {
    if (auto* widget = holder.Get()) {
        widget->SetAlpha(alpha);
        widget->GetGameObject()->SetActive(shown);
    }
}

void Enable(const Platform::ObjectRef<UI::UIButtonEnhanced>& button, bool enabled) {
    if (auto* b = button.Get()) {
        if (enabled) b->ActivateBehaviour(false);
        else b->DisableBehaviour(false, {});
    }
}

}  // namespace

void FriendsPanel::RemapReferences(const Platform::CloneMap& map) {
    FriendItemTemplate = map.Map(FriendItemTemplate);
    FriendBonusTemplate = map.Map(FriendBonusTemplate);
    FriendsListPanel = map.Map(FriendsListPanel);
    FriendsTable = map.Map(FriendsTable);
    FriendBonusScrollview = map.Map(FriendBonusScrollview);
    FriendBonusGrid = map.Map(FriendBonusGrid);
    LoadingHandler = map.Map(LoadingHandler);
    FacebookButtonLabel = map.Map(FacebookButtonLabel);
    FriendXPBonusLabel = map.Map(FriendXPBonusLabel);
    FriendGoldBonusLabel = map.Map(FriendGoldBonusLabel);
    RegularButtonHolder = map.Map(RegularButtonHolder);
    RemoveButtonHolder = map.Map(RemoveButtonHolder);
    AddFriendsButton = map.Map(AddFriendsButton);
    RemoveFriendsButton = map.Map(RemoveFriendsButton);
    ConfirmRemoveFriendsButton = map.Map(ConfirmRemoveFriendsButton);
    Banner = map.Map(Banner);
}

std::string FriendsPanel::PlayerId() {
    auto* player = FriendsOwner();
    return player != nullptr ? player->Id : std::string();
}

bool FriendsPanel::Connected() {
    // The checks run left to right, so the login state is asked only once the social network is
    // initialized. A login without a Facebook id does not count as connected.
    return Platform::SocialNetwork::IsInitialized() && Platform::SocialNetwork::IsLoggedIn() &&
           !FacebookManager::Instance().FacebookId().empty();
}

// Gives the live entries as raw pointers and leaves out references whose entry is gone. The result
// is a snapshot meant for immediate use: code that waits for an answer keeps ObjectRefs instead,
// because a reload can destroy the entries meanwhile.
std::vector<FriendItem*> FriendsPanel::Entries() const {
    std::vector<FriendItem*> entries;
    for (const auto& entry : _friends) {
        if (auto* item = entry.Get()) entries.push_back(item);
    }
    return entries;
}

std::vector<FriendItem*> FriendsPanel::Selection() const {
    std::vector<FriendItem*> selected;
    for (const auto& entry : _friendsToRemove) {
        if (auto* item = entry.Get()) selected.push_back(item);
    }
    return selected;
}

// ---- opening and closing ----

void FriendsPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // Set before the list is loaded, because OnFriendsNews and OnFriendsAnswer both return at once
    // while it is false.
    _open = true;
    NewsHandler::FriendsNews.Register({this, &FriendsPanel::OnFriendsNews});
    // The instant switch also clears _lockInputs, so a fade cut short by the last closing cannot
    // leave the buttons dead.
    ShowRegularButtons(true);
    UpdateFacebookButton(Connected());
    PopulateFriendList();
    PopulateFriendBonusList();
    FacebookManager::Instance().OnLogin.Register({this, &FriendsPanel::FacebookLoginLogoutCallback});
    FacebookManager::Instance().OnLogout.Register({this, &FriendsPanel::FacebookLoginLogoutCallback});
}

void FriendsPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    NewsHandler::FriendsNews.Unregister({this, &FriendsPanel::OnFriendsNews});
    // The lair stops the poll as it goes; a restart here after that would poll on outside it.
    if (_open && OverAScreenStillShown()) NewsHandler::StartHeartBeatNews(IdlePeriod(), 0.0f);
    // Cleared only after the heartbeat decision above, which needs to know whether the panel was
    // open; a second closing call therefore does not restart the poll.
    _open = false;
    // A load in flight is answered into nothing now.
    _loading = false;
    _reloadWanted = false;
    FacebookManager::Instance().OnLogin.Unregister({this, &FriendsPanel::FacebookLoginLogoutCallback});
    FacebookManager::Instance().OnLogout.Unregister({this, &FriendsPanel::FacebookLoginLogoutCallback});
    UnregisterToFriendEvents();
    // Closing in the middle of a selection puts entries and buttons back, so the next opening
    // starts in the regular state.
    LeaveRemovalMode();
}

void FriendsPanel::OnDestroy() {
    // These events live outside the panel, so a panel destroyed without being closed first must
    // still take its callbacks out.
    NewsHandler::FriendsNews.Unregister({this, &FriendsPanel::OnFriendsNews});
    FacebookManager::Instance().OnLogin.Unregister({this, &FriendsPanel::FacebookLoginLogoutCallback});
    FacebookManager::Instance().OnLogout.Unregister({this, &FriendsPanel::FacebookLoginLogoutCallback});
    BasePanel::OnDestroy();
}

// ---- the list ----

void FriendsPanel::PopulateFriendList() {
    if (_loading) {
        // One load at a time: the news is taken up once the running load has been answered.
        _reloadWanted = true;
        return;
    }
    // The poll rests while the load runs; OnFriendsAnswer starts it again with a start time that
    // matches the loaded data.
    NewsHandler::Stop();
    // The old entries are made invisible here but destroyed only in BuildFriendsList, which also
    // fades the list back in.
    if (auto* list = FriendsListPanel.Get()) list->Alpha = 0.0f;
    if (auto* loading = LoadingHandler.Get()) loading->StartLoading();
    Players::Player* player = FriendsOwner();
    if (player != nullptr) {
        player->Friends.clear();
        player->FriendIds.clear();
        player->FriendsRequestReceived.clear();
        player->FriendsRequestReceivedEntities.clear();
        player->FriendsRequestSent.clear();
        player->FriendsRequestSentEntities.clear();
    }
    _loading = true;
    // Each load gets its own number so that late answers can be told apart. If load 3 is running
    // when the panel closes and reopens, the reopening starts load 4; the answer to 3 then finds
    // _open and _loading true again, and only the number shows that it is stale.
    const int load = ++_load;
    Service::Instance()->RetrieveFriendsAndRequests(
        PlayerId(),
        RequestCallback<const std::shared_ptr<POCO::Player::RetrieveFriendsAndRequests>&>(
            this, [this, load](const std::shared_ptr<POCO::Player::RetrieveFriendsAndRequests>& answer) { OnFriendsAnswer(load, answer); }),
        nullptr);
}

// Takes a load's answer in three steps: fill the player's lists, build the entries (after the
// Facebook friends when connected), and restart the heartbeat. A reload asked for meanwhile comes
// last. A null answer or a missing list counts as empty.
void FriendsPanel::OnFriendsAnswer(int load, const std::shared_ptr<POCO::Player::RetrieveFriendsAndRequests>& answer) {
    // An answer of an earlier load, or one after the screen closed, is dropped.
    if (!_open || !_loading || load != _load) return;
    // Has to be cleared before the waiting reload at the end, or PopulateFriendList would only
    // note the wish again instead of loading.
    _loading = false;
    NewsHandler::ForceCall();
    Players::Player* player = FriendsOwner();
    if (player == nullptr) return;
    // The answer replaces the lists, whatever filled them meanwhile.
    player->Friends.clear();
    player->FriendIds.clear();
    player->FriendsRequestReceived.clear();
    player->FriendsRequestReceivedEntities.clear();
    player->FriendsRequestSent.clear();
    player->FriendsRequestSentEntities.clear();
    // Static, so that listOf can return a reference to it for a missing list; a local temporary
    // would be gone by the time the loop reads it.
    static const std::vector<std::shared_ptr<POCO::PlayerModel>> none;
    const auto listOf = [&answer](const auto& member) -> const std::vector<std::shared_ptr<POCO::PlayerModel>>& {
        return answer != nullptr && ((*answer).*member).has_value() ? *((*answer).*member) : none;
    };
    for (const auto& record : listOf(&POCO::Player::RetrieveFriendsAndRequests::Friends)) {
        if (record == nullptr) continue;
        // Record and id are added together or not at all, so Friends and FriendIds stay in step;
        // the bonuses count Friends, while AcceptFriend checks FriendIds for duplicates.
        if (auto f = Players::FriendModelExtensionMethods::GetFriend(record)) {
            player->Friends.push_back(f);
            player->FriendIds.push_back(record->Id.value_or(std::string()));
        }
    }
    auto* notifications = Notifications::NotificationManager::Instance();
    for (const auto& record : listOf(&POCO::Player::RetrieveFriendsAndRequests::FriendRequestsReceived)) {
        if (record == nullptr) continue;
        const std::string id = record->Id.value_or(std::string());
        player->FriendsRequestReceived.push_back(id);
        // The id is kept even when no record comes out of the conversion; BuildFriendsList skips
        // null records, so such a request gets no entry.
        player->FriendsRequestReceivedEntities.push_back(Players::FriendModelExtensionMethods::GetFriend(record));
        if (notifications != nullptr) {
            notifications->AddFriendRequestNotification(std::make_shared<Notifications::FriendRequestNotification>(id), 0.0f);
        }
    }
    for (const auto& record : listOf(&POCO::Player::RetrieveFriendsAndRequests::FriendRequestsSent)) {
        if (record == nullptr) continue;
        player->FriendsRequestSent.push_back(record->Id.value_or(std::string()));
        player->FriendsRequestSentEntities.push_back(Players::FriendModelExtensionMethods::GetFriend(record));
    }
    if (Connected()) {
        Platform::ObjectRef<FriendsPanel> weak(this);
        // The list is built whatever result the callback reports. The rest of this method does not
        // wait for it, so by then the panel may be gone, closed or on a newer load, and each case
        // is checked.
        FacebookManager::Instance().GetFacebookFriends([weak, load](bool) {
            FriendsPanel* panel = weak.Get();
            if (panel != nullptr && panel->_open && load == panel->_load) panel->BuildFriendsList();
        });
    } else {
        BuildFriendsList();
    }
    // The heartbeat asks only for what happened after this load: a request the list already shows
    // is no news, and asking since the earliest time would reload the list at every heartbeat.
    Platform::DateTime now;
    if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) now = clock->ServerDateSkewed();
    // With an answer, the start time is worked out from both the clock and the loaded records;
    // without one, the clock alone decides.
    const Platform::DateTime loaded = answer != nullptr ? POCO::NewsPollTime::After(now, *answer) : now;
    NewsHandler::StartHeartBeatNews(FriendPeriod(), FriendPeriod(), loaded);
    if (notifications != nullptr) notifications->RemoveNotificationByMenu(Notifications::Menu::Friends);
    // Starting the reload raises _load, so a Facebook callback still due for this load no longer
    // matches and leaves the building to the new one.
    if (_reloadWanted) {
        _reloadWanted = false;
        OnFriendsNews();
    }
}

void FriendsPanel::BuildFriendsList() {
    // A rebuild leaves the removal mode: its entries are about to go.
    LeaveRemovalMode();
    // Runs while the references still lead to the old entries; after their destruction and the
    // clearing of _friends there would be nothing to unregister from.
    UnregisterToFriendEvents();
    for (const auto& entry : _friends) {
        if (auto* item = entry.Get()) Platform::Object::Destroy(item->GetGameObject());
    }
    _friends.clear();
    Players::Player* player = FriendsOwner();
    Platform::GameObject* itemTemplate = FriendItemTemplate.Get();
    Platform::UI::Table* table = FriendsTable.Get();
    if (player != nullptr && itemTemplate != nullptr && table != nullptr) {
        // Copies the template once per record and keeps a reference to each entry in _friends, the
        // list that Entries, the event binding and the removal mode work from. The copy is
        // activated before SetFriend fills it.
        const auto run = [&](const std::vector<FriendPtr>& friends, FriendStatus status) {
            for (const auto& f : friends) {
                if (f == nullptr) continue;
                Platform::GameObject* copy = Platform::Object::Instantiate(itemTemplate, table->GetTransform());
                copy->SetActive(true);
                auto* item = copy->GetComponent<FriendItem>();
                if (item == nullptr) continue;
                item->SetFriend(f, f->GuildRanking, status);
                _friends.emplace_back(item);
            }
        };
        // Received requests come first, then friends, then sent requests, and the entries are
        // added to the table in that order.
        run(player->FriendsRequestReceivedEntities, FriendStatus::Request);
        run(player->Friends, FriendStatus::Normal);
        run(player->FriendsRequestSentEntities, FriendStatus::Pending);
    }
    UpdateRemoveButton();
    // The layout waits until all entries exist, so it is computed once for the whole list.
    if (table != nullptr) table->Reposition();
    if (auto* loading = LoadingHandler.Get()) loading->FinishLoading();
    RegisterToFriendEvents();
    UpdateFriendBonusList();
    if (auto* list = FriendsListPanel.Get()) {
        // PopulateFriendList set the alpha to 0 directly, so a fade left from an earlier build
        // must end before the new one starts.
        if (_listTweener.IsActive()) _listTweener.Kill(false);
        _listTweener = Platform::UI::WidgetTweens::Alpha(list, 1.0f, FadeDuration);
    }
}

// The remove button works as long as there is an entry of any status, since requests can be
// removed as well as friends.
void FriendsPanel::UpdateRemoveButton() { Enable(RemoveFriendsButton, !Entries().empty()); }

// Binds the current entries, with accept and refuse only for received requests. Callers unregister
// first and register at the end, so an entry that survives a change is not bound twice.
void FriendsPanel::RegisterToFriendEvents() {
    for (FriendItem* item : Entries()) {
        item->OnFriendInspect.Register({this, &FriendsPanel::InspectFriend});
        if (item->Status == FriendStatus::Request) {
            item->OnFriendAccepted.Register({this, &FriendsPanel::AcceptFriend});
            item->OnFriendRefused.Register({this, &FriendsPanel::RefuseFriend});
        }
    }
}

void FriendsPanel::UnregisterToFriendEvents() {
    for (FriendItem* item : Entries()) {
        item->OnFriendInspect.Unregister({this, &FriendsPanel::InspectFriend});
        // Taken out whatever the current status: an accepted request is Normal by now, yet it was
        // bound as a request.
        item->OnFriendAccepted.Unregister({this, &FriendsPanel::AcceptFriend});
        item->OnFriendRefused.Unregister({this, &FriendsPanel::RefuseFriend});
    }
}

// ---- bonuses ----

void FriendsPanel::PopulateFriendBonusList() {
    if (!_bonusesBuilt) {
        // The bonus entries are built on the first opening and kept. Later openings only lay out
        // the grid and reset the scroll position, while UpdateFriendBonusList refreshes the locks
        // after each list build.
        _bonusesBuilt = true;
        auto* holder = Util::Alias::Holder.Get();
        const auto bonuses = holder != nullptr ? holder->Get<Players::FriendBonuses>() : nullptr;
        Platform::GameObject* bonusTemplate = FriendBonusTemplate.Get();
        Platform::UI::Grid* grid = FriendBonusGrid.Get();
        if (bonuses != nullptr && bonusTemplate != nullptr && grid != nullptr) {
            for (const auto& bonus : bonuses->Bonuses) {
                Platform::GameObject* copy = Platform::Object::Instantiate(bonusTemplate, grid->GetTransform());
                copy->SetActive(true);
                auto* item = copy->GetComponent<FriendBonusItem>();
                if (item == nullptr) continue;
                _friendBonuses.emplace_back(item);
                // Comes after the activation above, because the entry registers for language
                // changes only while it is active.
                item->Set(bonus);
            }
        }
    }
    if (auto* grid = FriendBonusGrid.Get()) grid->Reposition();
    if (auto* scroll = FriendBonusScrollview.Get()) scroll->ResetPosition();
}

// Turns a summed multiplier into a label: 0.25 gives "+25%".
std::string FriendsPanel::PercentText(float total) { return "+" + Platform::Format::General(total * 100.0f) + "%"; }

// Adds up the multipliers of the unlocked bonuses and sizes the banner by progress towards the
// largest requirement. With bonuses at 3, 5 and 10 friends and 7 friends in the list, the first
// two are summed and the banner gets min(10, 7) = 7; with 12 friends it gets 10, so it does not
// grow past the last bonus.
void FriendsPanel::UpdateFriendBonusList() {
    float experience = 0.0f;
    float gold = 0.0f;
    int largest = 0;
    for (const auto& entry : _friendBonuses) {
        FriendBonusItem* item = entry.Get();
        if (item == nullptr || !item->Bonus) continue;
        // Unlocked is set by this call, so the sum below would otherwise use the state of an
        // earlier friend count.
        item->UpdateItem();
        if (item->Unlocked) {
            experience += item->Bonus->ExperienceMultiplier;
            gold += item->Bonus->SoftCurrencyMultiplier;
        }
        largest = std::max(largest, item->Bonus->FriendsRequired);
    }
    if (auto* label = FriendXPBonusLabel.Get()) label->SetText(PercentText(experience));
    if (auto* label = FriendGoldBonusLabel.Get()) label->SetText(PercentText(gold));
    Players::Player* player = FriendsOwner();
    const int friends = player != nullptr ? static_cast<int>(player->Friends.size()) : 0;
    SetBannerSize(std::min(largest, friends));
}

// The height grows unevenly over the first three friends and by a third of the cell height for
// each one after that. With minSize 50 and h 90, the size before conversion is 50 for n = 0, about
// 140 for 1, 186 for 2, 230 for 3 and 260 for 4. The additions for 2 and 3 replace one another and
// do not add up.
int FriendsPanel::BannerHeight(int minSize, int n, float h) {
    float size = static_cast<float>(minSize) + static_cast<float>(n) * h * 0.33333f;
    if (n >= 1) size += h * 0.66666f;
    if (n == 2) {
        size += h * 0.17777f;
    } else if (n >= 3) {
        size += h * 0.33333f;
    }
    return Platform::Mathf::FloatToInt(size);
}

void FriendsPanel::SetBannerSize(int totalFriends) {
    Platform::UI::Sprite* banner = Banner.Get();
    if (banner == nullptr) return;
    // Without a grid the cell height is 0, so the banner takes its minimum size whatever the
    // friend count.
    const float h = FriendBonusGrid.Get() != nullptr ? FriendBonusGrid->CellHeight : 0.0f;
    if (_bannerTweener.IsActive()) _bannerTweener.Kill(false);
    _bannerTweener = Platform::UI::WidgetTweens::Height(banner, BannerHeight(BannerMinSize, totalFriends, h), BannerDuration);
}

// ---- button holders ----

void FriendsPanel::StopHolderFades() {
    // Both fades are ended before a switch. An old fade-out that ran to its end would hide a
    // holder that is just being brought back, and would unlock the inputs too early.
    if (_regularButtonHolderTweener.IsActive()) _regularButtonHolderTweener.Kill(false);
    if (_removeButtonHolderTweener.IsActive()) _removeButtonHolderTweener.Kill(false);
}

void FriendsPanel::ShowRegularButtons(bool instant) {
    SwitchHolders(RegularButtonHolder, _regularButtonHolderTweener, RemoveButtonHolder, _removeButtonHolderTweener, instant);
}

void FriendsPanel::ShowRemoveConfirmationButtons(bool instant) {
    SwitchHolders(RemoveButtonHolder, _removeButtonHolderTweener, RegularButtonHolder, _regularButtonHolderTweener, instant);
}

// Brings one holder in and takes the other out, at once or by fading. ShowRegularButtons and
// ShowRemoveConfirmationButtons call it with the two holders and their handles swapped, so each
// handle stays with its own holder in both directions.
void FriendsPanel::SwitchHolders(const Platform::ObjectRef<Platform::UI::Widget>& in, Platform::Tweening::TweenHandle& inFade,
                                 const Platform::ObjectRef<Platform::UI::Widget>& out, Platform::Tweening::TweenHandle& outFade,
                                 bool instant) {
    StopHolderFades();
    if (instant) {
        // The fade that would have unlocked the inputs is gone with its end.
        _lockInputs = false;
        Fade(in, true, 1.0f);
        Fade(out, false, 0.0f);
        return;
    }
    // While this is set, adding, accepting, refusing and the removal actions return at once, so a
    // tap cannot act on buttons that are on their way out. The end of the outgoing fade clears it.
    _lockInputs = true;
    Platform::ObjectRef<FriendsPanel> weak(this);
    Platform::ObjectRef<Platform::UI::Widget> outgoing = out;
    outFade = Platform::UI::WidgetTweens::Alpha(out.Get(), 0.0f, FadeDuration).OnComplete([weak, outgoing] {
        if (auto* holder = outgoing.Get()) holder->GetGameObject()->SetActive(false);
        if (auto* panel = weak.Get()) panel->_lockInputs = false;
    });
    // The incoming holder was inactive until now, so it is activated before its fade; otherwise
    // the fade would run unseen.
    if (auto* incoming = in.Get()) incoming->GetGameObject()->SetActive(true);
    inFade = Platform::UI::WidgetTweens::Alpha(in.Get(), 1.0f, FadeDuration);
    // Without a holder to fade there is nothing to wait for.
    if (!outFade.IsActive()) _lockInputs = false;
}

// ---- Facebook ----

void FriendsPanel::UpdateFacebookButton(bool isConnected) {
    if (auto* label = FacebookButtonLabel.Get()) label->SetLabelKey(isConnected ? "FriendsFBInvite" : "FriendsFBConnect", "{0}");
}

// Login and logout share this callback, which asks for the current state instead of relying on
// which event came.
void FriendsPanel::FacebookLoginLogoutCallback() { UpdateFacebookButton(Connected()); }

// ---- adding by name ----

void FriendsPanel::ShowInviteMessage(const std::string& titleKey, const std::string& message) {
    auto* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    popups->OpenSimplePopup(
        [](bool, UI::GenericConfirmationPopup* shown) {
            if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(shown);
        },
        FriendTexts::Of(titleKey), message, FriendTexts::Of("GenericOk"));
}

// Asks for a name and passes it on when confirmed. This code closes the input popup on cancelling
// and after a successful request, not on confirming, so a refused name leaves it to the player to
// correct.
void FriendsPanel::AddFriend() {
    if (_lockInputs) return;
    auto* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    Platform::ObjectRef<FriendsPanel> weak(this);
    popups->OpenInputPopup(
        [weak](bool isConfirmed, UI::GenericConfirmationPopup* popup) {
            auto* handler = UI::PopupHandler::Instance();
            if (!isConfirmed) {
                if (handler != nullptr) handler->ClosePopup(popup);
                return;
            }
            FriendsPanel* panel = weak.Get();
            // The callback gets the general popup type, while the typed text belongs to the input
            // popup; another kind of popup is ignored.
            auto* input = dynamic_cast<UI::InputPopup*>(popup);
            if (panel == nullptr || input == nullptr) return;
            panel->SendFriendRequest(input->Text, popup);
        },
        FriendTexts::Of("FriendInviteType"), "GenericConfirm", "GenericCancel");
}

// Returns the reason an invitation must not be sent, or nothing when it may go out. The first
// match decides: empty name, own name, existing friend, received request, sent request. Names are
// compared exactly, so "rook" does not match a friend called "Rook" and is left to the server.
std::optional<FriendsPanel::InviteRefusal> FriendsPanel::CheckInvite(const std::string& name, const Players::Player* player) {
    const auto named = [&name](const std::vector<FriendPtr>& friends) {
        return std::any_of(friends.begin(), friends.end(), [&name](const FriendPtr& f) { return f != nullptr && f->Name == name; });
    };
    if (name.empty()) return InviteRefusal{"FriendInviteInvalid", FriendTexts::Of("FriendInviteInvalidDescription")};
    // Without a player there are no lists to compare with, so only the empty name is refused.
    if (player == nullptr) return std::nullopt;
    if (name == player->Name) return InviteRefusal{"FriendInviteFail", FriendTexts::Of("FriendInviteFailYourself")};
    if (named(player->Friends)) return InviteRefusal{"FriendInviteFail", FriendTexts::Of("FriendInviteFailRepeated")};
    if (named(player->FriendsRequestReceivedEntities)) {
        return InviteRefusal{"FriendInviteFail", FriendTexts::Format("FriendInviteFailAlreadyReceived", name)};
    }
    if (named(player->FriendsRequestSentEntities)) {
        return InviteRefusal{"FriendInviteFail", FriendTexts::Format("FriendInviteFailAlreadySended", name)};
    }
    return std::nullopt;
}

void FriendsPanel::SendFriendRequest(const std::string& name, UI::GenericConfirmationPopup* input) {
    // Checked before the running-request flag, so a bad name gets its message even while another
    // request waits for its answer.
    if (auto refusal = CheckInvite(name, FriendsOwner())) return ShowInviteMessage(refusal->TitleKey, refusal->Message);
    // One request until its answer.
    if (_sending) return;
    _sending = true;
    // The player may close the popup before the answer comes, so it is held by reference and
    // tested again before closing.
    Platform::ObjectRef<UI::GenericConfirmationPopup> popup(input);
    Service::Instance()->SendFriendRequest(
        PlayerId(), name,
        RequestCallback<const std::shared_ptr<POCO::PlayerModel>&>(this,
                                                                   [this, popup](const std::shared_ptr<POCO::PlayerModel>&) {
                                                                       _sending = false;
                                                                       CVAnalytics::CustomEvent(FriendsEvent, "Requests", "Sent", CVAnalyticsEventType::Design, true);
                                                                       CVAnalytics::CustomEvent(FriendsEvent, "AddedSource", "DirectInvite", CVAnalyticsEventType::Design, true);
                                                                       DDNAHelper::FriendRequest(DDNAFriendRequestStatus::Sent, DDNAFriendAddedSource::DirectInvite);
                                                                       auto* handler = UI::PopupHandler::Instance();
                                                                       if (handler != nullptr && popup.Get() != nullptr) handler->ClosePopup(popup.Get());
                                                                   }),
        RequestCallback<Network::Service::BusinessErrors>(this, [this, name](Network::Service::BusinessErrors) {
            // Cleared in the error answer as well as in the success one, so the player can try
            // another name; the input popup stays open here.
            _sending = false;
            ShowInviteMessage("FriendInviteUnknownTitle", FriendTexts::Format("FriendInviteUnknownDescription", name));
        }));
}

// ---- answering requests ----

void FriendsPanel::AcceptFriend(FriendItem* friendItem) {
    if (_lockInputs || friendItem == nullptr || friendItem->Friend == nullptr) return;
    const std::string id = friendItem->Friend->Id;
    // The insertion fails when this id already waits for an answer. RefuseFriend uses the same
    // set, so accepting and then quickly refusing one request sends only the first, while
    // different requests can be answered side by side.
    if (!_answering.insert(id).second) return;
    Platform::ObjectRef<FriendItem> entry(friendItem);
    // The record is held by shared pointer and the entry only by reference: a reload may destroy
    // the entry before the answer, and the player's list still needs the record.
    FriendPtr accepted = friendItem->Friend;
    Service::Instance()->AcceptFriendRequest(PlayerId(), id, RequestCallback<>(this, [this, entry, accepted, id] {
        _answering.erase(id);
        CVAnalytics::CustomEvent(FriendsEvent, "Requests", "Accepted", CVAnalyticsEventType::Design, true);
        DDNAHelper::FriendRequest(DDNAFriendRequestStatus::Accepted, DDNAFriendAddedSource::DirectInvite);
        if (Players::Player* player = FriendsOwner()) {
            EraseId(player->FriendsRequestReceived, id);
            EraseFriend(player->FriendsRequestReceivedEntities, id);
            // A reload during the wait may already have brought this friend from the server;
            // adding it again would count it twice towards the bonuses.
            if (std::find(player->FriendIds.begin(), player->FriendIds.end(), id) == player->FriendIds.end()) {
                player->Friends.push_back(accepted);
                player->FriendIds.push_back(id);
            }
        }
        if (FriendItem* item = entry.Get()) {
            // The entry turns into a friend in place, without a rebuild. Its accept and refuse
            // callbacks are taken out, while the inspect callback stays bound.
            item->SetFriend(accepted, accepted->GuildRanking, FriendStatus::Normal);
            item->OnFriendAccepted.Unregister({this, &FriendsPanel::AcceptFriend});
            item->OnFriendRefused.Unregister({this, &FriendsPanel::RefuseFriend});
        }
        // One more friend can reach a requirement, for example the fifth friend for a bonus that
        // needs 5.
        UpdateFriendBonusList();
        if (auto* notifications = Notifications::NotificationManager::Instance()) notifications->RemoveFriendRequestNotification(id);
    }));
}

// Follows the same path as AcceptFriend, but the entry is removed instead of changed. The friend
// count stays the same, so the bonuses need no update.
void FriendsPanel::RefuseFriend(FriendItem* friendItem) {
    if (_lockInputs || friendItem == nullptr || friendItem->Friend == nullptr) return;
    const std::string id = friendItem->Friend->Id;
    if (!_answering.insert(id).second) return;
    Platform::ObjectRef<FriendItem> entry(friendItem);
    Service::Instance()->RefuseFriendRequest(PlayerId(), id, RequestCallback<>(this, [this, entry, id] {
        _answering.erase(id);
        CVAnalytics::CustomEvent(FriendsEvent, "Requests", "Refused", CVAnalyticsEventType::Design, true);
        DDNAHelper::FriendRequest(DDNAFriendRequestStatus::Refused, DDNAFriendAddedSource::DirectInvite);
        if (Players::Player* player = FriendsOwner()) {
            EraseId(player->FriendsRequestReceived, id);
            EraseFriend(player->FriendsRequestReceivedEntities, id);
        }
        if (FriendItem* item = entry.Get()) {
            item->OnFriendAccepted.Unregister({this, &FriendsPanel::AcceptFriend});
            item->OnFriendRefused.Unregister({this, &FriendsPanel::RefuseFriend});
            // Taken out of _friends before the object is destroyed, so that UpdateRemoveButton
            // below no longer counts it.
            std::erase_if(_friends, [item](const auto& e) { return e.Get() == item; });
            Platform::Object::Destroy(item->GetGameObject());
        }
        UpdateRemoveButton();
        if (auto* table = FriendsTable.Get()) table->Reposition();
        if (auto* notifications = Notifications::NotificationManager::Instance()) notifications->RemoveFriendRequestNotification(id);
    }));
}

// ---- removal mode ----

void FriendsPanel::RemoveFriends() {
    // A second call in removal mode would register AddToRemoveList again on each entry, and one
    // tap could then select and unselect it.
    if (_lockInputs || _removalMode) return;
    _removalMode = true;
    for (FriendItem* item : Entries()) {
        item->ShowRemoveButton();
        item->OnFriendRemove.Register({this, &FriendsPanel::AddToRemoveList});
    }
    // Confirming stays disabled until AddToRemoveList has put an entry in the selection.
    Enable(ConfirmRemoveFriendsButton, false);
    Enable(AddFriendsButton, false);
    ShowRemoveConfirmationButtons(false);
}

// Works as a switch: the first tap selects the entry and turns it white, the next takes it out and
// turns it grey.
void FriendsPanel::AddToRemoveList(FriendItem* friendItem) {
    if (friendItem == nullptr) return;
    auto it = std::find_if(_friendsToRemove.begin(), _friendsToRemove.end(), [friendItem](const auto& e) { return e.Get() == friendItem; });
    if (it == _friendsToRemove.end()) {
        _friendsToRemove.emplace_back(friendItem);
        friendItem->SetAsFriendToRemove();
        Enable(ConfirmRemoveFriendsButton, true);
    } else {
        _friendsToRemove.erase(it);
        friendItem->UnsetAsFriendToRemove();
        // Asks Selection instead of the raw list, so references to entries that are gone do not
        // keep the confirm button enabled.
        if (Selection().empty()) Enable(ConfirmRemoveFriendsButton, false);
    }
}

void FriendsPanel::ConfirmRemoveFriends() {
    if (_lockInputs) return;
    FinishRemoveFriendsOperation(true);
}

void FriendsPanel::CancelRemoveFriends() {
    if (_lockInputs) return;
    FinishRemoveFriendsOperation(false);
}

// Ends the removal mode without a request, when the panel closes or the list is rebuilt. Callbacks
// and selection are cleared in any case, the visible changes undone only if the mode was on.
// Unlike cancelling, it switches the holders at once, which also unlocks the inputs.
void FriendsPanel::LeaveRemovalMode() {
    for (FriendItem* item : Entries()) item->OnFriendRemove.Unregister({this, &FriendsPanel::AddToRemoveList});
    _friendsToRemove.clear();
    if (!_removalMode) return;
    _removalMode = false;
    for (FriendItem* item : Entries()) item->HideRemoveButton();
    Enable(AddFriendsButton, true);
    ShowRegularButtons(true);
}

// Cancelling restores entries and buttons right away. Confirming only sends the request and stays
// in removal mode; OnFriendsRemoved ends the mode when the server has answered.
void FriendsPanel::FinishRemoveFriendsOperation(bool isConfirmed) {
    if (!isConfirmed) {
        for (FriendItem* item : Entries()) {
            item->HideRemoveButton();
            item->OnFriendRemove.Unregister({this, &FriendsPanel::AddToRemoveList});
        }
        _friendsToRemove.clear();
        _removalMode = false;
        Enable(AddFriendsButton, true);
        ShowRegularButtons(false);
        return;
    }
    // One removal until its answer; only entries of the current list are sent.
    if (_removing) return;
    std::vector<Platform::ObjectRef<FriendItem>> selected;
    std::vector<std::string> ids;
    for (FriendItem* item : Selection()) {
        if (item->Friend == nullptr) continue;
        // References and ids are gathered together: the ids go to the server, the references lead
        // the answer back to the entries.
        selected.emplace_back(item);
        ids.push_back(item->Friend->Id);
    }
    // With nothing to send, the mode and the confirm buttons stay as they are.
    if (ids.empty()) return;
    _removing = true;
    Service::Instance()->RemoveFriend(PlayerId(), ids, RequestCallback<>(this, [this, selected] { OnFriendsRemoved(selected); }));
}

void FriendsPanel::OnFriendsRemoved(std::vector<Platform::ObjectRef<FriendItem>> removed) {
    _removing = false;
    // The surviving entries are unbound here and bound again by RegisterToFriendEvents below,
    // which keeps them at one registration each.
    UnregisterToFriendEvents();
    Players::Player* player = FriendsOwner();
    auto* notifications = Notifications::NotificationManager::Instance();
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        FriendItem* item = it->Get();
        CVAnalytics::CustomEvent(FriendsEvent, "Removed", 1.0f, CVAnalyticsEventType::Design, true);
        DDNAHelper::FriendRemoved();
        // The entry may have gone since the request, for example in a reload. The removal has then
        // been counted above, but there is no entry left to tell which lists to change.
        if (item == nullptr || item->Friend == nullptr) continue;
        const std::string id = item->Friend->Id;
        std::erase_if(_friends, [item](const auto& e) { return e.Get() == item; });
        if (player != nullptr) {
            // The status decides which pair of lists holds the record. Dropping a received request
            // also withdraws its notification; dropping a friend lowers the count that the bonuses
            // use.
            switch (item->Status) {
                case FriendStatus::Pending:
                    EraseId(player->FriendsRequestSent, id);
                    EraseFriend(player->FriendsRequestSentEntities, id);
                    break;
                case FriendStatus::Request:
                    EraseId(player->FriendsRequestReceived, id);
                    EraseFriend(player->FriendsRequestReceivedEntities, id);
                    if (notifications != nullptr) notifications->RemoveFriendRequestNotification(id);
                    break;
                case FriendStatus::Normal:
                    EraseFriend(player->Friends, id);
                    EraseId(player->FriendIds, id);
                    break;
            }
        }
        Platform::Object::Destroy(item->GetGameObject());
    }
    _friendsToRemove.clear();
    // Entries now holds only the survivors, which go back to their normal look.
    for (FriendItem* item : Entries()) {
        item->HideRemoveButton();
        item->OnFriendRemove.Unregister({this, &FriendsPanel::AddToRemoveList});
    }
    _removalMode = false;
    UpdateRemoveButton();
    Enable(AddFriendsButton, true);
    if (auto* table = FriendsTable.Get()) table->Reposition();
    RegisterToFriendEvents();
    // Needs the shortened Friends list: with 5 friends and a bonus that requires 5, removing one
    // locks that bonus again and lowers the totals.
    UpdateFriendBonusList();
    ShowRegularButtons(false);
}

// ---- inspecting and news ----

void FriendsPanel::InspectFriend(const FriendPtr& friendRecord) {
    if (friendRecord == nullptr) return;
    if (auto* popups = UI::PopupHandler::Instance()) {
        popups->OpenInspectPopup(friendRecord->Id, UI::IInspectPopup::SourceInpect::Friends, {}, nullptr, nullptr, 0);
    }
}

void FriendsPanel::OnFriendsNews() {
    if (!_open) return;
    // The entries stop reporting at once, since they are about to be replaced; BuildFriendsList
    // binds the new ones. If a load is already running, PopulateFriendList only notes the wish and
    // OnFriendsAnswer comes back here.
    UnregisterToFriendEvents();
    PopulateFriendList();
}

}  // namespace Corvane::Social
