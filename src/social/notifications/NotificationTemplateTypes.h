#pragma once

namespace Corvane::Social {

// Registers the badge icons scene templates may carry: the keyed icons of quest rows, login days,
// inventory and schematic slots and friend and guild entries, the menu, guild, chat, join-request,
// skill-point and player-against-player count badges. A badge's menu bits are its "RelatedMenu"
// field (a number); its sprite is the "NotificationSprite" link.
class NotificationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Social
