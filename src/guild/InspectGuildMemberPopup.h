#pragma once

#include <functional>
#include <string>

#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildPrivilege.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "player/model/AvatarComponent.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Guild {

// One member of the player's own guild: name, rank, weekly donations and avatar, with what the
// player's rank allows over that member. The promote button makes a plain member an administrator; the
// second button demotes an administrator, or removes a plain member from the guild (its label says
// which). Each acts through the guild client; once the server took it the popup shows the member as it
// now stands, and closes after a removal. Opened by Open (bundle "popups/inspectguildmember"); the
// answers reach it only while it exists. The member's name is another player's text: it cannot restyle
// the interface.
class InspectGuildMemberPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> MemberNameLabel;
    Platform::ObjectRef<Platform::UI::Label> PrivilegeLabel;
    Platform::ObjectRef<Platform::UI::Label> DonationsLabel;
    Platform::ObjectRef<Players::AvatarComponent> Avatar;
    Platform::ObjectRef<UI::UIButtonEnhanced> PromoteButtonBehavior;
    Platform::ObjectRef<UI::UIButtonEnhanced> DemoteButtonBehavior;
    Platform::ObjectRef<Platform::UI::Label> DemoteButtonLabel;

    // What a player of rank `local` may do to a member of rank `member` (never to oneself): an owner
    // promotes plain members and demotes administrators; an owner or an administrator removes plain
    // members; nobody acts on the owner.
    struct Allowed {
        bool Promote = false;
        bool DemoteOrKick = false;
        // The second button removes (a plain member) rather than demotes (an administrator).
        bool Kicks = false;
    };
    static Allowed AllowedOver(POCO::Guild::GuildPrivilege local, POCO::Guild::GuildPrivilege member, bool self);

    // Opens the popup for a member through the popup handler; its result closes it. `changed` runs
    // after each change the server took, while this popup exists.
    static void Open(const POCO::Guild::GuildMemberModel& member, std::function<void()> changed = nullptr);

    // Runs after each change the server took (the opener's list follows it).
    std::function<void()> OnChanged;

    void Setup(const POCO::Guild::GuildMemberModel& member);
    void PromoteButton();
    void DemoteButton();

    const std::string& MemberId() const { return _memberId; }
    Allowed Shown() const { return _allowed; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Act(bool promote);
    void Changed(bool removed);

    std::string _memberId;
    Allowed _allowed;
    bool _acting = false;
};

}  // namespace Corvane::Guild
