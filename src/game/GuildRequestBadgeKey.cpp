/*
 * Gives Icon the guild's badge key whenever Screen announces that it starts to open. _listening
 * remembers the panel registered on, so OnDisable unregisters from that one even if Screen has
 * changed since.
 */
#include "game/GuildRequestBadgeKey.h"

#include <string>

#include "guild/GuildManager.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Game {

void GuildRequestBadgeKey::OnEnable() {
    Guild::GuildMainPanel* screen = Screen.Get();
    if (screen == nullptr) return;
    screen->OnOpenPanelStart.Register({this, &GuildRequestBadgeKey::Apply});
    _listening = screen;
}

void GuildRequestBadgeKey::OnDisable() {
    if (Guild::GuildMainPanel* screen = _listening.Get()) screen->OnOpenPanelStart.Unregister({this, &GuildRequestBadgeKey::Apply});
    _listening = nullptr;
}

void GuildRequestBadgeKey::Apply() {
    if (auto* icon = Icon.Get()) icon->Set(std::string(Guild::GuildManager::RequestFragmentBadge));
}

void GuildRequestBadgeKey::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    Icon = map.Map(Icon);
    Screen = map.Map(Screen);
    // A copy has registered with no panel yet, so it must not carry over the original's.
    _listening = nullptr;
}

}  // namespace Corvane::Game
