#pragma once

#include "platform/engine/Transform.h"
#include "social/mail/MailBoxPanel.h"

namespace Corvane::Social {

// The mailbox as the lair's content lays it out (the scene template "LairMailBox" of the lair's
// scenes): the list grid with its scroll view, the message view (date, sender, picture, subject,
// content), the gift grid, the collect button and the invitation's accept, deny and inspect buttons,
// and the inactive templates of an entry and of the gold, ruby and item gift icons and effects. The
// game's lair and the tests place the screen through it. Named objects: "MailEntry" (each entry),
// "CollectButton", "AcceptButton", "DenyButton", "InspectGuildButton", "InspectPlayerButton".
class MailBoxScreenLayout {
public:
    static constexpr const char* Template = "LairMailBox";

    // A new inactive screen under `parent`; none, with an error in the log, when the template does not load.
    static MailBoxPanel* Build(Platform::Transform* parent);
};

}  // namespace Corvane::Social
