/*
 * Shows a guild's page and lets the player join it or, with the right rank, edit it. Setup locks
 * both buttons and asks the guild client for the guild; the answer goes to Shown, which fills the
 * labels, rebuilds the member rows and decides which buttons unlock. JoinButton and EditButton
 * check their conditions again on the tap. After an edit, Refresh sends the client's own copy of
 * the guild through Shown once more, so first display and update share one path.
 */
#include "guild/InspectGuildPopup.h"

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "guild/GuildEditPopup.h"
#include "guild/GuildManager.h"
#include "items/config/GuildConfigurationAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/ui/Grid.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"

namespace Corvane::Guild {

namespace {

using Text = Localization::LocalizationUtil;

// Without a configuration the limit is 0, which makes CanJoin refuse every guild with a count of
// zero or more and ListMembers create no rows.
int MaxMembers() {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config ? config->GuildMaxMembers : 0;
}

// Empty means no guild, and it is also the answer while the handler, the player or the membership
// is missing.
std::string LocalGuildId() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const auto* player = handler != nullptr ? handler->Player.get() : nullptr;
    const auto& membership = player != nullptr ? player->Guild() : nullptr;
    return membership && membership->GuildId ? *membership->GuildId : std::string();
}

}  // namespace

bool InspectGuildPopup::CanJoin(const POCO::Guild::GuildModel& guild, const std::string& localGuildId, int maxMembers) {
    if (!localGuildId.empty() || !guild.IsOpen || !guild.Id || guild.Id->empty()) return false;
    // The count must be strictly below the limit: with a limit of 50, a guild of 49 can be joined
    // and one of 50 cannot.
    return guild.MembersCount < maxMembers;
}

void InspectGuildPopup::Setup(const std::string& guildId, int source) {
    _source = source;
    // Both buttons stay locked until the answer arrives, since a popup used again could still
    // offer what the previous guild allowed.
    if (UI::UIButtonEnhanced* join = JoinButtonBehavior.Get()) join->DisableBehaviour(false, {});
    if (UI::UIButtonEnhanced* edit = EditButtonBehavior.Get()) edit->DisableBehaviour(false, {});
    _canEdit = false;
    GuildManager* guilds = GuildManager::Instance();
    if (guilds == nullptr) {
        Platform::Debug::LogError("InspectGuildPopup: no guild client to ask for the guild " + guildId);
        return;
    }
    Platform::ObjectRef<InspectGuildPopup> self(this);
    guilds->RetrieveGuild(guildId, [self](const std::shared_ptr<POCO::Guild::GuildModel>& guild) {
        if (InspectGuildPopup* popup = self.Get()) popup->Shown(guild);
        // Counted on the answer, found or not, as every inspection of a guild is.
        Analytics::CVAnalytics::CustomEvent("Guild - General", "InspectedGuild", 1.0f, Network::Service::CVAnalyticsEventType::Design, true);
    });
}

void InspectGuildPopup::Shown(const std::shared_ptr<POCO::Guild::GuildModel>& guild) {
    // Stored even when null: JoinButton, EditButton and Refresh all stop on a missing guild.
    _guild = guild;
    if (!guild) {
        if (Platform::UI::Label* name = GuildNameLabel.Get()) name->SetText(Text::MainText("InspectGuildPopupNotFound"));
        return;
    }
    if (Platform::UI::Label* name = GuildNameLabel.Get()) name->SetPlayerText(guild->Name.value_or(std::string()));
    const int max = MaxMembers();
    if (Platform::UI::Label* members = MembersLabel.Get()) {
        members->SetText(Util::TextFormat::Format(Text::MainText("InspectGuildPopupMembers"),
                                                  {std::to_string(guild->MembersCount), std::to_string(max)}));
    }
    ListMembers(*guild, max);
    const bool canJoin = CanJoin(*guild, LocalGuildId(), max);
    if (UI::UIButtonEnhanced* join = JoinButtonBehavior.Get()) {
        if (canJoin) {
            join->ActivateBehaviour(false);
        } else {
            join->DisableBehaviour(false, {});
        }
    }
    if (Platform::UI::Label* label = JoinButtonLabel.Get()) {
        label->SetText(Text::MainText(canJoin ? "InspectGuildPopupJoin" : "InspectGuildPopupCannotJoin"));
    }
    const GuildManager* guilds = GuildManager::Instance();
    const auto rank = guilds != nullptr ? guilds->LocalPrivilege() : POCO::Guild::GuildPrivilege::None;
    const std::string local = LocalGuildId();
    // The local rank counts only in the player's own guild, so the ids must match as well; an
    // Owner looking at another guild gets no edit button.
    _canEdit = !local.empty() && guild->Id == local &&
               (rank == POCO::Guild::GuildPrivilege::Owner || rank == POCO::Guild::GuildPrivilege::Administrator);
    if (UI::UIButtonEnhanced* edit = EditButtonBehavior.Get()) {
        if (_canEdit) {
            edit->ActivateBehaviour(false);
        } else {
            edit->DisableBehaviour(false, {});
        }
    }
}

void InspectGuildPopup::Refresh() {
    const GuildManager* guilds = GuildManager::Instance();
    // The client's guild may have changed or gone since the page opened; only the same id may
    // replace what is shown.
    if (!_guild || guilds == nullptr || !guilds->Guild || guilds->Guild->Id != _guild->Id) return;
    Shown(guilds->Guild);
}

void InspectGuildPopup::EditButton() {
    if (!_canEdit || !_guild) return;
    Platform::ObjectRef<InspectGuildPopup> self(this);
    // The page shows the guild as the change left it.
    GuildEditPopup::Open(*_guild, [self] {
        if (InspectGuildPopup* popup = self.Get()) popup->Refresh();
    });
}

void InspectGuildPopup::ListMembers(const POCO::Guild::GuildModel& guild, int maxMembers) {
    // Runs before the early return, so a guild that comes without a member list does not keep the
    // rows of the one shown before.
    ClearRows();
    Platform::GameObject* rowTemplate = MemberRowTemplate.Get();
    if (rowTemplate == nullptr || !guild.Members) return;
    Platform::GameObject* grid = MembersGrid.Get() != nullptr ? MembersGrid.Get() : GetGameObject();
    // The player's own guild lists its members for what the player's rank may do over them.
    const std::string local = LocalGuildId();
    const bool ownGuild = !local.empty() && guild.Id == local;
    for (const auto& member : *guild.Members) {
        // Counts rows made, not records read, so null members use up no room. With a limit of 50
        // and 60 valid records, the first 50 are listed.
        if (static_cast<int>(_rows.size()) >= maxMembers) break;
        if (!member) continue;
        Platform::GameObject* entry = Platform::Object::Instantiate(rowTemplate, &grid->GetTransform());
        auto* row = entry->GetComponent<GuildMemberRow>();
        if (row == nullptr) {
            Platform::Debug::LogError("InspectGuildPopup: the member row template holds no member row");
            Platform::Object::Destroy(entry);
            return;
        }
        // The template is inactive and so is its clone; it is switched on only once it is known to
        // hold a row component.
        entry->SetActive(true);
        row->Setup(*member, ownGuild);
        _rows.emplace_back(row);
    }
    if (auto* layout = grid->GetComponent<Platform::UI::Grid>()) layout->Reposition();
}

void InspectGuildPopup::ClearRows() {
    for (const auto& ref : _rows) {
        if (GuildMemberRow* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    _rows.clear();
}

std::vector<GuildMemberRow*> InspectGuildPopup::MemberRows() const {
    std::vector<GuildMemberRow*> rows;
    for (const auto& ref : _rows) {
        // Rows destroyed elsewhere are skipped, so the result may be shorter than _rows but holds
        // no null.
        if (GuildMemberRow* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

void InspectGuildPopup::JoinButton() {
    GuildManager* guilds = GuildManager::Instance();
    // Membership is read afresh here, because the player may have entered a guild since the button
    // was unlocked. CanJoin also guarantees that the Id dereferenced below is set and not empty.
    if (!_guild || guilds == nullptr || _joining || !CanJoin(*_guild, LocalGuildId(), MaxMembers())) return;
    // Set before the call, so an answer that comes back during JoinGuild still has the last word
    // on the flag.
    _joining = true;
    Platform::ObjectRef<InspectGuildPopup> self(this);
    guilds->JoinGuild(*_guild->Id, [self] {
        InspectGuildPopup* popup = self.Get();
        if (popup == nullptr) return;
        popup->_joining = false;
        // Joined: the page has done its part and closes through its result.
        popup->Confirm();
    });
}

void InspectGuildPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    GuildNameLabel = map.Map(GuildNameLabel);
    MembersLabel = map.Map(MembersLabel);
    JoinButtonBehavior = map.Map(JoinButtonBehavior);
    JoinButtonLabel = map.Map(JoinButtonLabel);
    EditButtonBehavior = map.Map(EditButtonBehavior);
    MemberRowTemplate = map.Map(MemberRowTemplate);
    MembersGrid = map.Map(MembersGrid);
    // Only the references are dropped, nothing is destroyed: ClearRows here could take down rows
    // that belong to the source popup.
    _rows.clear();
    _guild.reset();
    _source = 0;
    _joining = false;
    _canEdit = false;
}

}  // namespace Corvane::Guild
