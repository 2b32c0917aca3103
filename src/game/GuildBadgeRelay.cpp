/*
 * Turns five callbacks of the GuildManager on the same object into two signals without arguments
 * on IGuildBadgeState::Current. A request added, accepted or removed and a member added all end in
 * Requests(), while unseen chat goes through ChatChanged(). The state is looked up at each signal,
 * so it may be installed after the relay has registered; with none installed the signal is
 * dropped.
 */
#include "game/GuildBadgeRelay.h"

#include "guild/GuildManager.h"
#include "platform/engine/GameObject.h"
#include "social/notifications/IGuildBadgeState.h"

namespace Corvane::Game {

using Guild::GuildManager;

void GuildBadgeRelay::OnEnable() {
    auto* client = GetGameObject()->GetComponent<GuildManager>();
    // _following keeps one set of handlers at a time. Without a guild client it stays false, so
    // the next enable tries again.
    if (client == nullptr || _following) return;
    client->OnPlayerRequestAdd.Register({this, &GuildBadgeRelay::RequestChanged});
    client->OnPlayerRequestAccepted.Register({this, &GuildBadgeRelay::RequestChanged});
    client->OnPlayerRequestRemoved.Register({this, &GuildBadgeRelay::RequestChanged});
    client->OnPlayerAdd.Register({this, &GuildBadgeRelay::MemberAdded});
    client->OnChatUnseenChanged.Register({this, &GuildBadgeRelay::ChatChanged});
    _following = true;
}

void GuildBadgeRelay::OnDisable() {
    auto* client = GetGameObject()->GetComponent<GuildManager>();
    if (client == nullptr || !_following) return;
    client->OnPlayerRequestAdd.Unregister({this, &GuildBadgeRelay::RequestChanged});
    client->OnPlayerRequestAccepted.Unregister({this, &GuildBadgeRelay::RequestChanged});
    client->OnPlayerRequestRemoved.Unregister({this, &GuildBadgeRelay::RequestChanged});
    client->OnPlayerAdd.Unregister({this, &GuildBadgeRelay::MemberAdded});
    client->OnChatUnseenChanged.Unregister({this, &GuildBadgeRelay::ChatChanged});
    _following = false;
}

void GuildBadgeRelay::Requests() {
    if (auto* state = Notifications::IGuildBadgeState::Current) state->RequestsChanged().Call();
}

void GuildBadgeRelay::ChatChanged() {
    if (auto* state = Notifications::IGuildBadgeState::Current) state->ChatUnseenChanged().Call();
}

}  // namespace Corvane::Game
