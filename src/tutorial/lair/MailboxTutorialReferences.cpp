/*
 * Passes the holder's three object references through the clone map, so a cloned holder can point
 * at its own copies.
 */
#include "tutorial/lair/MailboxTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void MailboxTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MailboxPanel = map.Map(MailboxPanel);
    MailboxButton = map.Map(MailboxButton);
    MailboxCollectButton = map.Map(MailboxCollectButton);
}

}  // namespace Corvane::Tutorials
