/*
 * Fills a row for one join request and sends the acceptance when its button is tapped. Setup
 * settles whether accepting is allowed, and AcceptButton checks that again before it calls the
 * guild manager. A flag lets one acceptance through at a time; a refusal clears it, a success
 * leaves it set.
 */
#include "guild/GuildRequestRow.h"

#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Guild {

void GuildRequestRow::Setup(const POCO::Guild::PlayerRequestToGuildModel& request, bool canAccept) {
    _request = request;
    // A request without a player id cannot be accepted whatever the viewer's rank, as the call
    // would name nobody.
    _canAccept = canAccept && !PlayerId().empty();
    _accepting = false;
    if (Platform::UI::Label* name = NameLabel.Get()) name->SetPlayerText(request.PlayerName.value_or(std::string()));
    if (UI::UIButtonEnhanced* accept = AcceptButtonBehavior.Get()) {
        if (_canAccept) {
            accept->ActivateBehaviour(false);
        } else {
            accept->DisableBehaviour(false, {});
        }
    }
}

void GuildRequestRow::AcceptButton() {
    GuildManager* guilds = GuildManager::Instance();
    if (!_canAccept || _accepting || guilds == nullptr) return;
    // Set before the call, so that a refusal reported at once is not overwritten afterwards.
    _accepting = true;
    // The screen lists the guild again once the asker is in; the row itself is gone by then.
    Platform::ObjectRef<GuildMainPanel> screen(GetGameObject()->GetComponentInParent<GuildMainPanel>(true));
    Platform::ObjectRef<GuildRequestRow> self(this);
    guilds->AcceptPlayerRequest(
        PlayerId(),
        [screen] {
            if (GuildMainPanel* panel = screen.Get()) panel->Refresh();
        },
        // Refused: the asker may be taken in again.
        [self] {
            if (GuildRequestRow* row = self.Get()) row->_accepting = false;
        });
}

void GuildRequestRow::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLabel = map.Map(NameLabel);
    AcceptButtonBehavior = map.Map(AcceptButtonBehavior);
    _request = {};
    _canAccept = false;
    // A pending acceptance is not carried over: its refusal would clear the flag only on the row
    // that asked.
    _accepting = false;
}

}  // namespace Corvane::Guild
