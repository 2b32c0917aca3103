/*
 * Shows another player's profile and lets the local player befriend them, invite them to a guild,
 * view their guild or import the account. Setup stores the profile, refreshes both buttons, builds
 * the boss rows and selects one; that selection drives the stats, cells and model through
 * BossView. Row taps come back to SelectBoss through callbacks that must be unregistered before
 * the rows or the popup go. The model window opens only once there is a selection and the opening
 * has ended, whichever comes last. Server answers update the local player's lists or the button
 * state and then redraw the buttons.
 */
#include "social/inspect/InspectPopup.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/service/PlayerService.h"
#include "platform/device/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/FriendModelExtensionMethods.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/DDNAHelper.h"
#include "social/inspect/InspectedPlayer.h"
#include "items/bosses/BossInformation.h"
#include "ui/CameraLayerHandler.h"
#include "ui/ITutorialProgress.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace Corvane::Social {

namespace {

using InspectText = Localization::LocalizationUtil;
using ::Assets::Scripts::Service::PlayerService;

void SetInspectActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(active);
}

void ClosePopup(UI::GenericConfirmationPopup* popup) {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(popup);
}


void Warn(const std::string& text) {
    if (UI::WarningHandler* warnings = UI::WarningHandler::Instance()) warnings->Warning(text, 3.0f);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Null before a player exists as well as when there is no handler, so each caller checks the
// result before using it.
Players::Player* LocalPlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

void SetInspectText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& key) {
    if (Platform::UI::Label* shown = label.Get()) shown->SetText(InspectText::MainText(key));
}

}  // namespace

// Maps the popup's own sources onto the guild popup's numbering, several to one: Guild counts as
// Friends, and AccountLink and GlobalRanking count as GuildPanel.
InspectGuildSource InspectPopup::GuildSourceOf(SourceInpect source) {
    switch (source) {
        case SourceInpect::BossForHire: return InspectGuildSource::BossForHire;
        case SourceInpect::Friends:
        case SourceInpect::Guild: return InspectGuildSource::Friends;
        case SourceInpect::GuildRanking: return InspectGuildSource::GuildRanking;
        case SourceInpect::AccountLink:
        case SourceInpect::GlobalRanking: return InspectGuildSource::GuildPanel;
    }
    // Reached only by a value that matches no enumerator. The switch has no default, so a compiler
    // can still warn when a new source is not handled.
    return InspectGuildSource::GuildPanel;
}

// Decides the guild button from its arguments alone and changes nothing. The first test that
// applies wins, so the order of the tests decides which reason the label gives: a player who was
// already invited to a guild that is now full reads as invited, not as lacking space.
InspectPopup::GuildButtonState InspectPopup::GuildButtonStateOf(const POCO::PlayerModel& shown, const Players::Player& local,
                                                                const POCO::Guild::GuildModel* localGuild, bool guildsUnlocked,
                                                                int maxMembers) {
    // `off` leaves CanInvite empty by default, and UpdateGuildButton then keeps _canInviteToGuild
    // as it was. `deactivated` sets it to false.
    const auto off = [](const char* key, std::optional<bool> canInvite = std::nullopt) {
        return GuildButtonState{false, true, canInvite, key};
    };
    const auto deactivated = [](const char* key) { return GuildButtonState{false, false, false, key}; };
    if (!guildsUnlocked) return off("InspectPlayerPopupGuildLocked");
    // A membership counts only with a non-empty guild id; a record without one is treated as no
    // guild.
    const bool shownInGuild = shown.Guild && shown.Guild->GuildId && !shown.Guild->GuildId->empty();
    const auto& membership = local.Guild();
    const bool localInGuild = membership && membership->GuildId && !membership->GuildId->empty();
    if (!shownInGuild && !localInGuild) return off("InspectPlayerPopupPlayerNoGuild");
    // Viewing comes before every invitation test, so a shown player with a guild is never offered
    // an invitation, even when the local player has a guild too. Past this line the local player
    // is in a guild and the shown one is not.
    if (shownInGuild) return GuildButtonState{true, true, false, "InspectPlayerPopupViewGuild"};
    // The local player's guild not retrieved yet: nothing can be checked, so nothing is offered.
    if (localGuild == nullptr || !localGuild->Id) return deactivated("InspectPlayerPopupCannotInvite");
    const std::string& guildId = *localGuild->Id;
    const std::string shownId = shown.Id.value_or(std::string());
    if (!shown.FinishedGuildTutorial) return deactivated("InspectPlayerPopupLockedGuild");
    if (shown.GuildInvite) {
        for (const auto& invite : *shown.GuildInvite) {
            if (invite && invite->GuildId == guildId) return deactivated("InspectPlayerPopupInviteSent");
        }
    }
    // In a guild that is not open, a plain member may not invite. Any other privilege passes, and
    // in an open guild the privilege is not looked at.
    if (!localGuild->IsOpen && localGuild->Members) {
        for (const auto& member : *localGuild->Members) {
            if (member && member->PlayerId == local.Id && member->Privilege == POCO::Guild::GuildPrivilege::Member) {
                return deactivated("InspectPlayerPopupCannotInvite");
            }
        }
    }
    // Invitations still pending take up places as well: with a limit of 50, 48 members and 2
    // invitations make 50 and a further invitation is refused. The sum is made in 64 bits so that
    // the unsigned size is not mixed into a signed comparison.
    const std::size_t invites = localGuild->InvitesToPlayers ? localGuild->InvitesToPlayers->size() : 0;
    if (static_cast<std::int64_t>(localGuild->MembersCount) + static_cast<std::int64_t>(invites) >= maxMembers) {
        return deactivated("InspectPlayerPopupNotEnoughSpace");
    }
    // The level is calculated from experience and has to reach the guild's minimum; a level equal
    // to the minimum passes.
    if (Players::Player::CalculateExperiencelevel(shown.Experience) < localGuild->MinLevel) {
        return deactivated("InspectPlayerPopupNotEnoughLevel");
    }
    // This looks at the guild's own list of invitations, while the earlier test looked at the list
    // carried by the shown player's profile. A match in either one stops a second invitation.
    if (localGuild->InvitesToPlayers) {
        for (const auto& invite : *localGuild->InvitesToPlayers) {
            if (invite && invite->PlayerId == shownId) return deactivated("InspectPlayerPopupPlayerRequest");
        }
    }
    return GuildButtonState{true, true, true, "InspectPlayerPopupIntiteToGuild"};
}

// A player counts as known when a request was received or sent, when they are already a friend, or
// when they are the local player. All these cases share one label and a disabled button.
void InspectPopup::UpdateFriendsButton() {
    UI::UIButtonEnhanced* button = FriendButtonBehavior.Get();
    const Players::Player* local = LocalPlayer();
    if (!_inspectedPlayer || local == nullptr) return;
    const std::string id = _inspectedPlayer->Id.value_or(std::string());
    const bool known = Contains(local->FriendsRequestReceived, id) || Contains(local->FriendsRequestSent, id) ||
                       Contains(local->FriendIds, id) || id == local->Id;
    // The label below is set even when the button is missing, because the two are separate
    // template references.
    if (button != nullptr) {
        if (known) {
            button->DisableBehaviour(false, {});
        } else {
            button->ActivateBehaviour(false);
        }
    }
    SetInspectText(FriendButtonLabel, known ? "InspectPlayerPopupAlreadyFriend" : "InspectPlayerPopupAddFriend");
}

// The three lists are checked again at the tap because they may have changed since the button was
// last drawn. The request itself carries the shown player's name, not the id used for the checks.
void InspectPopup::FriendButton() {
    Players::Player* local = LocalPlayer();
    if (!_inspectedPlayer || local == nullptr || _askingFriend) return;
    const std::string id = _inspectedPlayer->Id.value_or(std::string());
    if (Contains(local->FriendsRequestReceived, id) || Contains(local->FriendsRequestSent, id) || Contains(local->FriendIds, id)) {
        if (UI::UIButtonEnhanced* button = FriendButtonBehavior.Get()) button->DisableBehaviour(false, {});
        SetInspectText(FriendButtonLabel, "InspectPlayerPopupAlreadyFriend");
        return;
    }
    PlayerService* service = PlayerService::Instance();
    // Leaves before _askingFriend is set, so a missing service does not block later taps.
    if (service == nullptr) return;
    // One request at a time: a second tap before the answer would ask twice.
    _askingFriend = true;
    service->SendFriendRequest(local->Id, _inspectedPlayer->Name.value_or(std::string()),
                               PlayerService::Answer<POCO::PlayerModel>(this, &InspectPopup::FriendRequestSent),
                               PlayerService::Errors(this, [this](Network::Service::BusinessErrors) {
                                   // Cleared on refusal as well as on success, so the player can
                                   // try again.
                                   _askingFriend = false;
                                   Warn(InspectText::MainText("WarningFriendsGenericError"));
                               }));
}

// Runs on the server's answer: it reports the event, records the request on the local player,
// shows the notice and redraws the button. The recording has to come before UpdateFriendsButton,
// which finds the new id in FriendsRequestSent and turns the button off.
void InspectPopup::FriendRequestSent(const std::shared_ptr<POCO::PlayerModel>& added) {
    _askingFriend = false;
    using Analytics::CVAnalytics;
    constexpr auto Design = Network::Service::CVAnalyticsEventType::Design;
    CVAnalytics::CustomEvent("Friends - General", "Requests", "Sent", Design, true);
    // Only openings from a guild or from a boss for hire report where the friend was added; for
    // other sources the general event above is the only one.
    if (_source == SourceInpect::Guild) {
        CVAnalytics::CustomEvent("Friends - General", "AddedSource", "Guild", Design, true);
        CVAnalytics::CustomEvent("Guild - General", "AddedFriend ", 1.0f, Design, true);
        Analytics::DDNAHelper::FriendRequest(Analytics::DDNAFriendRequestStatus::Sent, Analytics::DDNAFriendAddedSource::InspectPlayer);
    } else if (_source == SourceInpect::BossForHire) {
        CVAnalytics::CustomEvent("BossForHire - General", "AddedFriend", 1.0f, Design, true);
        CVAnalytics::CustomEvent("Friends - General", "AddedSource", "BossForHire", Design, true);
        Analytics::DDNAHelper::FriendRequest(Analytics::DDNAFriendRequestStatus::Sent, Analytics::DDNAFriendAddedSource::BossForHire);
    }
    Players::Player* local = LocalPlayer();
    if (local != nullptr && added) {
        // The id and the entity are added together or not at all, which keeps the two lists in
        // step.
        if (auto entry = Players::FriendModelExtensionMethods::GetFriend(added)) {
            local->FriendsRequestSent.push_back(added->Id.value_or(std::string()));
            local->FriendsRequestSentEntities.push_back(std::move(entry));
        }
    }
    const std::string name = _inspectedPlayer ? _inspectedPlayer->Name.value_or(std::string()) : std::string();
    Warn(Util::TextFormat::Format(InspectText::MainText("WarningFriendRequestSucess"), {name}));
    UpdateFriendsButton();
}

void InspectPopup::ToogleGuildButton(bool active) {
    UI::UIButtonEnhanced* button = GuildButtonBehavior.Get();
    if (button == nullptr) return;
    if (active) {
        button->ActivateBehaviour(false);
    } else {
        button->DisableBehaviour(false, {});
    }
    // The touch area is a separate component on the same object, so it is switched along with the
    // button's behaviour.
    if (auto* area = button->GetGameObject()->GetComponent<Platform::UI::TouchArea>()) area->SetEnabled(active);
}

// Gathers what GuildButtonStateOf needs and applies its result. The shared pointer to the guild is
// held in a local so the raw pointer passed on stays valid during the call.
void InspectPopup::UpdateGuildButton() {
    const Players::Player* local = LocalPlayer();
    if (!_inspectedPlayer || local == nullptr) return;
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    // Without a tutorial source the guilds count as unlocked, and GuildButton applies the same
    // rule.
    const bool unlocked = tutorials == nullptr || tutorials->GuildUnlocked();
    IInspectGuild* guilds = IInspectGuild::Current;
    const std::shared_ptr<const POCO::Guild::GuildModel> guild = guilds != nullptr ? guilds->LocalGuild() : nullptr;
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    // Without a configuration the limit is 0, so the space test refuses every invitation that gets
    // that far.
    const GuildButtonState state = GuildButtonStateOf(*_inspectedPlayer, *local, guild.get(), unlocked, config ? config->GuildMaxMembers : 0);
    // GuildButton reads this flag later to choose between inviting and viewing, so the label shown
    // and the action taken come from the same decision.
    if (state.CanInvite) _canInviteToGuild = *state.CanInvite;
    if (state.Toggled) {
        ToogleGuildButton(state.Active);
    } else if (UI::UIButtonEnhanced* button = GuildButtonBehavior.Get()) {
        button->DisableBehaviour(false, {});
    }
    SetInspectText(GuildButtonLabel, state.LabelKey);
}

// One button with three actions. Opened above a guild popup, it only confirms this one; otherwise
// it sends an invitation when _canInviteToGuild is set, and opens the shown player's guild when it
// is not.
void InspectPopup::GuildButton() {
    if (_openedAboveGuild) {
        Confirm();
        return;
    }
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    if (tutorials != nullptr && !tutorials->GuildUnlocked()) return;
    IInspectGuild* guilds = IInspectGuild::Current;
    if (!_inspectedPlayer || guilds == nullptr) return;
    if (_canInviteToGuild) {
        const auto guild = guilds->LocalGuild();
        if (!guild || !guild->Id) return;
        // The answer may come after the popup is gone, so both callbacks hold a reference and
        // resolve it first instead of capturing the bare pointer.
        Platform::ObjectRef<InspectPopup> self(this);
        guilds->CreateGuildInvite(
            *guild->Id, _inspectedPlayer->Id.value_or(std::string()),
            [self] {
                InspectPopup* popup = self.Get();
                if (popup == nullptr) return;
                // The invitation is used up: a later call to GuildButton no longer takes the
                // inviting branch.
                popup->_canInviteToGuild = false;
                SetInspectText(popup->GuildButtonLabel, "InspectPlayerPopupGuildInvite");
                popup->ToogleGuildButton(false);
            },
            [self](Network::Service::BusinessErrors error) {
                InspectPopup* popup = self.Get();
                if (popup == nullptr) return;
                // Already invited gives the same label as a successful invitation. Other refusals
                // keep the label, and the button is turned off in either case.
                if (error == Network::Service::BusinessErrors::GuildPlayerTryingToInvitePlayerThatHasAlreadyBeenInvitedToGuild) {
                    SetInspectText(popup->GuildButtonLabel, "InspectPlayerPopupGuildInvite");
                }
                popup->ToogleGuildButton(false);
            });
        return;
    }
    const auto& membership = _inspectedPlayer->Guild;
    if (!membership || !membership->GuildId || membership->GuildId->empty()) return;
    guilds->OpenInspectGuildPopup(*membership->GuildId, GuildSourceOf(_source));
}

// Fills the popup for one player. An answer of another type, or one without a model, leaves it
// untouched. The fields are stored first because the update methods below read them: the buttons
// need _inspectedPlayer, and PopulateBossList needs _preSelectBossId.
void InspectPopup::Setup(const UI::IInspectedPlayer& inspectedPlayer, SourceInpect source, UI::GenericConfirmationPopup* guildPopup,
                         int inspectBossId) {
    const auto* answer = dynamic_cast<const Social::InspectedPlayer*>(&inspectedPlayer);
    if (answer == nullptr || answer->Model == nullptr) return;
    const std::shared_ptr<POCO::PlayerModel>& player = answer->Model;
    // The first row is the default; PopulateBossList replaces this when it lists the boss asked
    // for, so the reset has to come before that call.
    _preSelectBoss = 0;
    _inspectedPlayer = player;
    _guildPopup = guildPopup;
    _openedAboveGuild = guildPopup != nullptr;
    _source = source;
    _preSelectBossId = inspectBossId;
    // Another player's name: it cannot restyle the interface.
    if (auto* name = PlayerNameLabel.Get()) name->SetPlayerText(player->Name.value_or(std::string()));
    if (auto* line = PlayerLevelGuildLabel.Get()) {
        const std::string level = std::to_string(Players::Player::CalculateExperiencelevel(player->Experience));
        const bool inGuild = player->Guild && player->Guild->GuildName && !player->Guild->GuildName->empty();
        const std::string guild =
            inGuild ? InspectText::MainText("InspectPlayerPopupGuild") + *player->Guild->GuildName : InspectText::MainText("InspectPlayerPopupNoGuild");
        line->SetPlayerText(Util::TextFormat::Format(InspectText::MainText("InspectPlayerPopupLevel"), {level, guild}));
    }
    UpdateFriendsButton();
    UpdateGuildButton();
    PopulateBossList();
    if (Players::AvatarComponent* avatar = AvatarComponent.Get()) avatar->Setup(player->AvatarId, player->LastGuildRaidRanking);
    // Comes after PopulateBossList, which sets _preSelectBoss and resets the selection to -1. With
    // no rows, index 0 fails the row count test and the selection stays -1.
    SelectBoss(_preSelectBoss, true);
    // In an account link the friend and guild buttons are hidden and the import button takes over;
    // for other sources only the import button is hidden.
    const bool accountLink = source == SourceInpect::AccountLink;
    if (accountLink) {
        if (UI::UIButtonEnhanced* friendButton = FriendButtonBehavior.Get()) friendButton->GetGameObject()->SetActive(false);
        if (UI::UIButtonEnhanced* guildButton = GuildButtonBehavior.Get()) guildButton->GetGameObject()->SetActive(false);
    }
    SetInspectActive(ImportButton, accountLink);
    // An opening with no animation has already finished: its end found no selection to show.
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    InspectBossView* view = BossView.Get();
    // The counterpart of FinishOpeningPanel for a profile that is filled in after the opening
    // ended. While the popup is still animating, the window is left to that method, and under
    // another popup it stays closed.
    if (_selectedBossIndex >= 0 && view != nullptr && !IsAnimating() && popups != nullptr && popups->CurrentPopup() == this) view->OpenWindow();
}

// Rows that are gone are left out, so a position in this result need not equal the row's index in
// _bossItems.
std::vector<InspectBossItem*> InspectPopup::BossItems() const {
    std::vector<InspectBossItem*> rows;
    for (const auto& row : _bossItems) {
        if (InspectBossItem* item = row.Get()) rows.push_back(item);
    }
    return rows;
}

// Rebuilds the rows from the profile and leaves nothing selected; the caller selects afterwards.
// The old rows are unregistered while they still exist, then destroyed from last to first.
void InspectPopup::PopulateBossList() {
    if (!_inspectedPlayer) return;
    UnregisterToBossItemEvents();
    for (auto it = _bossItems.rbegin(); it != _bossItems.rend(); ++it) {
        if (InspectBossItem* item = it->Get()) Platform::Object::Destroy(item->GetGameObject());
    }
    _bossItems.clear();
    _selectedBossIndex = -1;
    std::vector<std::shared_ptr<POCO::BossModel>> bosses;
    if (_inspectedPlayer->Bosses) {
        for (const auto& boss : *_inspectedPlayer->Bosses) {
            // A deleted boss is listed only when it is the one asked for.
            if (boss == nullptr || (boss->Deleted && boss->Id != _preSelectBossId)) continue;
            if (bosses.size() == MaxBosses) break;
            bosses.push_back(boss);
        }
    }
    SetInspectActive(NoBossLabel, bosses.empty());
    InspectBossView* view = BossView.Get();
    if (view != nullptr) view->ShowStatsView(!bosses.empty());
    if (bosses.empty()) {
        if (view != nullptr) view->EmptyEquipment();
        return;
    }
    Platform::GameObject* rowTemplate = BossItemTemplate.Get();
    Platform::UI::Grid* grid = BossListGrid.Get();
    if (rowTemplate == nullptr || grid == nullptr) return;
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(rowTemplate, &grid->GetGameObject()->GetTransform());
        copy->SetActive(true);
        auto* item = copy->GetComponent<InspectBossItem>();
        if (item == nullptr) continue;
        // The index is taken from the rows made so far, not from `i`, because a copy without the
        // component is skipped. It must equal the row's place in _bossItems, since SelectBoss uses
        // it as a subscript.
        const auto index = static_cast<std::int32_t>(_bossItems.size());
        item->Setup(Players::BossModelExtensionMethods::GetBossInformation(*bosses[i], false), index);
        if (bosses[i]->Id == _preSelectBossId) _preSelectBoss = index;
        _bossItems.emplace_back(item);
    }
    grid->Reposition();
    RegisterToBossItemEvents();
}

// Moves the selection to a row and refreshes everything that depends on it. It is called by Setup
// and by the rows' OnSelectBoss; selecting the same row again does nothing unless forced, which
// spares spawning the model anew.
void InspectPopup::SelectBoss(std::int32_t bossIndex, bool forceUpdate) {
    const auto rows = static_cast<std::int32_t>(_bossItems.size());
    if (bossIndex >= rows) {
        _selectedBossIndex = -1;
        return;
    }
    if (bossIndex == _selectedBossIndex && !forceUpdate) return;
    // The old index is checked against the current row count before it is used as a subscript.
    if (_selectedBossIndex >= 0 && _selectedBossIndex < rows) {
        if (InspectBossItem* previous = _bossItems[static_cast<std::size_t>(_selectedBossIndex)].Get()) previous->UnmarkAsSelected();
    }
    InspectBossView* view = BossView.Get();
    InspectBossItem* row = bossIndex >= 0 ? _bossItems[static_cast<std::size_t>(bossIndex)].Get() : nullptr;
    // A negative index, a destroyed row and a row without a boss end the same way: nothing is
    // selected and the stats are drawn from a default-made boss.
    if (row == nullptr || row->BossInformation == nullptr) {
        _selectedBossIndex = -1;
        if (view != nullptr) view->ShowStats(Units::Items::BossInformation());
        return;
    }
    // Set before the update calls below, because they find the boss through SelectedBossShared,
    // which reads this index.
    _selectedBossIndex = bossIndex;
    Units::Items::BossInformation& boss = *row->BossInformation;
    if (view != nullptr) view->ShowStats(boss);
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
    row->MarkAsSelected();
    // The cells and the model above were built before a boss without skins turns skins off.
    const bool hasSkins = boss.HasAnySkinEquipped();
    if (view != nullptr) view->ShowSkinToggle(hasSkins);
    if (_isSkin && !hasSkins) _isSkin = false;
    if (view != nullptr) view->UpdateSkinInterface(_isSkin, true);
}

// Null when nothing is selected or the row is gone. It returns shared ownership because SpawnModel
// keeps working with the boss after the call, when the row may already have been destroyed.
std::shared_ptr<Units::Items::BossInformation> InspectPopup::SelectedBossShared() const {
    if (_selectedBossIndex < 0 || _selectedBossIndex >= static_cast<std::int32_t>(_bossItems.size())) return nullptr;
    const InspectBossItem* row = _bossItems[static_cast<std::size_t>(_selectedBossIndex)].Get();
    return row != nullptr ? row->BossInformation : nullptr;
}

const Units::Items::BossInformation* InspectPopup::SelectedBoss() const { return SelectedBossShared().get(); }

void InspectPopup::UpdateEquippedItemsInterface() {
    const auto boss = SelectedBossShared();
    InspectBossView* view = BossView.Get();
    if (boss == nullptr || view == nullptr) return;
    // The cells get the boss's full experience level, while the row shows the level clamped to its
    // prestige cycle.
    view->ShowEquipment(boss->GetModelEquipsToDisplay(_isSkin), boss->ExperienceLevel());
}

void InspectPopup::UpdateEquippedItemsVisual(bool useSkin) {
    auto boss = SelectedBossShared();
    InspectBossView* view = BossView.Get();
    if (view == nullptr) return;
    if (boss == nullptr) {
        view->DestroyModel();
        return;
    }
    // Taken before the boss is moved into the call below; inside one argument list the order of
    // the move and this read would not be fixed.
    const auto items = boss->GetModelEquipsToDisplay(useSkin);
    view->SpawnModel(std::move(boss), items, *this);
}

// The flag is flipped first because the calls below read it. Here the toggle is animated, while
// SelectBoss draws it at once.
void InspectPopup::ToggleSkins() {
    _isSkin = !_isSkin;
    if (InspectBossView* view = BossView.Get()) view->UpdateSkinInterface(_isSkin, false);
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
}

// SelectBoss takes the index and the force flag exactly as the callback passes them. The same pair
// of object and method has to be given to Unregister for the entry to be found.
void InspectPopup::RegisterToBossItemEvents() {
    for (InspectBossItem* item : BossItems()) item->OnSelectBoss.Register({this, &InspectPopup::SelectBoss});
}

void InspectPopup::UnregisterToBossItemEvents() {
    for (InspectBossItem* item : BossItems()) item->OnSelectBoss.Unregister({this, &InspectPopup::SelectBoss});
}

// The window starts hidden so that no model shows during the opening. The callbacks given to the
// view resolve a reference on each call, so they answer false or null once the popup is gone.
void InspectPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    if (InspectBossView* view = BossView.Get()) {
        view->HideWindow();
        view->Listen(this, [self = Platform::ObjectRef<InspectPopup>(this)](UI::GenericConfirmationPopup* onTop) {
            const InspectPopup* popup = self.Get();
            // The window comes back only when this popup is on top again and a boss is selected.
            return popup != nullptr && onTop == popup && popup->_selectedBossIndex >= 0;
        });
        view->ListenToTooltips([self = Platform::ObjectRef<InspectPopup>(this)]() -> const Units::Items::BossInformation* {
                                   const InspectPopup* popup = self.Get();
                                   return popup != nullptr ? popup->SelectedBoss() : nullptr;
                               },
                               [self = Platform::ObjectRef<InspectPopup>(this)] {
                                   const InspectPopup* popup = self.Get();
                                   return popup != nullptr && popup->_isSkin;
                               });
    }
}

void InspectPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    // Only the interface's touch layer answers while the inspection is open.
    if (UI::CameraLayerHandler* layers = UI::CameraLayerHandler::Instance()) layers->ActivateLayer("GUICamera");
    // Without a selection the window stays closed; a Setup that comes later opens it itself.
    if (_selectedBossIndex >= 0) {
        if (InspectBossView* view = BossView.Get()) view->OpenWindow();
    }
}

// Taps and tooltips are cut off as soon as the closing begins, so the selection cannot change
// during the animation.
void InspectPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    UnregisterToBossItemEvents();
    if (InspectBossView* view = BossView.Get()) {
        view->CloseWindow();
        view->StopListening();
        view->StopListeningToTooltips();
    }
}

// Repeats the unregistering because the popup can be destroyed without having been closed. The
// base class comes last, after this class has let go of its rows and its view.
void InspectPopup::OnDestroy() {
    UnregisterToBossItemEvents();
    if (InspectBossView* view = BossView.Get()) {
        view->StopListening();
        view->StopListeningToTooltips();
    }
    GenericConfirmationPopup::OnDestroy();
}

void InspectPopup::ImportPlayerButton() {
    // Nothing to import before the profile came, and one transfer per popup.
    if (!social || !_inspectedPlayer || _importing) return;
    // Set before the transfer is asked for, so a second tap finds it and returns.
    _importing = true;
    Analytics::CVAnalytics::CustomEvent("Account Link - General", "ImportPlayer", std::string_view(), Network::Service::CVAnalyticsEventType::Design, true);
    social->TransferAccount(_inspectedPlayer->Id.value_or(std::string()),
                            Network::Service::RequestCallback<>(this, &InspectPopup::TransferAccountResult));
}

// Closes this popup and the one it was opened from, then splits on whether the device already had
// a player. If it had, the notice's only action is to quit, so the game starts again with the
// imported account.
void InspectPopup::TransferAccountResult() {
    ClosePopup(this);
    // The parent is held by reference and may be gone already, in which case there is nothing more
    // to close.
    if (UI::GenericConfirmationPopup* parent = parentPopup.Get()) ClosePopup(parent);
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && (!handler->Player || handler->Player->Id.empty())) {
        // First start: the imported account is this device's player now.
        handler->PlayerCreated();
        return;
    }
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        // Both texts are literal: the notice must read the same before any text table is trusted.
        popups->OpenSimplePopup(
            [](bool, UI::GenericConfirmationPopup* popup) {
                ClosePopup(popup);
                Platform::Application::Quit();
            },
            "Restart Game", "Restart Game", InspectText::MainText("GenericOk"));
    }
}

// Widget references are pointed at the copy's own objects, while the state of one inspection is
// cleared: profile, rows, selection, request flags and the account link. The copy therefore shows
// nobody until its own Setup.
void InspectPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    PlayerNameLabel = map.Map(PlayerNameLabel);
    PlayerLevelGuildLabel = map.Map(PlayerLevelGuildLabel);
    FriendButtonBehavior = map.Map(FriendButtonBehavior);
    GuildButtonBehavior = map.Map(GuildButtonBehavior);
    FriendButtonLabel = map.Map(FriendButtonLabel);
    GuildButtonLabel = map.Map(GuildButtonLabel);
    ImportButton = map.Map(ImportButton);
    AvatarComponent = map.Map(AvatarComponent);
    BossListGrid = map.Map(BossListGrid);
    BossItemTemplate = map.Map(BossItemTemplate);
    NoBossLabel = map.Map(NoBossLabel);
    BossView = map.Map(BossView);
    _isSkin = false;
    _bossItems.clear();
    _selectedBossIndex = -1;
    _preSelectBoss = 0;
    parentPopup = {};
    social.reset();
    _inspectedPlayer.reset();
    _importing = false;
    _canInviteToGuild = false;
    _askingFriend = false;
    _guildPopup = {};
    _openedAboveGuild = false;
}

}  // namespace Corvane::Social
