#pragma once

#include "platform/engine/GameObject.h"
#include "social/mail/MailBoxPanel.h"

namespace Corvane::Social {

// The mailbox's layout for the headless game: the list grid with its scroll view, the message view
// (date, sender, picture, subject, content), the gift grid, the collect button and the invitation's
// accept, deny and inspect buttons, and the inactive templates of an entry and of the gold, ruby and
// item gift icons, bound to a new MailBoxPanel on `root`. The game's lair and the tests build the
// screen through it. Named objects: "MailEntry" (each entry), "CollectButton", "AcceptButton",
// "DenyButton", "InspectGuildButton", "InspectPlayerButton".
class MailBoxScreenLayout {
public:
    static MailBoxPanel* Build(Platform::GameObject* root);
};

}  // namespace Corvane::Social
