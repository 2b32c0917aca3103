/*
 * Shows one guild member and carries out rank changes and removals on that member. Setup fills the
 * labels and stores in _allowed what the local player may do, and both buttons go through Act,
 * which checks _allowed again before asking the guild client. A successful answer arrives in
 * Changed, which tells the opener first and then either closes the popup or runs Setup again on
 * the client's current record. _acting spans the request, so one change is in flight at a time.
 */
#include "guild/InspectGuildMemberPopup.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "guild/GuildManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

namespace {

using POCO::Guild::GuildPrivilege;
using Text = Localization::LocalizationUtil;

const char* PrivilegeKey(GuildPrivilege privilege) {
    switch (privilege) {
        case GuildPrivilege::Owner: return "GuildPrivilegeOwner";
        case GuildPrivilege::Administrator: return "GuildPrivilegeAdministrator";
        case GuildPrivilege::Member: return "GuildPrivilegeMember";
        case GuildPrivilege::None: break;
    }
    // None and any value outside the enum both end here, so the rank label gets a key whatever the
    // record holds.
    return "GuildPrivilegeNone";
}

void Toggle(const Platform::ObjectRef<UI::UIButtonEnhanced>& button, bool active) {
    UI::UIButtonEnhanced* shown = button.Get();
    if (shown == nullptr) return;
    if (active) {
        shown->ActivateBehaviour(false);
    } else {
        shown->DisableBehaviour(false, {});
    }
}

}  // namespace

// Kicks follows the member's rank alone and is set before the self check, because it only chooses
// between removing and demoting; DemoteOrKick decides whether the second button works at all. An
// Administrator over a Member gets Kicks and DemoteOrKick but no Promote. An Owner over an
// Administrator gets DemoteOrKick with Kicks false, so the button demotes. An Administrator over
// another Administrator gets nothing.
InspectGuildMemberPopup::Allowed InspectGuildMemberPopup::AllowedOver(GuildPrivilege local, GuildPrivilege member, bool self) {
    Allowed allowed;
    allowed.Kicks = member == GuildPrivilege::Member;
    if (self) return allowed;
    allowed.Promote = local == GuildPrivilege::Owner && member == GuildPrivilege::Member;
    if (member == GuildPrivilege::Administrator) {
        allowed.DemoteOrKick = local == GuildPrivilege::Owner;
    } else if (member == GuildPrivilege::Member) {
        allowed.DemoteOrKick = local == GuildPrivilege::Owner || local == GuildPrivilege::Administrator;
    }
    return allowed;
}

void InspectGuildMemberPopup::Open(const POCO::Guild::GuildMemberModel& member, std::function<void()> changed) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    // The result callback can run after the handler is gone, so it holds a reference that it
    // checks rather than the raw pointer.
    Platform::ObjectRef<UI::PopupHandler> handler(popups);
    popups->OpenInspectGuildMemberPopup(
        [handler](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* owner = handler.Get()) owner->ClosePopup(popup);
        },
        UI::PopupFill::For<InspectGuildMemberPopup>([member, changed = std::move(changed)](InspectGuildMemberPopup& shown) {
            shown.OnChanged = changed;
            shown.Setup(member);
        }));
}

void InspectGuildMemberPopup::Setup(const POCO::Guild::GuildMemberModel& member) {
    // A record without an id leaves this empty, and Act then refuses both buttons.
    _memberId = member.PlayerId.value_or(std::string());
    if (Platform::UI::Label* name = MemberNameLabel.Get()) name->SetPlayerText(member.PlayerName.value_or(std::string()));
    if (Platform::UI::Label* rank = PrivilegeLabel.Get()) rank->SetText(Text::MainText(PrivilegeKey(member.Privilege)));
    if (Platform::UI::Label* donations = DonationsLabel.Get()) {
        donations->SetText(Util::TextFormat::Format(Text::MainText("InspectGuildMemberPopupDonations"),
                                                    {std::to_string(member.WeaklyDonationToFragmentRequest)}));
    }
    if (Players::AvatarComponent* avatar = Avatar.Get()) avatar->Setup(member.AvatarId);
    const GuildManager* guilds = GuildManager::Instance();
    const GuildPrivilege local = guilds != nullptr ? guilds->LocalPrivilege() : GuildPrivilege::None;
    // The empty check keeps a member without an id from matching a local player whose id is also
    // empty.
    const bool self = guilds != nullptr && !_memberId.empty() && _memberId == guilds->LocalPlayerId();
    _allowed = AllowedOver(local, member.Privilege, self);
    Toggle(PromoteButtonBehavior, _allowed.Promote);
    Toggle(DemoteButtonBehavior, _allowed.DemoteOrKick);
    if (Platform::UI::Label* label = DemoteButtonLabel.Get()) {
        label->SetText(Text::MainText(_allowed.Kicks ? "InspectGuildMemberPopupKick" : "InspectGuildMemberPopupDemote"));
    }
}

void InspectGuildMemberPopup::PromoteButton() { Act(true); }

void InspectGuildMemberPopup::DemoteButton() { Act(false); }

void InspectGuildMemberPopup::Act(bool promote) {
    GuildManager* guilds = GuildManager::Instance();
    if (guilds == nullptr || _acting || _memberId.empty()) return;
    if (promote ? !_allowed.Promote : !_allowed.DemoteOrKick) return;
    // Fixed when the request is sent: a Setup before the answer would rewrite _allowed, and the
    // answer must be handled as the action that was actually asked for.
    const bool removes = !promote && _allowed.Kicks;
    const auto change = promote ? GuildManager::MemberChange::Promote
                                : (removes ? GuildManager::MemberChange::Kick : GuildManager::MemberChange::Demote);
    // The answers may outlive the popup, so they go through a checked reference instead of this.
    Platform::ObjectRef<InspectGuildMemberPopup> self(this);
    _acting = guilds->ChangeMember(
        change, _memberId,
        [self, removes] {
            if (InspectGuildMemberPopup* popup = self.Get()) popup->Changed(removes);
        },
        [self] {
            // A refused change only frees the buttons; the shown rank and permissions still hold.
            if (InspectGuildMemberPopup* popup = self.Get()) popup->_acting = false;
        });
}

void InspectGuildMemberPopup::Changed(bool removed) {
    _acting = false;
    // The opener may close this popup from its handler: the handler runs from a copy.
    if (OnChanged) {
        const std::function<void()> changed = OnChanged;
        changed();
    }
    if (removed) {
        // The member is gone: nothing is left to show.
        Confirm();
        return;
    }
    const GuildManager* guilds = GuildManager::Instance();
    if (guilds == nullptr || !guilds->Guild || !guilds->Guild->Members) return;
    for (const auto& member : *guilds->Guild->Members) {
        // Running Setup on the client's record recomputes the permissions too. For an Owner, a
        // Member now recorded as Administrator loses the promote button, and the second button
        // changes from removing to demoting. If the member is no longer listed, the popup keeps
        // what it shows.
        if (member && member->PlayerId == _memberId) {
            Setup(*member);
            return;
        }
    }
}

void InspectGuildMemberPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    MemberNameLabel = map.Map(MemberNameLabel);
    PrivilegeLabel = map.Map(PrivilegeLabel);
    DonationsLabel = map.Map(DonationsLabel);
    Avatar = map.Map(Avatar);
    PromoteButtonBehavior = map.Map(PromoteButtonBehavior);
    DemoteButtonBehavior = map.Map(DemoteButtonBehavior);
    DemoteButtonLabel = map.Map(DemoteButtonLabel);
    // Member, handler and permissions belong to the source popup; a clone can act on nobody until
    // its own Setup.
    _memberId.clear();
    OnChanged = nullptr;
    _allowed = {};
    _acting = false;
}

}  // namespace Corvane::Guild
