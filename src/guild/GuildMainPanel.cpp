/*
 * Draws the guild screen from the record GuildManager holds. Refresh rebuilds the member and join
 * request rows, while RefreshDonations and RefreshChat each rebuild a list of their own; rows are
 * destroyed and cloned anew, not patched. Events registered by Listen lead back into these
 * methods, which read the manager again, so the manager must have changed its data before it
 * fires. Opening the panel shows what is held at once and asks the server for donations and chat,
 * which fill in when their events arrive. Listen remembers in _listeningTo which manager it
 * registered with, because the same one has to be unregistered later.
 */
#include "guild/GuildMainPanel.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "guild/GuildEditPopup.h"
#include "guild/GuildManager.h"
#include "guild/IGuildNews.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/config/GuildSkillUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "ui/PopupHandler.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Guild {

namespace {

using Text = Localization::LocalizationUtil;
using POCO::Guild::GuildPrivilege;

// Null when there is no handler or it holds no player yet, so callers test the result. The pointer
// belongs to the handler and is looked up at each use, not stored.
Players::Player* MemberPlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// Without the configuration asset the room counts as 0: Refresh then lists no member and no
// request, and the members label is given 0 and 0.
int MaxMembers() {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config ? config->GuildMaxMembers : 0;
}

// With no grid the rows go straight under the panel's own object. That object may carry no Grid
// component, which is why callers test the layout before repositioning.
Platform::GameObject* Holder(const Platform::ObjectRef<Platform::GameObject>& grid, Platform::GameObject* fallback) {
    return grid.Get() != nullptr ? grid.Get() : fallback;
}

// A row cloned from `rowTemplate` under `holder`, or none (logged) when the template carries no `Row`.
template <class Row>
Row* NewRow(Platform::GameObject* rowTemplate, Platform::GameObject* holder, const char* what) {
    Platform::GameObject* entry = Platform::Object::Instantiate(rowTemplate, &holder->GetTransform());
    auto* row = entry->GetComponent<Row>();
    if (row == nullptr) {
        Platform::Debug::LogError(std::string("GuildMainPanel: the ") + what + " row template holds no row");
        // No row list will hold this clone, so a later clearing could not find it; it has to be
        // destroyed here.
        Platform::Object::Destroy(entry);
        return nullptr;
    }
    // The template is kept inactive and its clone starts out the same way, so each row must be
    // switched on.
    entry->SetActive(true);
    return row;
}

}  // namespace

// _shown marks that this enable took place, so that only a disable following it can hand the news
// poll back.
void GuildMainPanel::OnEnable() {
    UI::BasePanel::OnEnable();
    Listen(true);
    _shown = true;
    if (IGuildNews* news = IGuildNews::Current) news->GuildScreenShown(true);
}

void GuildMainPanel::OnDisable() {
    Listen(false);
    // Only a screen closed over a screen still shown hands the poll back to its idle period: when the
    // whole lair goes, the lair stops the poll itself, and a restart here would poll on outside it.
    if (_shown && OverAScreenStillShown()) {
        if (IGuildNews* news = IGuildNews::Current) news->GuildScreenShown(false);
    }
    // Cleared after the test above, so a second disable without an enable in between does not
    // report the screen as closed again.
    _shown = false;
    UI::BasePanel::OnDisable();
}

// After an ordinary OnDisable this finds _listeningTo empty and _listeningToPlayer false, and so
// has nothing left to unregister.
void GuildMainPanel::OnDestroy() {
    Listen(false);
    UI::BasePanel::OnDestroy();
}

// Old registrations are dropped before new ones are made, so calling this twice with true still
// leaves one registration per event. An event added to the register half needs its twin in the
// unregister half.
void GuildMainPanel::Listen(bool on) {
    // The manager registered with is taken from _listeningTo and not from Instance(), which may
    // name another one by now. The reference is typed as a plain Component, hence the cast; one
    // that no longer resolves gives null and skips the block.
    auto* current = dynamic_cast<GuildManager*>(_listeningTo.Get());
    if (current != nullptr) {
        current->OnJoinGuild.Unregister({this, &GuildMainPanel::OnGuildChanged});
        current->OnPlayerAdd.Unregister({this, &GuildMainPanel::OnMemberAdded});
        current->OnPlayerRequestAdd.Unregister({this, &GuildMainPanel::OnRequestChanged});
        current->OnPlayerRequestRemoved.Unregister({this, &GuildMainPanel::OnRequestChanged});
        current->OnFragmentRequestsChanged.Unregister({this, &GuildMainPanel::RefreshDonations});
        current->OnMessagesChanged.Unregister({this, &GuildMainPanel::RefreshChat});
        // While the manager believes the chat is visible it adds nothing to the unseen count, so
        // the flag must be lowered when the panel stops listening.
        if (_chatShown) current->SetChatVisible(false);
    }
    _chatShown = false;
    _listeningTo = nullptr;
    if (_listeningToPlayer) {
        if (Players::Player* player = MemberPlayer()) player->OnGuildChange.Unregister({this, &GuildMainPanel::OnPlayerGuildChange});
        _listeningToPlayer = false;
    }
    if (!on) return;
    // The player is followed before the manager is looked for, so the loss of a membership is
    // noticed even when no manager exists.
    if (Players::Player* player = MemberPlayer()) {
        player->OnGuildChange.Register({this, &GuildMainPanel::OnPlayerGuildChange});
        _listeningToPlayer = true;
    }
    GuildManager* guilds = GuildManager::Instance();
    if (guilds == nullptr) return;
    guilds->OnJoinGuild.Register({this, &GuildMainPanel::OnGuildChanged});
    guilds->OnPlayerAdd.Register({this, &GuildMainPanel::OnMemberAdded});
    guilds->OnPlayerRequestAdd.Register({this, &GuildMainPanel::OnRequestChanged});
    guilds->OnPlayerRequestRemoved.Register({this, &GuildMainPanel::OnRequestChanged});
    guilds->OnFragmentRequestsChanged.Register({this, &GuildMainPanel::RefreshDonations});
    guilds->OnMessagesChanged.Register({this, &GuildMainPanel::RefreshChat});
    // ChatButton compares this with the current manager before it shows the chat.
    _listeningTo = guilds;
}

void GuildMainPanel::StartOpeningPanel() {
    // The request list is read afresh from the guild the client holds now.
    UpdateRequest = false;
    // Shows the held guild straight away, without waiting for the two requests sent below.
    Refresh();
    if (Platform::GameObject* chat = ChatHolder.Get()) chat->SetActive(false);
    if (GuildManager* guilds = GuildManager::Instance()) {
        // Both answers come back through the manager's change events, which call RefreshDonations
        // and RefreshChat; the rows appear only while Listen has those registered.
        guilds->RetrieveFragmentRequests();
        guilds->RetrieveMessages();
    }
    UI::BasePanel::StartOpeningPanel();
}

// These three ignore what the event carries, since the manager's record already includes the
// change. Each event rebuilds everything: an answer with three new askers runs Refresh three
// times.
void GuildMainPanel::OnGuildChanged() { Refresh(); }
void GuildMainPanel::OnMemberAdded(const std::shared_ptr<POCO::Guild::GuildMemberModel>&) { Refresh(); }
void GuildMainPanel::OnRequestChanged(const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>&) { Refresh(); }

void GuildMainPanel::OnPlayerGuildChange(const std::shared_ptr<POCO::Guild::PlayerGuildModel>& membership) {
    // A new or changed membership needs nothing here, as the manager announces a guild it has set
    // up through OnJoinGuild.
    if (membership) return;
    // On a kick the manager has dropped its guild before it clears the membership, so this empties
    // the screen before the hub moves on to the guild search.
    Refresh();
    if (UI::CVUIState* hub = HubState.Get()) hub->OpenSubstate(UI::CVUIPanelType::LairSocialFindGuild);
}

void GuildMainPanel::Refresh() {
    ClearRows();
    _canEdit = false;
    const GuildManager* guilds = GuildManager::Instance();
    // This is a copy of the shared pointer, so the record outlives the rebuild even if the manager
    // lets go of it.
    const auto guild = guilds != nullptr ? guilds->Guild : nullptr;
    const int max = MaxMembers();
    // Names and descriptions are typed by players, hence SetPlayerText; the count labels further
    // down hold the game's own text and use SetText.
    if (Platform::UI::Label* name = GuildNameLabel.Get()) name->SetPlayerText(guild ? guild->Name.value_or(std::string()) : std::string());
    if (Platform::UI::Label* description = DescriptionLabel.Get()) {
        description->SetPlayerText(guild ? guild->Description.value_or(std::string()) : std::string());
    }
    const GuildPrivilege rank = guilds != nullptr ? guilds->LocalPrivilege() : GuildPrivilege::None;
    const bool leads = rank == GuildPrivilege::Owner || rank == GuildPrivilege::Administrator;
    // Kept for EditButton, which tests it again when tapped, so the rule does not rest on the
    // button's look alone.
    _canEdit = guild != nullptr && leads;
    if (UI::UIButtonEnhanced* edit = EditButtonBehavior.Get()) {
        if (_canEdit) {
            edit->ActivateBehaviour(false);
        } else {
            edit->DisableBehaviour(false, {});
        }
    }
    int members = 0;
    int requests = 0;
    if (guild) {
        Platform::GameObject* memberTemplate = MemberRowTemplate.Get();
        if (memberTemplate != nullptr && guild->Members) {
            Platform::GameObject* holder = Holder(MembersGrid, GetGameObject());
            for (const auto& member : *guild->Members) {
                // The limit counts rows made, so null entries take no place: with room for 30 and
                // 32 real members, 30 rows are shown.
                if (static_cast<int>(_members.size()) >= max) break;
                if (!member) continue;
                auto* row = NewRow<GuildMemberRow>(memberTemplate, holder, "member");
                // A template without the row component would fail for every further member too, so
                // the loop ends after one logged error.
                if (row == nullptr) break;
                row->Setup(*member, true);
                _members.emplace_back(row);
            }
            // Laid out once after the last clone, not once per row.
            if (auto* layout = holder->GetComponent<Platform::UI::Grid>()) layout->Reposition();
        }
        if (guild->Members) {
            // Counted from the record and not from the rows, so the label is right even without a
            // row template. The label caps it later: 32 members with room for 30 read as 30 of 30.
            members = static_cast<int>(std::count_if(guild->Members->begin(), guild->Members->end(), [](const auto& m) { return m != nullptr; }));
        }
        Platform::GameObject* requestTemplate = RequestRowTemplate.Get();
        if (guild->PlayersRequests) {
            // Each asker would take a place: no more of them are listed than the guild has room for.
            for (const auto& request : *guild->PlayersRequests) {
                if (requests >= max) break;
                if (!request) continue;
                // Counted before the template is looked at, because the requests label needs the
                // number even when no row can be made.
                ++requests;
                if (requestTemplate == nullptr) continue;
                auto* row = NewRow<GuildRequestRow>(requestTemplate, Holder(RequestsGrid, GetGameObject()), "request");
                if (row == nullptr) {
                    // Dropping the template stops further cloning and logging, while the loop goes
                    // on counting. The member loop can simply break, since members are counted
                    // separately.
                    requestTemplate = nullptr;
                    continue;
                }
                // The flag is true only for an owner or administrator of a guild with room left;
                // IsFull also counts open invitations. guilds cannot be null here, as the guild
                // was read from it.
                row->Setup(*request, leads && !guilds->IsFull());
                _requests.emplace_back(row);
            }
            if (auto* layout = Holder(RequestsGrid, GetGameObject())->GetComponent<Platform::UI::Grid>()) layout->Reposition();
        }
    }
    if (Platform::UI::Label* label = MembersLabel.Get()) {
        label->SetText(Util::TextFormat::Format(Text::MainText("InspectGuildPopupMembers"), {std::to_string(std::min(members, max)), std::to_string(max)}));
    }
    if (Platform::UI::Label* label = RequestsLabel.Get()) {
        label->SetText(Util::TextFormat::Format(Text::MainText("GuildPanelJoinRequests"), {std::to_string(requests)}));
    }
    if (Platform::UI::Label* label = TrophiesToNextPointLabel.Get()) {
        const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        // The conditional yields a temporary shared pointer; binding it to a const reference keeps
        // it alive until the end of the block.
        const auto& data = player != nullptr ? player->GuildSkillData : nullptr;
        const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
        // A player the server sent no guild skill record has given nothing yet this week.
        const POCO::Player::GuildSkillDataModel nothingGiven{};
        const auto needed = POCO::Player::GuildSkillUtil::TrophiesToNextPoint(
            data ? *data : nothingGiven, skills ? skills->GuildSkillTotalTrophiesToGainNextPoint : std::vector<int>{});
        // The test asks whether there is a value, not whether it is above zero, so a result of 0
        // would be shown as 0 and not as the maximum level.
        label->SetText(needed ? std::to_string(*needed) : Text::MainText("GenericMaxLevel"));
    }
}

void GuildMainPanel::EditButton() {
    const GuildManager* guilds = GuildManager::Instance();
    // _canEdit dates from the last Refresh and the guild may have gone since, so both are tested
    // again.
    if (!_canEdit || guilds == nullptr || !guilds->Guild) return;
    // The popup may outlast this panel, so its callback holds a reference that is resolved on use;
    // a captured this could dangle.
    Platform::ObjectRef<GuildMainPanel> self(this);
    GuildEditPopup::Open(*guilds->Guild, [self] {
        if (GuildMainPanel* panel = self.Get()) panel->Refresh();
    });
}

void GuildMainPanel::ChatButton() {
    GuildManager* guilds = GuildManager::Instance();
    // The chat opens only on the manager this panel listens to, as Listen lowers the visible flag
    // on that one alone.
    if (guilds == nullptr || !guilds->Guild || _listeningTo.Get() != guilds) return;
    if (Platform::GameObject* chat = ChatHolder.Get()) chat->SetActive(true);
    _chatShown = true;
    // This also sets the unseen count to 0.
    guilds->SetChatVisible(true);
    RefreshChat();
}

void GuildMainPanel::RankingButton() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    Platform::ObjectRef<UI::PopupHandler> handler(popups);
    // The popup is closed whichever result it reports, through a handler looked up again because
    // it may have gone while the popup was open.
    popups->OpenGuildRankingPopup([handler](bool, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* owner = handler.Get()) owner->ClosePopup(popup);
    });
}

void GuildMainPanel::SkillsButton() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    Platform::ObjectRef<UI::PopupHandler> handler(popups);
    popups->OpenGuildSkillPopup([handler](bool, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* owner = handler.Get()) owner->ClosePopup(popup);
    });
}

// The old rows go before any early return, so losing the guild or the template leaves an empty
// list and not an outdated one.
void GuildMainPanel::RefreshDonations() {
    for (const auto& ref : _donations) {
        if (GuildDonationItem* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    _donations.clear();
    const GuildManager* guilds = GuildManager::Instance();
    Platform::GameObject* rowTemplate = DonationRowTemplate.Get();
    if (guilds == nullptr || !guilds->Guild || rowTemplate == nullptr) return;
    Platform::GameObject* holder = Holder(DonationsGrid, GetGameObject());
    const std::string self = guilds->LocalPlayerId();
    for (const auto& request : guilds->FragmentRequests) {
        if (static_cast<int>(_donations.size()) >= guilds->MaxFragmentRequests()) break;
        if (!request) continue;
        auto* row = NewRow<GuildDonationItem>(rowTemplate, holder, "donation");
        if (row == nullptr) break;
        // The second argument tells the row whether the request is the local player's own.
        row->Setup(request, request->PlayerId == self);
        _donations.emplace_back(row);
    }
    if (auto* layout = holder->GetComponent<Platform::UI::Grid>()) layout->Reposition();
}

void GuildMainPanel::RefreshChat() {
    for (const auto& ref : _chat) {
        if (Platform::UI::Label* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    _chat.clear();
    const GuildManager* guilds = GuildManager::Instance();
    Platform::GameObject* rowTemplate = ChatRowTemplate.Get();
    if (guilds == nullptr || !guilds->Guild || rowTemplate == nullptr) return;
    Platform::GameObject* holder = Holder(ChatGrid, GetGameObject());
    for (const auto& message : guilds->Messages) {
        // The manager trims its list to the same limit and drops the oldest first, so this cap
        // does not normally cut anything.
        if (static_cast<int>(_chat.size()) >= guilds->MaxMessages()) break;
        if (!message) continue;
        auto* row = NewRow<Platform::UI::Label>(rowTemplate, holder, "chat");
        if (row == nullptr) break;
        row->SetPlayerText(Util::TextFormat::Format(Text::MainText("GuildChatMessage"),
                                                    {message->PlayerName.value_or(std::string()), message->Content.value_or(std::string())}));
        _chat.emplace_back(row);
    }
    if (auto* layout = holder->GetComponent<Platform::UI::Grid>()) layout->Reposition();
}

// References that no longer resolve are skipped, so the result can be shorter than the stored
// list. The pointers are borrowed and last only until the next refresh destroys the rows; the
// three similar getters work the same way.
std::vector<GuildDonationItem*> GuildMainPanel::DonationRows() const {
    std::vector<GuildDonationItem*> rows;
    for (const auto& ref : _donations) {
        if (GuildDonationItem* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

std::vector<Platform::UI::Label*> GuildMainPanel::ChatRows() const {
    std::vector<Platform::UI::Label*> rows;
    for (const auto& ref : _chat) {
        if (Platform::UI::Label* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

// Destroys the whole cloned object and not just its row component. Donation and chat rows are left
// alone, as their own refresh methods clear them.
void GuildMainPanel::ClearRows() {
    for (const auto& ref : _members) {
        if (GuildMemberRow* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    for (const auto& ref : _requests) {
        if (GuildRequestRow* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    _members.clear();
    _requests.clear();
}

std::vector<GuildMemberRow*> GuildMainPanel::MemberRows() const {
    std::vector<GuildMemberRow*> rows;
    for (const auto& ref : _members) {
        if (GuildMemberRow* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

std::vector<GuildRequestRow*> GuildMainPanel::RequestRows() const {
    std::vector<GuildRequestRow*> rows;
    for (const auto& ref : _requests) {
        if (GuildRequestRow* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

// Swaps each scene reference for its counterpart in the map when the panel is cloned. A new
// ObjectRef field that points into the scene needs a line here, or the clone goes on using the
// original's object.
void GuildMainPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    GuildNameLabel = map.Map(GuildNameLabel);
    DescriptionLabel = map.Map(DescriptionLabel);
    MembersLabel = map.Map(MembersLabel);
    RequestsLabel = map.Map(RequestsLabel);
    TrophiesToNextPointLabel = map.Map(TrophiesToNextPointLabel);
    EditButtonBehavior = map.Map(EditButtonBehavior);
    MemberRowTemplate = map.Map(MemberRowTemplate);
    MembersGrid = map.Map(MembersGrid);
    RequestRowTemplate = map.Map(RequestRowTemplate);
    RequestsGrid = map.Map(RequestsGrid);
    DonationRowTemplate = map.Map(DonationRowTemplate);
    DonationsGrid = map.Map(DonationsGrid);
    ChatRowTemplate = map.Map(ChatRowTemplate);
    ChatGrid = map.Map(ChatGrid);
    ChatHolder = map.Map(ChatHolder);
    // Rows are forgotten and not destroyed, since the copied references name rows that belong to
    // the original panel.
    _donations.clear();
    _chat.clear();
    _chatShown = false;
    HubState = map.Map(HubState);
    _members.clear();
    _requests.clear();
    // The registrations were made by the original. Left set, these fields would have the clone's
    // first Listen unregister handlers it never registered.
    _listeningTo = nullptr;
    _listeningToPlayer = false;
    _canEdit = false;
    _shown = false;
}

}  // namespace Corvane::Guild
