#pragma once

#include <memory>
#include <string>
#include <vector>

#include "guild/GuildMemberRow.h"
#include "net/records/guild/GuildModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IInspectGuildPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Guild {

// A guild's page as the server describes it: its name, its members against the room it has, and the
// join button, which takes a tap only while the local player is in no guild and the guild is open with
// room. Opened by the popup handler (bundle "popups/inspectguild"); the guild is asked of the guild
// client, and its answer reaches the popup only while it exists. The guild's name is another player's
// text: it cannot restyle the interface. Its members are listed from the row template, at most as many
// as a guild can hold whatever the answer says; a row's tap inspects that member. In the player's own
// guild, the edit button takes a tap for its owner and administrators and opens the guild's settings.
class InspectGuildPopup : public UI::GenericConfirmationPopup, public UI::IInspectGuildPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> GuildNameLabel;
    Platform::ObjectRef<Platform::UI::Label> MembersLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> JoinButtonBehavior;
    Platform::ObjectRef<Platform::UI::Label> JoinButtonLabel;
    // Shown in every guild, taking taps only where the player may change the guild's settings.
    Platform::ObjectRef<UI::UIButtonEnhanced> EditButtonBehavior;
    // The inactive row cloned once per member, and where the rows go (the popup when missing).
    Platform::ObjectRef<Platform::GameObject> MemberRowTemplate;
    Platform::ObjectRef<Platform::GameObject> MembersGrid;

    void Setup(const std::string& guildId, int source) override;
    void JoinButton();
    void EditButton();
    // Shows the player's own guild again as the guild client now holds it; nothing for another guild.
    void Refresh();

    // Whether the local player, in `localGuildId` (empty for none), may join `guild` of at most
    // `maxMembers` members.
    static bool CanJoin(const POCO::Guild::GuildModel& guild, const std::string& localGuildId, int maxMembers);

    const POCO::Guild::GuildModel* ShownGuild() const { return _guild.get(); }
    int Source() const { return _source; }
    std::vector<GuildMemberRow*> MemberRows() const;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Shown(const std::shared_ptr<POCO::Guild::GuildModel>& guild);
    void ListMembers(const POCO::Guild::GuildModel& guild, int maxMembers);
    void ClearRows();

    std::shared_ptr<POCO::Guild::GuildModel> _guild;
    int _source = 0;
    bool _joining = false;
    bool _canEdit = false;
    std::vector<Platform::ObjectRef<GuildMemberRow>> _rows;
};

}  // namespace Corvane::Guild
