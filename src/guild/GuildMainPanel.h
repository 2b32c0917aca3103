#pragma once

#include <memory>
#include <vector>

#include "guild/GuildDonationItem.h"
#include "guild/GuildMemberRow.h"
#include "guild/GuildRequestRow.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Guild {

// The player's own guild (the state LairSocialGuild): its name and description, its members against
// the room it has, each row opening the member's popup, and the players who asked to join, whose rows
// take the player in for the guild's owner and administrators; the edit button opens the guild's
// settings for them. Every name and text of the guild is other players' text: it cannot restyle the
// interface. The lists are capped at the guild's room whatever the guild record says.
//
// While shown, the news poll runs at the guild screen's period and the screen follows the guild
// client (a join, a member taken in, a request added or dropped); it stops both when it goes. A player
// who leaves or loses the guild meanwhile is taken to the guild search of the hub (HubState).
class GuildMainPanel : public UI::BasePanel {
public:
    // Set when the guild's join requests changed: the screen reads its request list again when it opens.
    static inline bool UpdateRequest = false;

    Platform::ObjectRef<Platform::UI::Label> GuildNameLabel;
    Platform::ObjectRef<Platform::UI::Label> DescriptionLabel;
    Platform::ObjectRef<Platform::UI::Label> MembersLabel;
    Platform::ObjectRef<Platform::UI::Label> RequestsLabel;
    // The trophies the player still has to give for the week's next guild skill point, or the
    // localised "GenericMaxLevel" once the week's points are all earned.
    Platform::ObjectRef<Platform::UI::Label> TrophiesToNextPointLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> EditButtonBehavior;
    // The inactive rows cloned once per member and per join request, and where they go (the screen
    // when missing).
    Platform::ObjectRef<Platform::GameObject> MemberRowTemplate;
    Platform::ObjectRef<Platform::GameObject> MembersGrid;
    Platform::ObjectRef<Platform::GameObject> RequestRowTemplate;
    Platform::ObjectRef<Platform::GameObject> RequestsGrid;
    // The members' open fragment requests (rows carrying a GuildDonationItem) and the guild's chat
    // (rows carrying a label, each "name: text", names and texts escaped), read afresh as the screen
    // opens; the chat shows in its holder once its button is tapped, and its messages count as seen
    // while it shows.
    Platform::ObjectRef<Platform::GameObject> DonationRowTemplate;
    Platform::ObjectRef<Platform::GameObject> DonationsGrid;
    Platform::ObjectRef<Platform::GameObject> ChatRowTemplate;
    Platform::ObjectRef<Platform::GameObject> ChatGrid;
    Platform::ObjectRef<Platform::GameObject> ChatHolder;
    // The social hub, whose own panel the screen goes back to once the player has no guild.
    Platform::ObjectRef<UI::CVUIState> HubState;

    void StartOpeningPanel() override;
    // Shows the guild as the guild client now holds it (nothing listed without one).
    void Refresh();
    void EditButton();
    void ChatButton();
    // The guilds' raid ranking (the popup handler's "GuildRankingPopup").
    void RankingButton();
    // The guild's skills popup; its result closes it.
    void SkillsButton();
    void RefreshDonations();
    void RefreshChat();

    bool CanEdit() const { return _canEdit; }
    std::vector<GuildMemberRow*> MemberRows() const;
    std::vector<GuildRequestRow*> RequestRows() const;
    std::vector<GuildDonationItem*> DonationRows() const;
    std::vector<Platform::UI::Label*> ChatRows() const;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void OnGuildChanged();
    void OnMemberAdded(const std::shared_ptr<POCO::Guild::GuildMemberModel>& member);
    void OnRequestChanged(const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>& request);
    void OnPlayerGuildChange(const std::shared_ptr<POCO::Guild::PlayerGuildModel>& membership);
    void ClearRows();

    std::vector<Platform::ObjectRef<GuildMemberRow>> _members;
    std::vector<Platform::ObjectRef<GuildRequestRow>> _requests;
    std::vector<Platform::ObjectRef<GuildDonationItem>> _donations;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> _chat;
    bool _chatShown = false;
    Platform::ObjectRef<Platform::Component> _listeningTo;
    bool _listeningToPlayer = false;
    bool _canEdit = false;
    bool _shown = false;
};

}  // namespace Corvane::Guild
